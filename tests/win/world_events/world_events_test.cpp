// The world map's event layer in this process, opened from the stage
// window's command: the event palette (its buttons, keys, popup menu,
// limits and options), the pen with the three options, the map's popup
// menu with the event clipboard, and the event dialog.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "app/file_system.h"
#include "app/path.h"
#include "data/gval_info.h"
#include "data/project_data.h"
#include "data/project_paths.h"
#include "data/project_var_names.h"
#include "editor/main_wnd.h"
#include "framework/bitmap_slots.h"
#include "framework/wnd_list.h"
#include "stage_editor/stage_edit_wnd.h"
#include "support/fake_host.h"
#include "support/win32/dlg_script.h"
#include "support/win32/main_window.h"
#include "support/win32/win_test.h"
#include "world_map/event_palette_wnd.h"
#include "world_map/world_map_wnd.h"
#include "resource.h"
#include "world_events_ids.h"
#include "world_map_ids.h"

// Drives the world map's event layer through Win32 messages and checks the global map data, the
// edit state, the edit settings and the fake host's beep count. The fixture saves an empty map,
// opens the map window from the stage window and switches to the event layer, so every test starts
// with the palette open on one template. Helpers send palette commands with the list focused and
// translate cell coordinates into the map window's client space. Dialogs are answered by
// cDlgScript handlers registered before the command that opens them and run by RunScript
// afterwards. All state passes through globals such as g_WorldMap and g_WorldEditState, so SetUp
// resets them each time.
cFakeHost& FakeHost();

namespace {

// The names a file dialog shows in its list.
std::vector<std::string> FileDialogRows(HWND hDlg)
{
    // The callback stores the first SysListView32 descendant through lParam and returns FALSE to
    // stop the walk; with none found hView stays null and the result is empty.
    HWND hView = nullptr;
    EnumChildWindows(
        hDlg,
        [](HWND h, LPARAM lParam) -> BOOL {
            char szClass[32] = "";
            GetClassNameA(h, szClass, sizeof szClass);
            if (lstrcmpiA(szClass, "SysListView32") != 0) return TRUE;
            *reinterpret_cast<HWND*>(lParam) = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&hView));
    std::vector<std::string> rows;
    const int n = hView ? static_cast<int>(SendMessageA(hView, LVM_GETITEMCOUNT, 0, 0)) : 0;
    for (int i = 0; i < n; ++i) {
        // Names longer than MAX_PATH come back cut to the buffer.
        char buf[MAX_PATH] = "";
        LVITEMA item = {};
        item.pszText = buf;
        item.cchTextMax = sizeof buf;
        SendMessageA(hView, LVM_GETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        rows.push_back(buf);
    }
    return rows;
}

// The rows of a list box, top to bottom, as LB_GETTEXT gives them.
std::vector<std::string> ListRows(HWND hList)
{
    std::vector<std::string> rows;
    const int n = static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        char buf[128] = "";
        SendMessageA(hList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buf));
        rows.push_back(buf);
    }
    return rows;
}

// Sent to the stage window in SetUp to open the world map window.
constexpr u16 kCmdWorldMap = 40064;
// The keys of the palette's list (accelerator table 108) and the items of
// its popup menu (115).
constexpr u16 kKeyCut = 40009, kKeyCopy = 40001, kKeyPaste = 40007, kKeyInsert = 40033, kKeyDelete = 40032;
// The popup's items carry ids apart from the keys, so each path is reached on its own.
constexpr u16 kMenuCopy = 40039, kMenuPaste = 40040, kMenuInsert = 40042, kMenuDelete = 40043;
// The key by which the scripts below pick the event dialog.
const char* const kEvent = "イベント";

