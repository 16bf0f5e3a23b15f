#include "route_table.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "support/win32/dialog_driver.h"
#include "support/win32/win_test.h"
#include "editor_names.h"

namespace {

constexpr u16 kPaletteMenuMode = 40140;
constexpr u16 kPaletteEditMode = 40139;
constexpr u16 kStageBlockLayer = 40054;

bool WaitUntil(const std::function<bool()>& done, DWORD dwTimeoutMs = kWaitLimitMs)
{
    const DWORD dwStart = GetTickCount();
    while (!done()) {
        if (GetTickCount() - dwStart >= dwTimeoutMs) return false;
        Sleep(20);
    }
    return true;
}

struct cFindControl {
    u16 wId;
    HWND hFound;
};

BOOL CALLBACK FindVisibleControl(HWND hWnd, LPARAM lParam)
{
    auto* lpFind = reinterpret_cast<cFindControl*>(lParam);
    if (GetDlgCtrlID(hWnd) != lpFind->wId || !IsWindowVisible(hWnd)) return TRUE;
    lpFind->hFound = hWnd;
    return FALSE;
}

HWND SheetTab(HWND hWnd)
{
    HWND hTab = GetDlgItem(hWnd, kSheetTab);
    return hTab && ClassOf(hTab) == WC_TABCONTROLA ? hTab : nullptr;
}

int CurPage(HWND hSheet) { return static_cast<int>(SendMessageA(SheetTab(hSheet), TCM_GETCURSEL, 0, 0)); }

// The sheet is the window in front, the page its tab shows is up, and the
// keyboard focus is inside the sheet (not left in a window behind it): keys
// sent now reach the sheet's page.
bool SheetTakesKeys(HWND hSheet, int nPage)
{
    if (!IsInFront(hSheet) || CurPage(hSheet) != nPage) return false;
    const HWND hPage = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    if (!hPage || !IsWindowVisible(hPage) || SendMessageA(hSheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(hPage), 0) != nPage)
        return false;
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(hSheet, nullptr), &info) && info.hwndFocus &&
           (info.hwndFocus == hSheet || IsChild(hSheet, info.hwndFocus));
}

// Where a file's bytes first differ from those expected.
std::string FirstDifference(const std::vector<u8>& expected, const std::vector<u8>& now)
{
    size_t i = 0;
    while (i < expected.size() && i < now.size() && expected[i] == now[i]) ++i;
    auto hex = [&](const std::vector<u8>& bytes) {
        std::string str;
        char sz[4];
        for (size_t j = i; j < bytes.size() && j < i + 8; ++j) {
            snprintf(sz, sizeof sz, " %02X", bytes[j]);
            str += sz;
        }
        return str;
    };
    return " at byte " + std::to_string(i) + " (" + std::to_string(expected.size()) + " bytes expected," +
           hex(expected) + "; " + std::to_string(now.size()) + " written," + hex(now) + ")";
}

}  // namespace

cRouteRun::cRouteRun(cEditorSession& session, const std::string& strProject, const std::vector<cRoute>& table)
    : m_Session(session), m_strProject(strProject), m_Table(table)
{
    for (HWND hWnd : m_Session.Process().Windows())
        if (IsWindowVisible(hWnd)) m_vStartWindows.push_back(hWnd);
    m_nReportStart = ReadFileBytes(kReportLog).size();
}

const cRoute* cRouteRun::Find(const char* lpName) const
{
    for (const cRoute& row : m_Table)
        if (std::string(row.lpName) == lpName) return &row;
    return nullptr;
}

tFolderSnapshot cRouteRun::Snapshot() const
{
    tFolderSnapshot snapshot = SnapshotFolder(m_strProject);
    snapshot.erase(kReportLog);
    snapshot.erase("EC_Editor.txt");
    return snapshot;
}

std::string cRouteRun::NewReportLines() const
{
    const std::vector<u8> bytes = ReadFileBytes(kReportLog);
    if (bytes.size() <= m_nReportStart) return "";
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(m_nReportStart), bytes.end());
}

std::string cRouteRun::TakeReportLines()
{
    std::string strLines = NewReportLines();
    m_nReportStart += strLines.size();
    return strLines;
}

