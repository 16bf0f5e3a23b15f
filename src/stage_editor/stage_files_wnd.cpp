// The stage window's file commands: opening and saving the stage through
// the file dialogs, the stage palette files, and test play.
#include <windows.h>
#include <shellapi.h>
#include <mmsystem.h>

#include "app/fatal.h"
#include "app/host.h"
#include "app/log.h"
#include "app/path.h"
#include "app/str_util.h"
#include "app/win32/file_dialogs.h"
#include "data/project_backup.h"
#include "data/project_data.h"
#include "data/project_paths.h"
#include "data/settings_load.h"
#include "data/win32/stage_loader.h"
#include "framework/bitmap_slots.h"
#include "framework/wnd_list.h"
#include "stage_editor/engine/test_play.h"
#include "stage_editor/new_stage_dlg.h"
#include "stage_editor/stage_edit_wnd.h"

// The hooks stay null until the top-level window fills them in, so each caller checks a hook
// before calling it.
cProgramHooks g_ProgramHooks;

namespace {

// Titles of the file dialogs, shared by the stage and palette commands; the palette filter text
// serves both palette commands.
const char* const kChooseToRead = "読み込むファイルの選択";
const char* const kChooseToSave = "保存先のファイルの選択";
const char* const kPaletteFilterText = "StagePaletteFile ( *.plt4 )";

// What test play asks of the stage window.
class cWindowTestPlay : public cTestPlayHost {
public:
    // Passes test play's requests on to the stage window; it lives on the stack only for the
    // length of one StartTestPlay call.
    explicit cWindowTestPlay(cStageEditWnd& wnd) : m_Wnd(wnd) {}
    bool FindGame(std::string& strPath) override
    {
        // With no hook installed, no game is found.
        return g_ProgramHooks.lpFindGame && g_ProgramHooks.lpFindGame(strPath);
    }
    // Test play always saves by overwriting, the same way the Save command does.
    eStageSave SaveStage() override { return m_Wnd.SaveStage(true); }
    bool SaveCommonPalette() override { return m_Wnd.SaveCommonPalette(); }
    void ClearUndo() override
    {
        // The undo buttons are refreshed right after the history is cleared, so the toolbar
        // doesn't offer steps that are gone.
        g_EditState.ClearUndo();
        m_Wnd.UpdateUndoButtons();
    }
    bool Launch(const std::string& strGame, const std::string& strParams) override
    {
        cWndBase* lpTop = m_Wnd.GetParentObject();
        // The launched program's owner is the top-level window, or no window when the stage window
        // has no parent.
        HWND hTop = lpTop ? lpTop->GetHwnd() : nullptr;
        const HINSTANCE hResult = ShellExecuteA(hTop, "open", strGame.c_str(),
                                                strParams.empty() ? nullptr : strParams.c_str(), nullptr, SW_SHOW);
        // ShellExecute reports success with a value above 32.
        return reinterpret_cast<INT_PTR>(hResult) > 32;
    }
    void Deactivate() override
    {
        if (g_ProgramHooks.lpDeactivate) g_ProgramHooks.lpDeactivate();
    }

private:
    cStageEditWnd& m_Wnd;
};

}  // namespace

eStageSave cStageEditWnd::SaveStage(bool bOverwrite)
{
    // IsOverwriteSave decides from the stored path and bOverwrite whether the file is written in
    // place or the user picks a file.
    PrepareStageSave(g_Stage, g_EditState, m_hWnd);
    eStageSave eResult;
    if (IsOverwriteSave(g_EditState.m_strStagePath, bOverwrite)) {
        eResult = OverwriteStage(g_Stage, g_EditState, StageFileOps(), m_hWnd);
    } else {
        char szFile[kMaxPath] = {};
        const std::string strProposed = ProposedSaveName(g_EditState.m_strStagePath, bOverwrite);
        // At most kMaxPath - 1 characters are copied into a zeroed buffer, so the proposed name
        // always ends in a terminator, even when it has to be cut short.
        strProposed.copy(szFile, kMaxPath - 1);
        const std::string strExt = StageFileExt();
        const std::string strFilter =
            FileFilter(Format("StageFile ( *.%s )", strExt.c_str()), Format("*.%s", strExt.c_str()));
        // The next overwrite moves the file into data\work\ under its name.
        if (!SelectSaveFile(m_hWnd, szFile, "data\\stg4\\", kChooseToSave, strFilter.c_str(), strExt.c_str(), 1,
                            {g_strPath[kPathWork]}, TimedBackupCopies())) {
            // On cancel nothing is written, the title is left as it was, and the stage file's
            // presence is checked again.
            CheckStageFileExists(g_EditState, m_hWnd);
            return eStageSave::Cancelled;
        }
        eResult = SaveStageAs(g_Stage, g_EditState, szFile, bOverwrite, g_PrjOption.m_dwOldStageFiles, StageFileOps(),
                              m_hWnd);
    }
    // The title is updated whatever the save returned.
    UpdateTitle();
    return eResult;
}

