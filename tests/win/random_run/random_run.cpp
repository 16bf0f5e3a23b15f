/*
 * Drives the editor under Wine with a seeded stream of random user actions, or with a replayed
 * action log, and after each action checks that it still answers, has not crashed and shows no
 * watched problem or hidden keyboard focus. Run starts the editor, then for each step picks an
 * action, logs it, performs it with m_Input and calls Check. After the editor quits, a restart
 * comes next; after nUnwindEvery other steps, or when nothing takes input, Unwind closes every
 * window but the stage window and its palettes. At the end Finish closes the stage window,
 * answering yes to every question, and CheckFiles compares the project folder with its snapshot
 * from the start and loads it back in the core. Fail keeps only the first failure, and each later
 * stage tests Failed before it goes on.
 */
#include "random_run.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "app/file_system.h"
#include "app/str_util.h"
#include "data/edit_config.h"
#include "data/project_loader.h"
#include "data/project_paths.h"
#include "data_round_trip.h"
#include "resource.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/win_test.h"
#include "editor_names.h"

namespace {

// Generous: the machine may be loaded.
constexpr DWORD kAnswerMs = 120000;
// kStartMs bounds the wait for the editor's first window after a start; kEndMs bounds Finish from
// its start to the editor's end.
constexpr DWORD kStartMs = 90000;
constexpr DWORD kEndMs = 120000;
// Longer than any window of the editor takes to come (a stage window
// rebuilt, a dialog opening).
constexpr DWORD kNoWindowMs = 20000;
// How many of the latest action lines a failure report carries; Step drops older lines from
// m_Last.
constexpr size_t kLastShown = 20;
// Escape, Cancel, the close box and Alt+F4, each twice.
constexpr int kCloseAttempts = 8;
// Unwind tries one window a round, so this caps one unwind; windows that keep reopening with new
// handles fail instead of looping on.
constexpr int kUnwindRounds = 200;
// Wine's heap checking: freed blocks are filled (a use after free faults)
// and blocks are checked as they are used; each of its lines begins with
// the process ID.
const char* const kEditorDebug = "WINEDEBUG=fixme-all,warn+heap,+pid";
// Button texts that count as a cancel in CloseOne's second way, besides the IDCANCEL and
// IDC_CANCEL ids; each is compared whole with the button's text.
const char* const kCancelTexts[] = {"ｷｬﾝｾﾙ", "キャンセル", "閉じる", "終了"};

// The keyboard focus of the editor on a control that is not shown (on a
// sheet's page no longer shown, or below another hidden window) inside a
// window that is: what the user types would go where they can't see it.
// Empty when it is not so.
std::string HiddenFocus(const std::vector<HWND>& windows)
{
    // The thread of the windows: its top-level window's.
    const auto it = std::find_if(windows.begin(), windows.end(), [](HWND h) { return ClassOf(h) == "Tarvenol_Editor"; });
    // Without the editor's top-level window there is no thread to ask, so there is no finding.
    if (it == windows.end()) return "";
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    // GetGUIThreadInfo needs cbSize set; if the call fails there is no finding.
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(*it, nullptr), &info)) return "";
    const HWND hFocus = info.hwndFocus;
    const HWND hTop = hFocus ? GetAncestor(hFocus, GA_ROOT) : nullptr;
    // Only a hidden focus window inside a visible root window counts; a focus on a visible
    // control, or inside a hidden root, is not reported.
    if (!hFocus || IsWindowVisible(hFocus) || !IsWindowVisible(hTop)) return "";
    std::string strWhere;
    // Walks the parents up to the root but not onto it; strWhere ends up naming the last hidden
    // parent met, the one nearest the root.
    for (HWND h = GetParent(hFocus); h && h != hTop; h = GetParent(h))
        if (!IsWindowVisible(h)) strWhere = Format(" (in the hidden %s id %d)", ClassOf(h).c_str(), GetDlgCtrlID(h));
    // The root's title, cut to 255 bytes, names the window in the message.
    char szTitle[256] = "";
    GetWindowTextA(hTop, szTitle, sizeof szTitle);
    return Format("the keyboard focus is on a hidden control: %s id %d%s of \"%s\"\n", ClassOf(hFocus).c_str(),
                  GetDlgCtrlID(hFocus), strWhere.c_str(), szTitle);
}

// Removes the editor's log files from a snapshot so that they are not taken for data the editor
// wrote.
void Erase(tFolderSnapshot& files)
{
    for (const char* lpLog : {"Report_Editor.txt", "EC_Editor.txt", "game_command_line.txt"}) files.erase(lpLog);
}

// The controls of class "Button" among those ReachableControls gives for the window, in that
// order; used for message box answers and cancel buttons.
std::vector<cControl> Buttons(HWND hWnd)
{
    std::vector<cControl> buttons;
    for (const cControl& c : ReachableControls(hWnd))
        if (c.strClass == "Button") buttons.push_back(c);
    return buttons;
}