std::vector<std::string> cRouteRun::StrayWindows() const
{
    std::vector<std::string> stray;
    for (HWND hWnd : m_Session.Process().Windows()) {
        if (!IsWindowVisible(hWnd)) continue;
        if (std::find(m_vStartWindows.begin(), m_vStartWindows.end(), hWnd) != m_vStartWindows.end()) continue;
        // A stage window built anew keeps its title.
        if (hWnd == m_Session.Stage()) continue;
        // A toolbar's tip shows wherever the pointer rests, as the test
        // before may have left it: no window of the route's.
        if (ClassOf(hWnd) == TOOLTIPS_CLASSA) continue;
        std::string strText = WindowText(hWnd);
        if (ClassOf(hWnd) == "#32770") {
            const std::string strMessage = DlgItemText(hWnd, 0xFFFF);
            if (!strMessage.empty()) strText += ": " + strMessage;
        }
        stray.push_back(strText);
    }
    return stray;
}

bool cRouteRun::Answer(const char* lpTitle, int nButton, std::string* lpText)
{
    std::string strText;
    HWND hBox = m_Session.Process().WaitForMessageBox(lpTitle, strText);
    if (lpText) *lpText = strText;
    if (!hBox) return false;
    cEditorProcess::Answer(hBox, nButton);
    return WaitUntil([&] { return !IsWindow(hBox); });
}

void cRouteRun::Click(HWND hDlg, int nId) { m_Session.ClickControl(hDlg, nId); }

void cRouteRun::Type(HWND hDlg, int nId, const std::string& strText)
{
    m_Session.FocusByClick(GetDlgItem(hDlg, nId));
    // The old text selected from its end and deleted, each key checked by
    // what the edit shows.
    const HWND hEdit = GetDlgItem(hDlg, nId);
    const auto selected = [&](bool bAll) {
        DWORD_PTR dwLength = 0, dwSel = 0;
        SendMessageTimeoutA(hEdit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 2000, &dwLength);
        SendMessageTimeoutA(hEdit, EM_GETSEL, 0, 0, SMTO_NORMAL, 2000, &dwSel);
        return dwSel == static_cast<DWORD>(MAKELONG(bAll ? 0 : dwLength, dwLength));
    };
    const auto toEnd = [&] {
        m_Session.KeysUntil(hDlg, {VK_END}, {"puts the caret at the end", [&] { return selected(false); }});
    };
    toEnd();
    // Home without the Shift the machine let go put the caret at the start:
    // the selection is made again from the end.
    cEffect selects{"selects the text", [&] { return selected(true); }};
    selects.again = toEnd;
    m_Session.KeysUntil(hDlg, {VK_SHIFT, VK_HOME}, selects);
    m_Session.KeysUntil(hDlg, {VK_DELETE}, {"deletes the text", [&] { return Text(hDlg, nId).empty(); }});
    const int nChars = MultiByteToWideChar(932, 0, strText.data(), static_cast<int>(strText.size()), nullptr, 0);
    std::wstring strWide(static_cast<size_t>(nChars), L'\0');
    MultiByteToWideChar(932, 0, strText.data(), static_cast<int>(strText.size()), &strWide[0], nChars);
    m_Session.Input().Text(hDlg, strWide);
    // The input queue is the editor's to empty: until then a button's click
    // would overtake the text.
    EXPECT_TRUE(Shows(hDlg, nId, strText)) << Text(hDlg, nId);
    m_Session.Settle();
}

bool cRouteRun::Shows(HWND hDlg, int nId, const std::string& strText)
{
    return WaitUntil([&] { return Text(hDlg, nId) == strText; });
}

// Each step checked by what the box shows: its list open, the row its
// list shows chosen, the list closed.
void cRouteRun::Choose(HWND hDlg, int nId, int nRow)
{
    const HWND hBox = GetDlgItem(hDlg, nId);
    const auto open = [=] { return SendMessageA(hBox, CB_GETDROPPEDSTATE, 0, 0) != 0; };
    const auto at = [=](int n) { return [=] { return SendMessageA(hBox, CB_GETCURSEL, 0, 0) == n; }; };
    m_Session.ClickUntil(hBox, {"opens the list", open});
    m_Session.KeysUntil(hDlg, {VK_HOME}, {"goes to the first row", at(0)});
    for (int i = 0; i < nRow; ++i) m_Session.KeysUntil(hDlg, {VK_DOWN}, {"goes a row down", at(i + 1)});
    m_Session.KeysUntil(hDlg, {VK_RETURN}, {"closes the list", [=] { return !open(); }});
    EXPECT_TRUE(WaitUntil(at(nRow)));
}

