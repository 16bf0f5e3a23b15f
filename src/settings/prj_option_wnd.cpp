/*
 * Builds the project options sheet and its two pages, whose controls are bound to fields of
 * g_PrjOption. The sheet copies g_PrjOption at construction. CommitAll has both pages commit,
 * saves the file and refreshes that copy, and Restore copies it back. The destructor always calls
 * Restore, so after a successful apply it changes nothing, and otherwise it undoes the edits.
 * CreatePages must follow construction: it makes both pages, adds them and runs the sheet. The
 * general page owns at most one default entry data window, through m_lpDataWnd, and closes it
 * before opening another and when it is destroyed.
 */
#include "settings/prj_option_wnd.h"

#include <new>

#include "app/fatal.h"
#include "app/host.h"
#include "app/path.h"
#include "settings/rules/prj_page_rules.h"
#include "app/str_util.h"
#include "app/win32/file_dialogs.h"
#include "data/project_data.h"
#include "data/project_paths.h"
#include "entry_editors/entry_host.h"
#include "framework/wnd_list.h"
#include "resources/tools_ids.h"
#include "stage_editor/stage_edit_wnd.h"

cPrjOptionWnd::cPrjOptionWnd(cWndBase* lpOwner, cWndList* lpRegistry, cWndGroup** lpOwnerField)
    : cAppliedSheet(1, lpOwner, lpRegistry), m_lpSaved(new (std::nothrow) cPrjOption(g_PrjOption))
{
    // A null registry leaves the window unlisted. The copy made in the initialiser is null if
    // allocation failed, which CreatePages reports before building anything.
    if (lpRegistry) lpRegistry->AddGroup(this, lpOwnerField);
}

cPrjOptionWnd::~cPrjOptionWnd()
{
    // The pages' windows go with the sheet, while the pages exist.
    CloseSheet();
    // The sheet owns both pages. They are deleted only after CloseSheet and then nulled, so no
    // later call reaches a deleted page.
    delete m_lpGeneral;
    m_lpGeneral = nullptr;
    delete m_lpInherit;
    m_lpInherit = nullptr;
    // Whatever was not applied is dropped.
    Restore();
}

bool cPrjOptionWnd::CreatePages()
{
    // Without the copy, Restore could not undo edits, so the sheet is never shown.
    if (!m_lpSaved) {
        ReportOutOfMemory();
        return false;
    }
    m_lpGeneral = new (std::nothrow) cPrjGeneralPage(m_lpOwner, m_lpRegistry);
    m_lpInherit = new (std::nothrow) cPrjInheritPage(m_lpOwner, m_lpRegistry);
    // If only one allocation failed, the other page stays in its field and the destructor deletes
    // it.
    if (!m_lpGeneral || !m_lpInherit) {
        ReportOutOfMemory();
        return false;
    }
    AddPage(m_lpGeneral);
    AddPage(m_lpInherit);
    // The title is set on m_hSheet only after Run succeeds.
    if (!Run()) return false;
    SetWindowTextA(m_hSheet, "プロジェクトオプション");
    return true;
}

bool cPrjOptionWnd::CommitAll()
{
    // Both pages commit whichever page's Apply was pressed, and all the options are saved in one
    // file.
    if (m_lpGeneral) m_lpGeneral->Commit();
    if (m_lpInherit) m_lpInherit->Commit();
    const char* lpPath = g_strPath[kPathPrjOption];
    // After a failed save the copy keeps its older values, so closing the sheet later puts those
    // back.
    if (!g_PrjOption.SaveFile(lpPath)) {
        ReportSaveFailed(lpPath);
        return false;
    }
    if (m_lpSaved) *m_lpSaved = g_PrjOption;
    return true;
}

void cPrjOptionWnd::Restore()
{
    if (m_lpSaved) g_PrjOption = *m_lpSaved;
}

void cPrjOptionWnd::OnPageDestroyed()
{
    // However many times this is called, the owner hears of the close only once.
    if (m_bClosing) return;
    m_bClosing = 1;
    // Only a stage editor owner is told. Any other owner gets nothing, and so does a null one
    // after ForgetOwner, since the cast then yields null.
    auto* lpStage = dynamic_cast<cStageEditWnd*>(m_lpOwner);
    if (!lpStage) return;
    lpStage->OnProjectOptionsClosed();
}

void cPrjOptionWnd::ForgetOwner()
{
    // Clearing the pages' parent objects too keeps them from calling back into an owner that is
    // gone.
    m_lpOwner = nullptr;
    if (m_lpGeneral) m_lpGeneral->SetParentObject(nullptr);
    if (m_lpInherit) m_lpInherit->SetParentObject(nullptr);
}

cPrjGeneralPage::cPrjGeneralPage(cWndBase* lpParent, cWndList* lpRegistry)
    : cBoundPage(IDD_PRJ_GENERAL, kPageApplies, lpParent, lpRegistry)
{
    cPrjOption& o = g_PrjOption;
    // The text is capped at kPrjGameFileMax bytes and the hours at 0..kPrjBackupHoursMax through
    // its spin. The buttons carry no data; their clicks reach OnPageCommand.
    Bind({
        BindCheck(kIdcPrjFindGame, o.m_dwFindGame),
        BindText(kIdcPrjGameFile, o.m_strGameFile, kPrjGameFileMax, 0),
        BindCombo(kIdcPrjOldStage, o.m_dwOldStageFiles, g_lpOldStageFileChoices),
        BindCheck(kIdcPrjBackupOn, o.m_dwBackupOn),
        BindEdit(kIdcPrjBackupHours, kIdcPrjBackupSpin, o.m_dwBackupInterval, 0, kPrjBackupHoursMax),
        BindButton(kIdcPrjBrowse),
        BindButton(kIdcPrjDefBlock),
        BindButton(kIdcPrjDefChara),
        BindButton(kIdcPrjDefItem),
    });
    const std::vector<cEnableRule>& rules = PrjGeneralRules();
    AddRules(rules.data(), rules.size());
}

