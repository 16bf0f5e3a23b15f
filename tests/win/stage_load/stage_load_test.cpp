// Opening a stage on a real Windows stack: the file is read on the worker
// thread while the GUI thread waits and keeps its queue empty; a load that
// fails leaves the open stage as it was; what goes wrong on the worker
// reaches the main window through the GUI thread.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <functional>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/win32/host_win32.h"
#include "app/win32/thread.h"
#include "data/win32/stage_loader.h"
#include "support/file_times.h"
#include "support/forwarding_fs.h"
#include "support/win32/win_test.h"

namespace {

constexpr UINT kProbe = WM_USER + 7;
const cLoadWait kWait{nullptr, "ステージを読み込んでいます...", "ステージの読み込み"};

// The platform's file system; the first reading of a stage file on another
// thread than the GUI thread records that thread and runs the test's action
// there, before the file is read.
class cWorkerFs : public cForwardingFs {
public:
    DWORD m_dwGuiThread = GetCurrentThreadId();
    std::atomic<DWORD> m_dwReader{0};
    std::function<void()> m_OnWorker;

    FILE* Open(const std::string& strPath, const char* lpMode) override
    {
        if (strPath.find(".stg4_") != std::string::npos && GetCurrentThreadId() != m_dwGuiThread &&
            m_dwReader.exchange(GetCurrentThreadId()) == 0 && m_OnWorker)
            m_OnWorker();
        return cForwardingFs::Open(strPath, lpMode);
    }
};

// A window that counts the probes dispatched to it.
int g_nDispatched = 0;
LRESULT CALLBACK ProbeProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == kProbe) ++g_nDispatched;
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

class StageLoad : public cWinTest {
protected:
    void SetUp() override
    {
        cWinTest::SetUp();
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ProbeProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "StageLoadProbe";
        RegisterClassA(&wc);
        m_hWnd = CreateWindowA("StageLoadProbe", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                               wc.hInstance, nullptr);
        ASSERT_NE(m_hWnd, nullptr);
        g_nDispatched = 0;
        ASSERT_TRUE(FileSystem().MakeFolder("data"));
        ASSERT_TRUE(FileSystem().MakeFolder("data\\work"));
        ASSERT_TRUE(FileSystem().MakeFolder("data\\stg4"));
        cStage stored;
        stored.m_strName = "読み込まれたステージ";
        ASSERT_TRUE(stored.SetSize(64, 40, 0, 0));
        stored.m_vBlockGrid[stored.CellOf(63, 39)].m_wGraphic = 3;
        ASSERT_EQ(stored.SaveFile(m_strPath), 1u);
        m_Open.m_strName = "開いているステージ";
        m_Open.m_vCharaGrid[7].m_wGraphic = 2;
        m_OpenBytes = Saved(m_Open);
        SetFileSystem(&m_Fs);
    }
    void TearDown() override
    {
        SetFileSystem(nullptr);
        DestroyWindow(m_hWnd);
        cWinTest::TearDown();
    }
    static std::vector<u8> Saved(const cStage& s)
    {
        cStage copy = s;
        EXPECT_EQ(copy.SaveFile("copy.dat"), 1u);
        return ReadFileBytes("copy.dat");
    }
    bool ProbeQueued()
    {
        MSG msg;
        return PeekMessageA(&msg, m_hWnd, kProbe, kProbe, PM_NOREMOVE) != 0;
    }

    const std::string m_strPath = "data\\stg4\\s.stg4_950";
    HWND m_hWnd = nullptr;
    cWorkerFs m_Fs;
    cStage m_Open;
    std::vector<u8> m_OpenBytes;
};

