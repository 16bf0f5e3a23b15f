#pragma once
// The flow data page (dialog 201): a list of flows, each with its memo,
// letters, timing, basic conditions, key conditions and commands. It is
// built in one of two modes, which its builder names:
// - page mode, page 4 of the chara data window, on that window's copy of
//   the chara (its flows and the flows' inherit flag);
// - dialog mode, the modal "フローデータ" of a flow-change command, on a
//   copy of the command's sub-flows that OK writes back and Cancel drops.
// The selected flow is edited through an edit record, which goes back into
// the flow after every change and before the page is left or OK'd. The four
// lists keep their clipboards in the edit state between windows.
#include <string>
#include <utility>
#include <vector>

#include "command_editor/edit_ctx.h"
#include "controls/ctrl_check.h"
#include "controls/ctrl_combo.h"
#include "controls/ctrl_edit_val.h"
#include "controls/ctrl_list.h"
#include "controls/ctrl_picture.h"
#include "controls/ctrl_text.h"
#include "flow/ed_flow.h"
#include "framework/dlg_base.h"
#include "resources/entry_editors_ids.h"

class cCharaDataWnd;
class cEdChara;

class cCharaFlowPage : public cDlgBase, public cEditHost {
public:
    static constexpr u16 kDlgId = IDD_CHARA_FLOW;
    enum : u16 {
        kIdOk = 1000,
        kIdCancel = 1001,
        kIdPrev = 1021,
        kIdNext = 1022,
        kIdIndex = 1023,
        kIdInherit = 1024,
        kIdIcon = 1060,
        kIdFlows = 1082,
        kIdFlowInsert = 1066,
        kIdFlowDelete = 1067,
        kIdMemo = 1468,
        kIdFlowId = 1096,
        kIdGroup = 1097,
        kIdConds = 1086,
        kIdCondInsert = 1083,
        kIdCondEdit = 1084,
        kIdCondDelete = 1085,
        kIdTiming = 1089,
        kIdSetTarget = 1418,
        kIdTargetNo = 1098,
        kIdTimingNote = 1417,
        kIdKeyConds = 1094,
        kIdKeyInsert = 1091,
        kIdKeyEdit = 1092,
        kIdKeyDelete = 1093,
        kIdCommands = 1095,
        kIdCmdInsert = 1068,
        kIdCmdEdit = 1070,
        kIdCmdDelete = 1069,
        kIdTest = 1046,
    };
    // The flow-change command's operation that names an existing flow: the
    // ID is the one chosen there and can't be changed here.
    static constexpr u32 kOperationChange = 1;

    // Page mode: page nPage of the chara data window.
    cCharaFlowPage(cCharaDataWnd& host, size_t nPage);
    // Dialog mode: on the flow-change command's flows (at least one).
    cCharaFlowPage(cWndBase* lpParent, cFlows& flows, u32 nOperation, u32 nFlowId);
    ~cCharaFlowPage() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    cWndBase* HostWnd() override { return this; }
    void RedrawLists() override;
    u32 EntryEditMode() const override;
    bool ItemGetNoteShown() const override { return true; }

    bool IsDialogMode() const { return m_lpHost == nullptr; }
    const cFlows& Flows() const { return *m_lpFlows; }
    const cEdFlow& EditRecord() const { return m_Edit; }

private:
    void BindCtrls();
    // The edit record back into the selected flow, whose row is redrawn.
    void StoreRecord();
    // The record's own fields (not its lists) into the selected flow.
    void StoreFields();
    // The selected flow into the edit record, and every control from it.
    void LoadRecord();
    // The chara's flows into the controls; bKeepRows keeps the selected rows
    // while the page shows the same entry.
    void LoadPage(bool bKeepRows = false);
    void Step(s32 nStep);
    void ShowIndex();
    // Greys every flow control by the inherit check; then the timing and
    // target handlers.
    void EnableByInherit();
    void RefreshHandlers();
    void OnTiming();
    void OnTarget();
    void OnInheritCheck();
    bool Inherited() const;
    bool OnListCommand(u16 wId, u16 wCode);
    void InsertFlowCond();
    void InsertKeyCond();
    void EditKeyCond();
    void InsertCommand();
    void EditCommand();
    void OnSheetNotify(const NMHDR& hdr);
    void SaveClipboards();
    // The dialog's control with this ID (looked up once per window).
    HWND Item(u16 wId);
    void EnableId(u16 wId, bool bEnable);
    void ShowId(u16 wId, bool bShow);
    void DrawIcon();
    // Reference checks on the records a paste has just put at nAt.
    template <class T>
    static void CheckPasted(std::vector<T>& records, size_t nAt, size_t nCount);

    cCharaDataWnd* m_lpHost = nullptr;
    size_t m_nPage = 0;
    cEdChara* m_lpChara = nullptr;  // page mode: the window's copy for this page
    cFlows m_DialogFlows;           // dialog mode: the copy that OK writes back
    cFlows* m_lpTarget = nullptr;
    cFlows* m_lpFlows = nullptr;
    u32 m_nOperation = 0;
    s32 m_nShownEntry = -1;  // the palette index the rows were selected on
    cEdFlow m_Edit;

    std::vector<cCtrlDesc<cCtrlList<cEdFlow>>> m_FlowList;
    std::vector<cCtrlDesc<cCtrlList<cCondItem>>> m_CondList;
    std::vector<cCtrlDesc<cCtrlList<cEdKeyCond>>> m_KeyList;
    std::vector<cCtrlDesc<cCtrlList<cCommand>>> m_CmdList;
    std::vector<cCtrlDesc<cCtrlText>> m_Texts;
    std::vector<cCtrlDesc<cCtrlComboT<u8>>> m_Combos;
    std::vector<cCtrlDesc<cCtrlCheckByte>> m_Checks;
    std::vector<cCtrlDesc<cCtrlEditByte>> m_Bytes;
    std::vector<cCtrlDesc<cCtrlPicture>> m_Pictures;
    std::vector<std::pair<u16, HWND>> m_Items;
};

// The flow page in dialog mode on a flow-change command's flows, with the
// edit state's sub-flow pointer set while it runs: 1 when OK wrote them.
int RunFlowDialog(cWndBase* lpParent, cFlows& flows, u32 nOperation, u32 nFlowId);
