/*
 * Keeps one mouse hook per thread that reports each left or right button press and release the
 * thread takes from its queue into the thread's counts, and records where each button was last
 * pressed. Every item is thread_local, so each thread has its own hook, counts and last presses.
 * The hook is installed lazily: the first call to WatchButtons, ThreadButtonCounts or LastPress on
 * a thread starts the watch. Views then call cViewButtons::Look with each mouse message they
 * receive.
 */
#include "framework/button_watch.h"

namespace {

thread_local HHOOK t_hHook = nullptr;
thread_local cButtonCounts t_Counts;
thread_local cLastPress t_aLast[2];

void Note(UINT uMsg, const MOUSEHOOKSTRUCT& info)
{
    const eButtonEvent eEvent = ButtonEventOf(uMsg);
    t_Counts.Count(eEvent);
    switch (eEvent) {
    case eButtonEvent::LeftPress:
    case eButtonEvent::RightPress: {
        // Slot 1 is the right button and slot 0 the left, the same indexing LastPress uses.
        cLastPress& last = t_aLast[eEvent == eButtonEvent::RightPress ? 1 : 0];
        last.hWnd = info.hwnd;
        last.ptScreen = info.pt;
        // Non-client mouse messages lie from WM_NCMOUSEMOVE to WM_NCMBUTTONDBLCLK, so anything
        // outside that range was aimed at a client area.
        last.bClient = uMsg < WM_NCMOUSEMOVE || uMsg > WM_NCMBUTTONDBLCLK;
        // A new press restarts the count, so dwReleasesSince counts only releases after this
        // press.
        last.dwReleasesSince = 0;
        break;
    }
    case eButtonEvent::LeftRelease:
    case eButtonEvent::RightRelease:
        ++t_aLast[eEvent == eButtonEvent::RightRelease ? 1 : 0].dwReleasesSince;
        break;
    default:
        break;
    }
}

// Called as a mouse message leaves the queue (HC_ACTION), or is only looked
// at (HC_NOREMOVE), which is not counted.
LRESULT CALLBACK WatchProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    // HC_NOREMOVE is skipped so that a message that is only peeked at is not counted twice. The
    // chain is always passed on.
    if (nCode == HC_ACTION && lParam) Note(static_cast<UINT>(wParam), *reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam));
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

}  // namespace

void WatchButtons()
{
    // If installation fails, the handle stays null and the next call tries again.
    if (!t_hHook) t_hHook = SetWindowsHookExA(WH_MOUSE, WatchProc, nullptr, GetCurrentThreadId());
}

eButtonEvent ButtonEventOf(UINT uMsg)
{
    switch (uMsg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        return eButtonEvent::LeftPress;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
        return eButtonEvent::LeftRelease;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
        return eButtonEvent::RightPress;
    case WM_RBUTTONUP:
    case WM_NCRBUTTONUP:
        return eButtonEvent::RightRelease;
    default:
        return eButtonEvent::None;
    }
}

const cButtonCounts& ThreadButtonCounts()
{
    WatchButtons();
    return t_Counts;
}

const cLastPress& LastPress(bool bRight)
{
    WatchButtons();
    return t_aLast[bRight ? 1 : 0];
}

void cViewButtons::Look(UINT uMsg, cElsewhere (&out)[2])
{
    m_Look.Look(ThreadButtonCounts(), ButtonEventOf(uMsg), out);
}
