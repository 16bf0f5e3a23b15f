#pragma once
// Chara page 2 (dialog 200): the chara's look and state, flags 9 to 22.
// Graphic kind and number with their ranges by kind, animation set, Z,
// transparency, start and death effects, mark, fixed facing, flying,
// invincibility, block, enlargement, scroll sync and sight. A player chara
// can't be a block; a computer chara has no sight settings.
#include <string>
#include <vector>

#include "controls/rules/ctrl_rules.h"
#include "controls/ctrl_check.h"
#include "controls/ctrl_edit_val.h"
#include "entry_editors/chara_data_wnd.h"
#include "entry_editors/entry_page.h"
#include "resources/entry_editors_ids.h"

class cCharaPage2 : public cEntryPage {
public:
    static constexpr u16 kDlgId = IDD_CHARA_PAGE2;
    enum : u16 {
        kIdGraphicKind = 1254,
        kIdGraphic = 1036,
        kIdGraphicPick = 1446,
        kIdOffset = 1038,
        kIdAnimeSet = 1263,
        kIdStartEffect = 1270,
        kIdDeathEffect = 1264,
        kIdMarkShow = 1260,
        kIdMark = 11040,
        kIdMarkPick = 1445,
        kIdFly = 1265,
        kIdInvincible = 1261,
        kIdBlock = 1262,
        kIdSight = 1267,
        kIdSightRange = 1268,
        kIdIcon1 = 1070,
        kIdIcon2 = 1060,
    };

    cCharaPage2(cCharaDataWnd& host, size_t nPage);

protected:
    std::vector<u8>& Flags() override;
    s32 InheritSource() const override { return m_Work.m_cInheritKind; }
    void SetUpCtrls() override;
    void RunHandlers() override;
    void OnPageCommand(WPARAM wParam) override;
    void ApplyInheritance() override { m_Work.ApplyInheritance(); }
    bool StepEntry(s32 nStep) override { return m_Host.Edit().Step(m_nPage, nStep); }
    void Share() override { m_Host.ShareChara(m_nPage); }
    void DrawPreviews() override;
    void FillInheritNames(int) override {}
    void SetDataRanges() override;

private:
    using tHandler = void (cCharaPage2::*)();
    static const cCtrlHandler<tHandler> s_aHandlers[13];

    void BindCtrls();
    bool RowInherited(size_t nFlag) const;
    void OnPrev() { Step(-1); }
    void OnNext() { Step(+1); }
    void OnGraphicKind();
    void OnPickGraphic();
    void OnMarkShow();
    void OnPickMark();
    void OnSight();
    void OnControlKind();
    void OnPreviewValue() { DrawPreviews(); }

    cCharaDataWnd& m_Host;
    cEdChara& m_Work;
    std::vector<std::string> m_vAnimeSetRows;
    std::vector<std::string> m_vCharaEffectRows;
    std::vector<cCtrlDesc<cCtrlCheckByte>> m_Checks;
    std::vector<cCtrlDesc<cCtrlEditValT<u16>>> m_Numbers;
    std::vector<cCtrlDesc<cCtrlEditVal>> m_Offsets;
    std::vector<cCtrlDesc<cCtrlEditByte>> m_Bytes;
};
