// Every window of the stage window's route table, in the real Tarvenol.exe
// on a fresh sample project, as the fonts of the Wine prefix it runs in draw
// it: every page of every sheet and every dialog holds each of its visible
// controls inside its client area, nothing cut off at an edge. The test
// command runs it twice: in the tests' prefix and in one made as the run
// command makes its own (other dialog faces, another sheet rate).
//
// With TARVENOL_SHOT_DIR set, each page and dialog is also saved there as a
// BMP file of the window, for the eye.
#include <set>

#include "editor_exe_fixture.h"
#include "route_table.h"
#include "stage_routes.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/win_test.h"
#include "editor_names.h"

#include <commctrl.h>

namespace {

std::string RectText(const RECT& rc)
{
    return "(" + std::to_string(rc.left) + "," + std::to_string(rc.top) + ")-(" + std::to_string(rc.right) + "," +
           std::to_string(rc.bottom) + ")";
}

// The window's visible children that stand out of its client area, one
// line each: the control, its rectangle and the client's size.
std::vector<std::string> ControlsOutside(HWND hWnd, const std::string& strWhere)
{
    std::vector<std::string> outside;
    RECT rcClient = {};
    GetClientRect(hWnd, &rcClient);
    for (HWND hChild = GetWindow(hWnd, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        if (!IsWindowVisible(hChild)) continue;
        // The file dialogs' size grip is Wine's own, drawn a pixel over
        // their corner.
        if (ClassOf(hChild) == "ScrollBar" && (GetWindowLongA(hChild, GWL_STYLE) & SBS_SIZEGRIP)) continue;
        RECT rc = {};
        GetWindowRect(hChild, &rc);
        MapWindowPoints(nullptr, hWnd, reinterpret_cast<POINT*>(&rc), 2);
        if (rc.left >= 0 && rc.top >= 0 && rc.right <= rcClient.right && rc.bottom <= rcClient.bottom) continue;
        outside.push_back(strWhere + ": " + ClassOf(hChild) + " " + std::to_string(GetDlgCtrlID(hChild)) + " \"" +
                          TextOf(hChild) + "\" at " + RectText(rc) + " outside " + std::to_string(rcClient.right) +
                          " x " + std::to_string(rcClient.bottom));
    }
    return outside;
}

// A file name of the text (Shift-JIS): the characters a path can't hold
// become "_", the trail byte of a double-byte character stays.
std::string ShotName(std::string strName)
{
    for (size_t i = 0; i < strName.size(); ++i) {
        char& c = strName[i];
        if (IsDBCSLeadByte(static_cast<BYTE>(c))) ++i;
        else if (c == '\\' || c == '/' || c == ':' || c == ' ') c = '_';
    }
    return strName;
}

// The window in front, saved for the eye when a folder is named.
void GeometryShotForTheEye(cEditorSession& s, HWND hWnd, const std::string& strName)
{
    const char* lpDir = getenv("TARVENOL_SHOT_DIR");
    if (!lpDir) return;
    SetForegroundWindow(hWnd);
    s.Settle();
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    s.Settle();
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    SaveScreenshot(std::string(lpDir) + "\\" + ShotName(strName) + ".bmp", &rc);
}

// A sheet's pages, each made current in turn, and the sheet itself; or a
// dialog.
std::vector<std::string> WindowOutside(cEditorSession& s, HWND hWnd, const std::string& strName)
{
    std::vector<std::string> outside = ControlsOutside(hWnd, strName);
    HWND hTab = GetDlgItem(hWnd, kSheetTab);
    if (!hTab || ClassOf(hTab) != WC_TABCONTROLA) {
        GeometryShotForTheEye(s, hWnd, strName);
        return outside;
    }
    const int nPages = static_cast<int>(SendMessageA(hTab, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < nPages; ++i) {
        SendMessageA(hWnd, PSM_SETCURSEL, static_cast<WPARAM>(i), 0);
        s.Settle();
        HWND hPage = reinterpret_cast<HWND>(SendMessageA(hWnd, PSM_GETCURRENTPAGEHWND, 0, 0));
        const std::string strPage = strName + " " + std::to_string(i + 1) + " " + TextOf(hPage);
        EXPECT_TRUE(hPage) << strPage;
        if (!hPage) continue;
        for (const std::string& strLine : ControlsOutside(hPage, strPage)) outside.push_back(strLine);
        GeometryShotForTheEye(s, hWnd, strPage);
    }
    SendMessageA(hWnd, PSM_SETCURSEL, 0, 0);
    s.Settle();
    return outside;
}

class WindowGeometry : public cSampleProjectExe {};

TEST_F(WindowGeometry, EveryPageAndDialogHoldsItsControls)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kStageTitle));
    if (!s.Window(kCommonBlocks, 500)) PostMessageA(s.Stage(), WM_COMMAND, kCmdShowCommon, 0);
    if (!s.Window(kStageBlocks, 500)) PostMessageA(s.Stage(), WM_COMMAND, kCmdShowStage, 0);
    s.Settle();
    const std::vector<cRoute>& table = StageWindowRoutes();
    cRouteRun run(s, m_strProject, table);
    // A window that several rows open from one parent is looked at once.
    std::set<std::string> seen;
    std::vector<std::string> outside;
    for (const cRoute& row : table) {
        if (!seen.insert(std::string(row.lpTitle) + "|" + (row.lpParent ? row.lpParent : "")).second) continue;
        SCOPED_TRACE(row.lpName);
        bool bLooked = false;
        run.Run(row, cRouteRun::kCloseCancel, [&](HWND hWnd) {
            bLooked = true;
            for (const std::string& strLine : WindowOutside(s, hWnd, row.lpName)) outside.push_back(strLine);
        });
        EXPECT_TRUE(bLooked) << row.lpTitle << " was not seen";
        ASSERT_FALSE(s.Process().HasEnded());
    }
    for (const std::string& strLine : outside) ADD_FAILURE() << strLine;
    EXPECT_EQ(run.StrayWindows(), std::vector<std::string>());
}

}  // namespace
