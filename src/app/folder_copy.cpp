#include "app/folder_copy.h"

#include <cstring>

#include "app/file_system.h"
#include "app/host.h"
#include "app/log.h"
#include "app/path.h"
#include "app/safe_file.h"
#include "app/str_util.h"

namespace {

// The names CopyFolder gives the destination folder while it works: the new
// copy, the previous copy put aside, and the previous copy thrown away. A
// spare's files must fit wherever the new copy's did.
constexpr char kNewCopy[] = ".new";
constexpr char kOldCopy[] = ".old";
constexpr char kThrownCopy[] = ".del";
static_assert(sizeof kOldCopy <= sizeof kNewCopy && sizeof kThrownCopy <= sizeof kNewCopy,
              "no spare of CopyFolder is longer than its new copy");
constexpr char kSparesNote[] = ".work";

// A path as the user finds it: relative to the project folder where it is
// below it.
std::string Shown(std::string strPath)
{
    MakeRelativePath(strPath, 1);
    return strPath;
}

std::string NameOf(std::string strPath)
{
    GetFileName(strPath);
    return strPath;
}

u32 Stopped(cCopyStop* lpStop, const std::string& strWhat, const std::string& strAdvice)
{
    if (lpStop) *lpStop = {strWhat, strAdvice};
    return 0;
}

const char* const kLinkStaysAdvice = "リンクを削除しても、リンク先はそのまま残ります。";

// A spare that could not be cleared, named where the user finds it, with
// what they can do about what stayed in it.
u32 SpareStuck(cCopyStop* lpStop, const std::string& strSpare, const cStuckEntry& stuck)
{
    const std::string strName = Shown(strSpare), strEntry = Shown(stuck.strPath);
    const std::string strWhat =
        Format("作業用の %s を削除できません。%s : %s", strName.c_str(), strEntry.c_str(), stuck.strWhy.c_str());
    switch (stuck.eKind) {
    case eStuck::kLink:
        return Stopped(lpStop, strWhat, Format("%s（リンク）を削除して下さい。%s", strEntry.c_str(), kLinkStaysAdvice));
    case eStuck::kUnseen: return Stopped(lpStop, strWhat, Format("%s を削除して下さい。", strName.c_str()));
    case eStuck::kUnusable:
        return Stopped(lpStop, strWhat,
                       Format("%s を Windows で使える名前（%s）に変えるか、削除して下さい。", strEntry.c_str(),
                              kUsableNameRule));
    case eStuck::kHeld: break;
    }
    return Stopped(lpStop, strWhat,
                   Format("%s やその中のファイルを使っているプログラムを閉じるか、%s を削除して下さい。", strName.c_str(),
                          strName.c_str()));
}

// A name taken by something the system does not show.
u32 UnseenStopped(cCopyStop* lpStop, const std::string& strPath)
{
    const std::string strName = Shown(strPath);
    return Stopped(lpStop,
                   Format("%s の名前を、表示されない項目（リンク先のないリンクなど）が使っています。", strName.c_str()),
                   Format("%s を削除して下さい。", strName.c_str()));
}

u32 NoteStopped(cCopyStop* lpStop, const cCopySpares& spares)
{
    return Stopped(lpStop, Format("%s に書き込めませんでした。", Shown(spares.NotePath()).c_str()), kCheckDiskAdvice);
}

u32 RenameStopped(cCopyStop* lpStop, const std::string& strFrom, const std::string& strTo)
{
    const std::string strName = Shown(strFrom);
    return Stopped(lpStop, Format("%s の名前を %s に変更できません。", strName.c_str(), Shown(strTo).c_str()),
                   Format("%s やその中のファイルを使っているプログラムを閉じて下さい。", strName.c_str()));
}

// The folder copied onto is the copy's own: a link there (wherever it
// leads) is never moved or emptied, nor a file or something unseen in its
// place.
bool IsOwnFolder(const std::string& strTo, cCopyStop* lpStop)
{
    const std::string strName = Shown(strTo);
    switch (FileSystem().WhatStands(strTo)) {
    case eStanding::kNothing:
    case eStanding::kFolder: return true;
    case eStanding::kLink:
        return Stopped(lpStop, Format("%s はリンクです。リンクやリンク先のフォルダは移動も削除もしません。", strName.c_str()),
                       Format("%s をリンクではないフォルダにして下さい。%s", strName.c_str(), kLinkStaysAdvice));
    case eStanding::kUnseen: return UnseenStopped(lpStop, strTo);
    case eStanding::kFile: break;
    }
    return Stopped(lpStop, Format("%s の代わりに同じ名前のファイルがあります。", strName.c_str()),
                   Format("ファイル %s の名前を変えるか、別の場所へ移して下さい。", strName.c_str()));
}

// Puts the renames in the folder holding strPath on the disk.
bool SyncFolderOf(const std::string& strPath)
{
    std::string strFolder = strPath;
    RemoveFileName(strFolder);
    return FileSystem().SyncFolder(strFolder);
}

// Clears a spare an earlier copy left; what stays is told.
bool ClearOwnSpare(const std::string& strSpare, cCopySpares& spares, cStuckEntry& stuck)
{
    if (!ClearName(strSpare, &stuck)) return false;
    spares.Forget(strSpare);
    return true;
}

bool ThrowAway(const std::string& strOld, const std::string& strTrash, cCopySpares& spares, cCopyStop* lpStop,
               cCopyLeftBehind* lpLeft = nullptr);

// A file or folder under a spare's name that no copy is known to have
// made: what is said of it, in the message or the report log.
const char* MakerText(cCopySpares::eMaker eMaker)
{
    return eMaker == cCopySpares::eMaker::kOther ? "このプログラムが作ったものではないため"
                                                 : "このプログラムが作ったものか分からないため";
}

u32 NotOursStopped(cCopyStop* lpStop, const std::string& strSpare, eStanding eWhat, cCopySpares::eMaker eMaker)
{
    const std::string strName = Shown(strSpare);
    const std::string strWhat = Format("作業用の名前 %s の%sは、%s削除しません。", strName.c_str(),
                                       eWhat == eStanding::kFolder ? "フォルダ" : "ファイル", MakerText(eMaker));
    if (eMaker == cCopySpares::eMaker::kOther)
        return Stopped(lpStop, strWhat, Format("%s の名前を変えるか、別の場所へ移して下さい。", strName.c_str()));
    return Stopped(lpStop, strWhat,
                   Format("いらなければ %s を削除し、いるものなら名前を変えるか、別の場所へ移して下さい。", strName.c_str()));
}

// The identity of what stands under a name could not be read, so it can't
// be noted.
u32 IdentityStopped(cCopyStop* lpStop, const std::string& strPath)
{
    return Stopped(lpStop, Format("%s の情報を読み取れませんでした。", Shown(strPath).c_str()), kCheckDiskAdvice);
}

// Makes a spare's name free for the copy: what an earlier copy made there
// goes (the previous copy put aside by way of the name it is thrown away
// under), a link goes as a link. A file or folder no copy is known to have
// made stays, and stops the copy when it needs the name (bNeeded).
bool FreeSpare(const std::string& strSpare, const std::string& strTrash, bool bNeeded, cCopySpares& spares,
               cCopyStop* lpStop)
{
    const eStanding eWhat = FileSystem().WhatStands(strSpare);
    switch (eWhat) {
    case eStanding::kNothing: spares.Forget(strSpare); return true;
    case eStanding::kUnseen: return UnseenStopped(lpStop, strSpare);
    case eStanding::kLink: {
        // Taken away as a link, or told.
        cStuckEntry stuck;
        return ClearOwnSpare(strSpare, spares, stuck) || SpareStuck(lpStop, strSpare, stuck);
    }
    case eStanding::kFile:
    case eStanding::kFolder: break;
    }
    const cCopySpares::eMaker eMaker = spares.MakerOf(strSpare);
    if (eMaker == cCopySpares::eMaker::kCopy) {
        if (!strTrash.empty()) return ThrowAway(strSpare, strTrash, spares, lpStop);
        cStuckEntry stuck;
        return ClearOwnSpare(strSpare, spares, stuck) || SpareStuck(lpStop, strSpare, stuck);
    }
    if (!bNeeded) {
        LogPrintf("%s は%sそのままにしました", Shown(strSpare).c_str(), MakerText(eMaker));
        return true;
    }
    return NotOursStopped(lpStop, strSpare, eWhat, eMaker);
}

// A previous copy that is no longer needed is renamed (to strTrash) before
// it is deleted, so that a deletion cut short never leaves a partial tree
// under a name that means something. What can't be deleted is told under
// the name the user knew it by: the folder gets that name back. lpLeft,
// when given, learns where the copy stays and whether its deletion began.
bool ThrowAway(const std::string& strOld, const std::string& strTrash, cCopySpares& spares, cCopyStop* lpStop,
               cCopyLeftBehind* lpLeft)
{
    cCopyLeftBehind left;
    if (!lpLeft) lpLeft = &left;
    lpLeft->strFolder = Shown(strOld);
    lpLeft->bPartly = false;
    cFileSystem& fs = FileSystem();
    if (!FreeSpare(strTrash, std::string(), true, spares, lpStop)) return false;
    cStuckEntry stuck;
    std::string strIdentity;
    if (!fs.Identity(strOld, strIdentity)) return IdentityStopped(lpStop, strOld);
    if (!spares.Note(strTrash, strIdentity)) return NoteStopped(lpStop, spares);
    lpLeft->bPartly = true;
    if (!fs.Rename(strOld, strTrash)) {
        spares.Forget(strTrash);
        return ClearOwnSpare(strOld, spares, stuck) || SpareStuck(lpStop, strOld, stuck);
    }
    if (SyncFolderOf(strTrash)) spares.Forget(strOld);
    if (ClearOwnSpare(strTrash, spares, stuck)) return true;
    if (spares.Note(strOld, strIdentity) && fs.Rename(strTrash, strOld)) {
        if (SyncFolderOf(strOld)) spares.Forget(strTrash);
        std::string strInner;
        if (IsPathBelow(stuck.strPath, strTrash + "\\", &strInner)) stuck.strPath = strOld + "\\" + strInner;
        if (stuck.strPath == strTrash) stuck.strPath = strOld;
        return SpareStuck(lpStop, strOld, stuck);
    }
    lpLeft->strFolder = Shown(strTrash);
    return SpareStuck(lpStop, strTrash, stuck);
}

// Puts a copied tree's files and folder entries on the disk, so that once
// it is renamed into place a power cut can't leave it empty.
bool FlushFolderTree(const std::string& strDir)
{
    cFileSystem& fs = FileSystem();
    std::vector<cDirEntry> entries;
    if (!fs.ListFolder(strDir, entries)) return false;
    for (const cDirEntry& e : entries) {
        if (e.bUnusable) continue;
        const std::string strChild = strDir + "\\" + e.strName;
        if (!(e.bFolder ? FlushFolderTree(strChild) : fs.FlushFile(strChild))) return false;
    }
    return fs.SyncFolder(strDir);
}

// CopyFolder keeps the previous copy as "<dst>.old" while it swaps in the
// new one; a stop between the two renames leaves no destination. Puts the
// previous copy back; false when it is missing and can't be.
bool RestorePreviousCopy(const std::string& strTo, cCopySpares& spares)
{
    cFileSystem& fs = FileSystem();
    const std::string strOld = strTo + kOldCopy;
    if (fs.WhatStands(strTo) != eStanding::kNothing || fs.WhatStands(strOld) != eStanding::kFolder ||
        spares.MakerOf(strOld) != cCopySpares::eMaker::kCopy)
        return true;
    if (!fs.Rename(strOld, strTo) || !SyncFolderOf(strTo)) return false;
    spares.Forget(strOld);
    return true;
}

bool AbsoluteFolder(std::string& strPath)
{
    if (!MakeAbsolutePath(strPath)) return false;
    if (strPath.size() > 1 && EndsWithSeparator(strPath)) strPath.pop_back();
    return true;
}

}  // namespace