bool cStageEditWnd::OpenStage()
{
    char szFile[kMaxPath] = {};
    const std::string strFilter = FileFilter("StageFile ( *.stg4_ )", "*.stg4_*");
    if (!SelectOpenFile(m_hWnd, szFile, kMaxPath, "data\\stg4", kChooseToRead, strFilter.c_str(), nullptr, nullptr)) {
        CheckStageFileExists(g_EditState, m_hWnd);
        return false;
    }
    // The undo history is cleared before loading starts, so it is gone even when the load then
    // fails.
    g_EditState.ClearUndo();
    UpdateUndoButtons();
    std::string strPath = szFile;
    // A path that can't be made relative only brings up a message; loading goes on with the path
    // as it stands.
    if (!MakeRelativePath(strPath, 1)) ShowMessageBox(m_hWnd, kOtherDriveText, "エラー", kMbOk);
    // A stage that doesn't load leaves the open one as it was.
    const cLoadWait wait{m_hWnd, "ステージを読み込んでいます...", "ステージの読み込み"};
    const bool bLoaded = LoadStageInBackground(g_Stage, strPath, &wait) == eLoadResult::Loaded;
    if (bLoaded) {
        // The path, the saved mark and the last-stage record are set only after a successful load.
        g_EditState.m_bHasPath = 1;
        g_EditState.m_strStagePath = strPath;
        g_EditState.MarkStageSaved(g_Stage);
        RecordLastStage(g_EditConfig, g_SettingsLoad, strPath);
        CheckStageBackgrounds(strPath, g_Stage.BackgroundImages());
    }
    return bLoaded;
}

void cStageEditWnd::AfterStageReplaced()
{
    // The history is sized from the new stage and the free physical memory before the window is
    // rebuilt around the stage.
    g_EditState.ResizeUndo(g_Stage, static_cast<s64>(GetFreePhysMemory()));
    RequestRebuild();
}

void cStageEditWnd::CmdLoadPalette()
{
    char szFile[kMaxPath] = {};
    const std::string strFilter = FileFilter(kPaletteFilterText, "*.plt4");
    if (!SelectOpenFile(m_hWnd, szFile, kMaxPath, "data\\plt4", kChooseToRead, strFilter.c_str(), "plt4", nullptr))
        return;
    // A palette that fails to load leaves the stage untouched and unmarked.
    if (!LoadStagePaletteFile(g_Stage, szFile, m_hWnd)) return;
    AfterStageReplaced();
    // The loaded palette marks the stage modified, so closing the editor asks whether to save it.
    g_EditState.m_bStageModified = 1;
}

void cStageEditWnd::CmdSavePalette()
{
    char szFile[kMaxPath] = {};
    const std::string strFilter = FileFilter(kPaletteFilterText, "*.plt4");
    if (!SelectSaveFile(m_hWnd, szFile, "data\\plt4\\", kChooseToSave, strFilter.c_str(), "plt4", 0, {},
                        TimedBackupCopies()))
        return;
    // The save result isn't checked here; whatever SaveStagePaletteFile reports is all the user
    // sees.
    SaveStagePaletteFile(g_Stage, szFile, m_hWnd);
}

void cStageEditWnd::StartTestPlay(bool bWhole)
{
    cWindowTestPlay host(*this);
    // The current millisecond tick from timeGetTime goes to RunTestPlay along with the host that
    // answers its requests.
    RunTestPlay(g_EditState, g_Stage, bWhole, timeGetTime(), host, m_hWnd);
    UpdateTitle();
}

void cStageEditWnd::CmdNewStage()
{
    cNewStageDlg dlg(this, GetRegistry());
    // The window is rebuilt only when the new-stage dialog ends with 1; any other result leaves
    // the open stage as it was.
    if (dlg.DoModal(kDlgDisableOthers) == 1) AfterStageReplaced();
}