// The first lines of the backtrace that Wine's debugger wrote to the
// editor's standard output.
std::string Backtrace(const std::string& strFile)
{
    const std::vector<u8> bytes = ReadFileBytes(strFile);
    const std::string strText(bytes.begin(), bytes.end());
    // Empty when the output has no "Backtrace:" heading.
    const size_t nAt = strText.find("Backtrace:");
    if (nAt == std::string::npos) return "";
    size_t nEnd = nAt;
    // Stops at the 14th newline after the heading, so the heading line and 13 more are kept; a
    // shorter file leaves nEnd at npos and all of the rest is taken.
    for (int i = 0; i < 14 && nEnd != std::string::npos; ++i) nEnd = strText.find('\n', nEnd + 1);
    return strText.substr(nAt, nEnd == std::string::npos ? std::string::npos : nEnd - nAt) + "\n";
}

}  // namespace

std::string cRunResult::Report(u64 nSeed) const
{
    // The failure text is converted from the editor's code page to UTF-8; the seed is printed for
    // a replay too.
    std::string str = Format("seed %llu, step %d: %s\nthe last actions:\n", static_cast<unsigned long long>(nSeed),
                             static_cast<int>(nStep), Utf8FromCp932(strFailure).c_str());
    for (const std::string& strLine : vLastActions) str += "  " + strLine + "\n";
    // The action log path ends the report so that the failing run can be replayed up to its step.
    return str + "the action log: " + strLogFile + "\n";
}

// m_Picker draws from m_Random, so the picks follow the seed; it gets the process handle only in
// StartEditor. m_Input holds a call to Settle, which waits for the editor to go idle or fails the
// run.
cRandomRun::cRandomRun(const cRunOptions& options, const std::string& strProject)
    : m_Options(options),
      m_strProject(strProject),
      m_Random(options.nSeed),
      m_Picker(m_Random, nullptr, strProject),
      m_Input([this] { Settle(); }),
      m_Watch(strProject, options.strWineLog),
      m_NoWindow(kNoWindowMs)
{
}

cRandomRun::~cRandomRun()
{
    // Only the log file needs closing here; the editor process object is held by m_lpEditor.
    if (m_fpLog) fclose(m_fpLog);
}

cRunResult cRandomRun::Run()
{
    const DWORD dwStart = GetTickCount();
    // The result is not checked, so a folder that already exists is fine.
    CreateDirectoryA(m_Options.strOutFolder.c_str(), nullptr);
    m_Result.strLogFile = OutFile(".log");
    // If the log can't be opened, m_fpLog stays null and Note and Step write nothing.
    m_fpLog = fopen(m_Result.strLogFile.c_str(), "wb");
    if (m_Options.replay.empty())
        Note(Format("# seed %llu, %d actions", static_cast<unsigned long long>(m_Options.nSeed),
                    static_cast<int>(m_Options.nActions)));
    else
        Note(Format("# a replay up to step %d", static_cast<int>(m_Options.nUntil)));
    // The baseline that CheckFiles compares with, taken before the editor starts and without its
    // logs.
    m_Before = SnapshotFolder(m_strProject);
    Erase(m_Before);

    // Fail does not stop the run by itself; every later stage checks Failed.
    if (!StartEditor()) Fail("the editor did not start");
    if (!m_Options.replay.empty()) {
        for (const std::string& strLine : m_Options.replay) {
            size_t nLogged = 0;
            cAction action;
            // Lines that don't parse as actions, such as the "#" notes, are passed over; nLogged
            // is the step number written in the line.
            if (!ParseActionLine(strLine, nLogged, action)) continue;
            if (m_Options.nUntil && nLogged > m_Options.nUntil) break;
            // The editor quit during the replay but the log's next action is not a restart: one is
            // inserted so the action has an editor to reach.
            if (m_bQuit && action.eKind != eAct::kRestart) Step({eAct::kRestart});
            if (!Failed()) Step(action);
            if (Failed()) break;
        }
    } else {
        // nActions counts every step, forced unwinds and restarts included.
        while (m_nStep < m_Options.nActions && !Failed()) {
            cAction action;
            // Picks only while the editor runs and fewer than nUnwindEvery other steps have passed
            // since the last unwind. With nUnwindEvery 50, the 51st step after an unwind is an
            // unwind again.
            const bool bPicked = !m_bQuit && m_nSinceUnwind < m_Options.nUnwindEvery && Pick(action);
            // Nothing takes input: whatever is open must close.
            if (!bPicked) action = cAction{m_bQuit ? eAct::kRestart : eAct::kUnwind};
            if (!Failed()) Step(action);
        }
    }
    // A quit editor is started again so that the last unwind and Finish have windows to close; the
    // unwind leaves only the stage window and its palettes.
    if (!Failed() && m_bQuit) Step({eAct::kRestart});
    if (!Failed()) Step({eAct::kUnwind});
    if (!Failed()) Finish();
    if (!Failed()) CheckFiles();
    m_Result.nSteps = m_nStep;
    m_Result.dwMs = GetTickCount() - dwStart;
    if (m_fpLog) fflush(m_fpLog);
    return m_Result;
}

