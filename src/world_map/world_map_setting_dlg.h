#pragma once
// "ワールドマップの設定" (dialog 153): the world map's size, the player's
// starting cell, the background colour with its swatch and the background
// image. The controls edit a copy of the map's values; OK writes them to the
// map, resizes it and loads the background image again, Cancel leaves the
// map as it was.
#include <vector>

#include "controls/ctrl_check.h"
#include "controls/ctrl_edit_val.h"
#include "controls/ctrl_text.h"
#include "framework/dlg_base.h"
#include "world_map/engine/world_tools.h"

class cWorldMapSettingDlg : public cApplyDlg {
public:
    cWorldMapSettingDlg(cWndBase* lpParent, cWndList* lpRegistry);
    ~cWorldMapSettingDlg() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    // The swatch: the game palette's colour at the colour edit's number.
    void OnDraw() override;
    const cWorldMapSettings& Values() const { return m_Values; }

private:
    void Apply() override;
    void OnOtherCommand(WPARAM wParam) override;
    void Browse();

    cWorldMapSettings m_Values;
    std::vector<cCtrlDesc<cCtrlEditInt>> m_Edits;
    std::vector<cCtrlDesc<cCtrlCheck>> m_Checks;
    std::vector<cCtrlDesc<cCtrlText>> m_Texts;
    std::vector<cCtrlDesc<cCtrlPlain>> m_Plains;
};