std::string cRouteRun::Text(HWND hDlg, int nId)
{
    char buf[512] = "";
    SendDlgItemMessageA(hDlg, nId, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf));
    return buf;
}

bool cRouteRun::ChooseFile(HWND hDlg, const std::string& strFile)
{
    HWND hName = GetDlgItem(hDlg, 0x47C);
    HWND hEdit = hName ? FindWindowExA(hName, nullptr, "Edit", nullptr) : nullptr;
    const std::string strPath = m_strProject + "\\" + strFile;
    SendMessageA(hEdit ? hEdit : hName, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(strPath.c_str()));
    return hName != nullptr;
}

HWND VisibleControl(HWND hParent, u16 wId)
{
    cFindControl find{wId, nullptr};
    EnumChildWindows(hParent, FindVisibleControl, reinterpret_cast<LPARAM>(&find));
    return find.hFound;
}

HWND cRouteRun::ParentControl(HWND hParent, u16 wId) const { return VisibleControl(hParent, wId); }

// The palette shown (its layer chosen), the right-click menu mode on, a
// right click on the entry as the mouse gives it: once the menu shows, it
// is left with Escape and its item's command sent as choosing it does (the
// menus of another process can't be read under Wine). The palette, or null.
HWND cRouteRun::ChoosePopupItem(const cOpen& open)
{
    HWND hPalette = m_Session.Window(open.lpWindow);
    EXPECT_TRUE(hPalette) << open.lpWindow;
    if (!hPalette) return nullptr;
    // Choosing a mode releases the picked entry: a palette already in its
    // menu mode is left so, for a paste of what a copy picked.
    HWND hToolbar = FindWindowExA(hPalette, nullptr, TOOLBARCLASSNAMEA, nullptr);
    if (!hToolbar || !(SendMessageA(hToolbar, TB_GETSTATE, kPaletteMenuMode, 0) & TBSTATE_CHECKED)) {
        PostMessageA(hPalette, WM_COMMAND, kPaletteMenuMode, 0);
        m_Session.Settle();
    }
    HWND hMenu = m_Session.ClickForMenu(GetDlgItem(hPalette, 1006), cEditorSession::PaletteIcon(hPalette, open.nEntry), true);
    EXPECT_TRUE(hMenu) << "the right-click menu of " << open.lpWindow;
    if (!hMenu || !CloseMenu(hMenu)) return nullptr;
    PostMessageA(hPalette, WM_COMMAND, open.wId, 0);
    return hPalette;
}

void cRouteRun::PopupCommand(const cOpen& open)
{
    if (ChoosePopupItem(open)) m_Session.Settle();
}

// The item's window opens with the palette back in its edit mode.
void cRouteRun::OpenPopup(const cOpen& open)
{
    HWND hPalette = ChoosePopupItem(open);
    ASSERT_TRUE(hPalette);
    PostMessageA(hPalette, WM_COMMAND, kPaletteEditMode, 0);
}

// The sheet's page shown, a right click on the list's first row as the
// mouse gives it: once the list's menu shows, it is left with Escape and
// its item's command sent to the page as choosing it does.
bool cRouteRun::OpenListMenu(const cOpen& open, HWND hSheet)
{
    SendMessageA(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(open.nPage), 0);
    m_Session.Settle();
    HWND hList = ParentControl(hSheet, open.wList);
    EXPECT_TRUE(hList) << "list " << open.wList << " of " << WindowText(hSheet);
    if (!hList) return false;
    RECT rc = {};
    GetWindowRect(hList, &rc);
    const int nRowHeight = static_cast<int>(SendMessageA(hList, LB_GETITEMHEIGHT, 0, 0));
    HWND hMenu = m_Session.ClickForMenu(hList, {(rc.left + rc.right) / 2, rc.top + 2 + nRowHeight / 2}, true);
    EXPECT_TRUE(hMenu) << "the right-click menu of list " << open.wList;
    if (!hMenu || !CloseMenu(hMenu)) return false;
    PostMessageA(GetParent(hList), WM_COMMAND, open.wId, 0);
    return true;
}

