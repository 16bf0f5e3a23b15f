#pragma once
// Chara page 1 (dialog 140): the chara's inheritance (nine rows greyed by
// their flags), name, control, faction, ID, appearance conditions, facing,
// clones and start offsets, with the chara's icon. A player chara has no
// appearance conditions and no clones; a placed chara's and a default's
// control can't be changed here. The page writes the window's copy back on
// OK and Apply.
#include <vector>

#include "controls/rules/ctrl_rules.h"
#include "controls/ctrl_check.h"
#include "controls/ctrl_edit_val.h"
#include "controls/ctrl_text.h"
#include "entry_editors/chara_data_wnd.h"
#include "entry_editors/entry_page_of.h"
#include "resources/entry_editors_ids.h"

class cCharaPage1 : public cEntryPageOf<cCharaPage1, cCharaDataWnd, cEdChara> {
    using tBase = cEntryPageOf<cCharaPage1, cCharaDataWnd, cEdChara>;
    friend tBase;

public:
    static constexpr u16 kDlgId = IDD_CHARA_PAGE1;
    enum : u16 {
        kIdControl = 1256,
        kIdPlayerNo = 1257,
        kIdForce = 1261,
        kIdCharaId = 1263,
        kIdFaceRight = 1052,
        kIdClones = 1259,
        kIdIcon = 1060,
    };

    explicit cCharaPage1(cCharaDataWnd& host);

protected:
    std::vector<u8>& Flags() override;
    void SetUpCtrls() override;
    void ApplyInheritance() override;
    void DrawPreviews() override;
    void FillInheritNames(int nPos) override;

private:
    static const cCtrlHandler<tHandler> s_aHandlers[6];

    void BindCtrls();

    void OnPrev() { Step(-1); }
    void OnNext() { Step(+1); }
    void OnInheritKindChange();
    void OnInheritIndexChange();
    // The control-kind greying, and the control's row locked for a placed
    // chara and a default.
    void OnControlKind();
    void OnFaceRight() { DrawPreviews(); }

    std::vector<cCtrlDesc<cCtrlText>> m_Texts;
    std::vector<cCtrlDesc<cCtrlCheckByte>> m_Checks;
    std::vector<cCtrlDesc<cCtrlEditByte>> m_Bytes;
    std::vector<cCtrlDesc<cCtrlEditVal>> m_Offsets;
};
