#include "editor/main_wnd.h"

#include "app/fatal.h"
#include "app/global_order.h"
#include "app/log.h"
#include "data/ed_data.h"
#include "data/project_data.h"
#include "editor/game_program.h"
#include "editor/message_loop.h"
#include "editor/startup.h"
#include "app/win32/thread.h"
#include "framework/wnd_list.h"
#include "stage_editor/engine/edit_state.h"
#include "stage_editor/stage_edit_wnd.h"
#include "world_map/world_map_wnd.h"

const char* const kMainWindowClass = "Tarvenol_Editor";

cMainWnd g_MainWnd TARVENOL_GLOBAL(kGlobalMainWnd);

namespace {

// The session's end steps on this timer: a tick is taken by whatever loop
// runs, the innermost dialog's own among them.
constexpr UINT_PTR kSessionEndTimer = 1;
constexpr UINT kSessionEndTickMs = 100;
// A dialog is closed as by its close box. One that stays open three
// seconds, or an end that takes twenty seconds in all, has its windows
// destroyed under it: the session is ending.
constexpr int kCancelTicks = 30;
constexpr int kEndTicks = 200;
// Posted to itself when the top-level window became the active one.
constexpr UINT kMsgPassActivation = WM_APP + 1;

}  // namespace

cStageEditWnd* StageWnd() { return g_MainWnd.GetStageWnd(); }

LRESULT CALLBACK MainWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return g_MainWnd.WndProc(hWnd, uMsg, wParam, lParam);
}

LRESULT cTopWndBase::DefaultProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = cWndBase::DefaultProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CREATE) OnCreate(wParam, lParam);
    return lResult;
}

cMainWnd::cMainWnd() = default;

cMainWnd::~cMainWnd() = default;

void cMainWnd::OnCreate(WPARAM wParam, LPARAM lParam)
{
    cTopWndBase::OnCreate(wParam, lParam);
    m_bInitialized = 1;
}

void cMainWnd::Attach(u16 wResId, HWND hParent, cWndList*)
{
    cWndBase::Attach(wResId, hParent, nullptr);
    m_lpProc = MainWndProc;
}

void cMainWnd::DeleteStageWnd() { m_lpStageWnd.reset(); }

void cMainWnd::CreateStageWindow()
{
    g_ProgramHooks.lpFindGame = FindGameProgram;
    g_ProgramHooks.lpDeactivate = [] { g_bAppActive = 0; };
    g_ProgramHooks.lpSetCurEditor = [](u32 dwEditor) { g_MainWnd.SetCurEditor(dwEditor); };
    m_lpStageWnd.reset();
    m_lpStageWnd.reset(new cStageEditWnd(this, &g_WndList));
    m_lpStageWnd->Create(0, true);
}

void cMainWnd::RebuildStageWindow(WPARAM)
{
    Sleep(100);
    m_lpStageWnd.reset();
    // The stage stays open across the rebuild, unsaved changes included.
    g_EditState.InitKeepingStage();
    g_WorldCursor.Reset();
    CreateStageWindow();
    m_lpStageWnd->CreatePaletteWindows();
    if (m_lpStageWnd->GetHwnd()) SetFocus(m_lpStageWnd->GetHwnd());
}

void cMainWnd::RestoreWindows()
{
    if (m_hWnd) ShowWindow(m_hWnd, SW_RESTORE);
    g_bFocusRequest = 1;
    cStageEditWnd* lpStage = m_lpStageWnd.get();
    if (!lpStage) return;
    if (m_dwCurEditor == 1) {
        cWorldMapWnd* lpMap = lpStage->m_lpWorldMapWnd;
        if (lpMap && lpMap->GetHwnd() && lpMap->IsInitialized() && lpMap->m_bMinimized) {
            lpMap->ShowWindows();
            lpMap->m_bMinimized = 0;
        }
    } else if (lpStage->GetHwnd() && lpStage->IsInitialized() && lpStage->m_bMinimized) {
        lpStage->ShowWindows();
        lpStage->m_bMinimized = 0;
    }
}