// The palette in its edit mode, raised over the windows beside it, and a
// right click on the entry as the mouse gives it, which opens the window.
void cRouteRun::RightClickEntry(const cOpen& open, const char* lpTitle)
{
    HWND hPalette = m_Session.Window(open.lpWindow);
    ASSERT_TRUE(hPalette) << open.lpWindow;
    PostMessageA(hPalette, WM_COMMAND, kPaletteEditMode, 0);
    m_Session.Settle();
    m_Session.ClickOpen(hPalette, cEditorSession::PaletteIcon(hPalette, open.nEntry), true, lpTitle);
}

bool cRouteRun::CloseMenu(HWND hMenu)
{
    // The system may cancel it before or as the key goes (Wine, at a late
    // focus event of the activation the click gave the palette): then
    // there is nothing to close, and no window to send the key to.
    const auto gone = [=] { return !IsWindow(hMenu) || !IsWindowVisible(hMenu); };
    cFrontInput& input = m_Session.Input();
    input.SetQuiet(true);
    const bool bClosed = gone() || m_Session.KeysUntil(hMenu, {VK_ESCAPE}, {"closes the menu", gone});
    input.SetQuiet(false);
    if (bClosed || gone()) return true;
    ADD_FAILURE() << "the menu stayed: " << input.Missed();
    return false;
}

HWND cRouteRun::Open(const cRoute& row, HWND hParent)
{
    const cOpen& open = row.open;
    switch (open.eWhere) {
    case cOpen::kCommand:
    case cOpen::kParentCommand:
        // A command is given from the window in front, as its menu gives it.
        if (!m_Session.Input().BringToFront(hParent)) return nullptr;
        PostMessageA(hParent, WM_COMMAND, open.wId, 0);
        break;
    case cOpen::kListMenu:
        if (!OpenListMenu(open, hParent)) return nullptr;
        break;
    case cOpen::kKey:
        if (!m_Session.KeysOpen(hParent, {open.wId}, row.lpTitle)) return nullptr;
        break;
    case cOpen::kControl: {
        if (open.nPage >= 0) {
            SendMessageA(hParent, PSM_SETCURSEL, static_cast<WPARAM>(open.nPage), 0);
            m_Session.Settle();
        }
        HWND hCtrl = ParentControl(hParent, open.wId);
        EXPECT_TRUE(hCtrl) << "control " << open.wId << " of " << WindowText(hParent);
        if (!hCtrl || !m_Session.Input().BringToFront(hParent)) return nullptr;
        const bool bList = ClassOf(hCtrl) == "ListBox";
        PostMessageA(GetParent(hCtrl), WM_COMMAND, MAKEWPARAM(open.wId, bList ? LBN_DBLCLK : BN_CLICKED),
                     reinterpret_cast<LPARAM>(hCtrl));
        break;
    }
    case cOpen::kPaletteMenu:
    case cOpen::kPopup:
    case cOpen::kRightClick: {
        PostMessageA(m_Session.Stage(), WM_COMMAND, open.wLayer, 0);
        m_Session.Settle();
        if (open.eWhere != cOpen::kPaletteMenu) {
            if (open.eWhere == cOpen::kPopup) OpenPopup(open);
            else
                RightClickEntry(open, row.lpTitle);
            if (::testing::Test::HasFatalFailure()) return nullptr;
        } else {
            HWND hPalette = m_Session.Window(open.lpWindow);
            EXPECT_TRUE(hPalette) << open.lpWindow;
            if (!hPalette || !m_Session.Input().BringToFront(hPalette)) return nullptr;
            PostMessageA(hPalette, WM_COMMAND, open.wId, 0);
        }
        break;
    }
    }
    // A modified stage is not dropped unasked: "いいえ" keeps its file.
    HWND hWnd = nullptr;
    const DWORD dwStart = GetTickCount();
    while (!hWnd && GetTickCount() - dwStart < kWaitLimitMs && !m_Session.Process().HasEnded()) {
        hWnd = m_Session.Window(row.lpTitle, 100);
        if (HWND hBox = m_Session.Window(kSaveQuestion, 0)) cEditorProcess::Answer(hBox, IDNO);
    }
    EXPECT_TRUE(hWnd) << row.lpTitle << " did not open";
    if (!hWnd) return nullptr;
    // A window a user opens comes to the front and takes the keys at once.
    if (!row.bPalette) {
        EXPECT_TRUE(WaitUntil([&] { return IsInFront(hWnd); }))
            << row.lpTitle << " did not come to the front by itself: " << NotInFrontMessage(hWnd);
    }
    HoldForScreenshot(hWnd);
    return hWnd;
}