// Destroying the page also abandons and deletes any data window it still owns.
cPrjGeneralPage::~cPrjGeneralPage() { CloseDataWnd(); }

void cPrjGeneralPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    AttachBound();
    FinishSetup();
}

void cPrjGeneralPage::OnPageCommand(WPARAM wParam)
{
    // Only clicks act; other notifications from these controls are ignored.
    if (HIWORD(wParam) != BN_CLICKED) return;
    switch (LOWORD(wParam)) {
    case kIdcPrjBrowse: BrowseGame(); break;
    case kIdcPrjDefBlock: OpenDefaultEntry(kLayerBlock); break;
    case kIdcPrjDefChara: OpenDefaultEntry(kLayerChara); break;
    case kIdcPrjDefItem: OpenDefaultEntry(kLayerItem); break;
    default: break;
    }
}

void cPrjGeneralPage::BrowseGame()
{
    char szFile[kMaxPath];
    const std::string strFilter = FileFilter("ExeFile ( *.exe )", "*.exe");
    // A cancelled dialog leaves the field as it was.
    if (!SelectOpenFile(m_hWnd, szFile, kMaxPath, ".\\", "ゲームプログラムの選択", strFilter.c_str(), "exe", nullptr))
        return;
    std::string strPath = szFile;
    // A path MakeRelativePath refuses is dropped. Only the control's text changes here;
    // g_PrjOption is not touched.
    if (!MakeRelativePath(strPath, 1)) return;
    if (cCtrlText* lpText = FindText(kIdcPrjGameFile)) lpText->SetText(strPath);
}

void cPrjGeneralPage::CloseDataWnd()
{
    // Abandon is called only on an entry host. Any other window kind is just deleted.
    if (auto* lpHost = dynamic_cast<cEntryHost*>(m_lpDataWnd)) lpHost->Abandon();
    delete m_lpDataWnd;
    m_lpDataWnd = nullptr;
}

void cPrjGeneralPage::OpenDefaultEntry(s32 nLayer)
{
    // The previous data window is closed first, so at most one is open.
    CloseDataWnd();
    HWND hSheet = GetParent(m_hWnd);
    // The stage editor's windows stay disabled under the options, as they
    // were before the entry's window opened.
    auto afterEdit = [hSheet, vEnabled = g_WndList.EnabledWindows()] {
        g_WndList.EnableWindows(vEnabled);
        if (IsWindow(hSheet)) SetForegroundWindow(hSheet);
    };
    OpenDefaultEntryWindow(nLayer, this, &m_lpDataWnd, afterEdit);
}

cPrjInheritPage::cPrjInheritPage(cWndBase* lpParent, cWndList* lpRegistry)
    : cBoundPage(IDD_PRJ_INHERIT, kPageApplies, lpParent, lpRegistry)
{
    cPrjOption& o = g_PrjOption;
    // Each flag vector must hold exactly as many entries as the type has checks, because the loop
    // below indexes it up to kPrjInheritFlags[t]. On a mismatch the error is fatal, the main
    // window is closed and the page binds nothing. The options are indexed [s][t], situation
    // first.
    for (size_t t = 0; t < kPrjInheritTypes; ++t) {
        for (size_t s = 0; s < kPrjInheritSets; ++s) {
            if (o.m_vDefInheritCheck[s][t].size() == kPrjInheritFlags[t]) continue;
            MesBox("継承データの数が一致しません！(バグかデータファイルが破損しているかどちらか)");
            SetFatalError();
            Host().CloseMainWindow();
            return;
        }
    }
    std::vector<cPageBind> binds;
    // Bindings go by type, then situation, then flag, matching the layout of g_awPrjInheritCheck.
    // For example, chara (t 1) in situation 2 starts at 3*11 + 2*37 = 107.
    for (size_t t = 0; t < kPrjInheritTypes; ++t) {
        for (size_t s = 0; s < kPrjInheritSets; ++s) {
            const u16* lpIds = &g_awPrjInheritCheck[PrjInheritCheckAt(t, s)];
            std::vector<u8>& flags = o.m_vDefInheritCheck[s][t];
            for (size_t f = 0; f < kPrjInheritFlags[t]; ++f) binds.push_back(BindCheck(lpIds[f], flags[f]));
            // Situation 2 uses the stage choices and stores 0 or 2; the others store 0 or 1.
            binds.push_back(BindCombo(g_awPrjInheritCombo[t][s], o.m_adwDefInheritKind[s][t],
                                      s == 2 ? g_lpPrjInheritStage : g_lpPrjInheritCommon, PrjInheritValues(s)));
        }
    }
    Bind(binds);
}

void cPrjInheritPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    AttachBound();
    FinishSetup();
}