class WorldEvents : public cEditorWindowsTest {
protected:
    void SetUp() override
    {
        cEditorWindowsTest::SetUp();
        FileSystem().MakeFolder("data");
        FileSystem().MakeFolder("e_data");
        // A fresh map per test; the modified flag starts at 0 so EventDialog can see the dialog's
        // OK set it.
        g_WorldMap = cWorldMap();
        g_WorldMap.SetOldDefaultChips();
        g_bWorldMapModified = 0;
        // The fake host reports 4 GiB (2^32 bytes) of free physical memory.
        FakeHost().m_Memory.qwAvailPhys = u64(1) << 32;
        // Zeroed so tests count only their own beeps.
        FakeHost().m_nBeeps = 0;
        // WorldEvent.bmp: four rows.
        g_aBitmap[kSlotWorldEvent].Create(64, 4 * 32, 24, 0);
        // Only record 3 is named, which EventDialog reads back as "003 鍵".
        g_GValInfo.assign(kGValCount, cStageRecord());
        g_GValInfo[3].m_strName = "鍵";
        // Returns the previous names, put back in TearDown.
        m_lpOldNames = SetVarNames(&m_Names);
        // A fatal failure here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(g_WorldMap.SaveFile(g_strPath[kPathWorldMap]));
        SendMessageA(StageWnd()->GetHwnd(), WM_COMMAND, kCmdWorldMap, 0);
        ASSERT_TRUE(MapHwnd());
        // Switching to the event layer is what creates the palette checked next.
        Command(IDM_WORLD_LAYER_EVENT);
        ASSERT_TRUE(Palette());
    }
    void TearDown() override
    {
        // Cleared before the close so the window closes on an unmodified map whatever the test
        // left.
        g_bWorldMapModified = 0;
        if (MapHwnd()) SendMessageA(MapHwnd(), WM_CLOSE, 0, 0);
        SetVarNames(m_lpOldNames);
        g_aBitmap[kSlotWorldEvent].Release();
        cEditorWindowsTest::TearDown();
    }
    static cWorldMapWnd* Map() { return StageWnd()->m_lpWorldMapWnd; }
    // IsWindow guards a handle whose window has gone; TearDown relies on the null to skip
    // WM_CLOSE.
    static HWND MapHwnd() { return Map() && Map()->GetHwnd() && IsWindow(Map()->GetHwnd()) ? Map()->GetHwnd() : nullptr; }
    static cEventPaletteWnd* Palette() { return Map() ? Map()->EventPalette() : nullptr; }
    static HWND PaletteHwnd() { return Palette()->GetHwnd(); }
    // High word 0 marks a menu command; lParam 0 means no control sent it.
    static void Command(u16 wId) { SendMessageA(MapHwnd(), WM_COMMAND, wId, 0); }
    // A command of the palette's list (its keys and popup menu act while it
    // has the focus).
    static void PaletteCommand(u16 wId, u16 wCode = 0)
    {
        SetFocus(GetDlgItem(PaletteHwnd(), IDC_EVPAL_LIST));
        // The default code 0 makes it a menu command; the list must hold the focus for the palette
        // to act on it.
        SendMessageA(PaletteHwnd(), WM_COMMAND, MAKEWPARAM(wId, wCode), 0);
    }
    static void Press(u16 wId)
    {
        // Sent with the button's handle as lParam, as a real click would, without moving the
        // focus.
        SendMessageA(PaletteHwnd(), WM_COMMAND, MAKEWPARAM(wId, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(PaletteHwnd(), wId)));
    }
    // LB_SETCURSEL alone does not notify the parent, so LBN_SELCHANGE is sent by hand to make the
    // palette update its selection and pen.
    static void SelectTemplate(int nRow)
    {
        HWND hList = GetDlgItem(PaletteHwnd(), IDC_EVPAL_LIST);
        SetFocus(hList);
        SendMessageA(hList, LB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
        SendMessageA(PaletteHwnd(), WM_COMMAND, MAKEWPARAM(IDC_EVPAL_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
    }
    static std::vector<std::string> Rows() { return ListRows(GetDlgItem(PaletteHwnd(), IDC_EVPAL_LIST)); }
    static std::vector<std::string> TemplateNames()
    {
        std::vector<std::string> names;
        for (const cWorldEvent& ev : g_WorldMap.m_vTemplate) names.push_back(ev.m_strName);
        return names;
    }
    static void Mouse(UINT uMsg, s32 x, s32 y, WPARAM wKeys = 0)
    {
        // Coordinates are given relative to child 1006 and mapped into the map window, which gets
        // the messages.
        HWND hView = GetDlgItem(MapHwnd(), 1006);
        POINT pt = {x, y};
        MapWindowPoints(hView, MapHwnd(), &pt, 1);
        SendMessageA(MapHwnd(), uMsg, wKeys, MAKELPARAM(pt.x, pt.y));
    }
    static void ClickCell(s32 x, s32 y)
    {
        // Cells are 32 pixels; +5 lands inside the cell, e.g. cell (3,3) becomes (101,101).
        Mouse(WM_LBUTTONDOWN, x * 32 + 5, y * 32 + 5, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, x * 32 + 5, y * 32 + 5);
    }
    // The popup menu of a cell: the states of its items read while it is
    // open, then closed without a choice.
    static std::map<u16, UINT> PopupStates(s32 x, s32 y)
    {
        std::map<u16, UINT> states;
        // The driver runs once the popup is found: MN_GETHMENU gets its menu, and EndMenu closes
        // it so no item is chosen.
        cStepDriver driver(FindPopupMenu, {[&](HWND hMenuWnd) {
                               HMENU hMenu = reinterpret_cast<HMENU>(SendMessageA(hMenuWnd, MN_GETHMENU, 0, 0));
                               for (u16 wId : {IDM_WORLD_EVENT_EDIT, IDM_WORLD_EVENT_CUT, IDM_WORLD_EVENT_COPY,
                                               IDM_WORLD_EVENT_PASTE, IDM_WORLD_EVENT_NEW, IDM_WORLD_EVENT_DELETE})
                                   states[wId] = GetMenuState(hMenu, wId, MF_BYCOMMAND);
                               EndMenu();
                               return true;
                           }});
        // The click brings the map to the front.
        Activate(MapHwnd());
        Mouse(WM_RBUTTONDOWN, x * 32 + 5, y * 32 + 5, MK_RBUTTON);
        Mouse(WM_RBUTTONUP, x * 32 + 5, y * 32 + 5);
        // The driver having run shows the popup came up during the two mouse calls.
        EXPECT_TRUE(driver.Ran()) << "the popup opened";
        // Callers index with operator[], so an id not read would come back as 0.
        return states;
    }
    // Only boxes whose state differs are touched; BM_SETCHECK does not notify, so BN_CLICKED
    // follows to reach the palette's handler.
    static void SetOptions(u32 bEditPlaced, u32 bEditFirst, u32 bNumber)
    {
        const struct {
            u16 wId;
            u32 bOn;
        } checks[] = {{IDC_EVPAL_EDIT_PLACED, bEditPlaced}, {IDC_EVPAL_EDIT_FIRST, bEditFirst}, {IDC_EVPAL_AUTO_NUMBER, bNumber}};
        for (const auto& c : checks) {
            HWND hCheck = GetDlgItem(PaletteHwnd(), c.wId);
            if ((SendMessageA(hCheck, BM_GETCHECK, 0, 0) == BST_CHECKED) != (c.bOn != 0)) {
                SendMessageA(hCheck, BM_SETCHECK, c.bOn ? BST_CHECKED : BST_UNCHECKED, 0);
                SendMessageA(PaletteHwnd(), WM_COMMAND, MAKEWPARAM(c.wId, BN_CLICKED), reinterpret_cast<LPARAM>(hCheck));
            }
        }
    }
    // The saved file's bytes compare whole events; each call overwrites the same file.
    static std::vector<u8> EventBytes(const cWorldEvent& ev)
    {
        EXPECT_TRUE(ev.SaveFile("event.dat"));
        return ReadFileBytes("event.dat");
    }

    // Built with the fixture, before SetUp, and writes the variable names to data\GValInfo.dat.
    cProjectVarNames m_Names{g_GValInfo, g_Stage.m_vRecord, "data\\GValInfo.dat"};
    cVarNames* m_lpOldNames = nullptr;
};

TEST_F(WorldEvents, PaletteButtonsKeysAndPopup)
{
    // The starting state: one template, selected, and the pen holding a copy of it.
    EXPECT_EQ(Rows(), std::vector<std::string>{"デフォルト"});
    EXPECT_EQ(g_WorldEditState.m_nSelIndex, 0);
    EXPECT_EQ(g_WorldEditState.m_PenEvent.m_strName, "デフォルト");

    // "挿入": the dialog on the new template; OK keeps it, Cancel takes it out.
    const struct {
        const char* lpHow;
        std::function<void()> insert;
        bool bOk;
        std::vector<std::string> after;
    } inserts[] = {
        {"button, OK", [] { Press(IDC_EVPAL_INSERT); }, true, {"森", "デフォルト"}},
        {"button, Cancel", [] { Press(IDC_EVPAL_INSERT); }, false, {"森", "デフォルト"}},
        {"Ctrl+I, OK", [] { PaletteCommand(kKeyInsert); }, true, {"森", "森", "デフォルト"}},
        {"popup, OK", [] { PaletteCommand(kMenuInsert); }, true, {"森", "森", "森", "デフォルト"}},
        {"popup, Cancel", [] { PaletteCommand(kMenuInsert); }, false, {"森", "森", "森", "デフォルト"}},
    };
    for (const auto& c : inserts) {
        SCOPED_TRACE(c.lpHow);
        SelectTemplate(0);
        cDlgScript script;
        const bool bOk = c.bOk;
        // bOk is captured by value because the handler runs later inside RunScript.
        script.On(kEvent, [bOk](cDlgView& dlg) {
            EXPECT_EQ(dlg.Text(IDC_EVENT_NAME), "");
            dlg.Paste(IDC_EVENT_NAME, "森");
            bOk ? dlg.Ok() : dlg.Cancel();
        });
        c.insert();
        ASSERT_TRUE(RunScript(script));
        EXPECT_EQ(TemplateNames(), c.after);
        EXPECT_EQ(Rows(), c.after);
    }

    // "編集" on the last row.
    SelectTemplate(3);
    cDlgScript edit;
    edit.On(kEvent, [](cDlgView& dlg) {
        EXPECT_EQ(dlg.Text(IDC_EVENT_NAME), "デフォルト");
        dlg.Paste(IDC_EVENT_NAME, "城");
        dlg.Ok();
    });
    Press(IDC_EVPAL_EDIT);
    ASSERT_TRUE(RunScript(edit));
    EXPECT_EQ(TemplateNames().back(), "城");
    EXPECT_EQ(g_WorldEditState.m_PenEvent.m_strName, "城") << "the pen follows the edited template";

    // "削除", the Delete key and the popup's "削除".
    SelectTemplate(0);
    Press(IDC_EVPAL_DELETE);
    PaletteCommand(kKeyDelete);
    EXPECT_EQ(TemplateNames(), (std::vector<std::string>{"森", "城"}));
    PaletteCommand(kMenuDelete);
    EXPECT_EQ(TemplateNames(), std::vector<std::string>{"城"});
    // At one template the list refuses with a beep.
    FakeHost().m_nBeeps = 0;
    // Each refusal beeps once, hence 2.
    PaletteCommand(kMenuDelete);
    Press(IDC_EVPAL_DELETE);
    EXPECT_EQ(TemplateNames(), std::vector<std::string>{"城"});
    EXPECT_EQ(FakeHost().m_nBeeps, 2);

    // "ﾃﾞｰﾀ数": 99, then the insert at 99 beeps; back to 2.
    cDlgScript count;
    count.On("データ数", [](cDlgView& dlg) {
        dlg.Paste(IDC_INPUT_EDIT, "99");
        dlg.Ok();
    });
    Press(IDC_EVPAL_COUNT);
    ASSERT_TRUE(RunScript(count));
    EXPECT_EQ(g_WorldMap.m_vTemplate.size(), 99u);
    FakeHost().m_nBeeps = 0;
    cDlgScript none;
    none.Watch(kEvent);
    Press(IDC_EVPAL_INSERT);
    PaletteCommand(kKeyInsert);
    PaletteCommand(kKeyPaste);
    Pump(100);
    EXPECT_FALSE(none.Seen(kEvent));
    EXPECT_EQ(g_WorldMap.m_vTemplate.size(), 99u);
    EXPECT_EQ(FakeHost().m_nBeeps, 3);
    cDlgScript two;
    two.On("データ数", [](cDlgView& dlg) {
        dlg.Paste(IDC_INPUT_EDIT, "2");
        dlg.Ok();
    });
    Press(IDC_EVPAL_COUNT);
    ASSERT_TRUE(RunScript(two));
    // Shrinking keeps the first rows; the rows added by the growth to 99 have empty names.
    EXPECT_EQ(TemplateNames(), (std::vector<std::string>{"城", ""}));
    EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(WorldEvents, OptionsReachTheSettingsAtOnceAndTheFileOnDestroy)
{
    // Defaults: edit placed off, edit first on, numbering on, in SetOptions' order.
    EXPECT_EQ(g_EditConfig.m_adwSetting[0], 0u);
    EXPECT_EQ(g_EditConfig.m_adwSetting[1], 1u);
    EXPECT_EQ(g_EditConfig.m_adwSetting[2], 1u);
    const struct {
        u32 a, b, c;
    } cases[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    // Each case is read back at once, before any file is written.
    for (const auto& c : cases) {
        SetOptions(c.a, c.b, c.c);
        EXPECT_EQ(g_EditConfig.m_adwSetting[0], c.a);
        EXPECT_EQ(g_EditConfig.m_adwSetting[1], c.b);
        EXPECT_EQ(g_EditConfig.m_adwSetting[2], c.c);
    }
    SetOptions(1, 0, 1);
    // Back to the chip layer: the palette goes and the file is written.
    Command(IDM_WORLD_LAYER_CHIP);
    cEditConfig saved;
    ASSERT_TRUE(saved.LoadFile(g_strPath[kPathEditConfig]));
    EXPECT_EQ(saved.m_adwSetting[0], 1u);
    EXPECT_EQ(saved.m_adwSetting[1], 0u);
    EXPECT_EQ(saved.m_adwSetting[2], 1u);
    Command(IDM_WORLD_LAYER_EVENT);
    // Reopening the palette restores its checks from the settings.
    EXPECT_EQ(SendDlgItemMessageA(PaletteHwnd(), IDC_EVPAL_EDIT_PLACED, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendDlgItemMessageA(PaletteHwnd(), IDC_EVPAL_EDIT_FIRST, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(WorldEvents, PenPlacementByOptions)
{
    const struct {
        const char* lpName;
        u32 a, b, c;
        bool bOccupied;
        int nDialogs;  // 0 none, 1 answered OK, -1 answered Cancel
        bool bPlaced;
        u32 dwNumber;
    } cases[] = {
        {"none, empty", 0, 0, 0, false, 0, true, 0},
        {"none, occupied", 0, 0, 0, true, 0, true, 0},
        {"numbering, occupied: the replaced number again", 0, 0, 1, true, 0, true, 1},
        {"numbering, empty", 0, 0, 1, false, 0, true, 1},
        {"edit first, OK", 0, 1, 1, false, 1, true, 1},
        {"edit first, Cancel", 0, 1, 1, false, -1, false, 0},
        {"edit placed, occupied", 1, 0, 0, true, 1, false, 1},
        {"edit placed, empty", 1, 0, 0, false, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        g_WorldMap.m_vEvent.clear();
        // The template's number is reset so numbering alone decides the placed number.
        g_WorldMap.m_vTemplate[0].m_vPage[0].m_dwWorldNo = 0;
        SelectTemplate(0);
        if (c.bOccupied) {
            cWorldEvent old("old");
            old.m_dwX = old.m_dwY = 3;
            old.m_vPage[0].m_dwWorldNo = 1;
            g_WorldMap.m_vEvent.push_back(old);
        }
        // Cleared so UndoCount counts only this click.
        g_WorldEditState.ClearHistory();
        SetOptions(c.a, c.b, c.c);
        cDlgScript script;
        script.Watch(kEvent);
        // Captures c by reference; the sign of nDialogs picks OK or Cancel.
        if (c.nDialogs) script.On(kEvent, [&c](cDlgView& dlg) { c.nDialogs > 0 ? dlg.Ok() : dlg.Cancel(); });
        ClickCell(3, 3);
        ASSERT_TRUE(RunScript(script));
        EXPECT_EQ(script.Seen(kEvent), c.nDialogs != 0);
        const s32 n = g_WorldMap.FindEventAt(3, 3);
        // An event stands at (3,3) if the template was placed or the old one stayed.
        ASSERT_EQ(n >= 0, c.bPlaced || c.bOccupied);
        if (n >= 0) {
            EXPECT_EQ(g_WorldMap.m_vEvent[size_t(n)].m_strName, c.bPlaced ? "デフォルト" : "old");
            EXPECT_EQ(g_WorldMap.m_vEvent[size_t(n)].m_vPage[0].m_dwWorldNo, c.dwNumber);
        }
        EXPECT_EQ(g_WorldMap.m_vEvent.size(), n >= 0 ? 1u : 0u);
        // A placement or an OK'd dialog each make one step; a cancelled edit-first makes none.
        const bool bStep = c.bPlaced || c.nDialogs > 0;
        EXPECT_EQ(g_WorldEditState.UndoCount(), bStep ? 1u : 0u);
        // Undo brings back the old event, or an empty map.
        if (c.bPlaced) {
            Command(IDM_WORLD_UNDO);
            EXPECT_EQ(g_WorldMap.m_vEvent.size(), c.bOccupied ? 1u : 0u);
            if (c.bOccupied) {
                EXPECT_EQ(g_WorldMap.m_vEvent[0].m_strName, "old");
            }
        }
    }

    // A drag places on every cell it passes.
    g_WorldMap.m_vEvent.clear();
    SetOptions(0, 0, 1);
    // Pixels (5,5), (37,5) and (69,37) fall in cells (0,0), (1,0) and (2,1): three events.
    Mouse(WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, 32 + 5, 5, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, 64 + 5, 32 + 5, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, 64 + 5, 32 + 5);
    EXPECT_EQ(g_WorldMap.m_vEvent.size(), 3u);
    EXPECT_TRUE(g_WorldMap.HasEventAt(2, 1));

    // No template (as a map without templates starts the layer): nothing is
    // placed.
    g_WorldMap.m_vEvent.clear();
    // With no selected template and a 0x0 pen the click has nothing to place.
    g_WorldEditState.m_nSelIndex = -1;
    g_WorldEditState.m_dwPenWidth = g_WorldEditState.m_dwPenHeight = 0;
    ClickCell(4, 4);
    EXPECT_TRUE(g_WorldMap.m_vEvent.empty());
}

TEST_F(WorldEvents, PopupItemsAndTheClipboardBetweenMapAndPalette)
{
    SetOptions(0, 0, 1);
    cWorldEvent ev("a");
    ev.m_dwX = ev.m_dwY = 1;
    ev.m_vPage[0].m_dwWorldNo = 2;
    g_WorldMap.m_vEvent = {ev};

    // On an empty cell with an empty clipboard only New is enabled.
    std::map<u16, UINT> empty = PopupStates(2, 2);
    for (u16 wId : {IDM_WORLD_EVENT_EDIT, IDM_WORLD_EVENT_CUT, IDM_WORLD_EVENT_COPY, IDM_WORLD_EVENT_DELETE,
                    IDM_WORLD_EVENT_PASTE})
        EXPECT_TRUE(empty[wId] & MF_GRAYED) << wId;
    EXPECT_FALSE(empty[IDM_WORLD_EVENT_NEW] & MF_GRAYED);
    // On an event, Paste stays grayed while the clipboard is empty.
    std::map<u16, UINT> onEvent = PopupStates(1, 1);
    for (u16 wId : {IDM_WORLD_EVENT_EDIT, IDM_WORLD_EVENT_CUT, IDM_WORLD_EVENT_COPY, IDM_WORLD_EVENT_DELETE})
        EXPECT_FALSE(onEvent[wId] & MF_GRAYED) << wId;
    EXPECT_TRUE(onEvent[IDM_WORLD_EVENT_PASTE] & MF_GRAYED);

    // Copy on the map, paste onto an occupied cell: replaced, the replaced
    // event's number reused.
    Command(IDM_WORLD_EVENT_COPY);
    cWorldEvent other("b");
    other.m_dwX = other.m_dwY = 2;
    other.m_vPage[0].m_dwWorldNo = 1;
    g_WorldMap.m_vEvent.push_back(other);
    // Pasting over b at (2,2) keeps the count at 2 and gives "a" b's number 1.
    std::map<u16, UINT> paste = PopupStates(2, 2);
    EXPECT_FALSE(paste[IDM_WORLD_EVENT_PASTE] & MF_GRAYED);
    Command(IDM_WORLD_EVENT_PASTE);
    ASSERT_EQ(g_WorldMap.m_vEvent.size(), 2u);
    const s32 n = g_WorldMap.FindEventAt(2, 2);
    ASSERT_GE(n, 0);
    EXPECT_EQ(g_WorldMap.m_vEvent[size_t(n)].m_strName, "a");
    EXPECT_EQ(g_WorldMap.m_vEvent[size_t(n)].m_vPage[0].m_dwWorldNo, 1u) << "b's number, free again";

    // Cut on the map pastes into the palette's list.
    PopupStates(1, 1);
    Command(IDM_WORLD_EVENT_CUT);
    EXPECT_FALSE(g_WorldMap.HasEventAt(1, 1));
    SelectTemplate(0);
    // The palette pastes above the selected row 0.
    PaletteCommand(kMenuPaste);
    EXPECT_EQ(TemplateNames(), (std::vector<std::string>{"a", "デフォルト"}));

    // A template copied in the palette pastes on the map.
    SelectTemplate(1);
    PaletteCommand(kMenuCopy);
    PopupStates(5, 5);
    Command(IDM_WORLD_EVENT_PASTE);
    const s32 nPasted = g_WorldMap.FindEventAt(5, 5);
    ASSERT_GE(nPasted, 0);
    EXPECT_EQ(g_WorldMap.m_vEvent[size_t(nPasted)].m_strName, "デフォルト");
    SelectTemplate(0);
    PaletteCommand(kKeyCut);
    // The map and the palette share one clipboard, m_ClipEvent.
    EXPECT_EQ(g_WorldEditState.m_ClipEvent.m_strName, "a");
    PaletteCommand(kKeyCopy);

    // Delete; new from the popup (Cancel places nothing, OK places).
    PopupStates(5, 5);
    Command(IDM_WORLD_EVENT_DELETE);
    EXPECT_FALSE(g_WorldMap.HasEventAt(5, 5));
    // The popup is reopened each time so New targets (6,6).
    for (bool bOk : {false, true}) {
        PopupStates(6, 6);
        cDlgScript script;
        script.On(kEvent, [bOk](cDlgView& dlg) { bOk ? dlg.Ok() : dlg.Cancel(); });
        Command(IDM_WORLD_EVENT_NEW);
        ASSERT_TRUE(RunScript(script));
        EXPECT_EQ(g_WorldMap.HasEventAt(6, 6), bOk);
    }
    HoldForScreenshot(MapHwnd());
}

TEST_F(WorldEvents, EventDialog)
{
    cWorldEvent ev("城");
    ev.m_dwX = ev.m_dwY = 2;
    ev.m_vPage[0].m_dwWorldNo = 4;
    ev.m_vPage[0].m_strWorldName = "はじまり";
    ev.m_vPage[0].m_strStartStage = "data\\stg4\\a.stg4_950";
    // Two pages, so the dialog's page list has two rows.
    ev.m_vPage[0].m_dwGraphic = 9;  // beyond the sheet's four rows
    ev.m_vPage.push_back(cWorldPage());
    ev.m_vPage[1].m_dwType = 1;
    g_WorldMap.m_vEvent = {ev};
    // Taken before the dialog so Cancel and Undo can be compared byte for byte.
    const std::vector<u8> before = EventBytes(g_WorldMap.m_vEvent[0]);
    g_WorldEditState.ClearHistory();

    // Cancel after editing several pages: the event as it was.
    PopupStates(2, 2);
    cDlgScript cancel;
    cancel.On(kEvent, [](cDlgView& dlg) {
        // Four rows, from the bitmap's four 32-pixel rows made in SetUp.
        EXPECT_EQ(dlg.Rows(IDC_EVENT_GRAPHIC).size(), 4u);
        EXPECT_EQ(dlg.Sel(IDC_EVENT_GRAPHIC), -1) << "graphic 9 has no row";
        dlg.Paste(IDC_EVENT_WORLD_NAME, "変更");
        dlg.Paste(IDC_EVENT_NAME, "別名");
        HWND hList = dlg.Item(IDC_EVENT_PAGES);
        SendMessageA(hList, LB_SETCURSEL, 1, 0);
        // LB_SETCURSEL does not notify, so LBN_SELCHANGE is sent to switch to page 1.
        SendMessageA(dlg.Hwnd(), WM_COMMAND, MAKEWPARAM(IDC_EVENT_PAGES, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
        dlg.Choose(IDC_EVENT_TYPE, 0);
        dlg.Paste(IDC_EVENT_WORLD_NO, "12");
        dlg.Cancel();
    });
    Command(IDM_WORLD_EVENT_EDIT);
    ASSERT_TRUE(RunScript(cancel));
    EXPECT_EQ(Hex(EventBytes(g_WorldMap.m_vEvent[0])), Hex(before));
    EXPECT_EQ(g_WorldEditState.UndoCount(), 0u);

    // "壁", the page row, "_" on no variable, a rename, browse, OK.
    ASSERT_TRUE(FileSystem().MakeFolder("data\\stg4"));
    // A stage file beside a text file, so the file dialog's filter can be checked.
    ASSERT_TRUE(WriteFileBytes("data\\stg4\\森.stg4_950", {1}));
    ASSERT_TRUE(WriteFileBytes("data\\stg4\\memo.txt", {1}));
    g_bWorldMapModified = 0;
    FakeHost().m_nBeeps = 0;
    PopupStates(2, 2);
    cDlgScript script;
    script.On(kEvent, [](cDlgView& dlg) {
        // Page 1 was pushed with number 0.
        EXPECT_EQ(ListRows(dlg.Item(IDC_EVENT_PAGES)), (std::vector<std::string>{"ワールド番号 4", "ワールド番号 0"}));
        EXPECT_TRUE(dlg.Enabled(IDC_EVENT_WORLD_NO));
        EXPECT_FALSE(dlg.Enabled(IDC_EVENT_CHANGE_VAR_NO)) << "no バリエーション";
        EXPECT_FALSE(dlg.Enabled(IDC_EVENT_COND_VALUE)) << "no condition variable";
        dlg.Paste(IDC_EVENT_WORLD_NO, "15");
        EXPECT_EQ(ListRows(dlg.Item(IDC_EVENT_PAGES))[0], "ワールド番号 15") << "the row follows at once";
        dlg.Click(IDC_EVENT_CHANGE_VAR);
        EXPECT_TRUE(dlg.Enabled(IDC_EVENT_CHANGE_VAR_NO));
        EXPECT_EQ(dlg.SelText(IDC_EVENT_COND_VAR), "変数条件なし");
        dlg.Press(IDC_EVENT_COND_RENAME);  // only a beep
        HoldForScreenshot(dlg.Hwnd());
        // The handlers are added in the order the windows are expected: the file dialog, the event
        // dialog, the rename input, the event dialog.
        dlg.Press(IDC_EVENT_BROWSE);
    });
    const std::string strChosen = m_strFolder + "\\data\\stg4\\森.stg4_950";
    std::string strRelative = strChosen;
    // With the second argument 1 the path becomes relative; no ':' means no drive letter remains.
    ASSERT_TRUE(MakeRelativePath(strRelative, 1));
    ASSERT_EQ(strRelative.find(':'), std::string::npos);
    // The dialog lists the stage files of data\stg4 only.
    std::vector<std::string> listed;
    script.On("ステージファイルの選択", [&](cDlgView& dlg) {
        // The dialog fills its list after it shows; then the name typed.
        Pump(300);
        listed = FileDialogRows(dlg.Hwnd());
        // A name box that is a combo keeps its text in an inner Edit; otherwise the box itself
        // takes the text.
        HWND hName = GetDlgItem(dlg.Hwnd(), 0x47C);
        HWND hEdit = hName ? FindWindowExA(hName, nullptr, "Edit", nullptr) : nullptr;
        SetWindowTextA(hEdit ? hEdit : hName, strChosen.c_str());
        // Posted so the handler returns before the file dialog acts on IDOK.
        PostMessageA(dlg.Hwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    script.On(kEvent, [&](cDlgView& dlg) {
        EXPECT_EQ(dlg.Text(IDC_EVENT_START_STAGE), strRelative);
        dlg.Choose(IDC_EVENT_COND_VAR, 3);
        EXPECT_TRUE(dlg.Enabled(IDC_EVENT_COND_VALUE));
        // Index 3 is the record named in SetUp.
        EXPECT_EQ(dlg.SelText(IDC_EVENT_COND_VAR), "003 鍵");
        dlg.Press(IDC_EVENT_COND_RENAME);
    });
    script.InputText("変数名の入力", "宝箱");
    script.On(kEvent, [](cDlgView& dlg) {
        // The rename reaches both variable lists at once.
        EXPECT_EQ(dlg.SelText(IDC_EVENT_COND_VAR), "003 宝箱");
        EXPECT_EQ(dlg.Rows(IDC_EVENT_CHANGE_VAR_NO)[2], "003 宝箱");
        dlg.Choose(IDC_EVENT_TYPE, 2);  // "壁"
        // Choosing "壁" sets the world number to 0 and the page row follows.
        EXPECT_EQ(dlg.Text(IDC_EVENT_WORLD_NO), "0");
        EXPECT_EQ(ListRows(dlg.Item(IDC_EVENT_PAGES))[0], "ワールド番号 0");
        for (int nId : {IDC_EVENT_WORLD_NO, IDC_EVENT_WORLD_NAME, IDC_EVENT_START_STAGE, IDC_EVENT_CHANGE_VAR,
                        IDC_EVENT_CHANGE_VAR_NO, IDC_EVENT_CLEAR_ACTION})
            EXPECT_FALSE(dlg.Enabled(nId)) << nId;
        dlg.Ok();
    });
    Command(IDM_WORLD_EVENT_EDIT);
    ASSERT_TRUE(RunScript(script, 20000));
    // The single beep is the rename pressed with no condition variable.
    EXPECT_EQ(FakeHost().m_nBeeps, 1);
    ASSERT_EQ(listed.size(), 1u);
    // rfind at 0 returning 0 means the row starts with the file name.
    EXPECT_EQ(listed[0].rfind("森.stg4_950", 0), 0u) << listed[0];
    const cWorldPage& page = g_WorldMap.m_vEvent[0].m_vPage[0];
    EXPECT_EQ(page.m_dwType, 2u);
    EXPECT_EQ(page.m_dwWorldNo, 0u);
    // Disabled fields keep their values, while the world number took the 0 written by the type
    // change.
    EXPECT_EQ(page.m_strWorldName, "はじまり") << "the disabled values stay";
    EXPECT_EQ(page.m_strStartStage, strRelative);
    EXPECT_EQ(page.m_bChangeVar, 1u);
    EXPECT_EQ(page.m_dwCondVar, 3u);
    EXPECT_EQ(page.m_dwGraphic, 9u) << "a graphic beyond the sheet survives";
    EXPECT_EQ(g_WorldEditState.UndoCount(), 1u);
    EXPECT_EQ(g_bWorldMapModified, 1u);
    // The rename wrote the variable info as its writer does.
    cGValInfo expected(kGValCount);
    expected[3].m_strName = "宝箱";
    ASSERT_TRUE(SaveGValInfo(expected, "expected.dat"));
    EXPECT_EQ(Hex(ReadFileBytes("data\\GValInfo.dat")), Hex(ReadFileBytes("expected.dat")));
    Command(IDM_WORLD_UNDO);
    // The whole OK'd dialog undoes as one step.
    EXPECT_EQ(Hex(EventBytes(g_WorldMap.m_vEvent[0])), Hex(before)) << "one undo step";
}

TEST_F(WorldEvents, StartStageTakesAtMost259Bytes)
{
    g_WorldMap.m_vEvent = {cWorldEvent("a")};
    // The popup at (0,0) picks the event for the edit command.
    PopupStates(0, 0);
    cDlgScript script;
    script.On(kEvent, [](cDlgView& dlg) {
        // A paste past the limit is refused whole; one that fits is kept.
        dlg.Paste(IDC_EVENT_START_STAGE, std::string(300, 'x'));
        EXPECT_EQ(dlg.Text(IDC_EVENT_START_STAGE), "");
        dlg.Paste(IDC_EVENT_START_STAGE, std::string(259, 'x'));
        EXPECT_EQ(dlg.Text(IDC_EVENT_START_STAGE), std::string(259, 'x'));
        dlg.Paste(IDC_EVENT_WORLD_NAME, std::string(30, 'y'));
        dlg.Ok();
    });
    Command(IDM_WORLD_EVENT_EDIT);
    ASSERT_TRUE(RunScript(script));
    EXPECT_EQ(g_WorldMap.m_vEvent[0].m_vPage[0].m_strStartStage, std::string(259, 'x'));
    // A 30-byte world name is kept within 40 bytes.
    EXPECT_LE(g_WorldMap.m_vEvent[0].m_vPage[0].m_strWorldName.size(), 40u);
}

}  // namespace