// Each turn goes from the page shown before it: a turn that failed is its
// own failure, and the next turns go on from where the sheet stands.
bool cRouteRun::TurnPagesByKeys(HWND hSheet)
{
    const int nPages = static_cast<int>(SendMessageA(SheetTab(hSheet), TCM_GETITEMCOUNT, 0, 0));
    if (nPages < 2) return true;
    bool bTurned = true;
    auto turn = [&](const tKeys& keys, int nStep) {
        if (!m_Session.Input().BringToFront(hSheet)) {
            bTurned = false;
            return;
        }
        const int nShown = CurPage(hSheet);
        const bool bReady = WaitUntil([&] { return SheetTakesKeys(hSheet, nShown); });
        EXPECT_TRUE(bReady) << KeyNames(keys) << ": page " << nShown << " of " << WindowText(hSheet)
                            << " was not up with the focus in it";
        bTurned = bReady && m_Session.TurnPage(hSheet, keys, nStep) && bTurned;
    };
    turn({VK_CONTROL, VK_NEXT}, 1);
    turn({VK_CONTROL, VK_PRIOR}, -1);
    turn({VK_CONTROL, VK_TAB}, 1);
    turn({VK_CONTROL, VK_SHIFT, VK_TAB}, -1);
    return bTurned;
}

