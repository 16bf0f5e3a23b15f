// The program's entry point.
#include <windows.h>

#include "editor/message_loop.h"
#include "editor/startup.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    HANDLE hMutex = nullptr;
    int nStartExit = 0;
    // A failed start returns StartEditor's exit code at once, skipping the loop and the shutdown.
    if (!StartEditor(hInstance, hMutex, nStartExit)) return nStartExit;
    const int nExitCode = RunMessageLoop();
    ExitApplication();
    // Start-up may leave no mutex.
    if (hMutex) ReleaseMutex(hMutex);
    return nExitCode;
}
