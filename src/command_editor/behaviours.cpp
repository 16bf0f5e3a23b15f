/*
 * Each behaviour reacts only to its own control IDs and reads and writes the dialog's controls
 * through its bindings. Preview behaviours pass table rows to the free preview functions, which
 * play through the global MCI player or the sound manager. Variable renaming is shared with
 * windows that are no parameter dialogs. Choice rules keep the previous selection in a dialog
 * value, and set it once after initialization before reacting to selection changes.
 */
#include "command_editor/behaviours.h"

#include "app/fatal.h"
#include "app/path.h"
#include "app/sound_files.h"
#include "app/win32/file_dialogs.h"
#include "app/win32/sound.h"
#include "command_editor/bound_dlg.h"
#include "controls/ctrl_picture.h"
#include "controls/ctrl_text.h"
#include "data/project_data.h"
#include "data/project_paths.h"
#include "entry_editors/graphic_picker.h"
#include "flow/ed_flow.h"
#include "flow/formula.h"
#include "framework/input_dlg.h"
#include "framework/wnd_list.h"

namespace {

constexpr u32 kVarNameLimit = 12;

bool IsClick(u16 wCode) { return wCode == BN_CLICKED; }

// A table row that a preview may play: 1 to the last row.
template <class T>
const T* PlayableRow(const std::vector<T>& table, s64 nRow)
{
    // Row 0 is never playable; with a table of 5 entries only rows 1 to 4 pass. The u64 cast is
    // taken only after nRow is known to be at least 1.
    if (nRow < 1 || static_cast<u64>(nRow) >= table.size()) return nullptr;
    return &table[static_cast<size_t>(nRow)];
}

}  // namespace

int PlaySoundPreview(cBoundDlg& dlg, s64 nRow) { return PlaySoundPreview(dlg.GetHwnd(), nRow); }

int PlaySoundPreview(HWND hWnd, s64 nRow)
{
    const cEdSound* lpSound = PlayableRow(g_Database.m_vSound, nRow);
    if (!lpSound) return 0;
    // With sound off nothing is played, nor told.
    if (lpSound->m_strPath.empty()) {
        if (Mci().IsEnabled()) ReportPreviewNoFile("効果音", nRow, lpSound->m_strName);
        return 0;
    }
    return PlayEffectPreview(hWnd, lpSound->m_strPath) ? 1 : 0;
}

bool cSoundPreview::OnCommand(cBoundDlg& dlg, u16 wId, u16 wCode) const
{
    if (wId != m_wCombo || wCode != CBN_SELCHANGE) return false;
    s64 nRow = 0;
    // A combo that can't be read plays nothing.
    if (dlg.ReadCtrl(m_wCombo, nRow)) PlaySoundPreview(dlg, nRow);
    return false;  // the combo's change still refreshes the dialog
}

bool cBgmPreview::OnCommand(cBoundDlg& dlg, u16 wId, u16 wCode) const
{
    if (wId != m_wButton || !IsClick(wCode)) return false;
    s64 nRow = 0;
    if (dlg.ReadCtrl(m_wCombo, nRow)) PlayBgmPreview(nRow);
    // The click counts as handled even when the combo could not be read.
    return true;
}

int PlayBgmPreview(s64 nRow)
{
    const cEdBgm* lpBgm = PlayableRow(g_Database.m_vBgm, nRow);
    if (!lpBgm) return 0;
    if (lpBgm->m_strPath.empty()) {
        if (SoundMgr().IsEnabled()) ReportPreviewNoFile("BGM", nRow, lpBgm->m_strName);
        return 0;
    }
    return PlayBgmPreviewFile(lpBgm->m_strPath, static_cast<s32>(lpBgm->m_dwVolume)) ? 1 : 0;
}

// Runs on every ending, whatever nResult is.
void cStopMusic::OnEnding(cBoundDlg&, int) const { SoundMgr().Stop(); }

bool cVarRename::OnCommand(cBoundDlg& dlg, u16 wId, u16 wCode) const
{
    if (wId != m_wButton || !IsClick(wCode)) return false;
    eVarScope eScope = m_eScope;
    if (m_wScopeCombo) {
        // Starting at -1 makes an unreadable kinds combo beep like an unknown kind.
        s64 nKind = -1;
        dlg.ReadCtrl(m_wScopeCombo, nKind);
        if (nKind != 0 && nKind != 1) {
            Host().Beep();
            return true;
        }
        eScope = nKind == 0 ? eVarScope::Common : eVarScope::Stage;
    }
    s64 nNumber = 0;
    // An unreadable combo becomes -1, which RenameVariable rejects with a beep.
    if (!dlg.ReadCtrl(m_wCombo, nNumber)) nNumber = -1;
    cBinding* lpButton = dlg.FindBindingQuiet(m_wButton);
    // False means a bad number or a cancelled input; the combo then keeps its rows.
    if (!RenameVariable(&dlg, eScope, nNumber, lpButton ? &lpButton->Ctrl() : nullptr, m_bSaveCommon)) return true;
    if (cBinding* lpCombo = dlg.FindBinding(m_wCombo)) {
        lpCombo->m_bHasItems = false;  // the same source, new names: rebuild
        cRefreshOut out;
        out.Items(m_wCombo, lpCombo->m_ItemSource);
        dlg.Apply(out);
    }
    return true;
}

