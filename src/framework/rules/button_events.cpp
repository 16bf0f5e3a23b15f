#include "framework/rules/button_events.h"

namespace {

int ButtonOf(eButtonEvent eEvent)
{
    return eEvent == eButtonEvent::RightPress || eEvent == eButtonEvent::RightRelease ? 1 : 0;
}

bool IsPress(eButtonEvent eEvent) { return eEvent == eButtonEvent::LeftPress || eEvent == eButtonEvent::RightPress; }

// Counts wrap after four billion presses: only differences are compared.
bool MoreThan(u32 dwNow, u32 dwSeen, u32 dwOwn) { return dwNow - dwSeen > dwOwn; }

}  // namespace

void cButtonCounts::Count(eButtonEvent eEvent)
{
    if (eEvent == eButtonEvent::None) return;
    ++(IsPress(eEvent) ? adwPress : adwRelease)[ButtonOf(eEvent)];
}

void cButtonLook::Look(const cButtonCounts& now, eButtonEvent eOwn, cElsewhere (&out)[2])
{
    // Before the first look the view held nothing that could end.
    if (!m_bStarted) {
        m_bStarted = true;
        m_Seen = now;
    }
    for (int b = 0; b < 2; ++b) {
        const bool bOwn = eOwn != eButtonEvent::None && ButtonOf(eOwn) == b;
        out[b].bPressed = MoreThan(now.adwPress[b], m_Seen.adwPress[b], bOwn && IsPress(eOwn) ? 1 : 0);
        out[b].bReleased = MoreThan(now.adwRelease[b], m_Seen.adwRelease[b], bOwn && !IsPress(eOwn) ? 1 : 0);
    }
    m_Seen = now;
}