const char* const kCheckDiskAdvice = "ディスクの空きと、プロジェクトのフォルダへの書き込みが許可されているかを確かめて下さい。";

namespace {

// A spare's line in the note: its name, a tab and its identity, or "-" for
// one being made. A line without an identity is an older editor's, which
// noted names alone.
constexpr char kBeingMade[] = "-";

bool IsEmptyFolder(const std::string& strPath)
{
    std::vector<cDirEntry> entries;
    return FileSystem().WhatStands(strPath) == eStanding::kFolder && FileSystem().ListFolder(strPath, entries) &&
           entries.empty();
}

}  // namespace

cCopySpares::cCopySpares(const std::string& strDst) : m_strNote(strDst + kSparesNote)
{
    cFileSystem& fs = FileSystem();
    if (fs.WhatStands(m_strNote) != eStanding::kFile) return;
    FILE* fp = fs.Open(m_strNote, "rb");
    if (!fp) return;
    std::string strText;
    char buf[256];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, fp)) > 0 && strText.size() < 4096;) strText.append(buf, n);
    fs.Close(fp);
    // One spare a line; the note names nothing but the spares of strDst.
    std::string strFolder = strDst;
    RemoveFileName(strFolder);
    const std::string strBase = NameOf(strDst);
    size_t nStart = 0;
    while (nStart < strText.size()) {
        size_t nEnd = strText.find('\n', nStart);
        if (nEnd == std::string::npos) nEnd = strText.size();
        std::string strLine = strText.substr(nStart, nEnd - nStart);
        if (!strLine.empty() && strLine.back() == '\r') strLine.pop_back();
        const size_t nTab = strLine.find('\t');
        const std::string strName = strLine.substr(0, nTab);
        const std::string strIdentity = nTab == std::string::npos ? std::string() : strLine.substr(nTab + 1);
        const cSpare spare = {strFolder + strName, strIdentity == kBeingMade ? std::string() : strIdentity,
                              strIdentity.empty()};
        for (const char* lpSpare : {kNewCopy, kOldCopy, kThrownCopy})
            if (strName == strBase + lpSpare) m_vSpares.push_back(spare);
        nStart = nEnd + 1;
    }
}

