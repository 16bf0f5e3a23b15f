#pragma once
// The real Tarvenol.exe run as a user runs it: started in a project folder,
// its windows found among all others by its process, its message boxes read
// and answered, its end and exit code awaited.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/win32/front_input.h"

// A message box shows the editor's text with line feeds put in where a line
// is too wide for the screen: strShown is strText with nothing but line
// feeds added.
::testing::AssertionResult ShownWithBreaks(const std::string& strShown, const std::string& strText);

class cEditorProcess {
public:
    cEditorProcess() = default;
    cEditorProcess(const cEditorProcess&) = delete;
    cEditorProcess& operator=(const cEditorProcess&) = delete;
    // Ends a process that a failed test left running.
    ~cEditorProcess();

    // Starts the editor with the project folder as its current directory.
    // The variables given ("NAME=value") are set in its environment; its
    // standard output goes to the file named, when one is. A start that
    // Wine ended before the editor's entry point (it could not lay out the
    // new process's memory: "failed to map the shared user data") is made
    // once more, and the output says so; any other failed start is a test
    // failure saying why.
    bool Start(const std::string& strProjectFolder, const std::vector<std::string>& vEnvironment = {},
               const std::string& strOutputFile = "");
    // Started in a folder whose name the ANSI code page may not spell.
    bool StartInWideFolder(const std::wstring& strProjectFolder);

    // The first visible top-level window of the process with this class
    // (null: any) and title (null: any), waited for up to dwTimeoutMs.
    HWND WaitForWindow(const char* lpClass, const char* lpTitle, DWORD dwTimeoutMs = kWaitLimitMs);
    // A message box of the process with this title: its text.
    HWND WaitForMessageBox(const char* lpTitle, std::string& strText, DWORD dwTimeoutMs = kWaitLimitMs);
    // The top-level windows of the process, visible or not.
    std::vector<HWND> Windows() const;
    // The titles of the wait windows the editor shows now (the message
    // window of its long work: a dialog that holds its text and nothing
    // else).
    std::vector<std::string> ShownWaitWindows() const;
    // Presses a button of a message box as the user would.
    static void Answer(HWND hBox, int nButton);

    // Waits for the end; false on a time-out. The exit code goes to nCode.
    bool WaitForExit(DWORD& dwCode, DWORD dwTimeoutMs = kWaitLimitMs);
    bool HasEnded() const;
    // Waits until the editor's window thread has taken in what was sent to
    // it so far: a message sent to it comes back through its loop several
    // times over, and again while key or button input waits in its queue
    // (the input journal's hook looks). False when it did not answer in
    // time, has ended or is ending (its top-level window gone), and when
    // its loop went round for 5 s leaving key or button input in its queue:
    // that is a test failure, which says what was seen (InputLeft()).
    bool WaitIdle(DWORD dwTimeoutMs = kWaitLimitMs);
    // What the last WaitIdle saw when it ended with input left in the
    // editor's queue; empty when it did not.
    const std::string& InputLeft() const { return m_strInputLeft; }
    DWORD ProcessId() const { return m_Info.dwProcessId; }
    HANDLE ProcessHandle() const { return m_Info.hProcess; }

    // What starts the process (CreateProcessA's arguments); a test puts a
    // stand-in here.
    using tCreate = std::function<BOOL(const char* lpExe, char* lpCommand, BOOL bInherit, void* lpEnvironment,
                                       const char* lpFolder, STARTUPINFOA* lpStartup, PROCESS_INFORMATION* lpInfo)>;
    void SetCreate(tCreate create) { m_Create = std::move(create); }

private:
    PROCESS_INFORMATION m_Info = {};
    tCreate m_Create;
    std::string m_strInputLeft;
};
