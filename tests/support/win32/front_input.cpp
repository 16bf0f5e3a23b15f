#include "support/win32/front_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <iterator>
#include <vector>

#include "support/win32/dialog_driver.h"
#include "support/win32/input_journal.h"
#include "support/win32/input_retry.h"

namespace {

HWND Root(HWND hWnd) { return hWnd ? GetAncestor(hWnd, GA_ROOT) : nullptr; }

void SendOne(const INPUT& in)
{
    INPUT copy = in;
    SendInput(1, &copy, sizeof copy);
}

void SendKey(WORD vk, bool bUp)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
    SendOne(in);
}

void SendMouse(DWORD dwFlags, DWORD dwData = 0)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = dwFlags;
    in.mi.mouseData = dwData;
    SendOne(in);
}

std::string Describe(HWND hWnd)
{
    if (!hWnd) return "no window";
    char szClass[64] = "";
    GetClassNameA(hWnd, szClass, sizeof szClass);
    return "\"" + WindowText(hWnd) + "\" (" + szClass + ")";
}

// A popup menu or a combo box's dropped list: never the window in front
// itself, it takes the keys of the thread that shows it.
bool IsPopupMenu(HWND hWnd)
{
    char szClass[16] = "";
    GetClassNameA(hWnd, szClass, sizeof szClass);
    return std::string(szClass) == "#32768" || std::string(szClass) == "ComboLBox";
}

// Under Wine a window that has just taken the front takes the X server's
// keyboard state when its focus event arrives, which lets go of a modifier
// that SendInput pressed before it: the chord is then pressed again.
enum class eChord { kSent, kNotInFront, kModifierLost };

bool IsModifier(WORD vk) { return vk == VK_CONTROL || vk == VK_SHIFT || vk == VK_MENU; }

bool ModifiersHeld(const std::vector<WORD>& down)
{
    for (WORD vk : down)
        if (IsModifier(vk) && !(GetAsyncKeyState(vk) & 0x8000)) return false;
    return true;
}

constexpr DWORD kPresses = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_MIDDLEDOWN;

// A press near the last one within the double-click time is the second
// half of a double click (an edit takes no focus from it, a caption no
// drag): a single press waits until that time has passed, as a user's
// next click comes later.
struct cSentPress {
    DWORD dwTime = 0;
    POINT pt = {-10000, -10000};
    bool bSet = false;
};
cSentPress g_SentPress;