const cCopySpares::cSpare* cCopySpares::Find(const std::string& strSpare) const
{
    for (const cSpare& spare : m_vSpares)
        if (SamePathIgnoringCase(spare.strPath, strSpare)) return &spare;
    return nullptr;
}

cCopySpares::eMaker cCopySpares::MakerOf(const std::string& strSpare) const
{
    const cSpare* lpSpare = Find(strSpare);
    if (!lpSpare || lpSpare->bNameAlone) return eMaker::kUnknown;
    // Made and cut short before its identity was noted: nothing is in it.
    if (lpSpare->strIdentity.empty()) return IsEmptyFolder(strSpare) ? eMaker::kCopy : eMaker::kUnknown;
    std::string strIdentity;
    return FileSystem().Identity(strSpare, strIdentity) && strIdentity == lpSpare->strIdentity ? eMaker::kCopy
                                                                                               : eMaker::kOther;
}

bool cCopySpares::Note(const std::string& strSpare, const std::string& strIdentity)
{
    for (cSpare& spare : m_vSpares) {
        if (!SamePathIgnoringCase(spare.strPath, strSpare)) continue;
        if (!spare.bNameAlone && spare.strIdentity == strIdentity) return true;
        spare.strIdentity = strIdentity;
        spare.bNameAlone = false;
        return Write();
    }
    m_vSpares.push_back({strSpare, strIdentity});
    return Write();
}