void cMainWnd::OnActivateApp(WPARAM wParam, LPARAM lParam)
{
    g_bAppActive = static_cast<u32>(wParam);
    cStageEditWnd* lpStage = m_lpStageWnd.get();
    if (!lpStage || !lpStage->GetHwnd() || lParam == 0) return;
    if (wParam) {
        RestoreWindows();
        return;
    }
    // Minimised together: another application keeps them hidden.
    if (m_dwCurEditor == 0) {
        if (lpStage->IsInitialized() && lpStage->m_bMinimized) {
            lpStage->HideWindows();
            lpStage->m_bMinimized = 1;
            ShowWindow(m_hWnd, SW_MINIMIZE);
        }
    } else if (cWorldMapWnd* lpMap = lpStage->m_lpWorldMapWnd) {
        if (lpMap->IsInitialized() && lpMap->m_bMinimized) {
            lpMap->HideWindows();
            lpMap->m_bMinimized = 1;
            ShowWindow(m_hWnd, SW_MINIMIZE);
        }
    }
}

bool cMainWnd::AskBeforeEnd()
{
    // After a fatal error nothing can be saved any more.
    if (IsFatalError()) return true;
    cStageEditWnd* lpStage = m_lpStageWnd.get();
    return !lpStage || !lpStage->GetHwnd() || lpStage->AskSaveOnClose();
}

void cMainWnd::EndProgram(HWND hWnd)
{
    // The windows save their settings as they go: saves refused after a
    // fatal error are told once, together.
    const cSaveGroup group;
    DestroyWindow(hWnd);
}

// The system may end the process as soon as WM_ENDSESSION returns: what
// the end saves is saved before that, not after the message loop. An open
// dialog's changes not yet applied are dropped, as its Cancel drops them.
void cMainWnd::EndSession(HWND hWnd)
{
    if (g_WndList.RunCount() == 0) {
        // The windows put their settings in place as they close.
        EndProgram(hWnd);
        SaveAtEnd();
        return;
    }
    SaveAtEnd();
    if (m_bSessionEnding) return;
    m_bSessionEnding = 1;
    m_dwCancelledRun = 0;
    m_nCancelTicks = m_nEndTicks = 0;
    SetTimer(hWnd, kSessionEndTimer, kSessionEndTickMs, nullptr);
}

void cMainWnd::StepSessionEnd(HWND hWnd)
{
    const u32 dwRun = g_WndList.InnermostRun();
    if (dwRun != m_dwCancelledRun) {
        m_dwCancelledRun = dwRun;
        m_nCancelTicks = 0;
    }
    const bool bGiveUp = ++m_nEndTicks > kEndTicks || m_nCancelTicks >= kCancelTicks;
    if (dwRun == 0 || bGiveUp) {
        KillTimer(hWnd, kSessionEndTimer);
        EndProgram(hWnd);
        return;
    }
    // A run that shows no window of its own (the wait window's work) ends
    // by itself. The close is posted, as the user's arrives: the dialog's
    // own loop takes it, and the dialog handles it as its Cancel.
    HWND hDlg = g_WndList.RunWindow(dwRun);
    if (!hDlg) return;
    if (m_nCancelTicks++ == 0) PostMessageA(hDlg, WM_CLOSE, 0, 0);
}

HWND cMainWnd::CurrentEditorWindow() const
{
    cStageEditWnd* lpStage = m_lpStageWnd.get();
    if (!lpStage) return nullptr;
    if (m_dwCurEditor == 1) return lpStage->m_lpWorldMapWnd ? lpStage->m_lpWorldMapWnd->GetHwnd() : nullptr;
    return lpStage->GetHwnd();
}

// The top-level window is off the screen and takes no keys of the user's:
// when a box it owns closes (the backup's message, its wait window, a
// question of the start) the system makes it the active window again, and
// every key would go nowhere. The editor the user works in takes the
// activation over, unless a dialog or question runs.
void cMainWnd::PassActivation(HWND hWnd)
{
    if (GetActiveWindow() == hWnd) ActivateEditor();
}