bool cRouteRun::Close(const cRoute& row, HWND hWnd, eClose eHow)
{
    if (eHow == kCloseOk && row.nOk == 0) eHow = kCloseCancel;
    const bool bOk = eHow == kCloseOk;
    if (bOk && row.fill && !row.fill(*this, hWnd)) return false;
    // Pages that did not turn are a failure of their own: the sheet is still
    // closed, so that the rows after it start as they should.
    if (bOk && SheetTab(hWnd)) TurnPagesByKeys(hWnd);
    const int nButton = bOk ? row.nOk : row.nCancel;
    // The editor ends a finished property sheet as the next message passes
    // its loop (a user's mouse gives it one at once).
    const auto closed = [&] {
        PostMessageA(m_Session.Stage(), WM_NULL, 0, 0);
        return !IsWindow(hWnd) || !IsWindowVisible(hWnd);
    };
    if (eHow == kCloseEscape || nButton < 0) {
        const WORD vk = eHow == kCloseEscape ? WORD(VK_ESCAPE) : WORD(-nButton);
        // A key whose closing goes on with a step of the row is waited for
        // after that step.
        const bool bStepAfter = bOk ? row.after != nullptr : row.answer != nullptr;
        const bool bSent = bStepAfter ? m_Session.Keys(hWnd, {vk})
                                      : m_Session.KeysUntil(hWnd, {vk}, {std::string("closes ") + row.lpTitle, closed});
        if (!bSent) return false;
    } else if (nButton) {
        ClickButton(hWnd, nButton);
    } else {
        PostMessageA(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    if (bOk && row.after && !row.after(*this, hWnd)) return false;
    if (!bOk && row.answer && !row.answer(*this, hWnd)) return false;
    const bool bClosed = WaitUntil(closed);
    m_Session.Settle();
    return bClosed;
}

std::vector<const cRoute*> cRouteRun::Chain(const cRoute& row) const
{
    std::vector<const cRoute*> chain{&row};
    while (chain.back()->lpParent) {
        const cRoute* lpParent = Find(chain.back()->lpParent);
        EXPECT_TRUE(lpParent) << "no row " << chain.back()->lpParent;
        if (!lpParent) break;
        chain.push_back(lpParent);
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

std::vector<HWND> cRouteRun::OpenChain(const cRoute& row)
{
    const std::vector<const cRoute*> chain = Chain(row);
    std::vector<HWND> windows;
    HWND hParent = m_Session.Stage();
    for (const cRoute* lpRow : chain) {
        HWND hWnd = OpenFrom(*lpRow, hParent);
        if (!hWnd) break;
        windows.push_back(hWnd);
        hParent = hWnd;
    }
    return windows;
}

HWND cRouteRun::OpenFrom(const cRoute& row, HWND hParent)
{
    HWND hWnd = Open(row, hParent);
    if (!hWnd) return nullptr;
    m_Session.Settle();
    if (!IsWindow(hWnd) || !IsWindowVisible(hWnd)) {
        ADD_FAILURE() << row.lpTitle << " closed as soon as it opened";
        return nullptr;
    }
    return hWnd;
}

void cRouteRun::Run(const cRoute& row, eClose eHow, const std::function<void(HWND)>& look)
{
    const std::vector<const cRoute*> chain = Chain(row);
    const std::vector<HWND> windows = OpenChain(row);
    if (look && windows.size() == chain.size()) look(windows.back());
    // The row's own window is left as asked, its parents with OK or Cancel.
    for (size_t i = windows.size(); i-- > 0;) {
        const eClose eWindow = i + 1 == chain.size() || eHow == kCloseOk ? eHow : kCloseCancel;
        EXPECT_TRUE(Close(*chain[i], windows[i], eWindow)) << chain[i]->lpTitle << " did not close";
    }
    // Back on the block layer, whose palettes were shown at the start.
    PostMessageA(m_Session.Stage(), WM_COMMAND, kStageBlockLayer, 0);
    m_Session.Settle();
}

void RunRouteTable(cRouteRun& run, const std::vector<cRoute>& table, size_t nFirst, size_t nEnd)
{
    tFolderSnapshot files = run.Snapshot();
    ASSERT_FALSE(files.empty());
    // ROUTE_ONLY=name,name... runs those rows alone (by hand, to look at
    // their windows). Wine's GetEnvironmentVariableA cuts double-byte text
    // short.
    wchar_t szOnly[512] = L"";
    const bool bOnly = GetEnvironmentVariableW(L"ROUTE_ONLY", szOnly, 512) > 0;
    char szOnlyA[1024] = "";
    WideCharToMultiByte(932, 0, szOnly, -1, szOnlyA, sizeof szOnlyA, nullptr, nullptr);
    const std::string strOnly = std::string(",") + szOnlyA + ",";
    for (size_t nRow = nFirst; nRow < std::min(nEnd, table.size()); ++nRow) {
        const cRoute& row = table[nRow];
        if (bOnly && strOnly.find("," + std::string(row.lpName) + ",") == std::string::npos) continue;
        for (cRouteRun::eClose eHow : {cRouteRun::kCloseCancel, cRouteRun::kCloseEscape, cRouteRun::kCloseOk}) {
            const bool bOk = eHow == cRouteRun::kCloseOk;
            if (bOk && row.nOk == 0) continue;
            if (eHow == cRouteRun::kCloseEscape && (row.bPalette || row.bWindow)) continue;
            static const char* const kHow[] = {", Cancel", ", Escape", ", OK"};
            SCOPED_TRACE(std::string(row.lpName) + kHow[eHow]);
            run.Run(row, eHow);
            EXPECT_FALSE(run.Session().Process().HasEnded());
            EXPECT_EQ(run.StrayWindows(), std::vector<std::string>());
            EXPECT_EQ(run.NewReportLines(), "");
            const tFolderSnapshot before = files;
            for (const cRoute* lpRow : run.Chain(row))
                for (const tRouteFiles& written : {bOk ? lpRow->written : nullptr, lpRow->closing})
                    if (written)
                        for (const auto& [strName, bytes] : written(before)) files[strName] = bytes;
            const tFolderSnapshot now = run.Snapshot();
            for (const auto& [strName, bytes] : files) {
                const auto it = now.find(strName);
                if (it == now.end()) ADD_FAILURE() << strName << " is gone";
                else if (it->second != bytes)
                    ADD_FAILURE() << strName << " changed" << FirstDifference(bytes, it->second);
            }
            for (const auto& entry : now)
                if (!files.count(entry.first)) ADD_FAILURE() << entry.first << " was written";
            files = now;
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}
