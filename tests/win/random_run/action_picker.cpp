/*
 * Chooses one random user action in the program's top-level windows and fills a cAction with it.
 * Pick weighs the windows by kind, triples the weight of each window that was not in the previous
 * call's list, aims the action at the chosen window and then hands it to a per-kind picker.
 * Message boxes get a button press, and file dialogs get Cancel or a file name drawn from the
 * project folder. Popup menus and drop lists get a click or keys, and other windows get a click, a
 * view gesture, a menu command, keys, text or a close. Coordinates are per-mille of the target
 * control's size, 0 to 999.
 */
#include "action_picker.h"

#include <commctrl.h>

#include <algorithm>

#include "menu_table.h"
#include "editor_names.h"

namespace {

struct cRow {
    const char* lpKeys;
    u32 nWeight;
};
// Rows are drawn with their weights as odds. "digits" and "letters" are not key names: PickKeys
// turns them into one to four random characters.
const cRow kKeyRows[] = {
    {"Return", 10}, {"Escape", 6}, {"Tab", 8},     {"Shift+Tab", 3}, {"Delete", 5},   {"Space", 8},    {"Left", 3},
    {"Right", 3},   {"Up", 3},      {"Down", 3},    {"Home", 1},      {"End", 1},      {"PageDown", 1}, {"Back", 2},
    {"Ctrl+Z", 2},  {"Ctrl+Y", 2},  {"Ctrl+X", 2},  {"Ctrl+C", 2},    {"Ctrl+V", 2},   {"Ctrl+I", 2},   {"Ctrl+S", 2},
    {"F5", 1},      {"F7", 1},      {"digits", 8},  {"letters", 6},
    // A property sheet's pages turned.
    {"Ctrl+Tab", 4}, {"Ctrl+PageDown", 3}, {"Ctrl+Shift+Tab", 1}, {"Ctrl+PageUp", 1},
};

// Names, numbers and the double-byte characters whose second byte is '\'
// or another ASCII code.
const char* const kJapanese[] = {"テスト",         "ステージ１",   "あいうえおかきくけこさしすせそ", "表示ソ能十予",
                                 "漢字とｶﾀｶﾅとabc", "①②③", "ー～・「」",              "ﾃﾞｰﾀ数"};
const char* const kShort[] = {"0", "-1", "99999", "3.5", "abc", "１２", "-", "00012", "4294967296"};

constexpr int kCancel = IDCANCEL;
// The ID of the file dialog's control whose text FileFor takes as the current folder's name.
constexpr int kLookIn = 0x471;

// The order matches the weight lists in PickInWindow; kKinds is their count.
enum eKind : u8 { kClick, kView, kMenu, kKeys, kText, kClose, kKinds };

u32 WindowWeight(const cTopWindow& w)
{
    // A disabled window and a busy one get weight 0, so Pick never chooses them.
    if (!w.bEnabled) return 0;
    switch (w.eKind) {
    case eWin::kPopupMenu:
    case eWin::kDropList: return 12;
    case eWin::kMessageBox:
    case eWin::kFileDialog: return 8;
    case eWin::kDialog: return 5;
    case eWin::kStage: return 3;
    case eWin::kPalette: return 2;
    case eWin::kBusy: return 0;
    }
    return 0;
}

// Every file of the project, paths relative to it.
void ListFiles(const std::string& strFolder, const std::string& strPrefix, std::vector<std::string>& files)
{
    WIN32_FIND_DATAA data;
    HANDLE hFind = FindFirstFileA((strFolder + "\\*").c_str(), &data);
    if (hFind == INVALID_HANDLE_VALUE) return;
    do {
        const std::string strName = data.cFileName;
        if (strName == "." || strName == "..") continue;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ListFiles(strFolder + "\\" + strName, strPrefix + strName + "\\", files);
        else
            files.push_back(strPrefix + strName);
    } while (FindNextFileA(hFind, &data));
    FindClose(hFind);
}

std::string ParentName(const std::string& strPath)
{
    const size_t nSlash = strPath.rfind('\\');
    if (nSlash == std::string::npos) return "";
    // The name between the last backslash and the one before it. For "a\b\c.txt" this gives "b",
    // for "b\c.txt" also "b", and a path without a backslash gives "".
    const size_t nBefore = strPath.rfind('\\', nSlash - 1);
    return strPath.substr(nBefore == std::string::npos ? 0 : nBefore + 1,
                          nBefore == std::string::npos ? nSlash : nSlash - nBefore - 1);
}

void Aim(const cTopWindow& w, cAction& a)
{
    a.strClass = w.strClass;
    a.strTitle = w.strTitle;
    a.nIndex = w.nIndex;
}

void AimControl(const cControl& c, cAction& a)
{
    a.nControl = c.nId;
    a.nControlIndex = c.nIndex;
}

}  // namespace

