/*
 * Reads the editor's windows from outside its process. ScanWindows keeps the visible top-level
 * dialogs, popup menus and drop lists, classifies each with KindOf, and sorts them by class, title
 * and rectangle, so that nIndex numbers windows of the same class and title the same way on every
 * run. FindWindowOf uses that class, title and index to find a window again. ReachableControls
 * lists the children of a window that a click reaches, and FindControlOf finds one again by ID and
 * index. RemoteItemRect reads an item's rectangle through memory it allocates in the editor's
 * process.
 */
#include "editor_scan.h"

#include <algorithm>
#include <tuple>

#include "editor_names.h"
#include "support/win32/win_test.h"

namespace {

const char* const kHomeTitles[] = {"[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット",
                                   "[ステージ]ブロックパレット", "[ステージ]キャラパレット", "[ステージ]アイテムパレット",
                                   "キャラのグループ情報"};
const char* const kOtherPalettes[] = {"マップチップパレット", "イベントパレット"};
constexpr int kMessageText = 0xFFFF;
constexpr int kWaitText = 1017;

bool In(const std::string& str, const char* const* lpList, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (str == lpList[i]) return true;
    return false;
}

// The checks run in order and the first match wins. A window that has both the message text and a
// file name box counts as a message box. A title starting with "Tarvenol" is a stage only if the
// window also has child 1006. Anything that matches no check is a plain dialog.
eWin KindOf(HWND hWnd, const std::string& strClass, const std::string& strTitle)
{
    if (strClass == "#32768") return eWin::kPopupMenu;
    if (strClass == "ComboLBox") return eWin::kDropList;
    HWND hText = GetDlgItem(hWnd, kMessageText);
    if (hText && ClassOf(hText) == "Static") return eWin::kMessageBox;
    if (GetDlgItem(hWnd, kFileNameBox) || GetDlgItem(hWnd, kFileNameEdit)) return eWin::kFileDialog;
    HWND hWait = GetDlgItem(hWnd, kWaitText);
    if (hWait && ClassOf(hWait) == "Static") return eWin::kBusy;
    if (HasPrefix(strTitle, "Tarvenol") && GetDlgItem(hWnd, 1006)) return eWin::kStage;
    if (In(strTitle, kHomeTitles, std::size(kHomeTitles)) || In(strTitle, kOtherPalettes, std::size(kOtherPalettes)))
        return eWin::kPalette;
    return eWin::kDialog;
}

struct cChildSearch {
    HWND hTop;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectChild(HWND hWnd, LPARAM lParam)
{
    reinterpret_cast<cChildSearch*>(lParam)->found.push_back(hWnd);
    return TRUE;
}

// EnumChildWindows also walks grandchildren, so this returns every descendant in enumeration
// order. Both ReachableControls and FindControlOf count nIndex in this order.
std::vector<HWND> Children(HWND hTop)
{
    cChildSearch search{hTop, {}};
    EnumChildWindows(hTop, CollectChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// hTop itself is not checked. A disabled parent between the control and hTop makes the control
// unreachable.
bool EnabledUpTo(HWND hWnd, HWND hTop)
{
    for (HWND h = hWnd; h && h != hTop; h = GetParent(h))
        if (!IsWindowEnabled(h)) return false;
    return true;
}

// WindowFromPoint gives the topmost window at a screen point. A hit on a child of the control,
// such as a combo box's edit, still counts as hitting the control.
bool Hits(HWND hCtrl, POINT pt)
{
    HWND hHit = WindowFromPoint(pt);
    return hHit == hCtrl || IsChild(hCtrl, hHit);
}

// Whether a user can click the control at all: not a label, a frame, a
// page or a part of another control.
bool Clickable(HWND hWnd, const std::string& strClass, bool& bView)
{
    const LONG nStyle = GetWindowLongA(hWnd, GWL_STYLE);
    bView = false;
    if (strClass == "Static") {
        RECT rc;
        GetWindowRect(hWnd, &rc);
        // An owner-drawn static of at least 16×16 pixels is a view. Smaller statics take clicks
        // only with SS_NOTIFY.
        bView = (nStyle & SS_TYPEMASK) == SS_OWNERDRAW && rc.right - rc.left >= 16 && rc.bottom - rc.top >= 16;
        return bView || (nStyle & SS_NOTIFY);
    }
    if (strClass == "Button") return (nStyle & BS_TYPEMASK) != BS_GROUPBOX;
    if (strClass == "#32770" || strClass == "ComboLBox" || strClass == "msctls_statusbar32" ||
        strClass == "tooltips_class32")
        return false;
    // The edit of a combo box is clicked as the combo box.
    if (strClass == "Edit" && ClassOf(GetParent(hWnd)) == "ComboBox") return false;
    return true;
}

}  // namespace

bool IsHomeWindow(const cTopWindow& w)
{
    // Only the palettes in kHomeTitles count as home. The kOtherPalettes windows are palettes but
    // not home windows.
    return w.eKind == eWin::kStage || (w.eKind == eWin::kPalette && In(w.strTitle, kHomeTitles, std::size(kHomeTitles)));
}

std::vector<cTopWindow> ScanWindows(const cEditorProcess& editor)
{
    std::vector<cTopWindow> windows;
    int nZ = 0;
    for (HWND hWnd : editor.Windows()) {
        if (!IsWindowVisible(hWnd)) continue;
        cTopWindow w;
        w.hWnd = hWnd;
        // nZ is taken before the class filter, so a skipped window still uses up a place and the
        // kept values can have gaps.
        w.nZ = nZ++;
        w.strClass = ClassOf(hWnd);
        if (w.strClass != "#32770" && w.strClass != "#32768" && w.strClass != "ComboLBox") continue;
        char buf[512] = "";
        GetWindowTextA(hWnd, buf, sizeof buf);
        w.strTitle = buf;
        w.eKind = KindOf(hWnd, w.strClass, w.strTitle);
        w.bEnabled = IsWindowEnabled(hWnd) != FALSE;
        GetWindowRect(hWnd, &w.rc);
        windows.push_back(w);
    }
    auto key = [](const cTopWindow& w) {
        return std::make_tuple(w.strClass, w.strTitle, w.rc.left, w.rc.top, w.rc.right, w.rc.bottom);
    };
    // The sort is stable, so windows whose keys tie keep their scan order. After sorting, same
    // class and title windows sit next to each other and are numbered in runs. For example, two
    // dialogs with the same title at left 300 and left 100 get nIndex 1 and 0, whatever their
    // z-order.
    std::stable_sort(windows.begin(), windows.end(),
                     [&](const cTopWindow& a, const cTopWindow& b) { return key(a) < key(b); });
    for (size_t i = 1; i < windows.size(); ++i)
        if (windows[i].strClass == windows[i - 1].strClass && windows[i].strTitle == windows[i - 1].strTitle)
            windows[i].nIndex = windows[i - 1].nIndex + 1;
    return windows;
}

HWND FindWindowOf(const std::vector<cTopWindow>& windows, const cAction& action)
{
    for (const cTopWindow& w : windows)
        if (w.strClass == action.strClass && w.strTitle == action.strTitle && w.nIndex == action.nIndex) return w.hWnd;
    return nullptr;
}

const cTopWindow* FindEntry(const std::vector<cTopWindow>& windows, HWND hWnd)
{
    for (const cTopWindow& w : windows)
        if (w.hWnd == hWnd) return &w;
    return nullptr;
}

std::vector<cControl> ReachableControls(HWND hTop)
{
    std::vector<cControl> controls;
    // IDs are counted over every visible child before the clickable and enabled filters. This
    // keeps nIndex equal to the count that FindControlOf makes.
    std::vector<std::pair<int, int>> seen;  // ID, count of visible controls with it
    for (HWND hWnd : Children(hTop)) {
        if (!IsWindowVisible(hWnd)) continue;
        cControl c;
        c.hWnd = hWnd;
        c.nId = GetDlgCtrlID(hWnd);
        auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& p) { return p.first == c.nId; });
        if (it == seen.end()) seen.push_back({c.nId, 1});
        else c.nIndex = it->second++;
        c.strClass = ClassOf(hWnd);
        if (!Clickable(hWnd, c.strClass, c.bView) || !EnabledUpTo(hWnd, hTop)) continue;
        GetWindowRect(hWnd, &c.rc);
        const LONG w = c.rc.right - c.rc.left, h = c.rc.bottom - c.rc.top;
        // Controls narrower or shorter than 3 pixels are skipped.
        if (w < 3 || h < 3) continue;
        const POINT ptCentre = {c.rc.left + w / 2, c.rc.top + h / 2};
        // Three points are tried: the centre, a point at most 8 pixels below the top, and a point
        // at most 8 pixels right of the left edge. For a 100×20 control at (0,0) these are
        // (50,10), (50,8) and (8,10). A hit at any one of them keeps the control.
        const POINT ptTop = {ptCentre.x, c.rc.top + std::min<LONG>(h / 2, 8)};
        const POINT ptLeft = {c.rc.left + std::min<LONG>(w / 2, 8), ptCentre.y};
        if (!Hits(hWnd, ptCentre) && !Hits(hWnd, ptTop) && !Hits(hWnd, ptLeft)) continue;
        controls.push_back(c);
    }
    // Sorting by ID and index makes the list's order independent of how the children were
    // enumerated.
    std::stable_sort(controls.begin(), controls.end(), [](const cControl& a, const cControl& b) {
        return std::make_pair(a.nId, a.nIndex) < std::make_pair(b.nId, b.nIndex);
    });
    return controls;
}

HWND FindControlOf(HWND hTop, int nId, int nIndex)
{
    int n = 0;
    for (HWND hWnd : Children(hTop)) {
        if (!IsWindowVisible(hWnd) || GetDlgCtrlID(hWnd) != nId) continue;
        // Returns null when fewer than nIndex + 1 visible children have the ID.
        if (n++ == nIndex) return hWnd;
    }
    return nullptr;
}

bool RemoteItemRect(HANDLE hProcess, HWND hCtrl, UINT uMsg, WPARAM wParam, RECT& rc)
{
    // The message writes a RECT through lParam, so the buffer must live in the editor's process.
    // It is allocated there, filled by the control, read back, then freed on every path after a
    // successful allocation. The result is false when allocation fails, the control doesn't answer
    // within 5 seconds, it returns zero, or the read fails.
    void* lpRemote = VirtualAllocEx(hProcess, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    if (!lpRemote) return false;
    DWORD_PTR dwResult = 0;
    const bool bAnswered = SendMessageTimeoutA(hCtrl, uMsg, wParam, reinterpret_cast<LPARAM>(lpRemote), SMTO_NORMAL,
                                               5000, &dwResult) != 0;
    const bool bRead = bAnswered && dwResult && ReadProcessMemory(hProcess, lpRemote, &rc, sizeof rc, nullptr);
    VirtualFreeEx(hProcess, lpRemote, 0, MEM_RELEASE);
    return bRead;
}