bool cRandomRun::StartEditor()
{
    // A new process object for each start replaces the old one; m_nStarts gives each start its own
    // output file.
    m_lpEditor = std::make_unique<cEditorProcess>();
    ++m_nStarts;
    // The editor runs with Wine's heap checking, and its standard output goes to EditorOutput.
    if (!m_lpEditor->Start(m_strProject, {kEditorDebug}, EditorOutput())) return false;
    m_Picker.SetProcess(m_lpEditor->ProcessHandle());
    // m_Watch is told the new process ID so that it follows this start of the editor.
    m_Watch.EditorStarted(m_lpEditor->ProcessId());
    m_bQuit = false;
    // Its first window the user meets: the stage window, or a question.
    const DWORD dwStart = GetTickCount();
    // Polls every 100 ms for up to kStartMs; an end of the process before a window shows gives
    // false.
    while (GetTickCount() - dwStart < kStartMs && !m_lpEditor->HasEnded()) {
        for (const cTopWindow& w : Windows())
            if (w.eKind == eWin::kStage || w.eKind == eWin::kMessageBox) {
                // The first action then finds the editor idle.
                Settle();
                return true;
            }
        Sleep(100);
    }
    return false;
}

// "seed-7.log", "seed-7-failure.bmp"; "replay.log" for a replay.
std::string cRandomRun::OutFile(const std::string& strEnd) const
{
    // The seed names the files of a random run, so two seeds in one folder don't collide.
    const std::string strName =
        m_Options.replay.empty() ? Format("seed-%llu", static_cast<unsigned long long>(m_Options.nSeed)) : "replay";
    return m_Options.strOutFolder + "\\" + strName + strEnd;
}

// The standard output of the editor's latest start: "seed-7-editor-2.out".
std::string cRandomRun::EditorOutput() const { return OutFile(Format("-editor-%d.out", m_nStarts)); }

std::vector<cTopWindow> cRandomRun::Windows()
{
    // Every title seen goes into the result, which so records the windows the run reached.
    std::vector<cTopWindow> windows = ScanWindows(*m_lpEditor);
    for (const cTopWindow& w : windows)
        if (!w.strTitle.empty()) m_Result.titles.insert(w.strTitle);
    return windows;
}

// The editor's loop is waited for through its top-level window; without
// one the editor is ending (or has lost its end, which Check tells).
bool cRandomRun::HasTopWindow() const
{
    const std::vector<HWND> windows = m_lpEditor->Windows();
    return std::any_of(windows.begin(), windows.end(), [](HWND hWnd) { return ClassOf(hWnd) == "Tarvenol_Editor"; });
}

void cRandomRun::Settle()
{
    // With no top-level window there is nothing to wait on, so this only sleeps 100 ms. A timeout
    // fails the run here only when InputLeft has something to say; a silent timeout is left to
    // Check.
    if (!HasTopWindow()) Sleep(100);
    else if (!m_lpEditor->WaitIdle(kAnswerMs) && !m_lpEditor->InputLeft().empty()) Fail(m_lpEditor->InputLeft());
}

void cRandomRun::Note(const std::string& strText)
{
    // Each note is converted to UTF-8 and flushed at once, so the log stays whole up to the last
    // line written.
    if (!m_fpLog) return;
    fputs(Utf8FromCp932(strText).c_str(), m_fpLog);
    fputc('\n', m_fpLog);
    fflush(m_fpLog);
}

void cRandomRun::Fail(const std::string& strWhat)
{
    // Only the first failure is kept, so the report names the step where things first went wrong.
    if (Failed()) return;
    m_Result.strFailure = strWhat;
    m_Result.nStep = m_nStep;
    m_Result.vLastActions.assign(m_Last.begin(), m_Last.end());
    std::string strNote = "# FAILED at step " + std::to_string(m_nStep) + ": " + strWhat;
    // Each line of a many-line failure gets its own "# ". The next search starts after the
    // inserted newline, so the loop moves on.
    for (size_t n = strNote.find('\n'); n != std::string::npos; n = strNote.find('\n', n + 1))
        strNote.replace(n, 1, "\n# ");
    Note(strNote);
    SaveScreenshot(OutFile("-failure.bmp"));
}

// A wait window stands while the editor works on a stage in the
// background (its messages still answered): the next action waits for it,
// unless the work asks a question.
bool cRandomRun::WaitNotBusy()
{
    // True when no wait window shows, when a message box or file dialog shows (a question from the
    // work must get its answer), or when the editor has ended. False, with the run failed, after
    // kAnswerMs with the wait window still up.
    const DWORD dwStart = GetTickCount();
    for (;;) {
        const std::vector<cTopWindow> windows = Windows();
        const auto busy =
            std::find_if(windows.begin(), windows.end(), [](const cTopWindow& w) { return w.eKind == eWin::kBusy; });
        const bool bAsks = std::any_of(windows.begin(), windows.end(), [](const cTopWindow& w) {
            return w.eKind == eWin::kMessageBox || w.eKind == eWin::kFileDialog;
        });
        if (busy == windows.end() || bAsks || m_lpEditor->HasEnded()) return true;
        if (GetTickCount() - dwStart > kAnswerMs) {
            Fail("the wait window \"" + busy->strTitle + "\" stays open for two minutes");
            return false;
        }
        Settle();
        Sleep(50);
    }
}

