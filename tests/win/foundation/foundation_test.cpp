// The foundation on a real Windows stack: message boxes answered by the
// test, the main window closed by the fatal path, the report log with the
// machine's system report, and the open-file dialog.
#include <gtest/gtest.h>
#include <windows.h>

#include <regex>
#include <sstream>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/log.h"
#include "app/path.h"
#include "app/safe_vector.h"
#include "app/win32/file_dialogs.h"
#include "app/win32/host_win32.h"
#include "data/data_file.h"
#include "data/ed_data.h"
#include "app/str_util.h"
#include "support/file_times.h"
#include "support/test_env.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/front_input.h"

namespace {

class Win32Foundation : public cCoreTest {
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        SetHost(&m_Host);
    }
    cWin32Host m_Host;
};

TEST_F(Win32Foundation, ErrorBoxIsShownAndAnswered)
{
    std::string strSeen;
    cDialogDriver driver("エラー", [&](HWND hDlg) {
        strSeen = DlgItemText(hDlg, 0xFFFF);
        ClickButton(hDlg, IDOK);
    });
    EXPECT_EQ(MesBox("%s の読み込みに失敗しました！", "data\\System.dat"), IDOK);
    ASSERT_TRUE(driver.Join());
    EXPECT_EQ(strSeen, "data\\System.dat の読み込みに失敗しました！");
}

TEST_F(Win32Foundation, QuitQuestionTakesTheUsersAnswer)
{
    for (int nAnswer : {IDNO, IDYES}) {
        std::string strSeen;
        cDialogDriver driver("終了確認", [&](HWND hDlg) {
            strSeen = DlgItemText(hDlg, 0xFFFF);
            ClickButton(hDlg, nAnswer);
        });
        EXPECT_EQ(ConfirmQuit(nullptr, false), nAnswer == IDYES);
        ASSERT_TRUE(driver.Join());
        EXPECT_EQ(strSeen, "終了しますか？\n");
    }
}

LRESULT CALLBACK RecordingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CLOSE) {
        SetPropA(hWnd, "closed", reinterpret_cast<HANDLE>(1));
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

TEST_F(Win32Foundation, BadIndexAsksTheMainWindowToClose)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecordingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "FoundationMain";
    RegisterClassA(&wc);
    HWND hMain = CreateWindowA("FoundationMain", "main", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                               wc.hInstance, nullptr);
    ASSERT_TRUE(hMain);
    m_Host.SetMainWindow(hMain);
    ASSERT_EQ(OpenReportLog("Report_Editor.txt"), 1u);

    cSafeVector<int> vec(3, 5);
    const int nLine = __LINE__; EXPECT_EQ(vec.At(7), 5);
    EXPECT_TRUE(IsFatalError());
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    EXPECT_TRUE(GetPropA(hMain, "closed"));
    EXPECT_EQ(ReadFileText("Report_Editor.txt"),
              "err V[7] ( 3 , 4 ) in tests/win/foundation/foundation_test.cpp:" + std::to_string(nLine) + "\n");
    RemovePropA(hMain, "closed");
    DestroyWindow(hMain);
}

TEST_F(Win32Foundation, ReportLogCarriesTheSystemReport)
{
    std::string strPath = "Report_Editor.txt";
    ASSERT_EQ(MakeAbsolutePath(strPath), 1u);
    ASSERT_EQ(OpenReportLog(strPath), 1u);
    ASSERT_EQ(LogPrintf("App : ver %s", "950"), 1u);
    ASSERT_EQ(WriteSystemReport(), 1u);

    // Written in text mode: lines end in CR LF on disk.
    std::vector<u8> raw = ReadFileBytes(strPath);
    ASSERT_GE(raw.size(), 2u);
    EXPECT_EQ(raw[raw.size() - 2], '\r');

    std::istringstream in(ReadFileText(strPath));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const char* patterns[] = {
        "App : ver 950",
        "OS : Windows .* PID 2 Build [0-9]+",
        "CPU : .* [0-9]+",
        "Mem Total : [0-9]+\\.[0-9]{3}MB",
        "Mem Free : +[0-9]+MB",
        "Vir Total : [0-9]+\\.[0-9]{3}MB",
        "Vir Free : +[0-9]+MB",
        "HD Free : +[0-9]+MB",
        "Display : \\([0-9]+,[0-9]+\\)",
        "System Font : .* \\(-?[0-9]+,-?[0-9]+\\) [0-9]+",
    };
    ASSERT_EQ(lines.size(), std::size(patterns)) << ReadFileText(strPath);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(std::regex_match(lines[i], std::regex(patterns[i]))) << lines[i];
    EXPECT_EQ(lines[8], "Display : (" + std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "," +
                            std::to_string(GetSystemMetrics(SM_CYSCREEN)) + ")");
}