TEST_F(StageLoad, TheFileIsReadOnTheWorkerWhileTheGuiThreadWaits)
{
    // The worker posts to the GUI thread and takes its time: the GUI thread
    // takes the message off its queue without dispatching it, and returns
    // only once the worker has ended.
    std::atomic<bool> bWorkerDone{false};
    m_Fs.m_OnWorker = [&] {
        PostMessageA(m_hWnd, kProbe, 0, 0);
        Sleep(150);
        bWorkerDone = true;
    };
    PostMessageA(m_hWnd, kProbe, 0, 0);
    EXPECT_EQ(LoadStageInBackground(m_Open, m_strPath), eLoadResult::Loaded);
    EXPECT_TRUE(bWorkerDone);
    EXPECT_NE(m_Fs.m_dwReader.load(), 0u);
    EXPECT_NE(m_Fs.m_dwReader.load(), GetCurrentThreadId());
    EXPECT_EQ(m_Fs.m_dwReader.load(), g_Thread.GetThreadId());
    EXPECT_EQ(g_Thread.GetHandle(), nullptr);
    EXPECT_EQ(g_nDispatched, 0);
    EXPECT_FALSE(ProbeQueued());
    EXPECT_EQ(m_Open.m_strName, "読み込まれたステージ");
    EXPECT_EQ(m_Open.m_dwWidth, 64u);
    EXPECT_EQ(m_Open.m_vBlockGrid[m_Open.CellOf(63, 39)].m_wGraphic, 3);
    EXPECT_TRUE(FakeHost().m_Messages.empty());
}

// What the worker found wrong with the file is what the GUI thread's
// message, or its question whether to take the timed backup's copy, says.
// The wait window stands while the worker reads, never under the message or
// the question.
TEST_F(StageLoad, AFailedLoadLeavesTheOpenStageUntouched)
{
    std::vector<u8> bytes = ReadFileBytes(m_strPath);
    const char* const lpKept = "\n編集中のステージはそのままです。";
    const std::string strExtra = "\nファイルが壊れています。（データの後に余分なバイトがあります）";
    const std::vector<u8> markerAgain = cBytes().Raw(bytes).U32(kStageEndMarker);
    const std::vector<u8> appended = cBytes().Raw(bytes).Raw(std::vector<u8>(200, 0x5A));
    const std::string strAsk =
        "\nバックアップ data_backup\\stg4\\s.stg4_950 のコピー（2024/03/05 09:07 に保存された内容）は読み込めます。\n"
        "バックアップから復元しますか？（その時より後の変更は失われます）\n"
        "「はい」：読み込めなかったファイルを data\\stg4\\s.stg4_950.broken として残し、バックアップのコピーに置き換えます。\n"
        "「いいえ」：ファイルはそのままにして、このステージは開きません。";
    const struct {
        const char* lpWhat;
        std::vector<u8> file;
        bool bBackupCopy;  // the timed backup holds a copy that loads
        eLoadResult eResult;
        std::string strRest;  // after the first line
        const char* lpFirst = " の読み込みに失敗しました！";  // after the file's name
    } rows[] = {
        {"missing", {}, false, eLoadResult::Refused, std::string("\nファイルが見つかりません。") + lpKept},
        {"empty", {}, false, eLoadResult::Refused, std::string("\nファイルが空です。") + lpKept},
        {"newer", cBytes().U32(951).Raw(std::vector<u8>(bytes.begin() + 4, bytes.end())), false, eLoadResult::Refused,
         std::string("\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。") + lpKept},
        {"damaged without a backup", std::vector<u8>(bytes.begin(), bytes.end() - 9), false, eLoadResult::Damaged,
         std::string("\nファイルが壊れています。") + lpKept},
        {"bytes after its end marker", cBytes().Raw(bytes).U32(7), false, eLoadResult::Damaged, strExtra + lpKept},
        {"its end marker again after it", markerAgain, false, eLoadResult::Damaged, strExtra + lpKept},
        // Asked, and "いいえ": what is wrong is named before the worker reads
        // the file (no end marker at its end) as after (one there).
        {"its end marker again, the backup's copy loads", markerAgain, true, eLoadResult::Damaged, strExtra + strAsk},
        {"200 bytes appended, the backup's copy loads", appended, true, eLoadResult::Refused, strExtra + strAsk,
         " は破損しています！"},
    };
    ASSERT_TRUE(FileSystem().MakeFolder("data_backup"));
    ASSERT_TRUE(FileSystem().MakeFolder("data_backup\\stg4"));
    const std::string strCopy = "data_backup\\stg4\\s.stg4_950";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        FakeHost().Reset();
        FileSystem().RemoveFile(m_strPath);
        if (!r.file.empty() || std::string(r.lpWhat) == "empty") {
            ASSERT_TRUE(WriteFileBytes(m_strPath, r.file));
        }
        FileSystem().RemoveFile(strCopy);
        if (r.bBackupCopy) {
            ASSERT_TRUE(WriteFileBytes(strCopy, bytes));
            ASSERT_TRUE(SetLastWriteTime(strCopy, {2024, 3, 5, 9, 7, 30}));
        }
        m_Fs.m_dwReader = 0;
        int nWaitAtRead = -1;  // the worker did not read
        m_Fs.m_OnWorker = [&] { nWaitAtRead = FakeHost().m_nOpenWaitMessages; };
        EXPECT_EQ(LoadStageInBackground(m_Open, m_strPath, &kWait), r.eResult);
        EXPECT_EQ(Saved(m_Open), m_OpenBytes);
        if (nWaitAtRead >= 0) {
            EXPECT_EQ(nWaitAtRead, 1) << "the worker read with no wait window";
        }
        EXPECT_EQ(FakeHost().m_WaitMessages.size(), nWaitAtRead >= 0 ? 1u : 0u);
        EXPECT_EQ(FakeHost().m_nOpenWaitMessages, 0);
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u) << "told once";
        EXPECT_EQ(FakeHost().m_Messages.back().nWaitOpen, 0) << "told over the wait window";
        EXPECT_EQ(FakeHost().m_Messages.back().strText,
                  "ステージファイル data\\stg4\\s.stg4_950" + (r.lpFirst + r.strRest));
        EXPECT_EQ(FakeHost().m_Messages.back().strTitle, r.bBackupCopy ? "ファイルの復旧" : "エラー");
        EXPECT_FALSE(IsFatalError());
    }
}

