#pragma once
// "イベント" (dialog 161): one world-map event, its name and its pages. The
// dialog edits a working copy; every change goes at once into the selected
// page, whose row then shows its world number. OK records an undo step of
// the world map and writes the copy over the event; Cancel leaves the event
// as it was.
#include <string>
#include <vector>

#include "controls/ctrl_check.h"
#include "controls/ctrl_combo.h"
#include "controls/ctrl_edit_val.h"
#include "controls/ctrl_list.h"
#include "controls/ctrl_text.h"
#include "data/world_map.h"
#include "framework/dlg_base.h"

class cEventDlg : public cApplyDlg {
public:
    // bNew tells a new event from a placed one; the dialog treats both alike.
    cEventDlg(cWorldEvent* lpTarget, bool bNew, cWndBase* lpParent, cWndList* lpRegistry);
    ~cEventDlg() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    // The page list drawn again after every command.
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The preview of the page's graphic.
    void OnDraw() override;

    const cWorldEvent& Work() const { return m_Work; }
    cCtrlList<cWorldPage>& PageList() { return m_List[0]; }

private:
    void Apply() override;
    void OnOtherCommand(WPARAM wParam) override;
    void BindControls();
    // Every control into the page buffer, the buffer into the selected page.
    void StorePage();
    void ShowPage();
    void ApplyEnabling();
    void Browse();
    void Rename(u16 wCombo, u16 wButton);

    cWorldEvent* m_lpTarget;
    cWorldEvent m_Work;
    cWorldPage m_Page;
    std::vector<std::string> m_vGraphicItems;
    std::vector<std::string> m_vCondVarItems;
    std::vector<std::string> m_vChangeVarItems;

    std::vector<cCtrlDesc<cCtrlText>> m_Texts;
    std::vector<cCtrlDesc<cCtrlEditInt>> m_Ints;
    std::vector<cCtrlDesc<cCtrlCombo32>> m_Combos;
    std::vector<cCtrlDesc<cCtrlCheck>> m_Checks;
    std::vector<cCtrlDesc<cCtrlPlain>> m_Plains;
    std::vector<cCtrlDesc<cCtrlList<cWorldPage>>> m_List;
    cCtrlDesc<cCtrlPicture> m_Preview;
};
