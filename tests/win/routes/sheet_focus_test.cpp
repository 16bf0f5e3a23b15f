// The keys that turn a property sheet's page (Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+PageDown, Ctrl+PageUp) in the real Tarvenol.exe on a fresh sample
// project, one row per sheet and key: the focus goes along to the page
// shown, so that what is typed next reaches no field of a page that is no
// longer shown, Space on the control the focus left behind is no hang, Tab
// walks the page shown and Return is the sheet's OK. The sheets are opened
// as the stage window's route table opens them.
#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <map>
#include <vector>

#include "editor_exe_fixture.h"
#include "route_table.h"
#include "stage_routes.h"
#include "editor_names.h"

namespace {

constexpr DWORD kAnswerMs = 1000;  // an editor that answers at all answers within this

// What is pressed after the page turned.
enum class eThen : u8 {
    kType,    // text, from a field of the page that was shown; then Tab
    kSpace,   // Space, from a check box of the page that was shown
    kReturn,  // Return, which closes the sheet as its OK
};

struct cPageKey {
    const char* lpName;
    std::vector<WORD> keys;
    int nStep;  // the page turned to, from the one shown
};
const cPageKey kCtrlTab{"Ctrl+Tab", {VK_CONTROL, VK_TAB}, 1};
const cPageKey kCtrlShiftTab{"Ctrl+Shift+Tab", {VK_CONTROL, VK_SHIFT, VK_TAB}, -1};
const cPageKey kCtrlPageDown{"Ctrl+PageDown", {VK_CONTROL, VK_NEXT}, 1};
const cPageKey kCtrlPageUp{"Ctrl+PageUp", {VK_CONTROL, VK_PRIOR}, -1};

struct cSheetKeyRow {
    const char* lpSheet;  // the stage window's route row that opens the sheet
    const cPageKey& key;
    eThen eAfter;
};

const char* const kStageSettings = "ステージの設定";
const char* const kDatabase = "データベース";
const char* const kProjectOptions = "プロジェクトオプション";

// Space last: where it hangs, nothing after it could run.
const std::vector<cSheetKeyRow>& Rows()
{
    static const std::vector<cSheetKeyRow> rows = {
        {kStageSettings, kCtrlTab, eThen::kType},       {kStageSettings, kCtrlShiftTab, eThen::kType},
        {kStageSettings, kCtrlPageDown, eThen::kType},  {kStageSettings, kCtrlPageUp, eThen::kType},
        {kStageSettings, kCtrlTab, eThen::kSpace},      {kDatabase, kCtrlTab, eThen::kType},
        {kDatabase, kCtrlShiftTab, eThen::kType},       {kDatabase, kCtrlPageDown, eThen::kType},
        {kDatabase, kCtrlPageUp, eThen::kType},         {kDatabase, kCtrlTab, eThen::kSpace},
        {kProjectOptions, kCtrlTab, eThen::kType},      {kProjectOptions, kCtrlShiftTab, eThen::kType},
        {kProjectOptions, kCtrlPageDown, eThen::kType}, {kProjectOptions, kCtrlPageUp, eThen::kType},
        {kProjectOptions, kCtrlTab, eThen::kReturn},    {kProjectOptions, kCtrlTab, eThen::kSpace},
    };
    return rows;
}

std::string ClassOfWnd(HWND hWnd)
{
    char sz[64] = "";
    GetClassNameA(hWnd, sz, sizeof sz);
    return sz;
}

// A message to the editor's window that gives up when it doesn't answer.
bool Ask(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, DWORD_PTR& dwResult)
{
    return SendMessageTimeoutA(hWnd, uMsg, wParam, lParam, SMTO_NORMAL, kAnswerMs, &dwResult) != 0;
}

HWND ShownPage(HWND hSheet)
{
    DWORD_PTR dwPage = 0;
    Ask(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0, dwPage);
    return reinterpret_cast<HWND>(dwPage);
}

int PageCount(HWND hSheet)
{
    DWORD_PTR dwCount = 0;
    Ask(GetDlgItem(hSheet, kSheetTab), TCM_GETITEMCOUNT, 0, 0, dwCount);
    return static_cast<int>(dwCount);
}

int ShownPageIndex(HWND hSheet)
{
    DWORD_PTR dwPage = 0;
    if (!Ask(GetDlgItem(hSheet, kSheetTab), TCM_GETCURSEL, 0, 0, dwPage)) return -1;
    return static_cast<int>(dwPage);
}

std::string Describe(HWND hWnd)
{
    if (!hWnd) return "nothing";
    return ClassOfWnd(hWnd) + " id " + std::to_string(GetDlgCtrlID(hWnd)) +
           (IsWindowVisible(hWnd) ? ", visible" : ", not visible");
}

// Where the keys may go after a turn: a shown control of the page shown,
// or the sheet's tab control.
bool FocusOnShownPage(HWND hSheet)
{
    const HWND hFocus = cEditorSession::Focus(hSheet);
    const HWND hPage = ShownPage(hSheet);
    return hFocus && IsWindowVisible(hFocus) &&
           (hFocus == GetDlgItem(hSheet, kSheetTab) || (hPage && IsChild(hPage, hFocus)));
}

bool IsCheckBox(HWND hWnd)
{
    const LONG lType = GetWindowLongA(hWnd, GWL_STYLE) & BS_TYPEMASK;
    return ClassOfWnd(hWnd) == "Button" && (lType == BS_AUTOCHECKBOX || lType == BS_CHECKBOX);
}

bool IsOneLineEdit(HWND hWnd)
{
    const LONG lStyle = GetWindowLongA(hWnd, GWL_STYLE);
    return ClassOfWnd(hWnd) == "Edit" && !(lStyle & (ES_MULTILINE | ES_READONLY));
}

struct cFindIn {
    bool (*lpIs)(HWND);
    HWND hFound;
};

BOOL CALLBACK FindShownControl(HWND hWnd, LPARAM lParam)
{
    auto* lpFind = reinterpret_cast<cFindIn*>(lParam);
    if (!IsWindowVisible(hWnd) || !IsWindowEnabled(hWnd) || !lpFind->lpIs(hWnd)) return TRUE;
    lpFind->hFound = hWnd;
    return FALSE;
}

// The first shown, enabled control of the kind on the page.
HWND FindOnPage(HWND hPage, bool (*lpIs)(HWND))
{
    cFindIn find{lpIs, nullptr};
    if (hPage) EnumChildWindows(hPage, FindShownControl, reinterpret_cast<LPARAM>(&find));
    return find.hFound;
}

// What every field of the sheet holds: its text, its check, its choice.
using tFields = std::map<HWND, std::string>;

BOOL CALLBACK ReadField(HWND hWnd, LPARAM lParam)
{
    auto* lpFields = reinterpret_cast<tFields*>(lParam);
    const std::string strClass = ClassOfWnd(hWnd);
    DWORD_PTR dwValue = 0;
    if (strClass == "Edit") {
        char buf[1024] = "";
        SendMessageTimeoutA(hWnd, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf), SMTO_NORMAL, kAnswerMs,
                            &dwValue);
        (*lpFields)[hWnd] = buf;
    } else if (strClass == "Button") {
        Ask(hWnd, BM_GETCHECK, 0, 0, dwValue);
        (*lpFields)[hWnd] = std::to_string(dwValue);
    } else if (strClass == "ComboBox") {
        Ask(hWnd, CB_GETCURSEL, 0, 0, dwValue);
        (*lpFields)[hWnd] = std::to_string(dwValue);
    }
    return TRUE;
}