// Types a name into the file-name box of an explorer-style file dialog and
// presses OK.
void ChooseFileName(HWND hDlg, const char* lpName)
{
    HWND hName = GetDlgItem(hDlg, 0x47C);
    HWND hEdit = hName ? FindWindowExA(hName, nullptr, "Edit", nullptr) : nullptr;
    SendMessageA(hEdit ? hEdit : hName, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpName));
    ClickButton(hDlg, IDOK);
}

TEST_F(Win32Foundation, SaveFileDialogTakesANewName)
{
    ASSERT_TRUE(FileSystem().MakeFolder("plt4"));
    std::string strFolder = m_strFolder + "\\plt4";
    char szFile[MAX_PATH] = "junk";
    cDialogDriver driver("パレットの保存", [](HWND hDlg) { ChooseFileName(hDlg, "新規.plt4"); });
    ASSERT_EQ(SelectSaveFile(nullptr, szFile, strFolder.c_str(), "パレットの保存", "PLT4\0*.plt4\0\0", "plt4", 0, {}, {}),
              1u);
    ASSERT_TRUE(driver.Join());
    std::string strChosen = szFile;
    ASSERT_EQ(MakeRelativePath(strChosen, 1), 1u);
    EXPECT_EQ(strChosen, "plt4\\新規.plt4");
}

TEST_F(Win32Foundation, OpenFileDialogReturnsTheChosenFile)
{
    ASSERT_TRUE(FileSystem().MakeFolder("bmp"));
    ASSERT_TRUE(WriteFileBytes("bmp\\pic.bmp", {'B', 'M'}));
    std::string strFolder = m_strFolder + "\\bmp";
    char szFile[MAX_PATH];
    std::vector<std::string> list;
    cDialogDriver driver("画像を開く", [](HWND hDlg) { ChooseFileName(hDlg, "pic.bmp"); });
    ASSERT_EQ(SelectOpenFile(nullptr, szFile, sizeof szFile, strFolder.c_str(), "画像を開く",
                             "BMP\0*.bmp\0\0", "bmp", &list),
              1u);
    ASSERT_TRUE(driver.Join());
    ASSERT_EQ(list.size(), 1u);
    std::string strChosen = list[0];
    ASSERT_EQ(MakeRelativePath(strChosen, 1), 1u);
    EXPECT_EQ(strChosen, "bmp\\pic.bmp");
}

