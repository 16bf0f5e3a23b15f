#include "loop_standin.h"

#include <gtest/gtest.h>

#include <string>

#include "support/win32/win_test.h"

namespace standin {

HWND Start(cEditorProcess& standIn)
{
    standIn.SetCreate([](const char*, char*, BOOL bInherit, void* lpEnvironment, const char* lpFolder,
                         STARTUPINFOA* lpStartup, PROCESS_INFORMATION* lpInfo) {
        const std::string strExe = HostPath(TARVENOL_LOOP_STANDIN);
        // The callback ignores the command line it is passed and builds its own from the quoted
        // executable path, in a writable string buffer as CreateProcessA requires.
        std::string strCommand = "\"" + strExe + "\"";
        return CreateProcessA(strExe.c_str(), &strCommand[0], nullptr, nullptr, bInherit, 0, lpEnvironment, lpFolder,
                              lpStartup, lpInfo);
    });
    char szFolder[MAX_PATH] = "";
    EXPECT_TRUE(GetCurrentDirectoryA(MAX_PATH, szFolder));
    if (!standIn.Start(szFolder)) return nullptr;
    const HWND hWnd = standIn.WaitForWindow("Tarvenol_Editor", nullptr);
    EXPECT_TRUE(hWnd) << "the stand-in shows no window";
    return hWnd;
}

bool Close(cEditorProcess& standIn, HWND hWnd)
{
    SendMessageA(hWnd, WM_CLOSE, 0, 0);
    // Starts nonzero, so only an exit code reported as 0 counts as a clean close.
    DWORD dwCode = 1;
    return standIn.WaitForExit(dwCode) && dwCode == 0;
}

}  // namespace standin
