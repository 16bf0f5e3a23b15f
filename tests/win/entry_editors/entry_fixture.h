/*
 * Each test starts from a stage opened in the editor's windows whose block, chara and item lists
 * are filled on both palette sides before the palettes are installed. Tests open a data window
 * through a palette's edit command, find its pages through the handles kept in g_EditState, and
 * drive controls with messages a user's actions would send. Finish presses the sheet's OK or
 * Cancel and waits for the window to be deleted. TearDown deletes any palette's data window still
 * open and clears the edit clipboards and remembered pages, so no test inherits another's state.
 */
#pragma once
// The fixture of the entry data window programs: a stage open in the
// editor's windows with named block and chara palettes on both sides, and
// the helpers that open the windows from the palettes and drive their pages
// as a user does.
#include <gtest/gtest.h>

#include "command_editor/cond_dlg.h"
#include "data/palette_set.h"
#include "data/project_data.h"
#include "editor/main_wnd.h"
#include "entry_editors/block_dlg.h"
#include "entry_editors/chara_data_wnd.h"
#include "entry_editors/chara_page1.h"
#include "entry_editors/item_data_wnd.h"
#include "framework/wnd_list.h"
#include "stage_editor/engine/view_rules.h"
#include "stage_editor/palette_wnd.h"
#include "stage_editor/stage_edit_wnd.h"
#include "support/fake_host.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/dlg_script.h"
#include "support/win32/main_window.h"
#include "support/win32/win_test.h"


// Side numbers passed to cStageEditWnd::PaletteOf, with the layer, to pick a palette window.
inline constexpr u32 kCommonSide = 0, kStageSide = 1;
inline constexpr u16 kEditCommand = 40141;
// The chara data window's flow page.
inline constexpr int kCharaFlowPage = 3;

template <class D>
inline void Named(std::vector<D>& list, const char* lpPrefix, size_t nCount)
{
    list.resize(nCount);
    // Entry 0 stays default; for example, "sb" with 5 gives sb1 to sb4, graphics 1 to 4, which is
    // why stepping wraps at No.4.
    for (size_t i = 1; i < nCount; ++i) {
        list[i].m_strName = lpPrefix + std::to_string(i);
        list[i].m_wGraphic = static_cast<u16>(i);
    }
}