tFields Fields(HWND hSheet)
{
    tFields fields;
    EnumChildWindows(hSheet, ReadField, reinterpret_cast<LPARAM>(&fields));
    return fields;
}

// Each sheet on an editor of its own: one that hangs takes no other
// sheet's rows with it.
class SheetFocus : public cSampleProjectExe, public ::testing::WithParamInterface<const char*> {
protected:
    // Keys pressed in order and let go in reverse, with the sheet in front.
    bool Press(HWND hSheet, const std::vector<WORD>& keys)
    {
        bool bSent = true;
        for (WORD vk : keys) bSent = bSent && m_S.Input().Key(hSheet, vk, false);
        for (auto it = keys.rbegin(); it != keys.rend(); ++it) m_S.Input().Key(hSheet, *it, true);
        m_S.Settle();
        return bSent;
    }

    // The page shown, waited for.
    bool Shows(HWND hSheet, int nPage)
    {
        return WaitFor([&] { return ShownPageIndex(hSheet) == nPage && IsWindowVisible(ShownPage(hSheet)); }, 5000);
    }

    // The focus put on a control of the page shown by a click, as a user
    // puts it there (a check box clicked twice, so that it keeps its check).
    bool FocusControl(HWND hSheet, bool (*lpIs)(HWND))
    {
        // The first page that has one is shown.
        HWND hCtrl = nullptr;
        for (int nPage = 0; nPage < PageCount(hSheet) && !hCtrl; ++nPage) {
            PostMessageA(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
            if (!Shows(hSheet, nPage)) return false;
            // A page shown for the first time may show its controls after it.
            WaitFor([&] { return (hCtrl = FindOnPage(ShownPage(hSheet), lpIs)) != nullptr; }, 2000);
        }
        EXPECT_TRUE(hCtrl) << "no page has the control";
        if (!hCtrl) return false;
        m_S.Click(hCtrl);
        if (IsCheckBox(hCtrl)) m_S.Click(hCtrl);
        const bool bFocused = WaitFor([&] { return cEditorSession::Focus(hSheet) == hCtrl; }, 5000);
        EXPECT_TRUE(bFocused) << "the click gives " << Describe(hCtrl) << " the focus; it is on "
                              << Describe(cEditorSession::Focus(hSheet));
        return bFocused;
    }

    // The page turned by the row's key; the focus on the page shown.
    bool Turn(HWND hSheet, const cPageKey& key)
    {
        const bool bTurned = m_S.TurnPage(hSheet, key.keys, key.nStep) && Shows(hSheet, ShownPageIndex(hSheet));
        EXPECT_TRUE(bTurned) << "the page turns and shows";
        const bool bFocus = WaitFor([&] { return FocusOnShownPage(hSheet); }, 3000);
        EXPECT_TRUE(bFocus) << "the focus is on " << Describe(cEditorSession::Focus(hSheet))
                            << ", not on the page shown";
        return bTurned;
    }

    // Nothing changed on the pages not shown.
    void ExpectOtherPagesAsBefore(HWND hSheet, const tFields& before)
    {
        const HWND hPage = ShownPage(hSheet);
        const tFields after = Fields(hSheet);
        for (const auto& [hField, strBefore] : before) {
            if (IsChild(hPage, hField) || GetParent(hField) == hSheet) continue;
            const auto it = after.find(hField);
            EXPECT_TRUE(it != after.end() && it->second == strBefore)
                << Describe(hField) << " on a page not shown was " << strBefore << ", now "
                << (it == after.end() ? "gone" : it->second);
        }
    }

    void TypeThenTab(HWND hSheet, const cPageKey& key)
    {
        if (!FocusControl(hSheet, IsOneLineEdit)) return;
        const tFields before = Fields(hSheet);
        if (!Turn(hSheet, key)) return;
        const HWND hFocus = cEditorSession::Focus(hSheet);
        // Digits, which number fields take too.
        ASSERT_TRUE(m_S.Input().Text(hSheet, L"75"));
        m_S.Settle();
        // An edit with the focus shows them once the editor took them in.
        if (IsOneLineEdit(hFocus)) {
            EXPECT_TRUE(WaitFor([&] { return Fields(hSheet) != before; }, 5000)) << "the typing reached no field";
        }
        ExpectOtherPagesAsBefore(hSheet, before);
        // Tab goes on from there, on the page shown.
        EXPECT_TRUE(m_S.KeysUntil(hSheet, {VK_TAB},
                                  {"moves the focus on", [&] { return cEditorSession::Focus(hSheet) != hFocus; }}));
        EXPECT_TRUE(WaitFor([&] { return FocusOnShownPage(hSheet); }, 3000))
            << "Tab put the focus on " << Describe(cEditorSession::Focus(hSheet));
    }

    void SpaceAfterTurn(HWND hSheet, const cPageKey& key)
    {
        if (!FocusControl(hSheet, IsCheckBox)) return;
        const tFields before = Fields(hSheet);
        if (!Turn(hSheet, key)) return;
        Press(hSheet, {VK_SPACE});
        DWORD_PTR dwResult = 0;
        ASSERT_TRUE(Ask(hSheet, WM_NULL, 0, 0, dwResult)) << "the editor stopped answering after Space";
        ExpectOtherPagesAsBefore(hSheet, before);
    }

    // The sheet is gone, or hidden: the editor ends a finished sheet as the
    // next message passes its loop.
    bool Closed(HWND hSheet)
    {
        PostMessageA(m_S.Stage(), WM_NULL, 0, 0);
        return !IsWindow(hSheet) || !IsWindowVisible(hSheet);
    }

    void ReturnAfterTurn(HWND hSheet, const cPageKey& key)
    {
        if (!FocusControl(hSheet, IsOneLineEdit) || !Turn(hSheet, key)) return;
        EXPECT_TRUE(m_S.KeysUntil(hSheet, {VK_RETURN}, {"closes the sheet as its OK", [&] { return Closed(hSheet); }}));
    }

    cEditorSession m_S;
};

TEST_P(SheetFocus, TheFocusGoesWithTheKeysThatTurnThePage)
{
    ASSERT_TRUE(m_S.Start(m_strProject, kStageTitle));
    cRouteRun run(m_S, m_strProject, StageWindowRoutes());
    const tFolderSnapshot files = run.Snapshot();
    const cRoute* lpRoute = nullptr;
    for (const cRoute& route : StageWindowRoutes())
        if (std::string(route.lpName) == GetParam()) lpRoute = &route;
    ASSERT_TRUE(lpRoute);
    for (const cSheetKeyRow& row : Rows()) {
        if (std::string(row.lpSheet) != GetParam()) continue;
        static const char* const kAfter[] = {", typing", ", Space", ", Return"};
        SCOPED_TRACE(std::string(row.lpSheet) + ", " + row.key.lpName + kAfter[static_cast<int>(row.eAfter)]);
        const std::vector<HWND> windows = run.OpenChain(*lpRoute);
        ASSERT_EQ(windows.size(), 1u);
        const HWND hSheet = windows.back();
        ASSERT_TRUE(GetDlgItem(hSheet, kSheetTab)) << "a property sheet";
        switch (row.eAfter) {
        case eThen::kType: TypeThenTab(hSheet, row.key); break;
        case eThen::kSpace: SpaceAfterTurn(hSheet, row.key); break;
        case eThen::kReturn: ReturnAfterTurn(hSheet, row.key); break;
        }
        if (HasFatalFailure()) return;
        if (IsWindow(hSheet) && IsWindowVisible(hSheet)) {
            // Left as its Cancel leaves it: the project's files as they were.
            ASSERT_TRUE(m_S.KeysUntil(hSheet, {VK_ESCAPE}, {"closes the sheet", [&] { return Closed(hSheet); }}));
            m_S.Settle();
            EXPECT_TRUE(run.Snapshot() == files) << "the project's files changed";
        }
        EXPECT_EQ(run.StrayWindows(), std::vector<std::string>());
        EXPECT_EQ(run.NewReportLines(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetFocus, ::testing::Values(kStageSettings, kDatabase, kProjectOptions));

}  // namespace
