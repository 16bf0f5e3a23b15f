#pragma once
// A run of random user input on the real Tarvenol.exe: from a seed (or a
// logged list of actions), one action at a time through the real input
// path, the editor let settle after each, until the count is reached or
// something fails: the editor ends other than by its own quit, shows or
// logs a programming error, leaves a heap message under Wine's heap
// checking, stops answering, runs on with no window shown and enabled, or
// keeps a window open through Escape, Cancel, its close box and Alt+F4. At
// the end the editor is closed with "はい" to every save question, and
// every data file it wrote must load in the core and save again to the same
// bytes.
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "action_picker.h"
#include "real_input.h"
#include "run_watch.h"
#include "support/test_env.h"

struct cRunOptions {
    u64 nSeed = 1;
    size_t nActions = 100;
    // Every so many actions every window but the stage window's own is
    // closed, so that one that can't be is found.
    size_t nUnwindEvery = 100;
    // The lines of an action log to replay instead of drawing actions, up
    // to the step nUntil (0: all).
    std::vector<std::string> replay;
    size_t nUntil = 0;
    std::string strOutFolder;  // the action log, the editor's output, the screen at a failure
    std::string strWineLog;    // the file the editor's Wine debug output goes to
    bool bTimes = false;       // each action's time in the log
};

struct cRunResult {
    std::string strFailure;  // empty when the run passed
    size_t nStep = 0;        // the step that failed
    std::vector<std::string> vLastActions;
    std::string strLogFile;
    std::set<std::string> titles;  // every window title the run met
    size_t nSteps = 0;
    DWORD dwMs = 0;
    // What a failed run prints: where it stopped and what led there
    // (UTF-8).
    std::string Report(u64 nSeed) const;
};

class cRandomRun {
public:
    // strProject: a fresh project folder (absolute), current.
    cRandomRun(const cRunOptions& options, const std::string& strProject);
    ~cRandomRun();
    cRunResult Run();

private:
    bool StartEditor();
    void Step(const cAction& action);
    void Perform(const cAction& action);
    void Check();
    // Waits while the editor shows no window a user can go to; false when
    // it stays so too long (the run has failed).
    bool AwaitWindowOrEnd();
    bool Pick(cAction& action);
    bool WaitNotBusy();
    void Unwind();
    void CloseOne(const cTopWindow& w, int nAttempt, int& nAnswered);
    void CheckHome();
    void Finish();
    // Types a name into a file dialog's name box and presses Return.
    bool GiveFileName(HWND hDialog, const std::string& strName);
    void CheckFiles();

    std::vector<cTopWindow> Windows();
    bool Activate(HWND hWnd);
    bool CloseBox(HWND hWnd);
    bool ClickControl(HWND hTop, int nId, int nIndex, int nX, int nY, bool bRight, u32 nMods, int nClicks);
    POINT ControlPoint(HWND hCtrl, int nX, int nY) const;
    void Keys(HWND hTarget, const std::string& strKeys);
    // Notes an action that sent nothing: its window was not in front.
    void Sent(bool bSent);
    void Settle();
    bool HasTopWindow() const;

    std::string OutFile(const std::string& strEnd) const;
    std::string EditorOutput() const;
    void Note(const std::string& strText);
    void Fail(const std::string& strWhat);
    bool Failed() const { return !m_Result.strFailure.empty(); }

    cRunOptions m_Options;
    std::string m_strProject;
    std::unique_ptr<cEditorProcess> m_lpEditor;
    cRandomSource m_Random;
    cActionPicker m_Picker;
    cRealInput m_Input;
    cRunWatch m_Watch;
    cNoWindowWatch m_NoWindow;
    FILE* m_fpLog = nullptr;
    std::deque<std::string> m_Last;
    cRunResult m_Result;
    size_t m_nStep = 0;
    size_t m_nSinceUnwind = 0;
    int m_nStarts = 0;
    bool m_bQuit = false;  // the editor ended by its own quit
    tFolderSnapshot m_Before;
};
