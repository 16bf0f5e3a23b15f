// The timed backup of the real Tarvenol.exe at its starts, on a sample
// project: names too long for the shell's copy, a project moved to a longer
// folder, and what stands under the backup's spare names.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/file_system.h"
#include "app/folder_copy.h"
#include "app/path.h"
#include "app/str_util.h"
#include "startup_fixture.h"
#include "support/win32/dlg_script.h"

namespace {

class BackupStart : public EditorStartup {
protected:
    // A start on the project with the timed backup due: each box it shows
    // (an error, the backup's own "バックアップ" message, not its wait
    // window, or a question of those given) answered (OK, or the button
    // given for the question), its caption and text kept, to the end of
    // start-up; then the user's end.
    static std::vector<std::string> StartOnce(const std::string& strProject,
                                              const std::vector<std::pair<const char*, int>>& questions = {})
    {
        std::vector<std::pair<const char*, int>> boxes = questions;
        boxes.insert(boxes.end(), {{"エラー", IDOK}, {"バックアップ", IDOK}});
        std::vector<std::string> told;
        FileSystem().RemoveFile("project\\Report_Editor.txt");
        SetBackupSchedule(0, 0);
        cEditorProcess editor;
        EXPECT_TRUE(editor.Start(strProject));
        EXPECT_TRUE(WaitFor([&] {
            for (const auto& [lpTitle, nAnswer] : boxes) {
                std::string strText;
                HWND hBox = editor.WaitForMessageBox(lpTitle, strText, 25);
                if (!hBox || strText.empty()) continue;
                told.push_back(std::string(lpTitle) + ": " + strText);
                HoldForScreenshot(hBox);
                cEditorProcess::Answer(hBox, nAnswer);
                WaitFor([&] { return !IsWindow(hBox); });
                return false;
            }
            return StartUpEnded();
        })) << Report();
        EXPECT_EQ(Quit(editor), 0);
        return told;
    }
    // A new sample project with its data folder, in place of the one a
    // table's row before used (and the user's folder beside it).
    std::string NewProject()
    {
        for (const char* lpFolder : {"project", "outside"})
            if (FileSystem().Exists(lpFolder)) {
                EXPECT_TRUE(DeleteFolderTree(lpFolder)) << lpFolder;
            }
        return MakeProject(true);
    }
    // A new project whose stage edited last is data\stg4\Second.stg4_949 (a
    // copy of the default stage), started twice: the first start measures
    // the sheet rate, the second backs the stage up.
    std::string ProjectWithBackedUpLastStage()
    {
        const std::string strProject = NewProject();
        EXPECT_TRUE(FileSystem().CopyOneFile(std::string("project\\") + kDefaultStage, kLastStage));
        cEditConfig settings;
        EXPECT_EQ(settings.LoadFile(kSettings), 1u);
        settings.m_strLastStage = "data\\stg4\\Second.stg4_949";
        EXPECT_EQ(settings.SaveFile(kSettings), 1u);
        for (int nStart = 0; nStart < 2; ++nStart) EXPECT_EQ(StartOnce(strProject), std::vector<std::string>());
        EXPECT_EQ(LastStageOf(kSettings), "data\\stg4\\Second.stg4_949");
        EXPECT_EQ(ReadFileBytes(kLastStageCopy), ReadFileBytes(kLastStage));
        return strProject;
    }
    static constexpr const char* kLastStage = "project\\data\\stg4\\Second.stg4_949";
    static constexpr const char* kLastStageCopy = "project\\data_backup\\stg4\\Second.stg4_949";
    // No spare of either backup is left, however long the paths below it,
    // nor their note.
    static void ExpectNoSpares()
    {
        cLongPathScope longPaths;
        for (const char* lpSpare : {"data_backup.new", "data_backup.old", "data_backup.del", "e_data_backup.new",
                                    "e_data_backup.old", "e_data_backup.del", "data_backup.work", "e_data_backup.work"})
            EXPECT_EQ(FileSystem().WhatStands(std::string("project\\") + lpSpare), eStanding::kNothing) << lpSpare;
    }
    // The Unix path Wine keeps a file or folder at.
    static std::string UnixPath(const std::string& strPath)
    {
        using tUnixName = char*(CDECL*)(const WCHAR*);
        const auto pfn = reinterpret_cast<tUnixName>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
        WCHAR wsz[MAX_PATH];
        if (!pfn || !MultiByteToWideChar(CP_ACP, 0, strPath.c_str(), -1, wsz, MAX_PATH)) return std::string();
        char* lp = pfn(wsz);
        const std::string str = lp ? lp : "";
        if (lp) HeapFree(GetProcessHeap(), 0, lp);
        return str;
    }
    // Starts a program of the machine's own (Wine starts a Unix program as
    // it starts its own, but its handle can't be waited for); the caller
    // waits for what it does.
    static void RunUnix(const std::string& strCommand)
    {
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi = {};
        std::string strLine = strCommand;
        const std::string strProgram = "Z:\\bin\\" + strCommand.substr(0, strCommand.find(' '));
        ASSERT_TRUE(CreateProcessA(strProgram.c_str(), &strLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
            << strCommand;
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    // A Unix link (Wine shows one to a folder as a folder with the
    // reparse-point mark) in strFolder, to a folder relative to it.
    static void MakeLink(const std::string& strFolder, const std::string& strLink, const std::string& strTarget)
    {
        const std::string strUnixFolder = UnixPath(strFolder);
        ASSERT_FALSE(strUnixFolder.empty()) << strFolder;
        RunUnix("ln -s " + strTarget + " " + strUnixFolder + "/" + strLink);
        // Waited for by its attributes: a look for an unseen entry would
        // take the name for a moment, and the link's making could fail.
        cLongPathScope longPaths;
        ASSERT_TRUE(WaitFor([&] { return FileSystem().Exists(strFolder + "\\" + strLink); })) << strLink;
        ASSERT_EQ(FileSystem().WhatStands(strFolder + "\\" + strLink), eStanding::kLink) << strLink;
    }
    static void RemoveLink(const std::string& strFolder, const std::string& strLink)
    {
        const std::string strUnixFolder = UnixPath(strFolder);
        ASSERT_FALSE(strUnixFolder.empty()) << strFolder;
        RunUnix("rm " + strUnixFolder + "/" + strLink);
        ASSERT_TRUE(WaitFor([&] { return FileSystem().WhatStands(strFolder + "\\" + strLink) == eStanding::kNothing; }))
            << strLink;
    }
    // The user's folder beside the project, none of the project's.
    static tFolderSnapshot MakeOutside()
    {
        EXPECT_TRUE(FileSystem().MakeFolder("outside"));
        EXPECT_TRUE(FileSystem().MakeFolder("outside\\sub"));
        for (const char* lpFile : {"outside\\a.txt", "outside\\b.txt", "outside\\sub\\c.txt", "outside\\sub\\d.txt"})
            EXPECT_TRUE(WriteFileBytes(lpFile, {'u', 's', 'e', 'r'}));
        return SnapshotFolder("outside");
    }
    // The names a folder lists, for a failure's message.
    static std::string ListedNames(const std::string& strFolder)
    {
        std::vector<cDirEntry> entries;
        FileSystem().ListFolder(strFolder, entries);
        std::string str = strFolder + ":";
        for (const cDirEntry& e : entries) str += " [" + e.strName + (e.bUnusable ? "] (unusable)" : "]");
        return str + "\n";
    }
    // How many names of a folder the system's calls can't take.
    static size_t UnusableNames(const std::string& strFolder)
    {
        std::vector<cDirEntry> entries;
        FileSystem().ListFolder(strFolder, entries);
        return static_cast<size_t>(
            std::count_if(entries.begin(), entries.end(), [](const cDirEntry& e) { return e.bUnusable; }));
    }
    // A box's text without the line breaks the box puts in where a line is
    // too wide for the screen (and the text's own).
    static std::string WithoutBreaks(std::string str)
    {
        str.erase(std::remove(str.begin(), str.end(), '\n'), str.end());
        return str;
    }
    static bool Holds(const std::vector<std::string>& told, const std::string& strPart)
    {
        for (const std::string& str : told)
            if (str.find(strPart) != std::string::npos) return true;
        return false;
    }
};

// A stage whose path fits data\stg4\ but whose copy in the new backup
// (data_backup.new\, 11 characters longer than data\) is one character too
// long for the shell's copy, which leaves it out and reports the copy as
// made: the start copies it once more and the backup holds it, at every
// start, with nothing to tell.
TEST_F(BackupStart, AStageTooLongForTheShellsCopyIsBackedUpWhole)
{
    const std::string strProject = MakeProject(true);
    const std::string strCopyFolder = strProject + "\\data_backup.new\\stg4\\";
    const std::string strExt = ".stg4_950";
    ASSERT_LT(strCopyFolder.size() + strExt.size() + 10, kMaxPath);
    const std::string strName = std::string(kMaxPath - strCopyFolder.size() - strExt.size(), 's') + strExt;
    const std::string strStage = "project\\data\\stg4\\" + strName;
    ASSERT_TRUE(FileSystem().CopyOneFile(std::string("project\\") + kDefaultStage, strStage));
    // The first start measures the sheet rate; the next two back up.
    for (int nStart = 0; nStart < 3; ++nStart) {
        SCOPED_TRACE(nStart);
        EXPECT_EQ(StartOnce(strProject), std::vector<std::string>());
        if (nStart == 0) continue;
        EXPECT_EQ(ReadFileBytes("project\\data_backup\\stg4\\" + strName), ReadFileBytes(strStage));
        EXPECT_EQ(Report().find(strName), std::string::npos) << Report();
        cPrjOption options;
        ASSERT_EQ(options.LoadFile(kOptions), 1u);
        EXPECT_LE(GetTickCount() / 60000 - options.m_dwLastBackup, 1u) << "the time of the backup";
        ExpectNoSpares();
    }
}

// What stands under a spare's name and is not what the editor made there
// is never deleted: a file of the user's named as the spare thrown away
// (data_backup.del), and a folder of the user's as data_backup.old after a
// start was killed once it had noted that name (with the backup's
// identity) and before it renamed the backup to it, its new copy
// (data_backup.new) whole. Once a previous backup is there, the start clears
// the new copy the killed start made, names the user's file or folder and
// what to do, and keeps it; once the user moved it, the next start backs
// up.
TEST_F(BackupStart, WhatTheUserKeepsUnderASpareNameIsNamedAndKept)
{
    const struct {
        const char* lpWhat;
        const char* lpName;
        const char* lpMine;  // the user's file, below the project
        bool bNoted;         // after a killed start that noted the name
        const char* lpTold;
    } rows[] = {
        {"a file of the user's, never noted", "data_backup.del", "", false,
         "作業用の名前 data_backup.del のファイルは、このプログラムが作ったものか分からないため削除しません。\n"
         "いらなければ data_backup.del を削除し、いるものなら名前を変えるか、別の場所へ移して下さい。\n"},
        {"a folder of the user's under a noted name", "data_backup.old", "\\mine.txt", true,
         "作業用の名前 data_backup.old のフォルダは、このプログラムが作ったものではないため削除しません。\n"
         "data_backup.old の名前を変えるか、別の場所へ移して下さい。\n"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        const std::string strProject = NewProject(), strName = std::string("project\\") + r.lpName;
        const std::string strMine = strName + r.lpMine, strMoved = std::string("project\\mine") + r.lpMine;
        if (!r.bNoted) {
            ASSERT_TRUE(WriteFileBytes(strMine, {7}));
        }
        // The first start measures the sheet rate; the second backs up, with
        // no previous backup to put aside.
        for (int nStart = 0; nStart < 2; ++nStart) EXPECT_EQ(StartOnce(strProject), std::vector<std::string>());
        if (r.bNoted) {
            const std::string strDst = strProject + "\\data_backup";
            ASSERT_TRUE(CopyTreeByFiles(FileSystem(), "project\\data_backup.new", "project\\data"));
            for (const auto& [lpSpare, lpNamed] : {std::pair<const char*, const char*>{".new", "project\\data_backup.new"},
                                                   {".old", "project\\data_backup"}}) {
                std::string strIdentity;
                ASSERT_TRUE(FileSystem().Identity(lpNamed, strIdentity)) << lpNamed;
                ASSERT_TRUE(cCopySpares(strDst).Note(strDst + lpSpare, strIdentity));
            }
            ASSERT_TRUE(FileSystem().MakeFolder(strName));
            ASSERT_TRUE(WriteFileBytes(strMine, {7}));
        }
        ASSERT_TRUE(WriteFileBytes("project\\data\\notes.txt", {1}));
        const std::vector<std::string> told = StartOnce(strProject);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], std::string("エラー: バックアップの一部に失敗しました！\n"
                                       "「data」フォルダのバックアップに失敗しました。前回のバックアップ（data_backup）はそのまま残っています。\n") +
                               r.lpTold +
                               "「e_data」フォルダのバックアップ（e_data_backup）は作成しました。\n"
                               "次の起動でもう一度バックアップします。");
        EXPECT_EQ(ReadFileBytes(strMine), std::vector<u8>{7});
        EXPECT_FALSE(FileSystem().Exists("project\\data_backup\\notes.txt")) << "the previous backup stays";
        EXPECT_EQ(FileSystem().WhatStands("project\\data_backup.new"), eStanding::kNothing);

        ASSERT_TRUE(MoveFileA(strName.c_str(), "project\\mine"));
        EXPECT_EQ(StartOnce(strProject), std::vector<std::string>());
        EXPECT_EQ(ReadFileBytes("project\\data_backup\\notes.txt"), std::vector<u8>{1});
        EXPECT_EQ(ReadFileBytes(strMoved), std::vector<u8>{7});
        ExpectNoSpares();
    }
}

// A file of the previous backup that can't be taken away: one held by
// another program (sharing nothing, or reading only: in use either way,
// never read-only), and one whose name Windows forbids (what?.txt, made
// there from outside Windows). The start makes the new backup, and the
// previous one, that can't be thrown away, keeps the name it had
// (data_backup.old). That start says so at once, in its box and one line
// of the report log: where the previous backup stays and that some of it
// may be gone, the file and why, what the user can do, and that the next
// backup stops on it. The next start names it again; the backup it would
// replace stays. Once the file is let go, the next start backs up.
TEST_F(BackupStart, APreviousBackupThatCannotBeThrownAwayIsNamedUntilItIsLetGo)
{
    HANDLE hHeld = INVALID_HANDLE_VALUE;
    // A file of data_backup\ that another program opened for reading,
    // sharing as given.
    const auto holding = [&hHeld](DWORD dwShare) {
        return [&hHeld, dwShare] {
            ASSERT_TRUE(WriteFileBytes("project\\data_backup\\held.txt", {1}));
            hHeld = CreateFileA("project\\data_backup\\held.txt", GENERIC_READ, dwShare, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
        };
    };
    const std::string strHeld =
        "作業用の data_backup.old を削除できません。data_backup.old\\held.txt : ファイルが他のプログラムで使用中です。";
    const std::string strLetHeldGo =
        "data_backup.old やその中のファイルを使っているプログラムを閉じるか、data_backup.old を削除して下さい。";
    const struct {
        const char* lpWhat;
        std::function<void()> make;     // in data_backup\, once a backup is there
        std::function<void()> letGo;    // in data_backup.old\, where it stays
        std::string strWhat, strAdvice;
    } rows[] = {
        {"held by another program", holding(0), [&] { CloseHandle(hHeld); }, strHeld, strLetHeldGo},
        {"held by another program that shares reading only", holding(FILE_SHARE_READ), [&] { CloseHandle(hHeld); },
         strHeld, strLetHeldGo},
        {"a name Windows forbids",
         [&] {
             RunUnix("touch " + UnixPath("project\\data_backup") + "/what?.txt");
             ASSERT_TRUE(WaitFor([] { return UnusableNames("project\\data_backup") == 1; }))
                 << ListedNames("project\\data_backup");
         },
         [&] {
             RunUnix("rm " + UnixPath("project\\data_backup.old") + "/what?.txt");
             ASSERT_TRUE(WaitFor([] { return UnusableNames("project\\data_backup.old") == 0; }));
         },
         "作業用の data_backup.old を削除できません。data_backup.old\\what<U+003F>.txt : Windows では使えない名前のため、削除できません。",
         std::string("data_backup.old\\what<U+003F>.txt を Windows で使える名前（") + kUsableNameRule + "）に変えるか、削除して下さい。"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        const std::string strProject = NewProject();
        EXPECT_EQ(StartOnce(strProject), std::vector<std::string>()) << "the sheet rate measured";
        EXPECT_EQ(StartOnce(strProject), std::vector<std::string>());
        r.make();
        ASSERT_TRUE(WriteFileBytes("project\\data\\notes.txt", {2}));
        const std::string strStays = "前回のバックアップを削除しきれず、data_backup.old に残っています。削除の途中のため、"
                                     "一部のファイルが無くなっていることがあります。バックアップとして使わないで下さい。";
        const std::string strNext = "これを削除できるまで、次のバックアップは作成できません。";
        std::vector<std::string> told = StartOnce(strProject);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(WithoutBreaks(told[0]), "エラー: バックアップは作成しましたが、前回のバックアップを削除できませんでした！"
                                 "「data」フォルダのバックアップ（data_backup）は作成しました。" +
                                     strStays + r.strWhat + r.strAdvice + strNext +
                                     "「e_data」フォルダのバックアップ（e_data_backup）は作成しました。")
            << told[0];
        EXPECT_NE(Report().find(strStays + r.strWhat + r.strAdvice + strNext + "\n"), std::string::npos) << Report();
        EXPECT_EQ(ReadFileBytes("project\\data_backup\\notes.txt"), std::vector<u8>{2}) << "the new backup is made";
        EXPECT_EQ(GetFileAttributesA("project\\data_backup.del"), INVALID_FILE_ATTRIBUTES);

        ASSERT_TRUE(WriteFileBytes("project\\data\\notes.txt", {3}));
        told = StartOnce(strProject);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(WithoutBreaks(told[0]), "エラー: バックアップの一部に失敗しました！"
                                 "「data」フォルダのバックアップに失敗しました。前回のバックアップ（data_backup）はそのまま残っています。" +
                                     r.strWhat + r.strAdvice +
                                     "「e_data」フォルダのバックアップ（e_data_backup）は作成しました。"
                                     "次の起動でもう一度バックアップします。")
            << told[0];
        EXPECT_NE(Report().find(r.strWhat + r.strAdvice + "\n"), std::string::npos) << Report();
        EXPECT_EQ(ReadFileBytes("project\\data_backup\\notes.txt"), std::vector<u8>{2}) << "the previous backup stays";

        r.letGo();
        EXPECT_EQ(StartOnce(strProject), std::vector<std::string>());
        EXPECT_EQ(ReadFileBytes("project\\data_backup\\notes.txt"), std::vector<u8>{3});
        ExpectNoSpares();
    }
}

// A Unix link to the user's folder beside the project, where the backup
// would delete or move it: as its spare thrown away, in the previous
// backup, and as the backup folder itself (a user who keeps it on another
// disk); and a link whose target is gone as the new copy, which Wine does
// not show. Wine takes nothing away as a link, so every start leaves the link
// and names it, with what the user can do; nothing outside the project is
// deleted or moved. Once the user took the link away, the next start backs
// up.
TEST_F(BackupStart, NoStartDeletesOrMovesThroughALink)
{
    const struct {
        const char* lpWhat;
        const char* lpFolder;  // where the link stands, below the project
        const char* lpLink;
        const char* lpTarget;
        bool bAfterABackup;        // made once a backup is there
        const char* lpFolderTold;  // where the link is when it is told
        std::string strTold;
    } rows[] = {
        {"the spare thrown away", "", "data_backup.del", "../outside", false, "",
         "作業用の data_backup.del を削除できません。data_backup.del : リンクです。"
         "リンク先を残したままリンクだけを削除することが、このシステムではできません。\n"
         "data_backup.del（リンク）を削除して下さい。リンクを削除しても、リンク先はそのまま残ります。"},
        {"in the previous backup", "\\data_backup", "linked", "../../outside", true, "\\data_backup.old",
         "作業用の data_backup.old を削除できません。data_backup.old\\linked : リンクです。"},
        {"a link whose target is gone, as the new copy", "", "data_backup.new", "../gone", false, "",
         "data_backup.new の名前を、表示されない項目（リンク先のないリンクなど）が使っています。\n"
         "data_backup.new を削除して下さい。"},
        {"the backup folder", "", "data_backup", "../outside", false, "",
         "data_backup はリンクです。リンクやリンク先のフォルダは移動も削除もしません。\n"
         "data_backup をリンクではないフォルダにして下さい。リンクを削除しても、リンク先はそのまま残ります。"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        const std::string strProject = NewProject();
        const tFolderSnapshot outside = MakeOutside();
        EXPECT_EQ(StartOnce(strProject), std::vector<std::string>()) << "the sheet rate measured";
        if (r.bAfterABackup) {
            EXPECT_EQ(StartOnce(strProject), std::vector<std::string>());
        }
        // A link is seen by its folder's mark while that is there; then the
        // folder goes.
        const bool bGone = std::string(r.lpTarget) == "../gone";
        if (bGone) {
            ASSERT_TRUE(FileSystem().MakeFolder("gone"));
        }
        MakeLink(strProject + r.lpFolder, r.lpLink, r.lpTarget);
        if (bGone) {
            ASSERT_TRUE(FileSystem().RemoveFolder("gone"));
            ASSERT_EQ(FileSystem().WhatStands("project\\data_backup.new"), eStanding::kUnseen);
        }
        std::vector<std::string> told;
        for (u8 nStart = 1; nStart <= 2; ++nStart) {
            SCOPED_TRACE(nStart);
            ASSERT_TRUE(WriteFileBytes("project\\data\\notes.txt", {nStart}));
            const std::vector<std::string> now = StartOnce(strProject);
            told.insert(told.end(), now.begin(), now.end());
            EXPECT_EQ(SnapshotFolder("outside"), outside) << "nothing outside the project changes";
        }
        EXPECT_TRUE(Holds(told, r.strTold)) << (told.empty() ? std::string() : told.back());
        RemoveLink(strProject + r.lpFolderTold, r.lpLink);
        ASSERT_TRUE(WriteFileBytes("project\\data\\notes.txt", {3}));
        EXPECT_EQ(StartOnce(strProject), std::vector<std::string>());
        EXPECT_EQ(ReadFileBytes("project\\data_backup\\notes.txt"), std::vector<u8>{3});
        EXPECT_EQ(SnapshotFolder("outside"), outside);
        ExpectNoSpares();
    }
}

// A file whose name code page 932 can't spell (another program wrote it):
// every start backs up, each backup holding it and the change made before.
TEST_F(BackupStart, AFileNameTheCodePageCannotSpellIsBackedUpLikeAnyOther)
{
    const std::string strProject = MakeProject(true);
    HANDLE h = CreateFileW(L"project\\data\\caf\u00e9.txt", GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD dwWritten = 0;
    ASSERT_TRUE(WriteFile(h, "cafe", 4, &dwWritten, nullptr));
    CloseHandle(h);
    EXPECT_EQ(StartOnce(strProject), std::vector<std::string>()) << "the sheet rate measured";
    for (u8 nStart = 1; nStart <= 3; ++nStart) {
        SCOPED_TRACE(nStart);
        ASSERT_TRUE(WriteFileBytes("project\\data\\notes.txt", {nStart}));
        EXPECT_EQ(StartOnce(strProject), std::vector<std::string>());
        EXPECT_EQ(ReadFileBytes("project\\data_backup\\notes.txt"), std::vector<u8>{nStart});
        EXPECT_NE(GetFileAttributesW(L"project\\data_backup\\caf\u00e9.txt"), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(GetFileAttributesW(L"project\\data_backup\\cafe.txt"), INVALID_FILE_ATTRIBUTES);
        ExpectNoSpares();
    }
}

// A stage the user took away from data\stg4 after it was backed up: every
// later start keeps its copy and says where it is, under the backup's own
// caption; nothing is told as a failure. The same when a file of the stage
// under an older number stands beside it (kept by the project option, or
// copied there), when one under a higher number that was cut short does
// (told as damaged at every start), and when that one's header names a
// newer program (which this editor can't check past its header): none
// stands for the file gone.
TEST_F(BackupStart, AStageGoneFromDataIsToldWithWhereItsCopyIs)
{
    const std::string strGone = "バックアップ: 次のファイルは無くなっていたため、前回のバックアップのコピーを残しました。"
                                "data\\stg4\\Stage2.stg4_950（コピー : data_backup\\stg4\\Stage2.stg4_950）"
                                "いらないコピーは削除して下さい。コピーが残っている間は、バックアップのたびにお知らせします。";
    const struct {
        const char* lpWhat;
        const char* lpBeside;  // null: none
        bool bCut;             // cut short, and put there as the stage goes; else before the backup
        u32 dwHeader;          // the data version its header gives; 0: the stage's own
        int nStarts;
        std::vector<std::string> told;  // at each start, without the line breaks
    } rows[] = {
        {"alone", nullptr, false, 0, 3, {strGone}},
        {"an older file beside it", "Stage2.stg4_949", false, 0, 2, {strGone}},
        {"a newer program's file cut short beside it", "Stage2.stg4_951", true, 951, 2, {strGone}},
        {"a higher number cut short beside it", "Stage2.stg4_951", true, 0, 2,
         {"エラー: 次のファイルは読み込めません。前回のバックアップにも読み込めるコピーがないため、そのままバックアップしました！"
          "data\\stg4\\Stage2.stg4_951 : ファイルが壊れています。（コピー : data_backup\\stg4\\Stage2.stg4_951）",
          strGone}},
    };
    const auto flat = [](std::vector<std::string> told) {
        for (std::string& str : told) str = WithoutBreaks(str);
        return told;
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        const std::string strProject = NewProject();
        const std::string strStage = "project\\data\\stg4\\Stage2.stg4_950";
        const std::string strBeside = r.lpBeside ? std::string("project\\data\\stg4\\") + r.lpBeside : std::string();
        ASSERT_TRUE(FileSystem().CopyOneFile(std::string("project\\") + kDefaultStage, strStage));
        if (r.lpBeside && !r.bCut) {
            ASSERT_TRUE(FileSystem().CopyOneFile(std::string("project\\") + kDefaultStage, strBeside));
        }
        for (int nStart = 0; nStart < 2; ++nStart) EXPECT_EQ(StartOnce(strProject), std::vector<std::string>());
        const std::vector<u8> bytes = ReadFileBytes("project\\data_backup\\stg4\\Stage2.stg4_950");
        ASSERT_FALSE(bytes.empty());
        ASSERT_TRUE(DeleteFileA(strStage.c_str()));
        if (r.bCut) {
            ASSERT_TRUE(WriteFileBytes(strBeside, std::vector<u8>(bytes.begin(), bytes.begin() + bytes.size() / 2)));
            if (r.dwHeader) SetVersion(strBeside, r.dwHeader);
        }
        for (int nStart = 0; nStart < r.nStarts; ++nStart) {
            SCOPED_TRACE(nStart);
            EXPECT_EQ(flat(StartOnce(strProject)), r.told);
            EXPECT_EQ(ReadFileBytes("project\\data_backup\\stg4\\Stage2.stg4_950"), bytes);
        }
    }
}

// The stage edited last was an older version (Second.stg4_949), which a
// save wrote under the current one (Second.stg4_950), its older file moved
// away or deleted; then the editor ended without its own close, so its
// settings still name the older file, and the backup still holds it. The
// next start opens the newer file, asking nothing (the older one is not
// offered back over it), records it in the settings at once, and its
// backup drops the older file's copy.
TEST_F(BackupStart, ALastStageSavedUnderAHigherNumberOpensWithoutAQuestion)
{
    const std::string strProject = ProjectWithBackedUpLastStage();
    ASSERT_FALSE(HasFailure());
    const char* const lpOlder = kLastStage;
    const char* const lpNewer = "project\\data\\stg4\\Second.stg4_950";
    // What the save leaves.
    ASSERT_TRUE(MoveFileA(lpOlder, lpNewer));
    const std::vector<u8> newer = ReadFileBytes(lpNewer);

    FileSystem().RemoveFile("project\\Report_Editor.txt");
    SetBackupSchedule(0, 0);
    cEditorProcess editor;
    ASSERT_TRUE(editor.Start(strProject));
    const HWND hStage = WaitForStageWindow(editor, "data\\stg4\\Second.stg4_950");
    std::string strText;
    const HWND hAsked = editor.WaitForMessageBox("ファイルの復旧", strText, 0);
    EXPECT_FALSE(hAsked) << strText;
    if (hAsked) cEditorProcess::Answer(hAsked, IDNO);
    ASSERT_TRUE(hStage) << "the stage window names the newer file";
    ASSERT_TRUE(WaitFor(StartUpEnded)) << Report();
    EXPECT_FALSE(editor.WaitForMessageBox("エラー", strText, 0)) << strText;
    EXPECT_NE(Report().find("data\\stg4\\Second.stg4_949 が無いため、同じステージの新しいバージョン "
                            "data\\stg4\\Second.stg4_950 を開きます\n"),
              std::string::npos)
        << Report();
    // Recorded by the start itself, before any close: an end now (a crash)
    // leaves the settings naming the file opened.
    EXPECT_EQ(LastStageOf(kSettings), "data\\stg4\\Second.stg4_950") << "recorded at the start";
    EXPECT_EQ(Quit(editor), 0);
    EXPECT_EQ(LastStageOf(kSettings), "data\\stg4\\Second.stg4_950");
    EXPECT_FALSE(FileSystem().Exists(lpOlder)) << "not put back";
    EXPECT_EQ(ReadFileBytes(lpNewer), newer);
    EXPECT_EQ(ReadFileBytes("project\\data_backup\\stg4\\Second.stg4_950"), newer);
    EXPECT_FALSE(FileSystem().Exists("project\\data_backup\\stg4\\Second.stg4_949"));
}

// The stage edited last (Second.stg4_949) gone after it was backed up,
// with the same stage under a higher number beside it that a newer program
// wrote (Second.stg4_951, whole): this editor can't open that file, so the
// start offers the backup's copy of the older one back. The user says
// いいえ: that start's backup keeps the copy unchanged and tells where it
// is, as of any file gone; so does the next start's.
TEST_F(BackupStart, ALastStageTheUserDidNotPutBackKeepsItsCopy)
{
    const std::string strProject = ProjectWithBackedUpLastStage();
    ASSERT_FALSE(HasFailure());
    const char* const lpOlder = kLastStage;
    const char* const lpNewer = "project\\data\\stg4\\Second.stg4_951";
    const char* const lpCopy = kLastStageCopy;
    const std::vector<u8> copy = ReadFileBytes(lpCopy);
    ASSERT_TRUE(MoveFileA(lpOlder, lpNewer));
    SetVersion(lpNewer, 951);

    const std::string strGone = "バックアップ: 次のファイルは無くなっていたため、前回のバックアップのコピーを残しました。"
                                "data\\stg4\\Second.stg4_949（コピー : data_backup\\stg4\\Second.stg4_949）"
                                "いらないコピーは削除して下さい。コピーが残っている間は、バックアップのたびにお知らせします。";
    std::vector<std::string> told = StartOnce(strProject, {{"ファイルの復旧", IDNO}});
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(BeginsWithBreaks(told[0], "ファイルの復旧: ステージファイル data\\stg4\\Second.stg4_949 が見つかりません！"))
        << told[0];
    EXPECT_EQ(WithoutBreaks(told[1]), strGone);
    EXPECT_EQ(ReadFileBytes(lpCopy), copy) << "kept by the start it was declined at";
    EXPECT_FALSE(FileSystem().Exists(lpOlder)) << "not put back";

    told = StartOnce(strProject);
    EXPECT_EQ(told.size(), 1u);
    for (std::string& str : told) str = WithoutBreaks(str);
    EXPECT_EQ(told, std::vector<std::string>{strGone});
    EXPECT_EQ(ReadFileBytes(lpCopy), copy) << "kept at the next start";
}

// Names a Unix folder may hold that Windows forbids, as Wine lists them: a
// name read from the disk is never made into a path. Files of data\ under
// such names (a\b.txt, what?.txt, caf<U+00E9>.txt as it is spelled, and
// nul.txt, which the system's calls take for the device) are
// named in the backup's message and the report log, café.txt beside them
// backed up. A file of the backup whose name spells a way out of the
// project ("z<U+005C>..<U+005C>..<U+005C>..<U+005C>out<U+005C>one.txt")
// deletes nothing there: each start that can't throw that backup away
// names it. Once the user renamed them, the start backs up.
TEST_F(BackupStart, ANameFromTheDiskIsNeverAPath)
{
    const std::string strProject = MakeProject(true);
    // The first start measures the sheet rate; the second backs up.
    for (int nStart = 0; nStart < 2; ++nStart) EXPECT_EQ(StartOnce(strProject), std::vector<std::string>());
    ASSERT_TRUE(FileSystem().MakeFolder("out"));
    ASSERT_TRUE(WriteFileBytes("out\\one.txt", {'o'}));
    HANDLE h = CreateFileW(L"project\\data\\caf\u00e9.txt", GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
    const std::string strData = UnixPath("project\\data"), strBackup = UnixPath("project\\data_backup");
    ASSERT_FALSE(strData.empty());
    const char* const kNames[] = {"a\\b.txt", "what?.txt", "caf<U+00E9>.txt", "nul.txt"};
    for (const char* lpName : kNames) RunUnix("touch " + strData + "/" + lpName);
    RunUnix("touch " + strBackup + "/z<U+005C>..<U+005C>..<U+005C>..<U+005C>out<U+005C>one.txt");
    ASSERT_TRUE(WaitFor([] { return UnusableNames("project\\data") + UnusableNames("project\\data_backup") == 5; }))
        << ListedNames("project\\data") << ListedNames("project\\data_backup");
    const char* const kShown[] = {"data\\a<U+005C>b.txt", "data\\what<U+003F>.txt", "data\\caf<U+003C>U+00E9<U+003E>.txt",
                                  "data\\nul.txt"};
    for (int nStart = 1; nStart <= 2; ++nStart) {
        SCOPED_TRACE(nStart);
        const std::vector<std::string> told = StartOnce(strProject);
        EXPECT_EQ(ReadFileBytes("out\\one.txt"), std::vector<u8>{'o'}) << "nothing outside the project changes";
        ASSERT_EQ(told.size(), 1u);
        const std::string strFlat = WithoutBreaks(told[0]);
        if (nStart == 1) {
            for (const char* lpShown : kShown) {
                EXPECT_NE(strFlat.find(std::string(lpShown) + " : " + kUnusableNameText), std::string::npos) << told[0];
                EXPECT_NE(Report().find(std::string(lpShown) + " : data_backup にコピーできませんでした。" + kUnusableNameText),
                          std::string::npos)
                    << Report();
            }
            EXPECT_NE(GetFileAttributesW(L"project\\data_backup\\caf\u00e9.txt"), INVALID_FILE_ATTRIBUTES);
        }
        // The start that made a backup and could not throw the previous
        // one away says so, and so does the next, which stops on it.
        EXPECT_NE(strFlat.find("作業用の data_backup.old を削除できません。data_backup.old\\z<U+003C>U+005C<U+003E>"),
                  std::string::npos)
            << told[0];
        EXPECT_NE(strFlat.find("Windows では使えない名前のため、削除できません。"), std::string::npos) << told[0];
    }
    for (const char* lpName : kNames) RunUnix("rm " + strData + "/" + lpName);
    RunUnix("rm " + UnixPath("project\\data_backup.old") + "/z<U+005C>..<U+005C>..<U+005C>..<U+005C>out<U+005C>one.txt");
    ASSERT_TRUE(WaitFor([] { return UnusableNames("project\\data") + UnusableNames("project\\data_backup.old") == 0; }));
    EXPECT_EQ(StartOnce(strProject), std::vector<std::string>());
    EXPECT_NE(GetFileAttributesW(L"project\\data_backup\\caf\u00e9.txt"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(ReadFileBytes("out\\one.txt"), std::vector<u8>{'o'});
    ExpectNoSpares();
}

// A new stage cut short (never backed up, so no copy of it loads): the
// start's backup holds it as it is and names it in its error box and the
// report log, with why and where its copy is.
TEST_F(BackupStart, ADamagedStageWithNoGoodCopyIsTold)
{
    const std::string strProject = MakeProject(true);
    EXPECT_EQ(StartOnce(strProject), std::vector<std::string>()) << "the sheet rate measured";
    std::vector<u8> cut = ReadFileBytes(std::string("project\\") + kDefaultStage);
    cut.resize(cut.size() / 2);
    ASSERT_TRUE(WriteFileBytes("project\\data\\stg4\\New.stg4_950", cut));
    EXPECT_EQ(StartOnce(strProject),
              std::vector<std::string>{"エラー: 次のファイルは読み込めません。前回のバックアップにも読み込めるコピーがないため、"
                                       "そのままバックアップしました！\n"
                                       "data\\stg4\\New.stg4_950 : ファイルが壊れています。（コピー : data_backup\\stg4\\New.stg4_950）"});
    EXPECT_EQ(ReadFileBytes("project\\data_backup\\stg4\\New.stg4_950"), cut);
    EXPECT_NE(Report().find("data\\stg4\\New.stg4_950 : ファイルが壊れています。読み込めるコピーがないため、そのままバックアップしました"
                            "（data_backup\\stg4\\New.stg4_950）\n"),
              std::string::npos)
        << Report();
}

// A project whose data\stg4 holds a stage with a long name, backed up, then
// moved to a folder four characters longer: the stage's copy in
// data_backup\ still fits the usual calls, not in the new copy or the old
// backup put aside (data_backup.new\, data_backup.del\). The next start's
// backup still holds the stage, and throws the old one away whole; once the
// stage is renamed to a short name, the next start's backup holds it.
TEST_F(BackupStart, AProjectMovedToALongerFolderKeepsItsStageInTheBackup)
{
    const std::string strBefore = m_strFolder + "\\m", strAfter = m_strFolder + "\\mmmmm";
    ASSERT_TRUE(FileSystem().MakeFolder(strBefore));
    ASSERT_TRUE(FileSystem().SetCurrentFolder(strBefore));
    MakeProject(true);
    const std::string strExt = ".stg4_950";
    const size_t nName = kMaxPath - 2 - (strAfter.size() + strlen("\\project\\data_backup\\stg4\\") + strExt.size());
    const std::string strName = std::string(nName, 's') + strExt;
    const std::string strStage = "project\\data\\stg4\\" + strName;
    ASSERT_TRUE(FileSystem().CopyOneFile(std::string("project\\") + kDefaultStage, strStage));
    const std::vector<u8> bytes = ReadFileBytes(strStage);
    // The first start measures the sheet rate; the second backs up.
    for (int nStart = 0; nStart < 2; ++nStart) EXPECT_EQ(StartOnce(strBefore + "\\project"), std::vector<std::string>());
    ASSERT_EQ(ReadFileBytes("project\\data_backup\\stg4\\" + strName), bytes);

    ASSERT_TRUE(FileSystem().SetCurrentFolder(m_strFolder));
    ASSERT_TRUE(MoveFileA(strBefore.c_str(), strAfter.c_str()));
    ASSERT_TRUE(FileSystem().SetCurrentFolder(strAfter));
    ASSERT_EQ(PathChars(strAfter + "\\project\\data_backup.del\\stg4\\" + strName), kMaxPath + 2);
    EXPECT_EQ(StartOnce(strAfter + "\\project"), std::vector<std::string>());
    EXPECT_EQ(ReadFileBytes("project\\data_backup\\stg4\\" + strName), bytes);
    ExpectNoSpares();

    ASSERT_TRUE(MoveFileA(strStage.c_str(), "project\\data\\stg4\\Short.stg4_950"));
    const std::vector<std::string> told = StartOnce(strAfter + "\\project");
    EXPECT_EQ(ReadFileBytes("project\\data_backup\\stg4\\Short.stg4_950"), bytes);
    EXPECT_EQ(ReadFileBytes("project\\data_backup\\stg4\\" + strName), bytes) << "a stage gone from data keeps its copy";
    // The copy kept for the stage gone from data\stg4 is told with where it is.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("バックアップ: ", 0), 0u) << told[0];
    // The box breaks the long names' lines.
    const std::string strFlat = WithoutBreaks(told[0]);
    EXPECT_NE(strFlat.find("data\\stg4\\" + strName + "（コピー : data_backup\\stg4\\" + strName + "）"), std::string::npos)
        << told[0];
    ExpectNoSpares();
    ASSERT_TRUE(FileSystem().SetCurrentFolder(m_strFolder));
}

}  // namespace
