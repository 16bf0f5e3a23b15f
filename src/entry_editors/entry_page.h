#pragma once
// What the pages of the entry data windows share: the step buttons with the
// "No.%d" caption (palette entries only), the "継承→" check boxes that grey
// their rows, the appearance condition list with its buttons, keys, popup
// menu, chooser and the shared clipboard, and the sheet's notifications.
// A page works on its own copy of the entry, held by the window's
// cEntryEdit: it moves its controls into the copy and shares it when the
// user leaves it, reloads them when the page is shown again, and the first
// page writes the copy back on OK and Apply.
#include <algorithm>
#include <string>
#include <vector>

#include "command_editor/cond_dlg.h"
#include "command_editor/edit_ctx.h"
#include "controls/ctrl.h"
#include "controls/ctrl_combo.h"
#include "controls/ctrl_list.h"
#include "controls/ctrl_picture.h"
#include "entry_editors/rules/entry_rules.h"
#include "flow/cond_item.h"
#include "framework/dlg_base.h"

class cEntryHost;

// A combo box whose field is kept while the box shows no row (a source
// list that has no entries, a value the edit kind doesn't offer).
template <class T>
class cEntryCombo : public cCtrlComboT<T> {
public:
    void CtrlToData() override
    {
        if (this->GetHwnd() && this->GetCurSel() < 0) return;
        cCtrlComboT<T>::CtrlToData();
    }
};

class cEntryPage : public cDlgBase, public cEditHost {
public:
    enum : u16 {
        kIdPrev = 1021,
        kIdNext = 1022,
        kIdIndex = 1023,
        kIdName = 1002,
        kIdCondList = 1044,
        kIdCondInsert = 1041,
        kIdCondEdit = 1042,
        kIdCondDelete = 1043,
        kIdCondJudge = 1255,
        kIdCondLatch = 1051,
        kIdInheritKind = 1268,
        kIdInheritIndex = 1269,
    };

    cEntryPage(u16 wDlgId, cEntryHost& host, size_t nPage);
    ~cEntryPage() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnDraw() override;

    cWndBase* HostWnd() override { return this; }
    void RedrawLists() override;
    u32 EntryEditMode() const override { return static_cast<u32>(m_nKind); }

    size_t PageIndex() const { return m_nPage; }

protected:
    // The page's rows greyed by the inherit flags (check 1024 + i greys
    // row i) and the flags of its working copy (of at least as many groups).
    void SetInheritRows(const cInheritRow* lpRows, size_t nRows, size_t nFirstFlag);
    // The condition list over the working copy's conditions; the chooser
    // offers "距離条件" as nDistance says, and bRefuseDistance refuses to
    // paste one.
    void BindCondList(cCondItems* lpConds, u32 nDistance, bool bRefuseDistance);
    cCtrlList<cCondItem>* CondList() { return m_CondList.empty() ? nullptr : &m_CondList[0]; }

    // The working copy's inherit flags, which the check boxes show.
    virtual std::vector<u8>& Flags() = 0;
    // Controls set up (wrappers attached), after the shared ones.
    virtual void SetUpCtrls() = 0;
    // The dependent controls' handlers of the page (not the buttons').
    virtual void RunHandlers() = 0;
    // The page's own commands after the shared ones; once set up.
    virtual void OnPageCommand(WPARAM wParam) = 0;
    // Inheritance applied to the working copy.
    virtual void ApplyInheritance() = 0;
    // The working copy moves by a step; false when it didn't.
    virtual bool StepEntry(s32 nStep) = 0;
    // The copy shared with the other pages as the page is left.
    virtual void Share() = 0;
    // OK and Apply on the first page: the write-back.
    virtual void WriteBack() {}
    virtual void DrawPreviews() {}
    // After a step, before the handlers run.
    virtual void AfterStep() {}
    // The limits that depend on other fields, taken from the working copy
    // before its values are shown: a value is never cut to the limits of
    // the entry shown before it.
    virtual void SetDataRanges() {}