// A name that can't make a path in the folder shown, given to a file
// dialog by Return: refused with a message, the dialog stays and Cancel
// ends it (Wine's dialog would run over its stack with it).
TEST_F(Win32Foundation, AFileNameTooLongForAPathIsRefused)
{
    ASSERT_TRUE(FileSystem().MakeFolder("plt4"));
    const std::string strFolder = m_strFolder + "\\plt4";
    const std::string strLong(300, 'a');
    const struct {
        const char* lpWhat;
        bool bSave;
        std::string strName;
    } cases[] = {
        {"save, a long name", true, strLong},
        {"open, a long name", false, strLong},
        {"save, a long path", true, "C:\\" + strLong},
        {"open, two names, one long", false, "\"x.plt4\" \"" + strLong + "\""},
    };
    const char* const kTitle = "ファイルの選択";
    for (const auto& c : cases) {
        std::string strSeen;
        bool bStayed = false;
        cDialogDriver driver(kTitle, [&](HWND hDlg) {
            HWND hName = GetDlgItem(hDlg, 0x47C);
            HWND hEdit = hName ? FindWindowExA(hName, nullptr, "Edit", nullptr) : nullptr;
            SendMessageA(hEdit ? hEdit : hName, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.strName.c_str()));
            cDialogDriver box("エラー", [&](HWND hBox) {
                strSeen = DlgItemText(hBox, 0xFFFF);
                ClickButton(hBox, IDOK);
            });
            cFrontInput input([hDlg] { SendMessageTimeoutA(hDlg, WM_NULL, 0, 0, SMTO_NORMAL, 5000, nullptr); });
            input.Keys(hEdit ? hEdit : hName, {VK_RETURN});
            if (!box.Join()) return;
            for (int i = 0; i < 100 && IsWindow(hDlg) && !IsWindowEnabled(hDlg); ++i) Sleep(50);
            bStayed = IsWindow(hDlg) && IsWindowVisible(hDlg);
            ClickButton(hDlg, IDCANCEL);
        });
        char szFile[MAX_PATH] = "";
        std::vector<std::string> list;
        const u32 bChosen =
            c.bSave ? SelectSaveFile(nullptr, szFile, strFolder.c_str(), kTitle, "PLT4\0*.plt4\0\0", "plt4", 0, {}, {})
                    : SelectOpenFile(nullptr, szFile, sizeof szFile, strFolder.c_str(), kTitle,
                                     "PLT4\0*.plt4\0\0", "plt4", &list);
        ASSERT_TRUE(driver.Join()) << c.lpWhat;
        EXPECT_EQ(bChosen, 0u) << c.lpWhat;
        EXPECT_EQ(strSeen, "ファイル名が長すぎます！\n短い名前にして下さい。") << c.lpWhat;
        EXPECT_TRUE(bStayed) << c.lpWhat;
    }
}