bool cActionPicker::Pick(const std::vector<cTopWindow>& windows, cAction& a)
{
    // A window that has just opened is where a user goes on: it counts
    // three times over.
    std::vector<u32> weights;
    std::set<HWND> shown;
    for (const cTopWindow& w : windows) {
        // A window missing from the previous call's set counts three times: a dialog that has just
        // opened weighs 15, and 5 once it has been seen.
        weights.push_back(WindowWeight(w) * (m_Shown.count(w.hWnd) ? 1 : 3));
        shown.insert(w.hWnd);
    }
    // The set of this call's windows becomes the one the next call compares with.
    m_Shown.swap(shown);
    const size_t n = m_Random.Weighted(weights);
    // An index past the windows means none was chosen; Pick then returns false and leaves the
    // action untouched.
    if (n >= windows.size()) return false;
    const cTopWindow& w = windows[n];
    a = cAction();
    Aim(w, a);
    switch (w.eKind) {
    case eWin::kMessageBox: PickMessageBox(w, a); break;
    case eWin::kFileDialog: PickFileDialog(w, a); break;
    case eWin::kPopupMenu:
    case eWin::kDropList: PickPopup(w, a); break;
    default: PickInWindow(w, a); break;
    }
    return true;
}

void cActionPicker::PickMessageBox(const cTopWindow& w, cAction& a)
{
    std::vector<cControl> buttons;
    for (const cControl& c : ReachableControls(w.hWnd))
        if (c.strClass == "Button") buttons.push_back(c);
    // With no button to press, the box is answered with the Return key.
    if (buttons.empty()) {
        a.eKind = eAct::kKeys;
        a.strKeys = "Return";
        return;
    }
    a.eKind = eAct::kAnswer;
    AimControl(m_Random.Pick(buttons), a);
    // For the reader of the log: what was asked.
    char buf[512] = "";
    GetWindowTextA(GetDlgItem(w.hWnd, 0xFFFF), buf, sizeof buf);
    a.strText = buf;
    // Line breaks and tabs become spaces, so the question stays on one line.
    std::replace_if(a.strText.begin(), a.strText.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
}

void cActionPicker::PickFileDialog(const cTopWindow& w, cAction& a)
{
    // 40% of the time the dialog is cancelled; otherwise a name is typed. A title containing "保存"
    // marks a save dialog.
    if (m_Random.Percent(40)) {
        a.eKind = eAct::kClick;
        a.nControl = kCancel;
        return;
    }
    a.eKind = eAct::kFileName;
    a.strText = FileFor(w.hWnd, w.strTitle.find("保存") != std::string::npos, a.bInProject);
}

std::string cActionPicker::FileFor(HWND hDialog, bool bSave, bool& bInProject)
{
    std::vector<std::string> files, vNearby;
    ListFiles(m_strProject, "", files);
    const std::string strFolder = TextOf(GetDlgItem(hDialog, kLookIn));
    for (const std::string& strFile : files)
        if (!strFolder.empty() && ParentName(strFile) == strFolder) vNearby.push_back(strFile);
    bInProject = false;
    if (bSave) {
        // A save dialog gets "rnd" plus 1 to 99, or the bare file name of a nearby file, and
        // bInProject stays false. With no nearby file the random name is always used.
        if (vNearby.empty() || m_Random.Percent(50)) return "rnd" + std::to_string(m_Random.Between(1, 99));
        const std::string& strFile = m_Random.Pick(vNearby);
        return strFile.substr(strFile.rfind('\\') + 1);
    }
    bInProject = true;
    // An open dialog gets a nearby path 70% of the time, otherwise any project file. With an empty
    // project it gets "none".
    if (!vNearby.empty() && m_Random.Percent(70)) return m_Random.Pick(vNearby);
    return files.empty() ? "none" : m_Random.Pick(files);
}

void cActionPicker::PickPopup(const cTopWindow& w, cAction& a)
{
    const bool bMenu = w.eKind == eWin::kPopupMenu;
    const u32 n = m_Random.Below(100);
    // A menu is clicked for draws below 30 and a drop list for draws below 60, at the middle of
    // its width and a random height. Draws from 85 up press Escape, and the rest move down and
    // press Return. A menu moves down 1 to 8 times and a drop list 0 to 8: a draw of 50 in a menu
    // might give "Down,Down,Return".
    if (n < (bMenu ? 30u : 60u)) {
        a.eKind = eAct::kPopup;
        a.nX = 500;
        a.nY = m_Random.Between(20, 980);
        return;
    }
    a.eKind = eAct::kPopup;
    if (n >= 85) {
        a.strKeys = "Escape";
        return;
    }
    const int nDown = m_Random.Between(bMenu ? 1 : 0, 8);
    for (int i = 0; i < nDown; ++i) a.strKeys += "Down,";
    a.strKeys += "Return";
}

void cActionPicker::PickInWindow(const cTopWindow& w, cAction& a)
{
    // A property sheet's pages are turned by the keys too, not only by its
    // tab.
    if (GetDlgItem(w.hWnd, kSheetTab) && m_Random.Percent(15)) {
        a.eKind = eAct::kKeys;
        a.strKeys = m_Random.Pick(std::vector<std::string>{"Ctrl+Tab", "Ctrl+PageDown", "Ctrl+Shift+Tab", "Ctrl+PageUp"});
        return;
    }
    const std::vector<cControl> controls = ReachableControls(w.hWnd);
    std::vector<cControl> views, others;
    for (const cControl& c : controls) (c.bView ? views : others).push_back(c);
    const std::vector<cMenuCommand>* lpMenu = MenuCommands(w.strTitle);
    const bool bMenu = lpMenu && !lpMenu->empty();
    std::vector<u32> weights(kKinds, 0);
    switch (w.eKind) {
    // The weights are in eKind order: click, view, menu, keys, text, close.
    case eWin::kStage: weights = {15, 40, 25, 15, 2, 1}; break;
    case eWin::kPalette: weights = {15, 40, 20, 15, 2, 3}; break;
    default: weights = {45, 10, 5, 20, 10, 3}; break;
    }
    // Kinds with nothing to act on get weight 0. A click that still finds nothing falls through to
    // PickKeys after the switch, as the keys kind and any other result do.
    if (others.empty()) weights[kClick] = 0;
    if (views.empty()) weights[kView] = 0;
    if (!bMenu) weights[kMenu] = 0;
    switch (m_Random.Weighted(weights)) {
    case kClick:
        if (PickClick(others, a)) return;
        break;
    case kView: PickView(views, a); return;
    case kMenu: {
        std::vector<u32> menuWeights;
        for (const cMenuCommand& c : *lpMenu) menuWeights.push_back(c.nWeight);
        const cMenuCommand& c = (*lpMenu)[m_Random.Weighted(menuWeights)];
        a.eKind = eAct::kMenu;
        a.strKeys = c.strKeys;
        a.strText = c.strText;
        // Users open a menu by its letter too: with Alt held, or after Alt;
        // now and then they leave it again with Escape.
        if (!c.strLetters.empty() && m_Random.Percent(50)) {
            // strLetters is comma-separated, and its first item is the menu's letter. With "F,S"
            // the keys become "Alt+F,S" or "Alt,F,S", or, one time in five, the letter followed by
            // two Escapes.
            const size_t nFirst = c.strLetters.find(',');
            const std::string strMenu = c.strLetters.substr(0, nFirst);
            a.strKeys = (m_Random.Percent(50) ? "Alt+" : "Alt,") + strMenu;
            if (m_Random.Percent(20)) a.strKeys += ",Escape,Escape";
            else if (nFirst != std::string::npos) a.strKeys += c.strLetters.substr(nFirst);
        }
        return;
    }
    case kText: PickText(a); return;
    case kClose:
        a.eKind = eAct::kClose;
        if (m_Random.Percent(30)) a.strKeys = "Alt+F4";
        return;
    default: break;
    }
    PickKeys(a);
}

bool cActionPicker::PickClick(const std::vector<cControl>& controls, cAction& a)
{
    if (controls.empty()) return false;
    const cControl& c = m_Random.Pick(controls);
    a.eKind = eAct::kClick;
    AimControl(c, a);
    ControlPoint(c, a);
    const u32 n = m_Random.Below(100);
    // One draw of 0 to 99 sets at most one variant. Below 8 gives a right click, below 13 a double
    // click (below 33 for a list box), below 37 Shift and below 41 Ctrl; the rest give a plain
    // click.
    if (n < 8) a.bRight = true;
    else if (n < (c.strClass == "ListBox" ? 33u : 13u)) a.nClicks = 2;
    else if (n < 37) a.nMods = kModShift;
    else if (n < 41) a.nMods = kModCtrl;
    return true;
}

void cActionPicker::ControlPoint(const cControl& c, cAction& a)
{
    const LONG w = c.rc.right - c.rc.left, h = c.rc.bottom - c.rc.top;
    UINT uCount = 0, uRect = 0;
    if (c.strClass == TOOLBARCLASSNAMEA) {
        uCount = TB_BUTTONCOUNT;
        uRect = TB_GETITEMRECT;
    } else if (c.strClass == WC_TABCONTROLA) {
        uCount = TCM_GETITEMCOUNT;
        uRect = TCM_GETITEMRECT;
    }
    // For a toolbar or a tab control the point is the centre of one of its items, picked at
    // random, with the item's rectangle read from the target process. With no items, an empty
    // rectangle or a control of zero size, the general ranges below are used.
    if (uCount) {
        DWORD_PTR dwCount = 0;
        SendMessageTimeoutA(c.hWnd, uCount, 0, 0, SMTO_NORMAL, 5000, &dwCount);
        RECT rc = {};
        if (dwCount && RemoteItemRect(m_hProcess, c.hWnd, uRect, m_Random.Below(static_cast<u32>(dwCount)), rc) &&
            rc.right > rc.left && w > 0 && h > 0) {
            // The item's centre is turned into per-mille of the control's size: a centre at 60 in
            // a control 400 wide gives 150.
            a.nX = std::clamp<int>(static_cast<int>((rc.left + rc.right) / 2 * 1000 / w), 0, 999);
            a.nY = std::clamp<int>(static_cast<int>((rc.top + rc.bottom) / 2 * 1000 / h), 0, 999);
            return;
        }
    }
    const bool bButton = c.strClass == "Button";
    // Buttons are hit near their middle (350 to 650), and other controls anywhere between 150 and
    // 850.
    a.nX = bButton ? m_Random.Between(350, 650) : m_Random.Between(150, 850);
    a.nY = bButton ? m_Random.Between(350, 650) : m_Random.Between(150, 850);
}

void cActionPicker::PickView(const std::vector<cControl>& views, cAction& a)
{
    const cControl& c = m_Random.Pick(views);
    a.eKind = eAct::kView;
    AimControl(c, a);
    a.nX = m_Random.Between(30, 970);
    a.nY = m_Random.Between(30, 970);
    // Nine weights over 100: index 0 is a plain click and 1 to 5 are variants, while 6, 7 and 8
    // (20 in all) fall to the default case, which makes a drag.
    switch (m_Random.Weighted({40, 15, 10, 5, 5, 5, 12, 6, 2})) {
    case 1: a.bRight = true; break;
    case 2: a.nClicks = 2; break;
    case 3:
        a.bRight = true;
        a.nClicks = 2;
        break;
    case 4: a.nMods = kModShift; break;
    case 5: a.nMods = kModCtrl; break;
    case 0: break;
    default: {
        const u32 nDrag = m_Random.Below(3);  // left, right, right with a key before the release
        a.bRight = nDrag > 0;
        if (nDrag == 2) a.strKeys = m_Random.Pick(std::vector<std::string>{"D", "Q", "R"});
        if (m_Random.Percent(20)) a.nMods = kModShift;
        const LONG w = std::max<LONG>(c.rc.right - c.rc.left, 1), h = std::max<LONG>(c.rc.bottom - c.rc.top, 1);
        auto along = [&](int nAt, LONG nSize) {
            // A drag moves 16 to 160 pixels either way, turned into per-mille of the view's size.
            // In a view 400 wide, 80 pixels is 200, so a start at 500 ends at 700 or 300, clamped
            // to 0 to 999.
            const int nDelta = m_Random.Between(16, 160) * (m_Random.Percent(50) ? 1 : -1);
            return std::clamp<int>(nAt + nDelta * 1000 / static_cast<int>(nSize), 0, 999);
        };
        a.nX2 = along(a.nX, w);
        a.nY2 = along(a.nY, h);
        break;
    }
    }
}

void cActionPicker::PickKeys(cAction& a)
{
    a.eKind = eAct::kKeys;
    std::vector<u32> weights;
    for (const cRow& row : kKeyRows) weights.push_back(row.nWeight);
    const std::string strRow = kKeyRows[m_Random.Weighted(weights)].lpKeys;
    if (strRow == "digits" || strRow == "letters") {
        // The result is one to four characters joined by commas, such as "3,7".
        const int nCount = m_Random.Between(1, 4);
        for (int i = 0; i < nCount; ++i) {
            if (i) a.strKeys += ',';
            a.strKeys += static_cast<char>(strRow == "digits" ? '0' + m_Random.Below(10) : 'A' + m_Random.Below(26));
        }
        return;
    }
    a.strKeys = strRow;
}

void cActionPicker::PickText(cAction& a)
{
    a.eKind = eAct::kText;
    // Half the texts are Japanese samples, a fifth are 200 to 400 random letters and digits, and
    // the rest are short values.
    const u32 n = m_Random.Below(100);
    if (n < 50) {
        a.strText = kJapanese[m_Random.Below(std::size(kJapanese))];
    } else if (n < 70) {
        const int nLength = m_Random.Between(200, 400);
        for (int i = 0; i < nLength; ++i) a.strText += "abcdefghijklmnopqrstuvwxyz0123456789"[m_Random.Below(36)];
    } else {
        a.strText = kShort[m_Random.Below(std::size(kShort))];
    }
}