bool cRandomRun::Pick(cAction& action)
{
    // A window may be on its way (a stage window rebuilt, a dialog opening).
    const DWORD dwStart = GetTickCount();
    // Tries for up to 20 s for an enabled window; Check in between catches an end or a lost
    // window. False when nothing takes input, and Run then unwinds or restarts.
    do {
        if (!WaitNotBusy()) return false;
        const std::vector<cTopWindow> windows = Windows();
        if (std::any_of(windows.begin(), windows.end(), [](const cTopWindow& w) { return w.bEnabled; }))
            return m_Picker.Pick(windows, action);
        Check();
        if (Failed() || m_bQuit) return false;
        Sleep(100);
    } while (GetTickCount() - dwStart < 20000);
    return false;
}

void cRandomRun::Step(const cAction& action)
{
    // The step is numbered and flushed to the log before it is performed, so an action that
    // crashes the editor is already logged.
    const std::string strLine = ActionLine(++m_nStep, action);
    if (m_fpLog) {
        fputs(strLine.c_str(), m_fpLog);
        fputc('\n', m_fpLog);
        fflush(m_fpLog);
    }
    m_Last.push_back(strLine);
    // With kLastShown 20, the 21st line pushes out the oldest.
    if (m_Last.size() > kLastShown) m_Last.pop_front();
    // Only steps other than unwinds count toward the next forced unwind.
    if (action.eKind != eAct::kUnwind) ++m_nSinceUnwind;
    const DWORD dwStart = GetTickCount();
    Perform(action);
    // A restart gets no Check here; StartEditor has already waited for the editor's first window.
    if (!Failed() && action.eKind != eAct::kRestart) Check();
    if (m_Options.bTimes) Note("# " + std::to_string(GetTickCount() - dwStart) + " ms");
}

bool cRandomRun::AwaitWindowOrEnd()
{
    for (;;) {
        const bool bEnded = m_lpEditor->HasEnded();
        const std::vector<cTopWindow> windows = bEnded ? std::vector<cTopWindow>() : Windows();
        // m_NoWindow, made with kNoWindowMs, is given the windows and the time and returns a
        // message once the editor has gone too long with no window; that message fails the run.
        const std::string strLost = m_NoWindow.Look(windows, bEnded, GetTickCount());
        if (!strLost.empty()) {
            Fail(strLost);
            return false;
        }
        // Returns as soon as any window is enabled or the editor has ended, polling every 100 ms.
        if (bEnded || std::any_of(windows.begin(), windows.end(), [](const cTopWindow& w) { return w.bEnabled; }))
            return true;
        Sleep(100);
    }
}

void cRandomRun::Check()
{
    if (m_bQuit || Failed()) return;
    // With no window of the editor left to take input it can only end.
    if (!AwaitWindowOrEnd()) return;
    // Its loop answers through its top-level window: without one it is
    // ending.
    if (HasTopWindow() && !m_lpEditor->WaitIdle(kAnswerMs) && HasTopWindow()) {
        const std::string& strLeft = m_lpEditor->InputLeft();
        Fail(strLeft.empty() ? "the editor did not answer for two minutes" : strLeft);
        return;
    }
    if (m_lpEditor->HasEnded()) {
        // If the exit code can't be read, it stays 1 and the end counts as a crash.
        DWORD dwCode = 1;
        GetExitCodeProcess(m_lpEditor->ProcessHandle(), &dwCode);
        // With no windows passed, only the problems m_Watch has gathered count.
        const std::string strProblems = m_Watch.Problems({});
        if (!strProblems.empty()) Fail(strProblems);
        else if (dwCode != 0)
            Fail(Format("the editor ended (exit code 0x%08lX)\n", static_cast<unsigned long>(dwCode)) +
                 m_Watch.CrashLines() + Backtrace(EditorOutput()));
        else {
            // A clean end with no problems is a quit the random actions caused, such as Alt+F4 on
            // the stage window; the run restarts the editor next.
            m_bQuit = true;
            Note("# the editor quit");
        }
        return;
    }
    const std::string strProblems = m_Watch.Problems(Windows());
    if (!strProblems.empty()) Fail(strProblems);
    else if (const std::string strFocus = HiddenFocus(m_lpEditor->Windows()); !strFocus.empty()) Fail(strFocus);
}

POINT cRandomRun::ControlPoint(HWND hCtrl, int nX, int nY) const
{
    RECT rc = {};
    GetWindowRect(hCtrl, &rc);
    // nX and nY are thousandths of the control's screen rectangle; 500, 500 is its middle. For a
    // control from x 100 to 180, nX 250 gives 100 + 80 * 250 / 1000 = 120.
    return {rc.left + (rc.right - rc.left) * nX / 1000, rc.top + (rc.bottom - rc.top) * nY / 1000};
}

bool cRandomRun::ClickControl(HWND hTop, int nId, int nIndex, int nX, int nY, bool bRight, u32 nMods, int nClicks)
{
    HWND hCtrl = FindControlOf(hTop, nId, nIndex);
    if (!hCtrl) return false;
    Sent(m_Input.Click(hCtrl, ControlPoint(hCtrl, nX, nY), bRight, nMods, nClicks));
    return true;
}

void cRandomRun::Keys(HWND hTarget, const std::string& strKeys)
{
    std::vector<tChord> chords;
    // Keys that don't parse send nothing.
    if (ParseKeys(strKeys, chords)) Sent(m_Input.Chords(hTarget, chords));
}