class EntryEditors : public cEditorWindowsTest {
protected:
    void SetUp() override
    {
        cEditorWindowsTest::SetUp();
        // Without the base set-up there is no stage window to fill, so the rest is skipped.
        if (HasFatalFailure()) return;
        Named(g_Stage.m_Palette.m_vBlock, "sb", 5);
        Named(g_CommonPalette.m_Lists.m_vBlock, "cb", 4);
        Named(g_Stage.m_Palette.m_vChara, "sc", 4);
        Named(g_CommonPalette.m_Lists.m_vChara, "cc", 4);
        Named(g_Stage.m_Palette.m_vItem, "si", 4);
        Named(g_CommonPalette.m_Lists.m_vItem, "ci", 3);
        // The common block 1 differs from the stage's blocks in its action, so a copy from it
        // shows.
        g_CommonPalette.m_Lists.m_vBlock[1].m_cAction = 1;
        InstallPalettes(g_CommonPalette, g_Stage);
        OpenStage("data\\stg4\\a.stg4_950");
    }
    void TearDown() override
    {
        // Data windows are deleted before the palette references are dropped and the base
        // tear-down runs.
        for (int n = 0; n < cStageEditWnd::kPaletteCount; ++n)
            if (cPaletteWnd* lpPalette = StageWnd()->Palette(n)) {
                delete lpPalette->m_lpDataWnd;
                lpPalette->m_lpDataWnd = nullptr;
            }
        SetPaletteRefs(nullptr);
        g_CommonPalette = cCommonPalette();
        g_EditState.m_vecCondClip.clear();
        g_EditState.m_vecFlowClip.clear();
        g_EditState.m_vecFlowCondClip.clear();
        g_EditState.m_vecKeyCondClip.clear();
        g_EditState.m_vecCmdClip.clear();
        g_EditState.m_vecItemCmdClip.clear();
        // Pages are reset because the chara and item windows reopen on the page left last.
        g_EditState.m_anEntryPage[kEntryWndChara] = 0;
        g_EditState.m_anEntryPage[kEntryWndItem] = 0;
        cEditorWindowsTest::TearDown();
    }
    static cPaletteWnd* Palette(u32 dwSide, s32 nLayer) { return StageWnd()->Palette(cStageEditWnd::PaletteOf(dwSide, nLayer)); }
    // "編集" of a palette window's popup menu on an entry.
    static void EditFromPalette(u32 dwSide, s32 nLayer, s32 nIndex)
    {
        // The selection is stored before the command is sent; Pump(30) then lets the window open.
        g_EditState.m_nSelIndex = nIndex;
        SendMessageA(Palette(dwSide, nLayer)->GetHwnd(), WM_COMMAND, kEditCommand, 0);
        Pump(30);
    }
    static HWND BlockPage() { return g_EditState.m_pBlockHost->Page()->GetHwnd(); }
    static HWND CharaPage() { return g_EditState.m_pCharaDataWnd->Page1()->GetHwnd(); }
    static HWND SheetOf(HWND hPage) { return GetParent(hPage); }
    // A page of the open sheet made current as the user clicks its tab:
    // the page left shares its copy.
    static void ShowPage(HWND hAnyPage, int nPage)
    {
        SendMessageA(SheetOf(hAnyPage), PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
        Pump(10);
    }
    static HWND ItemPage(int nPage)
    {
        cItemDataWnd* lpWnd = g_EditState.m_pItemDataWnd;
        if (!lpWnd) return nullptr;
        // Page 0 is page 1; any other number gives page 2.
        cDlgBase* lpPage = nPage == 0 ? static_cast<cDlgBase*>(lpWnd->Page1()) : static_cast<cDlgBase*>(lpWnd->Page2());
        return lpPage ? lpPage->GetHwnd() : nullptr;
    }
    // OK or Cancel of the sheet; the registry deletes the window as
    // messages pass.
    static void Finish(HWND hPage, int nButton)
    {
        SendMessageA(SheetOf(hPage), PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
        // Waits at most 20 rounds, posting WM_NULL so the message loop runs, until no data window
        // is registered; a window still open afterwards is left for the test to catch.
        for (int i = 0; i < 20 && (g_EditState.m_pBlockHost || g_EditState.m_pCharaDataWnd || g_EditState.m_pItemDataWnd); ++i) {
            PostMessageA(StageWnd()->GetHwnd(), WM_NULL, 0, 0);
            Pump(10);
        }
    }
    static void Click(HWND hPage, int nId) { SendMessageA(GetDlgItem(hPage, nId), BM_CLICK, 0, 0); }
    static void Choose(HWND hPage, int nId, int nPos)
    {
        // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification is sent by hand as a user's
        // choice would.
        SendDlgItemMessageA(hPage, nId, CB_SETCURSEL, static_cast<WPARAM>(nPos), 0);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(hPage, nId)));
    }
    // Gives -1 when no row is selected, as for an index past the table.
    static int Sel(HWND hPage, int nId) { return static_cast<int>(SendDlgItemMessageA(hPage, nId, CB_GETCURSEL, 0, 0)); }
    static int Rows(HWND hPage, int nId) { return static_cast<int>(SendDlgItemMessageA(hPage, nId, CB_GETCOUNT, 0, 0)); }
    static bool Checked(HWND hPage, int nId) { return IsDlgButtonChecked(hPage, nId) == BST_CHECKED; }
    static bool Enabled(HWND hPage, int nId) { return IsWindowEnabled(GetDlgItem(hPage, nId)) != 0; }
    static bool Visible(HWND hPage, int nId) { return IsWindowVisible(GetDlgItem(hPage, nId)) != 0; }
    // Counts the condition list, control 1044, on the page given.
    static int ListCount(HWND hPage) { return static_cast<int>(SendDlgItemMessageA(hPage, 1044, LB_GETCOUNT, 0, 0)); }
    // A zero lParam and notification code make this arrive as a menu or accelerator command.
    static void Command(HWND hPage, u16 wId) { SendMessageA(hPage, WM_COMMAND, wId, 0); }
    static cCondItem Distance()
    {
        cCondItem c;
        // Only the kind is set; kind 7 is what the tests treat as the distance condition.
        c.m_nKind = 7;
        return c;
    }
};