// The replace of a save over a file that another program is reading, and
// the move of an older save into a free name: a short hold is waited out,
// one that outlasts the wait fails and leaves the file where it stood.
TEST_F(Win32Foundation, ReplaceAndMoveWaitForAReaderThatLetsGo)
{
    struct cCase {
        bool bRename;
        DWORD dwHoldMs;
        bool bMoved;
    };
    const cCase cases[] = {{false, 300, true}, {false, 5000, false}, {true, 300, true}, {true, 5000, false}};
    ASSERT_TRUE(FileSystem().MakeFolder("old_ver"));
    for (const cCase& c : cases) {
        SCOPED_TRACE(std::string(c.bRename ? "the move to a free name" : "the replace") + ", held " +
                     std::to_string(c.dwHoldMs) + " ms");
        const char* lpTo = c.bRename ? "old_ver\\target.dat" : "target.dat";
        const char* lpFrom = c.bRename ? "target.dat" : "target.tmp";
        ASSERT_TRUE(WriteFileBytes("target.dat", {'o', 'l', 'd'}));
        if (!c.bRename) {
            ASSERT_TRUE(WriteFileBytes("target.tmp", {'n', 'e', 'w'}));
        }
        HANDLE hReader = CreateFileA("target.dat", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(hReader, INVALID_HANDLE_VALUE);
        ASSERT_FALSE(MoveFileExA(lpFrom, lpTo, c.bRename ? 0 : MOVEFILE_REPLACE_EXISTING))
            << "the reader's handle holds the file";
        HANDLE hRelease = CreateThread(
            nullptr, 0,
            [](LPVOID lpArg) -> DWORD {
                const auto* lpCase = static_cast<const std::pair<HANDLE, DWORD>*>(lpArg);
                Sleep(lpCase->second);
                CloseHandle(lpCase->first);
                delete lpCase;
                return 0;
            },
            new std::pair<HANDLE, DWORD>(hReader, c.dwHoldMs), 0, nullptr);
        ASSERT_TRUE(hRelease);
        const bool bMoved = c.bRename ? FileSystem().Rename(lpFrom, lpTo) : FileSystem().MoveOver(lpFrom, lpTo);
        EXPECT_EQ(bMoved, c.bMoved);
        WaitForSingleObject(hRelease, INFINITE);
        CloseHandle(hRelease);
        const std::vector<u8> expected = c.bMoved && !c.bRename ? std::vector<u8>{'n', 'e', 'w'} : std::vector<u8>{'o', 'l', 'd'};
        EXPECT_EQ(ReadFileBytes(c.bMoved ? lpTo : "target.dat"), expected);
        if (c.bRename) {
            EXPECT_EQ(FileSystem().Exists("target.dat"), !c.bMoved);
        }
        FileSystem().RemoveFile("target.tmp");
        FileSystem().RemoveFile("old_ver\\target.dat");
    }
    // A name already taken keeps its file.
    ASSERT_TRUE(WriteFileBytes("target.dat", {'o', 'l', 'd'}));
    ASSERT_TRUE(WriteFileBytes("old_ver\\target.dat", {'e', 'a', 'r', 'l', 'y'}));
    EXPECT_FALSE(FileSystem().Rename("target.dat", "old_ver\\target.dat"));
    EXPECT_EQ(ReadFileBytes("old_ver\\target.dat"), (std::vector<u8>{'e', 'a', 'r', 'l', 'y'}));
}

// Why a file can't be written over, moved or deleted, as another program's
// open handle holds it: any hold that keeps writing or deleting out (one
// that shares reading only, too) is the file in use, never a read-only
// file; a hold that shares everything stops nothing; the read-only mark is
// read-only. The same through the calls that take long paths, and in what
// a deletion says stopped it.
TEST_F(Win32Foundation, AFileHeldByAnotherProgramIsToldAsInUse)
{
    const char* const lpInUse = "ファイルが他のプログラムで使用中です。";
    const struct {
        const char* lpWhat;
        DWORD dwShare;  // the other program's sharing; ~0u: no handle
        bool bReadOnly;
        eDiskProblem eWhy;
    } rows[] = {
        {"not held", ~0u, false, eDiskProblem::kNone},
        {"held, sharing reading only", FILE_SHARE_READ, false, eDiskProblem::kInUse},
        {"held, sharing reading and writing", FILE_SHARE_READ | FILE_SHARE_WRITE, false, eDiskProblem::kInUse},
        {"held, sharing nothing", 0, false, eDiskProblem::kInUse},
        {"held, sharing everything", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, false, eDiskProblem::kNone},
        {"read-only", ~0u, true, eDiskProblem::kReadOnly},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        ASSERT_TRUE(WriteFileBytes("held.dat", {1, 2}));
        HANDLE hHeld = INVALID_HANDLE_VALUE;
        if (r.dwShare != ~0u) {
            hHeld = CreateFileA("held.dat", GENERIC_READ, r.dwShare, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
        }
        if (r.bReadOnly) {
            ASSERT_TRUE(SetFileAttributesA("held.dat", FILE_ATTRIBUTE_READONLY));
        }
        EXPECT_EQ(WriteProblemOf("held.dat"), r.eWhy);
        {
            cLongPathScope longPaths;
            EXPECT_EQ(WriteProblemOf(m_strFolder + "\\held.dat"), r.eWhy) << "through the long paths' calls";
        }
        if (r.eWhy == eDiskProblem::kInUse) {
            cStuckEntry stuck;
            EXPECT_FALSE(ClearName("held.dat", &stuck));
            EXPECT_EQ(stuck.strWhy, lpInUse);
        }
        if (hHeld != INVALID_HANDLE_VALUE) CloseHandle(hHeld);
        EXPECT_EQ(ReadFileBytes("held.dat"), (std::vector<u8>{1, 2})) << "nothing written";
        SetFileAttributesA("held.dat", FILE_ATTRIBUTE_NORMAL);
        ASSERT_TRUE(DeleteFileA("held.dat"));
    }
}

// Both copies the timed backup makes keep each file's last-write time, so
// that a restore question can name when the copy's content was saved: the
// shell's copy of a folder tree and the copy of one file.
TEST_F(Win32Foundation, CopiesKeepTheFilesTime)
{
    const cLocalTime saved = {2024, 3, 5, 9, 7, 30};
    ASSERT_TRUE(FileSystem().MakeFolder("tree"));
    ASSERT_TRUE(FileSystem().MakeFolder("tree\\inner"));
    ASSERT_TRUE(WriteFileBytes("tree\\inner\\a.dat", {1, 2, 3}));
    ASSERT_TRUE(SetLastWriteTime("tree\\inner\\a.dat", saved));
    std::string strTree;
    ASSERT_TRUE(FileSystem().GetCurrentFolder(strTree));
    ASSERT_TRUE(FileSystem().MakeFolder("copy"));
    ASSERT_TRUE(m_Host.CopyFolderTree(nullptr, strTree + "\\copy", strTree + "\\tree"));
    ASSERT_TRUE(FileSystem().CopyOneFile("tree\\inner\\a.dat", "one.dat"));
    for (const char* lpCopy : {"copy\\inner\\a.dat", "one.dat"}) {
        cLocalTime t;
        ASSERT_TRUE(FileSystem().LastWriteTime(lpCopy, t)) << lpCopy;
        EXPECT_EQ(Format("%04d/%02d/%02d %02d:%02d:%02d", t.nYear, t.nMonth, t.nDay, t.nHour, t.nMinute, t.nSecond),
                  "2024/03/05 09:07:30")
            << lpCopy;
    }
}

// A reparse point is a link only when its tag is a name surrogate (the
// system reaches another place through it) or when it has no tag (Wine's
// Unix links); the tags as the platform names them.
TEST(ReparseTags, ALinkIsKnownByItsTag)
{
    const struct {
        const char* lpWhat;
        DWORD dwTag;
        bool bLink;
    } rows[] = {
        {"symbolic link", static_cast<DWORD>(IO_REPARSE_TAG_SYMLINK), true},
        {"junction or mount point", static_cast<DWORD>(IO_REPARSE_TAG_MOUNT_POINT), true},
        {"a mark without a tag", 0, true},
        {"cloud placeholder", static_cast<DWORD>(IO_REPARSE_TAG_CLOUD), false},
        {"another provider's cloud placeholder", static_cast<DWORD>(IO_REPARSE_TAG_CLOUD_7), false},
        {"deduplicated file", static_cast<DWORD>(IO_REPARSE_TAG_DEDUP), false},
        {"compressed by the system", static_cast<DWORD>(IO_REPARSE_TAG_WOF), false},
        {"socket", static_cast<DWORD>(IO_REPARSE_TAG_AF_UNIX), false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        EXPECT_EQ(IsLinkReparsePoint(true, r.dwTag), r.bLink);
        EXPECT_EQ(r.bLink, r.dwTag == 0 || IsReparseTagNameSurrogate(r.dwTag) != 0);
        EXPECT_FALSE(IsLinkReparsePoint(false, r.dwTag)) << "no mark, no reparse point";
    }
}

// A worker thread's per-thread records of reads and saves (the last damaged
// file, the failed saves of a group) are its own, and its end frees them
// once: the test command's heap checking fails the program on a line of
// Wine's heap messages, which a thread_local object with a destructor gave
// here when a background stage load ended.
class WorkerThreadRecords : public cCoreTest {};

TEST_F(WorkerThreadRecords, AreTheThreadsOwnAndEndWithIt)
{
    ASSERT_TRUE(WriteFileBytes("Zeroed.dat", {0, 0, 0, 0, 1, 2, 3, 4}));  // its first half zeroed
    struct cSeen {
        bool bDamaged = false;
        eReadDamage eOnWorker = eReadDamage::kNone;
        size_t nBoxes = 0;
    } seen;
    HANDLE hWorker = CreateThread(
        nullptr, 0,
        [](LPVOID lpArg) -> DWORD {
            cSeen& s = *static_cast<cSeen*>(lpArg);
            {
                cDataReader file;
                s.bDamaged = OpenDataFileForRead("Zeroed.dat", file) && file.IsDamaged();
            }
            s.eOnWorker = LastReadDamage("Zeroed.dat");
            {
                cSaveGroup group;
                ReportSaveFailed("data\\System.dat", "理由");
                ReportSaveFailed("data\\System.dat", "理由");
            }
            s.nBoxes = FakeHost().m_Messages.size();
            return 0;
        },
        &seen, 0, nullptr);
    ASSERT_TRUE(hWorker);
    ASSERT_EQ(WaitForSingleObject(hWorker, 10000), WAIT_OBJECT_0);
    CloseHandle(hWorker);
    EXPECT_TRUE(seen.bDamaged);
    EXPECT_EQ(seen.eOnWorker, eReadDamage::kNoVersion);
    EXPECT_EQ(LastReadDamage("Zeroed.dat"), eReadDamage::kNone) << "another thread's read";
    ASSERT_EQ(seen.nBoxes, 1u) << "a file failed twice in one group is told once";
    EXPECT_NE(FakeHost().m_Messages[0].strText.find("data\\System.dat の保存に失敗しました！\n理由"), std::string::npos)
        << FakeHost().m_Messages[0].strText;
}

}  // namespace
