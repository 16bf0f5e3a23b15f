#include "editor/startup.h"

#include <commctrl.h>

#include "app/device_layer.h"
#include "app/fatal.h"
#include "app/host.h"
#include "app/file_system.h"
#include "app/log.h"
#include "app/path.h"
#include "app/str_util.h"
#include "app/win32/sound.h"
#include "data/project_backup.h"
#include "data/project_data.h"
#include "data/project_paths.h"
#include "data/settings_load.h"
#include "data/system_ini.h"
#include "editor/main_wnd.h"
#include "editor/project_load.h"
#include "flow/arrange_params.h"
#include "framework/dlg_base.h"
#include "framework/env_info_wait.h"
#include "framework/hook.h"
#include "framework/wnd_list.h"
#include "stage_editor/engine/edit_state.h"
#include "stage_editor/stage_edit_wnd.h"

namespace {

const char* const kVersionText = "950";
const char* const kReportLogName = "Report_Editor.txt";
// Started from here, the editor works on the game folder beside it.
const char* const kBuildFolder = "C:\\Tarvenol\\Editor";

bool g_bStarted = false;

// The sound manager's one-slot lists of background music.
cOggSlot g_aOggList[1] = {{"bgm\\Free.ogg", 100}};
cMidiSlot g_aMidiList[1] = {{"bgm\\Free.mid", 100}};
const char* const kWaveFiles[] = {"wave\\free.wav", nullptr};

// The top-level window, off-screen: the editor's windows are its own.
bool CreateMainWindow()
{
    g_MainWnd.SetGeometry(640, 480, 100, 100, 640, 480, WS_POPUP | WS_OVERLAPPEDWINDOW, 0, 0, 0, 0);
    HWND hWnd = CreateWindowExA(0, kMainWindowClass, "Tarvenol", 0, 9999, 9999, g_MainWnd.GetWndWidth(),
                                g_MainWnd.GetWndHeight(), nullptr, nullptr, ProgramInstance(), nullptr);
    if (!hWnd) {
        ReportOutOfMemory();
        return false;
    }
    EditorHost().SetMainWindow(hWnd);
    ShowWindow(hWnd, SW_SHOW);
    UpdateWindow(hWnd);
    g_MainWnd.Attach(0, nullptr, nullptr);
    return true;
}

void CreateStageWindow()
{
    g_MainWnd.CreateStageWindow();
    cStageEditWnd* lpStage = StageWnd();
    lpStage->CreatePaletteWindows();
    if (lpStage->GetHwnd()) SetFocus(lpStage->GetHwnd());
}

// The project's data and editor-data folders are copied to their backup
// folders when the project options say a backup is due; the options keep
// its time in their file. A file that is missing or damaged keeps its copy
// of the previous backup.
void RunTimedBackupIfDue() { RunTimedBackup(EditorHost().MainWindow(), g_PrjOption, TickToMinutes(timeGetTime())); }

// The game's settings shared with the editor: none is as good as the
// defaults, but one that is there and can't be used is told.
void ReadGameSettings()
{
    const char* const lpPath = "System.ini";
    if (ReadSystemIni(g_SystemIni, g_System.m_vIniDefault, lpPath)) return;
    if (const char* lpWhy = SystemIniProblem(lpPath))
        LogPrintfBox("%s を読み込めませんでした！\n%s\n初期設定で起動します。", lpPath, lpWhy);
}

// The failure's message; then the next start opens no last stage. The
// settings are saved before the fatal-error flag is set, which would refuse
// them.
void ReportProjectLoadFailure()
{
    if (g_bNewerFile)
        MesBox("プロジェクトのロードに失敗しました！");
    else
        MesBox("プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！");
    g_EditConfig.m_strLastStage.clear();
    SaveEditorSettings(g_EditConfig, g_SettingsLoad);
}

}  // namespace

cEditorHost& EditorHost()
{
    static cEditorHost s_Host;
    return s_Host;
}

bool IsStarted() { return g_bStarted; }

bool OpenLogs()
{
    ApplyWorkingFolderRule(kBuildFolder);
    InitErrLog(0, "EC_Editor.txt");
    std::string strReport = kReportLogName;
    MakeAbsolutePath(strReport);
    if (!OpenReportLog(strReport)) return false;
    LogPrintf("App : ver %s", kVersionText);
    WriteSystemReport();
    return true;
}

void TellReportLogFailed()
{
    std::string strFolder;
    if (!FileSystem().GetCurrentFolder(strFolder)) strFolder = "?";
    std::string strWhy;
    // A name of the current folder that code page 932 can't spell comes
    // with '?' in place of each such character, which no file name holds.
    if (strFolder.find('?') != std::string::npos) {
        strWhy = "フォルダ名に、このエディターが扱えない文字（Shift-JISで表せない文字）が含まれています。\n"
                 "英数字か日本語だけの名前のフォルダにプロジェクトを置いて下さい。";
    } else {
        const std::string strReport = strFolder + "\\" + kReportLogName;
        const eDiskProblem eWhy = WriteProblemOf(strReport);
        strWhy = eWhy == eDiskProblem::kNone || eWhy == eDiskProblem::kMissing
                     ? "フォルダへの書き込みが許可されていません。\n書き込みのできるフォルダにプロジェクトを置いて下さい。"
                     : DiskProblemText(eWhy);
    }
    ErrorBox(Format("%s を作成できないため、エディターを起動できません！\nフォルダ : %s\n%s", kReportLogName,
                    strFolder.c_str(), strWhy.c_str()));
}