void cMainWnd::ActivateEditor()
{
    if (g_WndList.RunCount() != 0) return;
    const HWND hEditor = CurrentEditorWindow();
    if (!hEditor || !IsWindowVisible(hEditor) || !IsWindowEnabled(hEditor)) return;
    const HWND hFront = GetForegroundWindow();
    // In front of the editor's own windows, never of another program's.
    if (!hFront || hFront == m_hWnd) SetForegroundWindow(hEditor);
    SetActiveWindow(hEditor);
    SetFocus(hEditor);
}

void cMainWnd::OnCopyData(const COPYDATASTRUCT* lpData)
{
    // dwData 0: the game program reports the end of a test play.
    if (!lpData || lpData->dwData != 0) return;
    if (!g_EditState.m_strStagePath.empty()) g_EditState.ResizeUndo(g_Stage, static_cast<s64>(GetFreePhysMemory()));
    if (m_lpStageWnd && m_lpStageWnd->GetHwnd()) SetActiveWindow(m_lpStageWnd->GetHwnd());
    g_EditState.m_bTestPlay = 0;
}

LRESULT cMainWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = DefaultProc(hWnd, uMsg, wParam, lParam);
    if (!m_bFirstMessage) m_bFirstMessage = 1;
    switch (uMsg) {
    case WM_DESTROY:
        m_bEnded = 1;
        KillTimer(hWnd, kSessionEndTimer);
        g_Thread.Stop();
        PostQuitMessage(0);
        return 0;
    case WM_MOVE:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        return 0;
    case WM_QUERYENDSESSION:
        return m_bSessionEnding || AskBeforeEnd() ? TRUE : FALSE;
    case WM_ENDSESSION:
        if (wParam) EndSession(hWnd);
        return 0;
    case WM_TIMER:
        if (wParam == kSessionEndTimer && m_bSessionEnding) StepSessionEnd(hWnd);
        return 0;
    case WM_CLOSE: {
        // The session's end is under way: it asks nothing more.
        if (m_bSessionEnding) return 0;
        // Quitting ends every window: it waits for the open dialogs (the
        // quit question open already asks for this close too).
        if (g_WndList.RunCount() != 0) {
            if (!m_bAskingQuit) g_WndList.PostAfterRuns(hWnd, uMsg, wParam, lParam);
            return 0;
        }
        m_bAskingQuit = 1;
        const bool bQuit = ConfirmQuit(hWnd, false) && AskBeforeEnd();
        m_bAskingQuit = 0;
        if (bQuit) EndProgram(hWnd);
        return 0;
    }
    case WM_ACTIVATEAPP:
        OnActivateApp(wParam, lParam);
        return 0;
    case WM_ACTIVATE:
        // Passed on once the activation is over.
        if (LOWORD(wParam) != WA_INACTIVE) PostMessageA(hWnd, kMsgPassActivation, 0, 0);
        return lResult == 0 ? DefWindowProcA(hWnd, uMsg, wParam, lParam) : 0;
    case kMsgPassActivation:
        PassActivation(hWnd);
        return 0;
    case WM_WINDOWPOSCHANGING:
        SendMessageA(hWnd, WM_ACTIVATEAPP, 1, 0);
        return 0;
    case WM_COPYDATA:
        OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) PostMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_SYSCOMMAND:
        if (wParam == SC_RESTORE && m_lpStageWnd && m_lpStageWnd->GetHwnd()) {
            RestoreWindows();
            return 0;
        }
        // Every other system command keeps the system's handling.
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    case WM_USER:
        // The rebuild replaces every window of the stage editor: it waits
        // for the open dialogs.
        if (m_bSessionEnding) return 0;
        if (g_WndList.RunCount() != 0) g_WndList.PostAfterRuns(hWnd, uMsg, wParam, lParam);
        else RebuildStageWindow(wParam);
        return 0;
    default:
        return lResult == 0 ? DefWindowProcA(hWnd, uMsg, wParam, lParam) : 0;
    }
}
