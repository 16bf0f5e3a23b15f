// The world map's events in the real Tarvenol.exe: the event layer by the
// Space key, a template inserted in the event palette (Ctrl+I), two events
// placed by clicks with automatic numbering, one edited from the popup
// menu's "編集" (a page inserted, a world name typed); Ctrl+S writes
// data\WorldMap.dat as the core writes the map after the same work, and a
// later edit closed with "No" leaves the saved file.
#include "editor_exe_fixture.h"
#include "world_events_ids.h"
#include "world_map/engine/world_tools.h"
#include "editor_names.h"

namespace {

const char* const kEvent = "イベント";

POINT CellPoint(HWND hMap, s32 x, s32 y)
{
    RECT rc = {};
    GetWindowRect(GetDlgItem(hMap, 1006), &rc);
    return {rc.left + x * kWorldCell + kWorldCell / 2, rc.top + y * kWorldCell + kWorldCell / 2};
}

// The event dialog the editor opens: its controls set, then OK.
void AnswerEventDialog(cEditorSession& s, const std::function<void(HWND)>& fill = nullptr)
{
    HWND hDlg = s.Window(kEvent);
    ASSERT_TRUE(hDlg);
    s.Settle();
    if (fill) fill(hDlg);
    ClickButton(hDlg, IDC_OK);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hDlg); }));
    s.Settle();
}

// A click on a cell with "配置直前に編集" on: the dialog, answered with OK.
void PlaceAt(cEditorSession& s, HWND hMap, s32 x, s32 y)
{
    EXPECT_TRUE(s.ClickOpen(GetDlgItem(hMap, 1006), CellPoint(hMap, x, y), false, kEvent));
    AnswerEventDialog(s);
}

// The core's placement of the pen's event with numbering on.
void MirrorPlace(cWorldMap& map, const cWorldEvent& pen, u32 x, u32 y)
{
    cWorldEvent ev = pen;
    map.AssignWorldNumbers(ev, map.FindEventAt(x, y));
    map.PlaceEvent(ev, x, y);
}

TEST_F(StageEditorExe, WorldEventsPlacedEditedSavedAndDropped)
{
    const std::vector<u8> original = ReadFileBytes(kWorldMapFile);
    cWorldMap expected = g_WorldMap;
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    PostMessageA(s.Stage(), WM_COMMAND, 40064, 0);
    HWND hMap = s.Window("ワールドマップ");
    ASSERT_TRUE(hMap);
    PostMessageA(hMap, WM_KEYDOWN, VK_SPACE, 0);
    HWND hPalette = s.Window("イベントパレット");
    ASSERT_TRUE(hPalette);
    s.Settle();

    // Ctrl+I in the template list (clicked first): a template named in the
    // dialog.
    RECT rcList = {};
    GetWindowRect(GetDlgItem(hPalette, IDC_EVPAL_LIST), &rcList);
    s.ClickTaken(GetDlgItem(hPalette, IDC_EVPAL_LIST), {rcList.left + 20, rcList.top + 6});
    EXPECT_TRUE(s.KeysOpen(hPalette, {VK_CONTROL, 'I'}, kEvent));
    AnswerEventDialog(s, [](HWND hDlg) { SetDlgItemTextA(hDlg, IDC_EVENT_NAME, "森"); });
    cWorldEvent tmpl("森");
    expected.m_vTemplate.insert(expected.m_vTemplate.begin(), tmpl);
    HoldForScreenshot(hPalette);

    // Two events by clicks, numbered 1 and 2.
    PlaceAt(s, hMap, 3, 3);
    PlaceAt(s, hMap, 6, 4);
    MirrorPlace(expected, tmpl, 3, 3);
    MirrorPlace(expected, tmpl, 6, 4);

    // "編集" from the popup menu of (3, 3): a page inserted, a world name.
    HWND hMenu = s.ClickForMenu(GetDlgItem(hMap, 1006), CellPoint(hMap, 3, 3), true);
    ASSERT_TRUE(hMenu) << "the popup menu";
    PostMessageA(hMap, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(hMenu); }));
    PostMessageA(hMap, WM_COMMAND, IDM_WORLD_EVENT_EDIT, 0);
    AnswerEventDialog(s, [&](HWND hDlg) {
        ClickButton(hDlg, IDC_EVENT_PAGE_INSERT);
        EXPECT_TRUE(WaitFor([&] { return SendDlgItemMessageA(hDlg, IDC_EVENT_PAGES, LB_GETCOUNT, 0, 0) == 2; }));
        SetDlgItemTextA(hDlg, IDC_EVENT_WORLD_NAME, "はじまり");
        s.Settle();
    });
    cWorldEvent& edited = expected.m_vEvent[size_t(expected.FindEventAt(3, 3))];
    edited.m_vPage.insert(edited.m_vPage.begin(), cWorldPage());
    edited.m_vPage[0].m_strWorldName = "はじまり";

    PostMessageA(hMap, WM_COMMAND, 40005, 0);  // Ctrl+S
    ASSERT_TRUE(WaitFor([&] { return ReadFileBytes(kWorldMapFile) != original; }));
    s.Settle();
    const std::vector<u8> saved = ReadFileBytes(kWorldMapFile);
    ASSERT_TRUE(expected.SaveFile("expected_world.dat"));
    EXPECT_EQ(Hex(saved), Hex(ReadFileBytes("expected_world.dat")));

    // Another event, then closing with "No": the file as saved.
    PlaceAt(s, hMap, 8, 8);
    PostMessageA(hMap, WM_SYSCOMMAND, SC_CLOSE, 0);
    std::string strText;
    HWND hBox = s.Process().WaitForMessageBox("保存確認", strText);
    ASSERT_TRUE(hBox);
    cEditorProcess::Answer(hBox, IDNO);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hMap); }));
    s.Settle();
    EXPECT_EQ(ReadFileBytes(kWorldMapFile), saved);
    cEditConfig config;
    ASSERT_TRUE(config.LoadFile(g_strPath[kPathEditConfig]));
    EXPECT_EQ(config.m_adwSetting[0], 0u);
    EXPECT_EQ(config.m_adwSetting[1], 1u);
    EXPECT_EQ(config.m_adwSetting[2], 1u);

    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD dwCode = 99;
    EXPECT_TRUE(s.Process().WaitForExit(dwCode));
    EXPECT_EQ(dwCode, 0u);
}

}  // namespace