HANDLE ClaimSingleInstance(bool& bRefused)
{
    bRefused = false;
    HANDLE hMutex = CreateMutexA(nullptr, FALSE, "エディター");
    if (GetLastError() != ERROR_ALREADY_EXISTS) return hMutex;
    const int nAnswer = ShowMessageBox(nullptr, "既に起動しています。\n二重起動しますか？  ※非推奨。データの上書き保存に注意！\n",
                                       "二重起動", kMbYesNo);
    if (nAnswer == kIdYes) return hMutex;
    bRefused = true;
    if (hMutex) {
        ReleaseMutex(hMutex);
        CloseHandle(hMutex);
    }
    return nullptr;
}

bool StartEditor(HINSTANCE hInstance, HANDLE& hMutex, int& nExitCode)
{
    hMutex = nullptr;
    nExitCode = 0;
    timeBeginPeriod(1);
    g_wDlgHScrollId = 1008;
    g_wDlgVScrollId = 1009;
    SetHost(&EditorHost());
    if (!OpenLogs()) {
        // Ended without a word, the user would see nothing happen at all.
        TellReportLogFailed();
        nExitCode = 1;
        return false;
    }
    bool bRefused = false;
    hMutex = ClaimSingleInstance(bRefused);
    if (bRefused) return false;
    SetProgramInstance(hInstance);
    return RegisterMainClass(hInstance) && InitApplication();
}

bool RegisterMainClass(HINSTANCE hInstance)
{
    WNDCLASSEXA wc;
    ZeroMemory(&wc, sizeof wc);
    wc.cbSize = sizeof wc;
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MainWndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(103));
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = kMainWindowClass;
    return RegisterClassExA(&wc) != 0;
}

bool InitApplication()
{
    SetDataVersion(kDataVersion);
    BuildArrangeParams();
    FileSystem().GetCurrentFolder(g_strCurFolder);
    if (!CreateDefaultData(EditorHost().MainWindow())) {
        SetFatalError();
        return false;
    }
    CreateFolders(g_lpEditorFolders);
    CreateFolders(g_lpProjectFolders);
    // A backup that a crash or a power cut interrupted is put back first.
    RecoverBackups();
    g_SettingsLoad = LoadEditorSettings(g_EditConfig);
    if (!LoadProject()) {
        ReportProjectLoadFailure();
        SetFatalError();
        return false;
    }
    LoadLastStage(g_EditConfig.m_strLastStage);
    ReadGameSettings();
    SoundMgr().Init(1, g_aOggList, g_aMidiList, 1, static_cast<u32>(g_SystemIni.m_anOption[kIniMidiDirectMusic]));
    Mci().Init();
    if (!Mci().Open("waveaudio", kWaveFiles)) return false;
    InitCommonControls();
    if (!CreateMainWindow()) return false;
    CreateStageWindow();
    cStageEditWnd* lpStage = StageWnd();
    if (SettleSheetRate(lpStage, &lpStage->m_lpWaitSheet, &g_WndList, g_SheetSize)) RunTimedBackupIfDue();
    // Whichever boxes the start showed, the first key the user presses goes
    // to the stage window.
    g_MainWnd.ActivateEditor();
    LogPrintf("Sheet Rate = (%lf,%lf)", g_SheetRate.dX, g_SheetRate.dY);
    g_bStarted = true;
    return true;
}

void SaveAtEnd()
{
    static bool s_bSaved = false;
    if (s_bSaved || !g_bStarted || IsFatalError()) return;
    s_bSaved = true;
    // The paths are the project's: a file dialog still open at the
    // session's end has made its own folder the current one.
    std::string strShown;
    FileSystem().GetCurrentFolder(strShown);
    FileSystem().SetCurrentFolder(g_strCurFolder);
    {
        const cSaveGroup group;
        g_EditConfig.m_strLastStage = g_EditState.m_strStagePath;
        if (MaySaveEditorSettings(g_SettingsLoad) && !SaveEditorSettings(g_EditConfig, g_SettingsLoad))
            ReportSaveFailed(g_strPath[kPathEditConfig]);
        if (!SaveGValInfo(g_GValInfo, g_strPath[kPathGValInfo])) ReportSaveFailed(g_strPath[kPathGValInfo]);
    }
    FileSystem().SetCurrentFolder(strShown);
}

void ExitApplication()
{
    timeEndPeriod(1);
    SaveAtEnd();
    ReleaseSoundDevice();
    Mci().Close();
    SoundMgr().Close();
    RemoveKeyboardHook();
}
