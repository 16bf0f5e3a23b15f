#pragma once
// Draws the next user action from what the editor shows: a window among the
// visible, enabled ones (questions, menus and dialogs before palettes), then
// an action weighted toward what users do there.
#include <set>
#include <string>
#include <vector>

#include "editor_scan.h"
#include "random_source.h"
#include "run_action.h"

class cActionPicker {
public:
    cActionPicker(cRandomSource& random, HANDLE hProcess, const std::string& strProject)
        : m_Random(random), m_hProcess(hProcess), m_strProject(strProject)
    {
    }
    void SetProcess(HANDLE hProcess) { m_hProcess = hProcess; }
    // False when no window takes input.
    bool Pick(const std::vector<cTopWindow>& windows, cAction& action);

private:
    void PickMessageBox(const cTopWindow& w, cAction& a);
    void PickFileDialog(const cTopWindow& w, cAction& a);
    void PickPopup(const cTopWindow& w, cAction& a);
    void PickInWindow(const cTopWindow& w, cAction& a);
    bool PickClick(const std::vector<cControl>& controls, cAction& a);
    void PickView(const std::vector<cControl>& views, cAction& a);
    void PickKeys(cAction& a);
    void PickText(cAction& a);
    // A point inside the control in per mille: on one of its items for a
    // toolbar or a tab strip.
    void ControlPoint(const cControl& c, cAction& a);
    std::string FileFor(HWND hDialog, bool bSave, bool& bInProject);

    cRandomSource& m_Random;
    HANDLE m_hProcess;
    std::string m_strProject;
    std::set<HWND> m_Shown;  // the windows shown at the last pick
};
