// The end of the Windows session as the system ends the real Tarvenol.exe:
// it may end the process as soon as WM_ENDSESSION returns. The editor
// settings (with the stage being edited) and the variable names are on
// the disk by then, with no dialog open and with one open.
#include "editor_end.h"
#include "editor_exe_fixture.h"
#include "stage_routes.h"
#include "editor_names.h"

namespace {

const char* const kSettings = "e_data\\EditConfig.dat";
const char* const kNames = "data\\GValInfo.dat";

using SessionEnd = cSampleProjectExe;

TEST_F(SessionEnd, WhatTheEndSavesIsOnTheDiskWhenEndSessionReturns)
{
    // A file dialog makes the folder it shows the current one.
    const char* const kOpenRows[] = {nullptr, "ステージオプション", "ステージの設定", "ステージを開く"};
    for (const char* lpOpen : kOpenRows) {
        SCOPED_TRACE(lpOpen ? lpOpen : "no dialog open");
        cEditorSession s;
        ASSERT_TRUE(s.Start(m_strProject, kStageTitle));
        cRouteRun run(s, m_strProject, StageWindowRoutes());
        if (lpOpen) {
            ASSERT_EQ(run.OpenChain(StageRoute(lpOpen)).size(), 1u) << lpOpen << " did not open";
        }
        // Both were saved by the start; only the end writes them again.
        ASSERT_TRUE(DeleteFileA(kSettings));
        ASSERT_TRUE(DeleteFileA(kNames));
        HWND hTop = s.Process().WaitForWindow("Tarvenol_Editor", nullptr, 5000);
        ASSERT_TRUE(hTop);
        {
            cSessionEnd query(hTop);
            while (!query.Done())
                if (HWND hBox = s.Window("保存確認", 50)) cEditorProcess::Answer(hBox, IDNO);
            ASSERT_EQ(query.Result(), TRUE);
        }
        DWORD_PTR dwResult = 0;
        EXPECT_TRUE(SendMessageTimeoutA(hTop, WM_ENDSESSION, TRUE, 0, SMTO_NORMAL, 20000, &dwResult));
        // What the system does once every program has answered.
        TerminateProcess(s.Process().ProcessHandle(), 1);
        DWORD dwCode = 0;
        EXPECT_TRUE(s.Process().WaitForExit(dwCode));
        EXPECT_TRUE(FileSystem().Exists(kNames)) << kNames << " was not saved";
        cEditConfig config;
        ASSERT_TRUE(config.LoadFile(kSettings)) << kSettings << " was not saved";
        EXPECT_EQ(config.m_strLastStage, kStage);
    }
}

}  // namespace