void cCopySpares::Forget(const std::string& strSpare)
{
    const size_t nBefore = m_vSpares.size();
    for (size_t i = m_vSpares.size(); i-- > 0;)
        if (SamePathIgnoringCase(m_vSpares[i].strPath, strSpare)) m_vSpares.erase(m_vSpares.begin() + static_cast<long>(i));
    if (m_vSpares.size() == nBefore) return;
    // A note that could not be changed keeps naming what is gone, which is
    // harmless: a name with nothing under it is dropped at the next copy,
    // and what the user puts under it later has another identity.
    if (m_vSpares.empty()) {
        FileSystem().RemoveFile(m_strNote);
        return;
    }
    Write();
}

bool cCopySpares::Write()
{
    std::string strText;
    for (const cSpare& spare : m_vSpares) {
        strText += NameOf(spare.strPath);
        if (!spare.bNameAlone) strText += "\t" + (spare.strIdentity.empty() ? kBeingMade : spare.strIdentity);
        strText += "\r\n";
    }
    cSafeFile file;
    if (!file.Open(m_strNote)) return false;
    file.Write(strText.data(), strText.size());
    return file.Commit() != 0;
}

std::string NewCopyFolderOf(const std::string& strDst) { return strDst + kNewCopy; }

u32 RecoverFolderCopy(const std::string& strDst)
{
    std::string strTo = strDst;
    cLongPathScope longPaths;
    if (!AbsoluteFolder(strTo)) return 0;
    cCopySpares spares(strTo);
    return RestorePreviousCopy(strTo, spares) ? 1 : 0;
}

