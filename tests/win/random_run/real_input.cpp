#include "real_input.h"

#include "support/win32/win_test.h"

namespace {

void SendUnicode(const std::wstring& str)
{
    std::vector<INPUT> inputs;
    for (wchar_t ch : str)
        for (DWORD dwUp : {0ul, static_cast<unsigned long>(KEYEVENTF_KEYUP)}) {
            INPUT in = {};
            in.type = INPUT_KEYBOARD;
            in.ki.wScan = static_cast<WORD>(ch);
            in.ki.dwFlags = KEYEVENTF_UNICODE | dwUp;
            inputs.push_back(in);
        }
    if (!inputs.empty()) SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace

void cRealInput::MoveTo(POINT pt)
{
    SetCursorPos(pt.x, pt.y);
    m_Settle();
}

void cRealInput::Park() { MoveTo({GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2}); }

// Modifiers go down after the last move: under Wine, moving the X pointer
// brings the modifier keys back to the X server's own state.
void cRealInput::Mods(u32 nMods, bool bUp)
{
    if (nMods & kModShift) SendKey(VK_SHIFT, bUp);
    if (nMods & kModCtrl) SendKey(VK_CONTROL, bUp);
    if (nMods) m_Settle();
}

void cRealInput::Click(POINT pt, bool bRight, u32 nMods, int nClicks)
{
    MoveTo(pt);
    Mods(nMods, false);
    const DWORD dwDown = bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    const DWORD dwUp = bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    if (nClicks >= 2) {
        for (int i = 0; i < 2; ++i) {
            SendMouse(dwDown);
            Sleep(20);
            SendMouse(dwUp);
            Sleep(20);
        }
    } else {
        SendMouse(dwDown);
        m_Settle();
        SendMouse(dwUp);
    }
    m_Settle();
    Mods(nMods, true);
}

void cRealInput::Drag(POINT ptFrom, POINT ptTo, bool bRight, u32 nMods, const std::vector<tChord>& whileHeld)
{
    MoveTo(ptFrom);
    SendMouse(bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    m_Settle();
    for (int i = 1; i <= 3; ++i)
        MoveTo({ptFrom.x + (ptTo.x - ptFrom.x) * i / 3, ptFrom.y + (ptTo.y - ptFrom.y) * i / 3});
    Mods(nMods, false);
    Chords(whileHeld);
    SendMouse(bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
    m_Settle();
    Mods(nMods, true);
}

void cRealInput::Chord(const tChord& chord)
{
    for (WORD vk : chord) {
        SendKey(vk, false);
        m_Settle();
    }
    for (auto it = chord.rbegin(); it != chord.rend(); ++it) SendKey(*it, true);
    m_Settle();
}

void cRealInput::Chords(const std::vector<tChord>& chords)
{
    for (const tChord& chord : chords) Chord(chord);
}

void cRealInput::Text(const std::wstring& str)
{
    for (size_t i = 0; i < str.size(); i += 32) {
        SendUnicode(str.substr(i, 32));
        m_Settle();
    }
}

void cRealInput::ReleaseAll()
{
    for (WORD vk : {VK_SHIFT, VK_CONTROL, VK_MENU}) SendKey(vk, true);
    SendMouse(MOUSEEVENTF_LEFTUP);
    SendMouse(MOUSEEVENTF_RIGHTUP);
}
