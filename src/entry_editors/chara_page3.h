#pragma once
// Chara page 3 (dialog 143): the chara's abilities, body attack, behaviour
// condition and group, score and item carrying, flags 23 to 35. A player
// chara has no behaviour condition, group, score or item carrying. The
// edits "EX" and "お金" stand in the template bound to nothing.
#include <string>
#include <vector>

#include "controls/rules/ctrl_rules.h"
#include "controls/ctrl_check.h"
#include "controls/ctrl_edit_val.h"
#include "entry_editors/chara_data_wnd.h"
#include "entry_editors/entry_page.h"
#include "resources/entry_editors_ids.h"

class cCharaPage3 : public cEntryPage {
public:
    static constexpr u16 kDlgId = IDD_CHARA_PAGE3;
    enum : u16 {
        kIdHasGroup = 1180,
        kIdGroupNo = 1079,
        kIdIcon = 1060,
    };

    cCharaPage3(cCharaDataWnd& host, size_t nPage);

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

private:
    void BindCtrls();
    void OnGroup();

    cCharaDataWnd& m_Host;
    cEdChara& m_Work;
    std::vector<std::string> m_vEffectRows;
    std::vector<cCtrlDesc<cCtrlCheckByte>> m_Checks;
    std::vector<cCtrlDesc<cCtrlEditValT<u32>>> m_Counts;
    std::vector<cCtrlDesc<cCtrlEditInt>> m_Signed;
    std::vector<cCtrlDesc<cCtrlEditChar>> m_Impact;
    std::vector<cCtrlDesc<cCtrlEditByte>> m_Bytes;
    std::vector<cCtrlDesc<cCtrlEditValT<u16>>> m_Words;
};