u32 CopyFolder(tWnd hOwner, const std::string& strDst, const std::string& strSrc, const tFolderCopyCheck& check,
               cCopyStop* lpStop, cCopyLeftBehind* lpLeftBehind)
{
    // The spares and a previous copy may hold paths longer than the usual
    // calls take (a project moved to a longer folder).
    cLongPathScope longPaths;
    cFileSystem& fs = FileSystem();
    std::string strFrom = strSrc, strTo = strDst;
    if (!AbsoluteFolder(strFrom) || !AbsoluteFolder(strTo)) return 0;
    cCopySpares spares(strTo);
    const std::string strNew = strTo + kNewCopy, strOld = strTo + kOldCopy, strTrash = strTo + kThrownCopy;
    if (!IsOwnFolder(strTo, lpStop)) return 0;
    // The previous copy must be in place before its spare is thrown away;
    // then every spare the copy needs is cleared before it begins.
    if (!RestorePreviousCopy(strTo, spares)) return RenameStopped(lpStop, strOld, strTo);
    const bool bHadOld = fs.WhatStands(strTo) == eStanding::kFolder;
    // A new copy an earlier copy left goes even when another name stops
    // this one: it can be as large as the folder copied.
    cCopyStop newStop;
    const bool bFree =
        FreeSpare(strTrash, std::string(), bHadOld, spares, lpStop) && FreeSpare(strOld, strTrash, bHadOld, spares, lpStop);
    if (!FreeSpare(strNew, std::string(), true, spares, bFree ? lpStop : &newStop) || !bFree) return 0;
    // The new copy is the copy's own only while it holds the identity
    // noted for it.
    const auto failed = [&] {
        if (spares.MakerOf(strNew) == cCopySpares::eMaker::kCopy && ClearName(strNew)) spares.Forget(strNew);
        return 0u;
    };
    if (!spares.Note(strNew)) return NoteStopped(lpStop, spares);
    if (!fs.MakeFolder(strNew)) {
        spares.Forget(strNew);
        return Stopped(lpStop, Format("%s を作成できませんでした。", Shown(strNew).c_str()), kCheckDiskAdvice);
    }
    std::string strIdentity;
    if (!fs.Identity(strNew, strIdentity)) {
        IdentityStopped(lpStop, strNew);
        return failed();
    }
    if (!spares.Note(strNew, strIdentity)) {
        NoteStopped(lpStop, spares);
        return failed();
    }
    if (!Host().CopyFolderTree(hOwner, strNew, strFrom) || !fs.IsFolder(strNew)) {
        Stopped(lpStop, Format("%s を %s にコピーできませんでした。", Shown(strFrom).c_str(), Shown(strNew).c_str()),
                kCheckDiskAdvice);
        return failed();
    }
    if (check && !check(strNew, strTo)) return failed();
    if (!FlushFolderTree(strNew)) {
        Stopped(lpStop, Format("%s をディスクに書き込めませんでした。", Shown(strNew).c_str()), kCheckDiskAdvice);
        return failed();
    }
    std::string strOldIdentity;
    if (bHadOld && !fs.Identity(strTo, strOldIdentity)) {
        IdentityStopped(lpStop, strTo);
        return failed();
    }
    if (bHadOld && !spares.Note(strOld, strOldIdentity)) {
        NoteStopped(lpStop, spares);
        return failed();
    }
    if (bHadOld && !fs.Rename(strTo, strOld)) {
        spares.Forget(strOld);
        RenameStopped(lpStop, strTo, strOld);
        return failed();
    }
    if (!fs.Rename(strNew, strTo)) {
        if (bHadOld && fs.Rename(strOld, strTo)) spares.Forget(strOld);
        RenameStopped(lpStop, strNew, strTo);
        return failed();
    }
    // The new copy's name must be on the disk before the old copy goes, and
    // before the note no longer names its spare.
    if (!SyncFolderOf(strTo)) return 0;
    spares.Forget(strNew);
    // What can't be thrown away now is cleared before the next copy, which
    // stops on it while it stays.
    cCopyLeftBehind left;
    if (bHadOld && !ThrowAway(strOld, strTrash, spares, &left.stop, &left)) {
        ErrLogPrintf("%s%s", left.stop.strWhat.c_str(), left.stop.strAdvice.c_str());
        if (lpLeftBehind) *lpLeftBehind = left;
    }
    return 1;
}
