#include "app/file_system.h"

#include "app/types.h"

namespace {
cFileSystem* g_lpFs = nullptr;
}

size_t cFileSystem::Write(FILE* fp, const void* lpData, size_t nSize) { return fwrite(lpData, 1, nSize, fp); }

bool cFileSystem::Flush(FILE* fp) { return fflush(fp) == 0; }

bool cFileSystem::Close(FILE* fp) { return fclose(fp) == 0; }

eStanding cFileSystem::WhatStands(const std::string& strPath)
{
    if (!Exists(strPath)) return eStanding::kNothing;
    return IsFolder(strPath) ? eStanding::kFolder : eStanding::kFile;
}

cFileSystem& FileSystem() { return g_lpFs ? *g_lpFs : PlatformFileSystem(); }

cFileSystem* SetFileSystem(cFileSystem* lpFs)
{
    cFileSystem* lpOld = &FileSystem();
    g_lpFs = lpFs;
    return lpOld;
}

bool CopyTreeByFiles(cFileSystem& fs, const std::string& strDst, const std::string& strSrc)
{
    std::vector<cDirEntry> entries;
    if (!fs.IsFolder(strSrc) || fs.Exists(strDst)) return false;
    if (!fs.ListFolder(strSrc, entries) || !fs.MakeFolder(strDst)) return false;
    for (const cDirEntry& e : entries) {
        std::string strFrom = strSrc + "\\" + e.strName;
        std::string strTo = strDst + "\\" + e.strName;
        bool bOk = e.bFolder ? CopyTreeByFiles(fs, strTo, strFrom) : fs.CopyOneFile(strFrom, strTo);
        if (!bOk) return false;
    }
    return true;
}

eDiskProblem DiskProblemOf(const std::string& strPath)
{
    cFileSystem& fs = FileSystem();
    if (strPath.empty() || !fs.Exists(strPath)) return eDiskProblem::kMissing;
    if (fs.IsFolder(strPath)) return eDiskProblem::kFolder;
    if (fs.IsInUse(strPath)) return eDiskProblem::kInUse;
    FILE* fp = fs.Open(strPath, "rb");
    if (!fp) return eDiskProblem::kUnopenable;
    const bool bEmpty = std::fgetc(fp) == EOF;
    const bool bReadError = bEmpty && std::ferror(fp);
    fs.Close(fp);
    if (bReadError) return eDiskProblem::kUnopenable;
    return bEmpty ? eDiskProblem::kEmpty : eDiskProblem::kNone;
}

eDiskProblem WriteProblemOf(const std::string& strPath)
{
    cFileSystem& fs = FileSystem();
    if (strPath.empty() || !fs.Exists(strPath)) return eDiskProblem::kMissing;
    if (fs.IsFolder(strPath)) return eDiskProblem::kFolder;
    if (fs.IsInUse(strPath)) return eDiskProblem::kInUse;
    if (fs.IsReadOnly(strPath)) return eDiskProblem::kReadOnly;
    // Opened for reading and writing, nothing is changed.
    FILE* fp = fs.Open(strPath, "r+b");
    if (!fp) return eDiskProblem::kReadOnly;
    fs.Close(fp);
    return eDiskProblem::kNone;
}

static_assert(kMaxPath == 260, "the text of kTooLong gives the longest path");

const char* DiskProblemText(eDiskProblem eProblem)
{
    switch (eProblem) {
    case eDiskProblem::kMissing: return "ファイルが見つかりません。";
    case eDiskProblem::kFolder: return "ファイルの代わりに同じ名前のフォルダがあります。";
    case eDiskProblem::kInUse: return "ファイルが他のプログラムで使用中です。";
    case eDiskProblem::kUnopenable: return "ファイルを開けません。（他のプログラムが使用中か、読み取りが許可されていません）";
    case eDiskProblem::kEmpty: return "ファイルが空です。";
    case eDiskProblem::kReadOnly: return "ファイルへの書き込みが許可されていません。（読み取り専用か、変更できないファイルです）";
    case eDiskProblem::kTooLong: return "パスが長すぎます。（フォルダとファイルの名前を合わせて259バイトまでです）";
    case eDiskProblem::kFolderUnreadable: return "フォルダの中を読み取れません。（他のプログラムが使用中か、読み取りが許可されていません）";
    case eDiskProblem::kNone: break;
    }
    return "ファイルが壊れています。";
}
