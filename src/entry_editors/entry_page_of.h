#pragma once
// A page of one kind of entry data window (H, whose cEntryEdit holds the
// entries E): it edits the window's copy for its page and steps, shares
// and writes back that copy through the window, and it runs its change
// handlers from the one table of the page P (P::s_aHandlers).
#include "controls/rules/ctrl_rules.h"
#include "entry_editors/entry_page.h"

template <class P, class H, class E>
class cEntryPageOf : public cEntryPage {
public:
    using tHandler = void (P::*)();

protected:
    cEntryPageOf(u16 wDlgId, H& host, size_t nPage)
        : cEntryPage(wDlgId, host, nPage), m_Host(host), m_Work(host.Edit().Page(nPage))
    {
    }

    bool StepEntry(s32 nStep) override { return m_Host.Edit().Step(m_nPage, nStep); }
    void Share() override { m_Host.Edit().Share(m_nPage); }
    void WriteBack() override { m_Host.Edit().WriteBack(m_Work); }
    void RunHandlers() override { RunHandlersExcept(0); }
    void OnPageCommand(WPARAM wParam) override
    {
        for (const auto& h : P::s_aHandlers)
            if (cCtrlCmdMatch(h, static_cast<u32>(wParam))) {
                (Self().*h.handler)();
                return;
            }
    }
    // Every handler of a control's change (not the buttons'), but wSkip's.
    void RunHandlersExcept(u16 wSkip)
    {
        for (const auto& h : P::s_aHandlers)
            if (h.dwKind != kCtrlPlain && h.wId != wSkip) (Self().*h.handler)();
    }
    int ComboPos(u16 wId) const { return static_cast<int>(SendDlgItemMessageA(m_hWnd, wId, CB_GETCURSEL, 0, 0)); }

    H& m_Host;
    E& m_Work;

private:
    P& Self() { return static_cast<P&>(*this); }
};