void cRandomRun::Sent(bool bSent)
{
    // Input that couldn't be delivered is noted and skipped, not failed, and the run goes on.
    if (!bSent) Note("#   " + m_Input.Missed() + ": skipped");
}

namespace {

// Asks the window itself which part lies at a screen point, waiting at most 5 s; when the call
// fails or times out the result stays HTNOWHERE, which no caller accepts.
LRESULT HitTest(HWND hWnd, POINT pt)
{
    DWORD_PTR dwResult = HTNOWHERE;
    SendMessageTimeoutA(hWnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y), SMTO_NORMAL, 5000, &dwResult);
    return static_cast<LRESULT>(dwResult);
}

// The middle line of the window's caption on the screen; false for a
// window without one.
bool CaptionLine(HWND hWnd, RECT& rcWindow, LONG& y)
{
    // WS_CAPTION holds two style bits; both must be set.
    if ((GetWindowLongA(hWnd, GWL_STYLE) & WS_CAPTION) != WS_CAPTION) return false;
    GetWindowRect(hWnd, &rcWindow);
    POINT ptClient = {0, 0};
    ClientToScreen(hWnd, &ptClient);
    // The left border's width, the gap from the window's edge to the client's, is taken for the
    // top border too.
    const LONG nBorder = std::max<LONG>(ptClient.x - rcWindow.left, 0);
    const bool bTool = (GetWindowLongA(hWnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
    // With the window top at 100, a border of 4 and a caption 23 high, y is 100 + 4 + 11 = 115.
    y = rcWindow.top + nBorder + GetSystemMetrics(bTool ? SM_CYSMCAPTION : SM_CYCAPTION) / 2;
    return true;
}

// True when the point is on the window or on one of its children, not on another window over it.
bool Uncovered(HWND hWnd, POINT pt) { return GetAncestor(WindowFromPoint(pt), GA_ROOT) == hWnd; }

}  // namespace

// A click on the caption, as a user brings a window to the front; where
// other windows cover all of the caption, a click on a bare part of the
// window.
bool cRandomRun::Activate(HWND hWnd)
{
    RECT rc;
    LONG y;
    if (CaptionLine(hWnd, rc, y)) {
        std::vector<LONG> xs;
        // Tries a third, a half, a sixth and a quarter of the width from the left, then every 12
        // px from 8 px in; a point must be uncovered and on the caption itself, not on one of its
        // buttons.
        for (int nPart : {3, 2, 6, 4}) xs.push_back(rc.left + (rc.right - rc.left) / nPart);
        for (LONG x = rc.left + 8; x < rc.right - 8; x += 12) xs.push_back(x);
        for (LONG x : xs) {
            const POINT pt = {x, y};
            if (Uncovered(hWnd, pt) && HitTest(hWnd, pt) == HTCAPTION) {
                Sent(m_Input.Click(hWnd, pt, false, 0, 1));
                return true;
            }
        }
    }
    RECT rcClient;
    GetClientRect(hWnd, &rcClient);
    // The fallback scans the client area every 12 px from (4, 4) and clicks only where the window
    // itself is hit, not one of its controls.
    for (LONG cy = 4; cy < rcClient.bottom; cy += 12)
        for (LONG cx = 4; cx < rcClient.right; cx += 12) {
            POINT pt = {cx, cy};
            ClientToScreen(hWnd, &pt);
            if (WindowFromPoint(pt) == hWnd) {
                Sent(m_Input.Click(hWnd, pt, false, 0, 1));
                return true;
            }
        }
    return false;
}

bool cRandomRun::CloseBox(HWND hWnd)
{
    RECT rc;
    LONG y;
    if (!CaptionLine(hWnd, rc, y)) return false;
    // Scans the last 80 px of the caption line from the right, every 2 px, and clicks only where
    // the hit test says HTCLOSE.
    for (LONG x = rc.right - 2; x > rc.right - 80 && x > rc.left; x -= 2) {
        const POINT pt = {x, y};
        if (Uncovered(hWnd, pt) && HitTest(hWnd, pt) == HTCLOSE) {
            Sent(m_Input.Click(hWnd, pt, false, 0, 1));
            return true;
        }
    }
    return false;
}

void cRandomRun::Perform(const cAction& a)
{
    switch (a.eKind) {
    case eAct::kUnwind:
        // Resets the count that forces the next unwind.
        Unwind();
        m_nSinceUnwind = 0;
        return;
    case eAct::kRestart:
        // A restart does nothing while the editor still runs.
        if (m_lpEditor->HasEnded() && !StartEditor()) Fail("the editor did not start again");
        return;
    default: break;
    }
    HWND hWnd = FindWindowOf(Windows(), a);
    // The action's window can be gone, as in a replay after the windows changed; the step is
    // skipped, not failed.
    if (!hWnd) {
        Note("#   the window is not shown: skipped");
        return;
    }
    std::vector<tChord> chords;
    // Keys that don't parse leave chords empty.
    ParseKeys(a.strKeys, chords);
    switch (a.eKind) {
    case eAct::kClick:
    case eAct::kAnswer:
    case eAct::kView: {
        HWND hCtrl = FindControlOf(hWnd, a.nControl, a.nControlIndex);
        if (!hCtrl) {
            Note("#   the control is not shown: skipped");
            return;
        }
        const POINT pt = ControlPoint(hCtrl, a.nX, a.nY);
        // A drag goes from (nX, nY) to (nX2, nY2) of the same control, with the action's keys
        // passed along.
        if (a.IsDrag()) Sent(m_Input.Drag(hCtrl, pt, ControlPoint(hCtrl, a.nX2, a.nY2), a.bRight, a.nMods, chords));
        else Sent(m_Input.Click(hCtrl, pt, a.bRight, a.nMods, a.nClicks));
        return;
    }
    case eAct::kPopup:
        // A popup is opened by its keys when the action has any, else by a left click at its point
        // of the window.
        if (!chords.empty()) Sent(m_Input.Chords(hWnd, chords));
        else Sent(m_Input.Click(hWnd, ControlPoint(hWnd, a.nX, a.nY), false, 0, 1));
        return;
    case eAct::kMenu:
        // Keys go to the window brought to the front by a click.
        Activate(hWnd);
        m_Input.Park();
        Sent(m_Input.Chords(hWnd, chords));
        return;
    case eAct::kKeys:
        Activate(hWnd);
        Sent(m_Input.Chords(hWnd, chords));
        return;
    case eAct::kText:
        Activate(hWnd);
        Sent(m_Input.Text(hWnd, WideFromCp932(a.strText)));
        return;
    case eAct::kClose:
        // Given keys, or with no close box found, the window gets Alt+F4 instead.
        if (chords.empty() && CloseBox(hWnd)) return;
        Activate(hWnd);
        Keys(hWnd, "Alt+F4");
        return;
    case eAct::kFileName:
        // A name in the project is made relative to the project folder.
        if (!GiveFileName(hWnd, a.bInProject ? m_strProject + "\\" + a.strText : a.strText))
            Note("#   no file name box: skipped");
        return;
    default: return;
    }
}

// Every window but the stage window and its palettes is closed as a user
// gets out of one: Escape, Cancel, the close box, Alt+F4; questions get
// "はい", "OK" and "いいえ" in turn (a window whose closing asks is asked
// again and answered the other way), menus and lists Escape. The windows
// take turns, the one tried least first (questions and menus before
// dialogs, enabled before disabled, the topmost first), so that a window
// that can only close after another has closed gets its chance. When
// every window left has stood through all of these twice, that is a
// lock-up.
void cRandomRun::Unwind()
{
    // One counter for all message boxes of this unwind, so successive answers cycle through each
    // box's answers.
    int nAnswered = 0;
    std::map<HWND, int> attempts;
    // Tuples compare in order: fewest attempts first, then the kind (disabled windows 10 further
    // down), then nZ, topmost first. An untried disabled message box, (0, 10), goes before a
    // dialog tried once, (1, 3).
    auto rank = [&](const cTopWindow& w) {
        const int nKind = w.eKind == eWin::kMessageBox                                     ? 0
                          : (w.eKind == eWin::kPopupMenu || w.eKind == eWin::kDropList) ? 1
                          : w.eKind == eWin::kFileDialog                                   ? 2
                          : w.eKind == eWin::kDialog                                       ? 3
                                                                                           : 4;
        return std::make_tuple(attempts[w.hWnd], nKind + (w.bEnabled ? 0 : 10), w.nZ);
    };
    for (int nRound = 0; nRound < kUnwindRounds; ++nRound) {
        if (Failed() || m_bQuit || !WaitNotBusy()) return;
        const std::vector<cTopWindow> windows = Windows();
        const cTopWindow* lpTarget = nullptr;
        for (const cTopWindow& w : windows)
            if (!IsHomeWindow(w) && w.eKind != eWin::kBusy && (!lpTarget || rank(w) < rank(*lpTarget))) lpTarget = &w;
        if (!lpTarget) {
            // Nothing else is open: CheckHome confirms the stage window takes input again.
            CheckHome();
            return;
        }
        int& nAttempt = attempts[lpTarget->hWnd];
        // The target has the fewest attempts, so reaching kCloseAttempts here means every window
        // left has had all of them.
        if (nAttempt >= kCloseAttempts) {
            std::string strOpen;
            for (const cTopWindow& w : windows)
                if (!IsHomeWindow(w) && w.eKind != eWin::kBusy) strOpen += (strOpen.empty() ? "\"" : ", \"") + w.strTitle + "\"";
            Fail("a lock-up: " + strOpen + " stay open after Escape, Cancel, the close box and Alt+F4, each twice");
            return;
        }
        // Attempts are kept by handle, so a window that reopens with a new handle starts again
        // from none.
        CloseOne(*lpTarget, nAttempt++, nAnswered);
        // A close can end or crash the editor; Check catches it before the next round.
        Check();
    }
    Fail("windows are still open after " + std::to_string(kUnwindRounds) + " attempts to close them");
}

void cRandomRun::CloseOne(const cTopWindow& w, int nAttempt, int& nAnswered)
{
    static const char* const kWays[] = {"Escape", "Cancel", "the close box", "Alt+F4"};
    // Attempts cycle through the four ways: the first and fifth are Escape, the fourth and eighth
    // Alt+F4.
    const int nWay = nAttempt % 4;
    switch (w.eKind) {
    case eWin::kMessageBox: {
        const std::vector<cControl> buttons = Buttons(w.hWnd);
        std::vector<cControl> answers;
        // Answers follow the order of these ids. Cancel joins only when there is no other answer,
        // or from the third attempt on: a Yes/No/Cancel box gets [Yes, No] on its first two
        // attempts and [Yes, No, Cancel] after.
        for (int nId : {IDYES, IDOK, IDNO, IDRETRY, IDIGNORE, IDABORT, IDCANCEL})
            for (const cControl& c : buttons)
                if (c.nId == nId && (nId != IDCANCEL || answers.empty() || nAttempt >= 2)) answers.push_back(c);
        // A box with none of these buttons gets Return.
        if (answers.empty()) {
            Note("#   closing \"" + w.strTitle + "\": Return");
            Activate(w.hWnd);
            Keys(w.hWnd, "Return");
            return;
        }
        // With two answers, nAnswered 3 picks the second.
        const cControl& c = answers[static_cast<size_t>(nAnswered++) % answers.size()];
        Note("#   answering \"" + w.strTitle + "\": " + TextOf(c.hWnd));
        Sent(m_Input.Click(c.hWnd, ControlPoint(c.hWnd, 500, 500), false, 0, 1));
        return;
    }
    case eWin::kPopupMenu:
    case eWin::kDropList:
        Note("#   closing a popup: Escape");
        Keys(w.hWnd, "Escape");
        return;
    case eWin::kFileDialog:
        Note("#   cancelling \"" + w.strTitle + "\"");
        // A file dialog is cancelled by its IDCANCEL button, or by Escape when it has none.
        if (!ClickControl(w.hWnd, IDCANCEL, 0, 500, 500, false, 0, 1)) Keys(w.hWnd, "Escape");
        return;
    default: break;
    }
    Note(Format("#   closing \"%s\": %s", w.strTitle.c_str(), kWays[nWay]));
    switch (nWay) {
    case 0:
        Activate(w.hWnd);
        Keys(w.hWnd, "Escape");
        return;
    case 1:
        for (const cControl& c : Buttons(w.hWnd)) {
            const std::string strText = TextOf(c.hWnd);
            const bool bCancel = c.nId == IDCANCEL || c.nId == IDC_CANCEL ||
                                 std::any_of(std::begin(kCancelTexts), std::end(kCancelTexts),
                                             [&](const char* lp) { return strText == lp; });
            if (bCancel) {
                Sent(m_Input.Click(c.hWnd, ControlPoint(c.hWnd, 500, 500), false, 0, 1));
                return;
            }
        }
        // With no cancel button found, the close box is tried, then Alt+F4.
        [[fallthrough]];
    case 2:
        if (CloseBox(w.hWnd)) return;
        [[fallthrough]];
    default:
        Activate(w.hWnd);
        Keys(w.hWnd, "Alt+F4");
        return;
    }
}

// With every other window closed the stage window and its palettes take
// input again.
void cRandomRun::CheckHome()
{
    // No window at all is the editor's lost end, not a missing stage window.
    Check();
    // A quit or failure found by Check ends the wait.
    if (Failed() || m_bQuit) return;
    const DWORD dwStart = GetTickCount();
    std::string strProblem;
    do {
        // The message is reset each pass. A stage window clears only the "no stage window"
        // message, and a disabled window ends the pass, so a disabled palette met before the stage
        // window is reported even when the stage window shows.
        strProblem = "no stage window is shown once every other window is closed";
        for (const cTopWindow& w : Windows()) {
            if (!IsHomeWindow(w)) continue;
            if (w.eKind == eWin::kStage && strProblem.compare(0, 2, "no") == 0) strProblem.clear();
            if (!w.bEnabled) {
                strProblem = Format("a lock-up: \"%s\" stays disabled once every other window is closed",
                                    w.strTitle.c_str());
                break;
            }
        }
        // Retries for up to 10 s, settling between passes.
        if (strProblem.empty()) return;
        Settle();
        Sleep(200);
    } while (GetTickCount() - dwStart < 10000 && !m_lpEditor->HasEnded());
    // An end during the wait is judged by Check, as a quit or a crash, not reported as a missing
    // stage window.
    if (m_lpEditor->HasEnded()) Check();
    else Fail(strProblem);
}

// The stage window closed as a user ends the editor, "はい" to every save
// question.
bool cRandomRun::GiveFileName(HWND hDialog, const std::string& strName)
{
    // The name box is either a box holding an Edit child or a plain edit with its own id; failing
    // both, the box itself is typed into.
    HWND hName = GetDlgItem(hDialog, kFileNameBox);
    HWND hEdit = hName ? FindWindowExA(hName, nullptr, "Edit", nullptr) : GetDlgItem(hDialog, kFileNameEdit);
    if (!hEdit) hEdit = hName;
    if (!hEdit) return false;
    Sent(m_Input.Click(hEdit, ControlPoint(hEdit, 500, 500), false, 0, 1));
    // Selects the text already in the box so that the typed name replaces it; Return accepts the
    // dialog.
    Keys(hEdit, "End,Shift+Home");
    Sent(m_Input.Text(hEdit, WideFromCp932(strName)));
    Keys(hEdit, "Return");
    return true;
}

void cRandomRun::Finish()
{
    Note("# the end: the stage window closed, はい to every question");
    const DWORD dwStart = GetTickCount();
    DWORD dwClosed = 0;
    while (!m_lpEditor->HasEnded()) {
        if (GetTickCount() - dwStart > kEndMs) {
            Fail("the editor did not end after its stage window was closed");
            return;
        }
        const std::vector<cTopWindow> windows = Windows();
        std::string strProblems = m_Watch.Problems(windows);
        // The same time limit on having no window holds while the editor closes.
        if (strProblems.empty()) strProblems = m_NoWindow.Look(windows, m_lpEditor->HasEnded(), GetTickCount());
        if (!strProblems.empty()) {
            Fail(strProblems);
            return;
        }
        const auto box = std::find_if(windows.begin(), windows.end(),
                                      [](const cTopWindow& w) { return w.eKind == eWin::kMessageBox; });
        if (box != windows.end()) {
            const std::vector<cControl> buttons = Buttons(box->hWnd);
            const cControl* lpButton = buttons.empty() ? nullptr : &buttons.front();
            for (const cControl& c : buttons)
                if (c.nId == IDYES || (c.nId == IDOK && lpButton->nId != IDYES)) lpButton = &c;
            Note("#   answering \"" + box->strTitle + "\": " + (lpButton ? TextOf(lpButton->hWnd) : "Return"));
            if (lpButton) Sent(m_Input.Click(lpButton->hWnd, ControlPoint(lpButton->hWnd, 500, 500), false, 0, 1));
            else Keys(box->hWnd, "Return");
            continue;
        }
        // A new stage saved at the close: a name of its own in the folder
        // the dialog shows.
        const auto dialog = std::find_if(windows.begin(), windows.end(),
                                         [](const cTopWindow& w) { return w.eKind == eWin::kFileDialog; });
        if (dialog != windows.end()) {
            Note("#   naming the file in \"" + dialog->strTitle + "\": end");
            // With no name box found, the loop goes on to the stage window.
            if (GiveFileName(dialog->hWnd, "end")) continue;
        }
        const auto stage =
            std::find_if(windows.begin(), windows.end(), [](const cTopWindow& w) { return w.eKind == eWin::kStage; });
        // A close of the stage window is repeated only after 10 s while it stays enabled, so
        // closes don't pile up while its questions or saving are under way.
        if (stage != windows.end() && stage->bEnabled && (!dwClosed || GetTickCount() - dwClosed > 10000)) {
            dwClosed = GetTickCount();
            if (!CloseBox(stage->hWnd)) {
                Activate(stage->hWnd);
                Keys(stage->hWnd, "Alt+F4");
            }
            continue;
        }
        Settle();
        Sleep(100);
    }
    DWORD dwCode = 1;
    // An exit code that can't be read stays 1 and counts as a crash.
    GetExitCodeProcess(m_lpEditor->ProcessHandle(), &dwCode);
    const std::string strProblems = m_Watch.Problems({});
    if (!strProblems.empty()) Fail(strProblems);
    else if (dwCode != 0)
        Fail(Format("the editor ended (exit code 0x%08lX) at its close\n", static_cast<unsigned long>(dwCode)) +
             m_Watch.CrashLines());
}

void cRandomRun::CheckFiles()
{
    tFolderSnapshot after = SnapshotFolder(m_strProject);
    Erase(after);
    // The core's project data is reset before the load so that nothing from before the run is
    // carried into it.
    ResetProjectData();
    if (!LoadProjectData()) {
        Fail("the project the editor left does not load in the core");
        return;
    }
    // The editor keeps the stage it had open at its end in its settings.
    cEditConfig config;
    // Empty when the editor's settings don't load.
    const std::string strOpenStage = config.LoadFile(g_strPath[kPathEditConfig]) ? config.m_strLastStage : "";
    std::vector<std::string> checked, skipped;
    // Files compared and read back go to checked; written files of no data kind go to skipped;
    // both are listed in the log.
    const std::vector<std::string> problems = RoundTripProblems(m_Before, after, strOpenStage, &checked, &skipped);
    Note("# the stage open at the end: " + strOpenStage);
    for (const std::string& strFile : checked) Note("# read back: " + strFile);
    for (const std::string& strFile : skipped) Note("# written, of no data kind: " + strFile);
    std::string strProblems;
    for (const std::string& strProblem : problems) strProblems += strProblem + "\n";
    if (strProblems.empty()) return;
    // What the editor wrote, kept for a look: the project goes with the test.
    const std::string strKept = OutFile("-files");
    FileSystem().MakeFolder(strKept);
    for (const std::string& strFile : checked) {
        // Makes each parent folder of the file's path: for "a\b\c.dat", "a" and then "a\b". The
        // search starts at 1, so a backslash at 0 is passed over.
        for (size_t n = 0; (n = strFile.find('\\', n + 1)) != std::string::npos;)
            FileSystem().MakeFolder(strKept + "\\" + strFile.substr(0, n));
        WriteFileBytes(strKept + "\\" + strFile, after[strFile]);
    }
    Fail("data files the core can't read back (kept in " + strKept + "):\n" + strProblems);
}
