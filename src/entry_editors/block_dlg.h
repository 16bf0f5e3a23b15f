#pragma once
// "ブロックデータ": the block data window, a modeless sheet (cBlockHost) with
// the one page cBlockDlg (dialog 137). The page edits a working copy of the
// block: its eleven inherit groups, name, appearance conditions, graphic
// with its range by graphic kind, mark, collision, invalid faction, action
// with the parameter range of the action, and the item it hands out; its
// change handlers are one table of cCtrlHandler records.
#include <string>
#include <vector>

#include "controls/rules/ctrl_rules.h"
#include "controls/ctrl_check.h"
#include "controls/ctrl_edit_val.h"
#include "controls/ctrl_text.h"
#include "entry_editors/entry_host.h"
#include "entry_editors/entry_page_of.h"
#include "entry_editors/rules/entry_edit.h"
#include "resources/entry_editors_ids.h"

class cBlockDlg;

class cBlockHost : public cEntryHost {
public:
    cBlockHost(cWndBase* lpOwner, cWndList* lpRegistry, cWndGroup** lpOwnerField);
    ~cBlockHost() override;

    bool CreatePages() override;
    cEntryEdit<cEdBlock>& Edit() { return m_Edit; }
    cBlockDlg* Page() const { return m_lpPage; }

private:
    cEntryEdit<cEdBlock> m_Edit;
    cBlockDlg* m_lpPage = nullptr;
};

class cBlockDlg : public cEntryPageOf<cBlockDlg, cBlockHost, cEdBlock> {
    using tBase = cEntryPageOf<cBlockDlg, cBlockHost, cEdBlock>;
    friend tBase;

public:
    static constexpr u16 kDlgId = IDD_BLOCK_DATA;
    enum : u16 {
        kIdGraphic = 1036,
        kIdGraphicPick = 1446,
        kIdGraphicKind = 1254,
        kIdFrame = 1038,
        kIdFront = 1181,
        kIdTransparent = 1258,
        kIdMarkShow = 1260,
        kIdMark = 11040,
        kIdMarkPick = 1445,
        kIdBlockType = 1259,
        kIdForce = 1262,
        kIdAction = 1263,
        kIdActionX = 1130,
        kIdItemSource = 1270,
        kIdItemIndex = 12640,
        kIdNoSummon = 1182,
        kIdPreview1 = 1060,
        kIdPreview2 = 1070,
    };

    explicit cBlockDlg(cBlockHost& host);

protected:
    std::vector<u8>& Flags() override;
    void SetUpCtrls() override;
    void ApplyInheritance() override;
    void DrawPreviews() override;
    void AfterStep() override { m_PrevAction.Forget(); }
    void SetDataRanges() override;
    void FillInheritNames(int nPos) override;

private:
    static const cCtrlHandler<tHandler> s_aHandlers[14];

    void BindCtrls();
    void FillItemNames(int nPos);
    bool IsEnabled(u16 wId) const;

    // The handlers of the table.
    void OnPrev() { StepBy(-1); }
    void OnNext() { StepBy(+1); }
    void StepBy(s32 nStep);
    void OnInheritKindChange();
    void OnInheritIndexChange() { SyncInheritance(); }
    void OnGraphicKind();
    void OnPickGraphic();
    void OnMarkShow();
    void OnPickMark();
    void OnAction();
    void OnItemSource();
    void OnPreviewValue() { DrawPreviews(); }
    void OnNothing() {}

    cPrevAction m_PrevAction;
    std::vector<std::string> m_vItemNames;
    std::vector<std::string> m_vItemSourceRows;
    std::vector<u8> m_vForceTable;
    std::vector<cCtrlDesc<cCtrlText>> m_Texts;
    std::vector<cCtrlDesc<cCtrlCheckByte>> m_Checks;
    std::vector<cCtrlDesc<cCtrlEditValT<u16>>> m_Numbers;
    std::vector<cCtrlDesc<cCtrlEditInt>> m_ActionX;
};
