/*
 * Declares the item data window and its two pages. The window owns one cEntryEdit<cEdItem> holding
 * a working copy per page, and each page keeps a reference to its own copy. Page 1 builds on
 * cEntryPageOf, which gives it stepping, write-back and a handler table. Page 2 derives from
 * cEntryPage directly and supplies its own step on copy 1, its share and its command routing.
 * Sharing from either page overwrites the other page's copy with its own.
 */
#pragma once
// "アイテムデータ": the item data window, a modeless sheet of two pages that
// each edit their own copy of the item and share it as the user leaves
// them: page 1 (dialog 202) the name, appearance conditions, offsets,
// graphic, Z, transparency and mark; page 2 (dialog 203) enlargement, how
// it is taken, its sound and its effect commands. Thirteen inherit groups,
// eight on page 1 and five on page 2.
#include <string>
#include <vector>

#include "controls/rules/ctrl_rules.h"
#include "controls/ctrl_check.h"
#include "controls/ctrl_edit_val.h"
#include "controls/ctrl_text.h"
#include "entry_editors/entry_host.h"
#include "entry_editors/entry_page.h"
#include "entry_editors/entry_page_of.h"
#include "entry_editors/rules/entry_edit.h"
#include "resources/entry_editors_ids.h"

class cItemPage1;
class cItemPage2;

class cItemDataWnd : public cEntryHost {
public:
    // Passed to m_Edit, so the model holds one working copy per page.
    static constexpr size_t kPages = 2;

    cItemDataWnd(cWndBase* lpOwner, cWndList* lpRegistry, cWndGroup** lpOwnerField);
    ~cItemDataWnd() override;

    bool CreatePages() override;
    cEntryEdit<cEdItem>& Edit() { return m_Edit; }
    cItemPage1* Page1() const { return m_lpPage1; }
    cItemPage2* Page2() const { return m_lpPage2; }
    // The source page's copy into the other page's.
    void ShareItem(size_t nSourcePage) { m_Edit.Share(nSourcePage); }

private:
    // Constructed in the window's initialiser list; both pages take references into it.
    cEntryEdit<cEdItem> m_Edit;
    // Null until CreatePages allocates the pages.
    cItemPage1* m_lpPage1 = nullptr;
    cItemPage2* m_lpPage2 = nullptr;
};

class cItemPage1 : public cEntryPageOf<cItemPage1, cItemDataWnd, cEdItem> {
    using tBase = cEntryPageOf<cItemPage1, cItemDataWnd, cEdItem>;
    // Lets cEntryPageOf reach the private handler table and handlers through Self().
    friend tBase;

public:
    static constexpr u16 kDlgId = IDD_ITEM_PAGE1;
    enum : u16 {
        kIdGraphicKind = 1254,
        kIdGraphic = 1036,
        kIdGraphicPick = 1446,
        kIdFrame = 1038,
        kIdMarkShow = 1260,
        kIdMark = 11040,
        kIdMarkPick = 1445,
        kIdPreview1 = 1060,
        kIdPreview2 = 1070,
    };

    explicit cItemPage1(cItemDataWnd& host);

protected:
    std::vector<u8>& Flags() override;
    void SetUpCtrls() override;
    void ApplyInheritance() override;
    // The same as the base Share for page 0, routed through the window.
    void Share() override { m_Host.ShareItem(0); }
    void DrawPreviews() override;
    void FillInheritNames(int nPos) override;
    void SetDataRanges() override;

private:
    // The step and picker buttons are plain entries, which RunHandlersExcept skips.
    static const cCtrlHandler<tHandler> s_aHandlers[11];

    void BindCtrls();
    void OnPrev() { Step(-1); }
    void OnNext() { Step(+1); }
    void OnInheritKindChange();
    void OnInheritIndexChange() { SyncInheritance(); }
    void OnGraphicKind();
    void OnPickGraphic();
    void OnMarkShow();
    void OnPickMark();
    void OnPreviewValue() { DrawPreviews(); }

    std::vector<cCtrlDesc<cCtrlText>> m_Texts;
    std::vector<cCtrlDesc<cCtrlCheckByte>> m_Checks;
    // Held in the order graphic, frame, mark; OnGraphicKind, the pickers and DrawPreviews index
    // them by that order.
    std::vector<cCtrlDesc<cCtrlEditValT<u16>>> m_Numbers;
    std::vector<cCtrlDesc<cCtrlEditVal>> m_Offsets;
    std::vector<cCtrlDesc<cCtrlEditByte>> m_Bytes;
};

class cItemPage2 : public cEntryPage {
public:
    static constexpr u16 kDlgId = IDD_ITEM_PAGE2;
    enum : u16 {
        kIdSound = 1131,
        kIdEffects = 1095,
        kIdInsert = 1068,
        kIdEdit = 1070,
        kIdDelete = 1069,
        kIdIcon = 1060,
    };

    explicit cItemPage2(cItemDataWnd& host);

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void RedrawLists() override;

protected:
    std::vector<u8>& Flags() override;
    // The stored kind is never negative, so the page has no inherit combo and its check boxes are
    // enabled only while the kind is nonzero.
    s32 InheritSource() const override { return m_Work.m_cInheritKind; }
    void SetUpCtrls() override;
    // The page has no dependent controls to re-run.
    void RunHandlers() override {}
    void OnPageCommand(WPARAM wParam) override;
    void ApplyInheritance() override;
    // Always steps working copy 1.
    bool StepEntry(s32 nStep) override { return m_Host.Edit().Step(1, nStep); }
    void Share() override { m_Host.ShareItem(1); }
    void DrawPreviews() override;
    // The page has no inherit index combo to fill.
    void FillInheritNames(int) override {}
    void AfterStep() override;

private:
    void BindCtrls();
    bool OnEffectCommand(u16 wId, u16 wCode);
    void InsertEffect();

    // A reference of the item window type, alongside the base's cEntryHost reference, because this
    // page is not built on cEntryPageOf.
    cItemDataWnd& m_Host;
    cEdItem& m_Work;
    std::vector<std::string> m_vSoundRows;
    std::vector<cCtrlDesc<cCtrlCheckByte>> m_Checks;
    std::vector<cCtrlDesc<cCtrlList<cCommand>>> m_Effects;
};