bool RenameVariable(cWndBase* lpOwner, eVarScope eScope, s64 nVar, cCtrl* lpAnchor, bool bSaveCommon)
{
    cVarNames& names = VarNames();
    // Valid numbers run from 1 to Count - 1; with 100 names, 1 to 99. This check also keeps the
    // u32 cast below in range.
    if (nVar < 1 || nVar >= names.Count(eScope)) {
        Host().Beep();
        return false;
    }
    const u32 nNumber = static_cast<u32>(nVar);
    std::string strName = names.Name(eScope, nNumber);
    // A cancelled input leaves the name unchanged and returns false.
    if (!InputString(lpOwner, &g_WndList, &strName, kVarNameLimit, 1, "変数名の入力", lpAnchor, 1)) return false;
    names.SetName(eScope, nNumber, strName);
    // A failed save is only reported: the new name stays set and the result is still true.
    if (bSaveCommon && eScope == eVarScope::Common && !names.SaveCommon()) ReportSaveFailed(g_strPath[kPathGValInfo]);
    return true;
}

bool cFormulaCheck::CheckOk(cBoundDlg& dlg) const
{
    cBinding* lpText = dlg.FindBinding(m_wText);
    // A dialog without the bound text edit never passes OK.
    if (!lpText) return false;
    std::string strCode;
    static_cast<cCtrlText&>(lpText->Ctrl()).GetText(strCode);
    return cFormula::Check(strCode);
}

void cParallelFromPause::AfterStore(cBoundDlg& dlg) const
{
    cCommand* lpCmd = dlg.EditedCommand();
    s64 nPause = 0;
    // A ticked box (nonzero) stores 0, an unticked one 1; an unreadable check box leaves the field
    // as it was.
    if (lpCmd && dlg.ReadCtrl(m_wPauseCheck, nPause)) lpCmd->m_bParallel = nPause ? 0 : 1;
}

bool cPickerButton::OnCommand(cBoundDlg& dlg, u16 wId, u16 wCode) const
{
    if (wId != m_wButton || !IsClick(wCode)) return false;
    cBinding* lpEdit = dlg.FindBinding(m_wEdit);
    // Without the edit's binding the click is taken but does nothing.
    if (!lpEdit) return true;
    cBinding* lpButton = dlg.FindBindingQuiet(m_wButton);
    cCtrl* lpAnchor = lpButton ? &lpButton->Ctrl() : nullptr;
    u16 wPicked = 0;
    int nPicked = 0;
    if (m_nSheet == kSheetByKind) {
        s64 nKind = 0;
        // An unreadable kinds combo leaves kind 0.
        dlg.ReadCtrl(m_wKindCombo, nKind);
        nPicked = OpenGraphicPicker(&wPicked, static_cast<s32>(nKind), &dlg, lpAnchor);
    } else {
        nPicked = RunGraphicPicker(&wPicked, m_nSheet, &dlg, lpAnchor);
    }
    // Zero means the picker closed without a pick; the edit keeps its value.
    if (!nPicked) return true;
    // A picked cell is the user's choice: the dialog refreshes as after typing.
    lpEdit->ShowValue(wPicked);
    dlg.RunRefresh();
    return true;
}

void cPreview::OnDraw(cBoundDlg& dlg) const
{
    cBinding* lpBinding = dlg.FindBindingQuiet(m_wPicture);
    cCtrlPicture* lpPicture = lpBinding ? dynamic_cast<cCtrlPicture*>(&lpBinding->Ctrl()) : nullptr;
    // Draws only when the binding is a picture control that has a window and a draw function is
    // given.
    if (lpPicture && lpPicture->GetHwnd() && m_pfnDraw) m_pfnDraw(dlg, *lpPicture);
}

void cChoiceChange::Run(cBoundDlg& dlg, s64 nPrevious) const
{
    // The controls are read before the rule applies, so the value stored as the previous choice is
    // the combo's selection as the user made it, or -1 when it can't be read.
    const cCtrlValues in = dlg.ReadCtrls();
    cRefreshOut out;
    m_pfnRule(in, nPrevious, out);
    dlg.Apply(out);
    dlg.Local(m_nPreviousLocal) = static_cast<s32>(in.Get(m_wCombo, -1));
}

void cChoiceChange::AfterInit(cBoundDlg& dlg) const { Run(dlg, kNoPreviousChoice); }

bool cChoiceChange::OnCommand(cBoundDlg& dlg, u16 wId, u16 wCode) const
{
    // Changes before the dialog is set up are ignored, since AfterInit runs the rule once itself;
    // a taken change returns true so it replaces the refresh.
    if (wId != m_wCombo || wCode != CBN_SELCHANGE || !dlg.IsInitialized()) return false;
    Run(dlg, dlg.Local(m_nPreviousLocal));
    return true;
}

bool cFileBrowse::OnCommand(cBoundDlg& dlg, u16 wId, u16 wCode) const
{
    if (wId != m_wButton || !IsClick(wCode)) return false;
    cBinding* lpText = dlg.FindBinding(m_wText);
    if (!lpText) return true;
    char szFile[kMaxPath] = "";
    // A cancelled file dialog leaves the text unchanged.
    if (!SelectOpenFile(dlg.GetHwnd(), szFile, sizeof szFile, m_lpFolder, m_lpTitle, m_lpFilter, nullptr, nullptr))
        return true;
    std::string strPath = szFile;
    // A path with no relative form leaves the text as it was.
    if (!MakeRelativePath(strPath, 0)) return true;
    static_cast<cCtrlText&>(lpText->Ctrl()).SetText(strPath);
    return true;
}

bool cNestedPage::OnCommand(cBoundDlg& dlg, u16 wId, u16 wCode) const
{
    if (wId != m_wButton || !IsClick(wCode)) return false;
    dlg.Enable(false);
    // The nested page's result is ignored; the dialog is enabled again however it ended.
    m_pfnRun(dlg);
    dlg.Enable(true);
    return true;
}