// A damaged file with a good backup is restored before the worker reads it.
TEST_F(StageLoad, ADamagedFileIsRestoredFromItsBackupFirst)
{
    const std::vector<u8> good = ReadFileBytes(m_strPath);
    ASSERT_TRUE(WriteFileBytes("data\\work\\s.stg4_950", good));
    ASSERT_TRUE(WriteFileBytes(m_strPath, std::vector<u8>(good.begin(), good.end() - 2)));
    EXPECT_EQ(LoadStageInBackground(m_Open, m_strPath, &kWait), eLoadResult::Loaded);
    EXPECT_EQ(m_Open.m_strName, "読み込まれたステージ");
    EXPECT_EQ(ReadFileBytes(m_strPath + ".broken").size(), good.size() - 2);
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strTitle, "ファイルの復旧");
    EXPECT_EQ(FakeHost().m_Messages[0].nWaitOpen, 0);
    EXPECT_EQ(FakeHost().m_WaitMessages.size(), 1u) << "one read";
    EXPECT_EQ(FakeHost().m_nOpenWaitMessages, 0);
}

// A fatal error on the worker closes the main window through the GUI
// thread: the close request is posted after the wait, so the wait can't
// swallow it.
TEST_F(StageLoad, AFatalErrorOnTheWorkerReachesTheMainWindowAfterTheWait)
{
    cWin32Host host;
    host.SetMainWindow(m_hWnd);
    SetHost(&host);
    m_Fs.m_OnWorker = [] { ReportBadIndex('V', 9, 0, 4); };
    EXPECT_EQ(LoadStageInBackground(m_Open, m_strPath), eLoadResult::Loaded);
    SetHost(&FakeHost());
    EXPECT_TRUE(IsFatalError());
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, m_hWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    ClearFatalErrorForTests();
}

// A request to quit while the worker reads is kept for the message loop;
// the stage stays as it was.
TEST_F(StageLoad, AQuitDuringTheLoadIsPostedAgain)
{
    const DWORD dwGui = GetCurrentThreadId();
    m_Fs.m_OnWorker = [dwGui] { PostThreadMessageA(dwGui, WM_QUIT, 3, 0); Sleep(50); };
    EXPECT_EQ(LoadStageInBackground(m_Open, m_strPath), eLoadResult::Refused);
    EXPECT_EQ(Saved(m_Open), m_OpenBytes);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_TRUE(FakeHost().m_Messages.empty());
}

}  // namespace
