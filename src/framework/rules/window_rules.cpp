#include "framework/rules/window_rules.h"

namespace {

constexpr s32 kRateGateResyncMs = 250;

}  // namespace

bool cFixedRateGate::Open(u32 dwNow, u32 nRate)
{
    if (nRate == 0) return true;
    if (!m_bStarted || nRate != m_nRate) {
        m_bStarted = true;
        m_nRate = nRate;
        m_dwStart = dwNow;
        m_nOpened = 0;
    }
    const u32 dwDue = m_dwStart + static_cast<u32>(static_cast<u64>(m_nOpened) * 1000 / nRate);
    const s32 nLate = static_cast<s32>(dwNow - dwDue);
    if (nLate < 0) return false;
    if (nLate >= kRateGateResyncMs) {
        m_dwStart = dwNow;
        m_nOpened = 0;
    }
    ++m_nOpened;
    return true;
}

cMouseLatches& SharedMouseLatches()
{
    static cMouseLatches s_Latches;
    return s_Latches;
}

namespace {

void UpdatePress(bool bDown, u32& bLatch, u32& bPressed)
{
    if (!bDown) {
        bLatch = 0;
        bPressed = 0;
    } else if (!bLatch) {
        bLatch = 1;
        bPressed = 1;
    } else {
        bPressed = 0;
    }
}

}  // namespace

void UpdateMouseButtons(cMouseBlock& block, u8 byMask, bool bLeftDown, bool bRightDown, cMouseLatches& shared)
{
    shared.bPrevLeft = block.bLeftHeld;
    shared.bPrevRight = block.bRightHeld;
    if (byMask & kMouseHeld) {
        block.bLeftHeld = bLeftDown;
        block.bRightHeld = bRightDown;
    }
    if (byMask & kMousePressed) {
        UpdatePress(bLeftDown, shared.bLeftLatch, block.bLeftPressed);
        UpdatePress(bRightDown, shared.bRightLatch, block.bRightPressed);
    }
    if (byMask & kMouseReleased) {
        block.bLeftReleased = shared.bPrevLeft == 1 && block.bLeftHeld == 0;
        block.bRightReleased = shared.bPrevRight == 1 && block.bRightHeld == 0;
    }
}

bool IsDialogNavKey(u32 nVirtualKey)
{
    return nVirtualKey == 0x20 || (nVirtualKey >= 0x25 && nVirtualKey <= 0x28) || nVirtualKey == 0x2E ||
           (nVirtualKey >= 0x70 && nVirtualKey <= 0x77);
}

namespace {

// The copy of an ordinary key: withheld while Ctrl is held for a filtered
// window.
cHookDecision CopyKey(eHookPost ePost, u32 bCtrlFilter, u32 bCtrlHeld)
{
    cHookDecision d;
    if (bCtrlFilter == 0 || !bCtrlHeld) d.ePost = ePost;
    return d;
}

bool IsAltKey(u32 nVirtualKey)
{
    return nVirtualKey == kVkAlt || nVirtualKey == kVkLeftAlt || nVirtualKey == kVkRightAlt;
}

}  // namespace

bool ControlTakesKey(u32 nDlgCode, u32 nVirtualKey, u32 dwFocusState)
{
    if (nVirtualKey == kVkSpace) return (nDlgCode & kDlgCodeButton) != 0;
    if (nVirtualKey != kVkEscape && nVirtualKey != kVkReturn) return false;
    return (dwFocusState & (kFocusListOpen | kFocusComposing)) || (nDlgCode & kDlgCodeWantMessage);
}

cHookDecision DecideHookAction(bool bKeyUp, u32 nVirtualKey, bool bHasHook, bool bHookIsActive, bool bComposing,
                               u32 bCtrlFilter, u32& bCtrlHeld, bool bEditorSheet, bool bFocusTakesReturn, u32 dwAlso)
{
    cHookDecision d;
    if (bEditorSheet) return d;
    // The open menu's keys: a copy would reach the menu's own loop as a
    // second press.
    if (dwAlso & kHookKeyMenuOpen) {
        if (bKeyUp && nVirtualKey == kVkControl) bCtrlHeld = 0;
        return d;
    }
    if (!bHasHook) {
        // Not one of the program's dialogs: Escape is kept from message
        // boxes unless the input method is composing.
        d.bSwallow = !bComposing && nVirtualKey == kVkEscape;
        return d;
    }
    if (!bHookIsActive) return d;
    // Alt and the keys pressed with it open the menu bar and press
    // mnemonics: a copy of the letter would open the menu's popup ahead of
    // the system, whose own Return then runs the popup's first item. A key
    // the focused control takes is its own alone.
    const bool bNotTheDialogs = (dwAlso & (kHookKeyAltHeld | kHookKeyFocusTakes)) || IsAltKey(nVirtualKey);
    if (bKeyUp) {
        if (nVirtualKey == kVkControl) bCtrlHeld = 0;
        if (bNotTheDialogs) return d;
        return CopyKey(kHookPostKeyUp, bCtrlFilter, bCtrlHeld);
    }
    if (bNotTheDialogs) {
        if (nVirtualKey == kVkControl) bCtrlHeld = 1;
        return d;
    }
    if (nVirtualKey == kVkReturn || nVirtualKey == kVkEscape) {
        // During a composition both are the input method's.
        if (bComposing || (nVirtualKey == kVkReturn && bFocusTakesReturn)) return d;
        return CopyKey(kHookPostNavKey, bCtrlFilter, bCtrlHeld);
    }
    if (nVirtualKey == kVkTab) return d;
    if (!bComposing && IsDialogNavKey(nVirtualKey)) {
        d.ePost = kHookPostNavKey;
        return d;
    }
    if (nVirtualKey == kVkControl) bCtrlHeld = 1;
    return CopyKey(kHookPostKeyDown, bCtrlFilter, bCtrlHeld);
}