    // The controls from the working copy and back; the check boxes too.
    void LoadCtrls();
    void StoreCtrls();
    // Controls to data, inheritance, data to controls.
    void SyncInheritance();
    // Greys or enables the controls of row i by its check box.
    void EnableGroup(size_t i);
    void EnableGroups();
    // The check box of row i, and the row of a check box (the row count
    // for none).
    u16 CheckId(size_t i) const;
    size_t RowOfCheck(u16 wId) const;
    // A page without "継承パレット": the working copy's inherit kind (0: it
    // inherits from nothing); -1 on the page that has the combo.
    virtual s32 InheritSource() const { return -1; }
    bool HasInheritCombo() const { return InheritSource() < 0; }
    // On a page without "継承パレット" the checks are enabled only while
    // the entry inherits from somewhere.
    void EnableChecksBySource();
    // The control-kind greying of the groups for a chara controlled as
    // nControl (0 player, 1 computer).
    void GreyByControl(const cKindGroup* lpGroups, size_t nGroups, s32 nControl);
    int ComboPos(u16 wId) const;
    // The graphic number's and the frame's (or offset's) ranges by graphic
    // kind, their shown values kept inside; the frame and the picker
    // enabled as the kind allows.
    template <class N, class F>
    void ApplyGraphicLimits(const cGraphicLimits& limits, N& number, F& frame, u16 wPicker)
    {
        using tNumber = decltype(number.ParseText());
        using tFrame = decltype(frame.ParseText());
        const tNumber nMin = static_cast<tNumber>(limits.nNumberMin), nMax = static_cast<tNumber>(limits.nNumberMax);
        number.SetRange(nMin, nMax);
        number.SetValue(std::clamp<tNumber>(number.ParseText(), nMin, nMax), true);
        frame.Enable(limits.bFrameOn ? TRUE : FALSE);
        if (limits.bFrameOn) {
            const tFrame fMin = static_cast<tFrame>(limits.nFrameMin), fMax = static_cast<tFrame>(limits.nFrameMax);
            frame.SetRange(fMin, fMax);
            frame.SetValue(std::clamp<tFrame>(frame.ParseText(), fMin, fMax), true);
        }
        EnableCtrl(wPicker, limits.bPickerOn);
    }
    // The same limits set from a stored graphic kind, before its values are
    // shown; a frame that the kind doesn't use keeps its bound limits.
    template <class N, class F>
    static void SetGraphicRanges(const cGraphicLimits& limits, N& number, F& frame)
    {
        using tNumber = decltype(number.ParseText());
        using tFrame = decltype(frame.ParseText());
        number.SetRange(static_cast<tNumber>(limits.nNumberMin), static_cast<tNumber>(limits.nNumberMax));
        if (limits.bFrameOn) frame.SetRange(static_cast<tFrame>(limits.nFrameMin), static_cast<tFrame>(limits.nFrameMax));
        else frame.RestoreRange();
    }
    // "マーク": its number and picker are for a shown mark.
    void EnableMarkRow(u16 wCombo, u16 wNumber, u16 wPicker);
    // "継承パレット" changed to position nPos: the inherit index refilled
    // from the palette (done by the page), or with "継承しない" every flag
    // of the entry cleared and every row enabled.
    void OnInheritKind(int nPos);
    void EnableCtrl(u16 wId, bool bEnable);
    bool IsChecked(u16 wId) const;
    void ShowIndex();
    void NotifyChanged();
    // "←" and "→": the controls into the copy, the step, the controls
    // from the entry stepped to with row 0 of the condition list current.
    void Step(s32 nStep);
    // The palette's entry names for the inherit index ("継承データ").
    virtual void FillInheritNames(int nPos) = 0;

    cEntryHost& m_Host;
    size_t m_nPage;
    s32 m_nKind;
    std::vector<cCtrlDesc<cCtrlPlain>> m_Plains;
    std::vector<cCtrlDesc<cCtrlPicture>> m_Pictures;
    std::vector<cCtrlDesc<cEntryCombo<u8>>> m_Combos;
    std::vector<cCtrlDesc<cEntryCombo<u16>>> m_IndexCombos;
    std::vector<std::string> m_vInheritKindRows;
    std::vector<std::string> m_vInheritNames;

private:
    // What the condition chooser is told: the distance rule, the subjects
    // ("自分" for a chara), the list it is placed on, this page.
    cCondEditCtx CondCtx();
    void InsertCondition();
    // The list's buttons, keys and menu; true when the command was the list's.
    bool OnCondCommand(u16 wId, u16 wCode);
    bool PasteRefused(u16 wId);
    void OnNotify(const NMHDR& hdr);
    void OnSetActive();

    const cInheritRow* m_lpRows = nullptr;
    size_t m_nRows = 0;
    size_t m_nFirstFlag = 0;
    std::vector<cCtrlDesc<cCtrlPlain>> m_Checks;
    std::vector<cCtrlDesc<cCtrlList<cCondItem>>> m_CondList;
    u32 m_nDistance = 0;
    bool m_bRefuseDistance = false;
};