void WaitPastDoubleClick(POINT pt)
{
    if (!g_SentPress.bSet) return;
    const bool bNear = std::abs(pt.x - g_SentPress.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                       std::abs(pt.y - g_SentPress.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    const DWORD dwDouble = GetDoubleClickTime();
    while (bNear && GetTickCount() - g_SentPress.dwTime <= dwDouble) Sleep(10);
}

void NotePress(POINT pt)
{
    g_SentPress = {GetTickCount(), pt, true};
}

}  // namespace

bool IsInFront(HWND hTarget)
{
    if (!hTarget || !IsWindow(hTarget)) return false;
    // An open popup menu takes the keys of the thread that tracks it, whose
    // window stays in front; so does a dropped list.
    if (IsPopupMenu(hTarget))
        return IsWindowVisible(hTarget) &&
               GetWindowThreadProcessId(GetForegroundWindow(), nullptr) == GetWindowThreadProcessId(hTarget, nullptr);
    // The system's foreground window, and the window its thread has taken
    // as active: a SetForegroundWindow from another process reaches the
    // window's thread later, and keys sent before that are lost.
    const HWND hRoot = Root(hTarget);
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetForegroundWindow() == hRoot && GetGUIThreadInfo(GetWindowThreadProcessId(hRoot, nullptr), &info) &&
           info.hwndActive == hRoot;
}

bool IsUnder(HWND hTarget, POINT pt)
{
    if (!hTarget || !IsWindow(hTarget) || !IsWindowVisible(hTarget)) return false;
    // Which of a dialog's own controls takes the click is the dialog's
    // business (a group box around an edit lets the click through to it,
    // which WindowFromPoint of another process can't tell): the target
    // must hold the point and its top-level window must show there.
    RECT rc = {};
    GetWindowRect(hTarget, &rc);
    return PtInRect(&rc, pt) && Root(WindowFromPoint(pt)) == Root(hTarget);
}

bool TryBringToFront(HWND hTarget, const tSettle& settle, DWORD dwTimeoutMs)
{
    const HWND hRoot = IsPopupMenu(hTarget) ? hTarget : Root(hTarget);
    if (!hRoot) return false;
    const DWORD dwStart = GetTickCount();
    for (;;) {
        if (IsInFront(hRoot)) {
            // In front once the editor has done what it was doing (a window
            // it was still building may take the front back).
            if (settle) settle();
            if (IsInFront(hRoot)) return true;
        }
        if (!IsWindow(hRoot) || GetTickCount() - dwStart >= dwTimeoutMs) return false;
        // A disabled window (under a dialog) is never brought up: a user
        // can't either.
        if (!IsPopupMenu(hRoot) && IsWindowEnabled(hRoot)) {
            SetForegroundWindow(hRoot);
            if (GetWindowThreadProcessId(hRoot, nullptr) == GetCurrentThreadId()) SetActiveWindow(hRoot);
        }
        if (settle) settle();
        Sleep(10);
    }
}

std::string NotInFrontMessage(HWND hTarget)
{
    const HWND hRoot = Root(hTarget);
    return Describe(hRoot) + (hRoot && !IsWindowEnabled(hRoot) ? ", disabled," : "") + " was not in front (" +
           Describe(GetForegroundWindow()) + " was)";
}

std::vector<WORD> KeysToHoldAgain(const std::vector<WORD>& held, const std::function<bool(WORD)>& isDown)
{
    std::vector<WORD> again;
    for (WORD vk : held)
        if (IsModifier(vk) && !isDown(vk)) again.push_back(vk);
    return again;
}

std::string KeyNames(const tKeys& keys)
{
    std::string str;
    for (WORD vk : keys) {
        if (!str.empty()) str += "+";
        char szName[64] = "";
        const UINT nScan = MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
        const bool bExtended = vk == VK_PRIOR || vk == VK_NEXT || vk == VK_END || vk == VK_HOME || vk == VK_LEFT ||
                               vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN || vk == VK_INSERT || vk == VK_DELETE;
        if (GetKeyNameTextA(static_cast<LONG>((nScan << 16) | (bExtended ? 1u << 24 : 0u)), szName, sizeof szName) > 0)
            str += szName;
        else
            str += "0x" + std::to_string(vk);
    }
    return str;
}

void cFrontInput::Miss(const std::string& strWhy)
{
    m_strMissed = strWhy;
    if (!m_bQuiet) ADD_FAILURE() << strWhy;
}

bool cFrontInput::BringToFront(HWND hTarget)
{
    // The random run skips a target that does not come up soon.
    if (TryBringToFront(hTarget, m_Settle, m_bQuiet ? 5000 : kWaitLimitMs)) return true;
    Miss(NotInFrontMessage(hTarget));
    return false;
}

bool cFrontInput::Key(HWND hTarget, WORD vk, bool bUp)
{
    // The modifiers held for this press are pressed again before it, never
    // after the press: an Alt pressed again after Alt+E would leave the menu
    // the chord opened.
    if (!bUp && (!BringToFront(hTarget) || !HoldAgain())) return false;
    SendKey(vk, bUp);
    Settle();
    if (bUp) m_vHeld.erase(std::remove(m_vHeld.begin(), m_vHeld.end(), vk), m_vHeld.end());
    else m_vHeld.push_back(vk);
    return true;
}

bool cFrontInput::HoldAgain()
{
    for (int nTry = 0; nTry < 3; ++nTry) {
        if (ModifiersHeld(m_vHeld)) return true;
        for (WORD vk : KeysToHoldAgain(m_vHeld, [](WORD v) { return (GetAsyncKeyState(v) & 0x8000) != 0; })) {
            NoteModifierPressedAgain(KeyNames({vk}) + " held by the test was let go", GetForegroundWindow());
            SendKey(vk, false);
        }
        Settle();
    }
    Miss("a held modifier key was let go and did not stay pressed");
    return false;
}

namespace {

// How long a chord's last key is looked for in the journal when nothing
// lets the editor take its input (an editor held in its work).
constexpr DWORD kLastKeyLookMs = 2000;

// A modifier held before the chord's last key: one the system may let go.
bool HoldsModifier(const tKeys& keys)
{
    return std::any_of(keys.begin(), keys.end() - (keys.empty() ? 0 : 1), IsModifier);
}

// What the editor took since the mark, once it took a press of the chord's
// last key (unsettled, looked for a while).
std::vector<cJournalEntry> TakenOfChord(DWORD dwPid, LONG nMark, WORD vkLast, bool bSettled)
{
    const DWORD dwStart = GetTickCount();
    for (;;) {
        std::vector<cJournalEntry> taken = cInputJournal::Get().Since(dwPid, nMark);
        const bool bLast = std::any_of(taken.begin(), taken.end(), [&](const cJournalEntry& e) {
            return !e.bSent && (e.uMsg == WM_KEYDOWN || e.uMsg == WM_SYSKEYDOWN) && e.wParam == vkLast;
        });
        if (bLast || bSettled || GetTickCount() - dwStart >= kLastKeyLookMs) return taken;
        Sleep(10);
    }
}

}  // namespace

bool cFrontInput::Keys(HWND hTarget, const tKeys& keys)
{
    // Only the journal of another process (the editor's) tells what its
    // thread took.
    DWORD dwPid = 0;
    GetWindowThreadProcessId(hTarget, &dwPid);
    std::string strNoJournal;
    const bool bJournal = HoldsModifier(keys) && dwPid && dwPid != GetCurrentProcessId() &&
                          cInputJournal::Get().Watch(hTarget, strNoJournal);
    for (int nTry = 0;; ++nTry) {
        const LONG nMark = bJournal ? cInputJournal::Get().Mark(dwPid) : 0;
        if (!KeysOnce(hTarget, keys)) return false;
        if (!bJournal) return true;
        const std::vector<cJournalEntry> taken = TakenOfChord(dwPid, nMark, keys.back(), m_Settle != nullptr);
        const std::string strLetGo = ChordLetGo(taken, keys);
        if (strLetGo.empty()) return true;
        if (nTry == 2) {
            Miss(KeyNames(keys) + " at every try: " + strLetGo);
            return false;
        }
        NoteChordMadeAgain(KeyNames(keys) + ": " + strLetGo, hTarget, taken);
    }
}

bool cFrontInput::KeysOnce(HWND hTarget, const tKeys& keys)
{
    for (int nTry = 0;; ++nTry) {
        std::vector<WORD> down;
        eChord eResult = eChord::kSent;
        for (WORD vk : keys) {
            // A press may open a window of its own (a dialog from an
            // accelerator): the rest of the chord goes to the target only
            // while it is still in front.
            if (!IsInFront(hTarget) && !(down.empty() && BringToFront(hTarget))) {
                if (!down.empty()) Miss(NotInFrontMessage(hTarget) + " in the middle of " + KeyNames(keys));
                eResult = eChord::kNotInFront;
                break;
            }
            if (!ModifiersHeld(down)) {
                eResult = eChord::kModifierLost;
                break;
            }
            SendKey(vk, false);
            down.push_back(vk);
            Settle();
        }
        for (auto it = down.rbegin(); it != down.rend(); ++it) SendKey(*it, true);
        Settle();
        if (eResult != eChord::kModifierLost) return eResult == eChord::kSent;
        if (nTry == 2) {
            Miss("a modifier of " + KeyNames(keys) + " was let go before the chord's last key");
            return false;
        }
        NoteModifierPressedAgain("a modifier of " + KeyNames(keys) + " was let go before the chord's last key",
                                 hTarget);
    }
}

bool cFrontInput::Text(HWND hTarget, const std::wstring& strText)
{
    for (wchar_t ch : strText) {
        if (!IsInFront(hTarget) && !BringToFront(hTarget)) return false;
        INPUT in[2] = {};
        for (INPUT& i : in) {
            i.type = INPUT_KEYBOARD;
            i.ki.wScan = static_cast<WORD>(ch);
            i.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        in[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        SendInput(2, in, sizeof in[0]);
    }
    Settle();
    return true;
}

bool cFrontInput::Under(HWND hTarget, POINT pt)
{
    if (IsUnder(hTarget, pt)) return true;
    // Another window covers it: the target is raised as a click on it
    // would raise it.
    if (TryBringToFront(hTarget, m_Settle) && IsUnder(hTarget, pt)) return true;
    Miss(Describe(hTarget) + " was not in front at (" + std::to_string(pt.x) + ", " + std::to_string(pt.y) +
         "): " + Describe(WindowFromPoint(pt)) + " was there");
    return false;
}

bool cFrontInput::MoveTo(HWND hTarget, POINT pt)
{
    if (!Under(hTarget, pt)) return false;
    SetCursorPos(pt.x, pt.y);
    Settle();
    return true;
}

void cFrontInput::MoveHeld(POINT pt)
{
    // As a mouse moves it: through the input queue, in step with the
    // presses, not by a jump of the X pointer.
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = MulDiv(pt.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    in.mi.dy = MulDiv(pt.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendOne(in);
    Settle();
}

bool cFrontInput::Button(HWND hTarget, DWORD dwFlags)
{
    if (dwFlags & kPresses) {
        POINT pt = {};
        GetCursorPos(&pt);
        if (!Under(hTarget, pt) || !HoldAgain()) return false;
        WaitPastDoubleClick(pt);
        NotePress(pt);
    }
    SendMouse(dwFlags);
    Settle();
    return true;
}

bool cFrontInput::Click(HWND hTarget, POINT pt, bool bRight, int nClicks, bool bHoldLast)
{
    if (!MoveTo(hTarget, pt)) return false;
    WaitPastDoubleClick(pt);
    if (!Under(hTarget, pt) || !HoldAgain()) return false;
    std::vector<INPUT> inputs;
    for (int i = 0; i < nClicks; ++i)
        for (DWORD dwFlags : {bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN,
                              bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP}) {
            INPUT in = {};
            in.type = INPUT_MOUSE;
            in.mi.dwFlags = dwFlags;
            inputs.push_back(in);
        }
    if (bHoldLast) inputs.pop_back();
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    NotePress(pt);
    Settle();
    return true;
}

bool cFrontInput::Wheel(HWND hTarget, int nNotches)
{
    POINT pt = {};
    GetCursorPos(&pt);
    if (!Under(hTarget, pt)) return false;
    SendMouse(MOUSEEVENTF_WHEEL, static_cast<DWORD>(nNotches * WHEEL_DELTA));
    Settle();
    return true;
}

cFrontInput& ThreadInput()
{
    // The test's own windows take their input when the test pumps its
    // messages; bringing one to the front is done at once.
    static cFrontInput input(nullptr);
    return input;
}
