// The database window's animation pages, their pattern dialog, the effect
// pages and the world chip page in this process: ranges by graphic kind,
// the samples over frame ticks read back from the screen, the four
// animations of a set, the kind box's labels and defaults, the colour
// swatch, and the chips' numbering and preview.
#include "app/file_system.h"
#include "app/game_palette.h"
#include "database_editor/db_kind_pages.h"
#include "database_editor/anime_pattern_dlg.h"
#include "db_fixture.h"
#include "framework/bitmap_slots.h"
#include "support/bmp_builder.h"

namespace {

// The colour of frame f of the fixture's chara sheet (every frame one colour).
COLORREF FrameColour(int f) { return RGB(20 + f * 4, 200 - f * 2, (f * 37) & 0xFF); }
// The colour of world chip g of the fixture's chip sheet.
COLORREF ChipColour(int g) { return RGB(g * 3, 100, 255 - g * 3); }

// Paints a solid rectangle through the surface's device context; the brush is deleted once used.
void FillCell(cSurface& s, int x, int y, int w, int h, COLORREF c)
{
    HBRUSH hBrush = CreateSolidBrush(c);
    RECT rc = {x, y, x + w, y + h};
    FillRect(s.GetDC(), &rc, hBrush);
    DeleteObject(hBrush);
}

// Each test gets a chara sheet and a world chip sheet painted into the global bitmap slots in
// SetUp and released in TearDown, so the previews draw known colours that Pixel reads back.
class PreviewPages : public cDatabaseTest {
protected:
    void SetUp() override
    {
        cDatabaseTest::SetUp();
        // The first chara sheet: 40 frames of 32 pixels, one colour each.
        cSurface& chara = g_aBitmap[kSlotChara];
        // 40 frames of 32 pixels make the sheet 1280 wide; each frame fills its whole column, so
        // any row of the sample shows its frame's colour.
        ASSERT_TRUE(chara.Create(40 * 32, 480, 32, 0));
        for (int f = 0; f < 40; ++f) FillCell(chara, f * 32, 0, 32, 480, FrameColour(f));
        cSurface& chips = g_aBitmap[kSlotWorldChip];
        // 160 pixels hold 5 chips a row and 480 hold 15 rows, 75 chips in all; chip g sits at
        // column g % 5, row g / 5, so chip 7 is at (64, 32).
        ASSERT_TRUE(chips.Create(160, 480, 32, 0));
        for (int g = 0; g < 75; ++g) FillCell(chips, (g % 5) * 32, (g / 5) * 32, 32, 32, ChipColour(g));
    }
    void TearDown() override
    {
        g_aBitmap[kSlotChara].Release();
        g_aBitmap[kSlotWorldChip].Release();
        cDatabaseTest::TearDown();
    }

    // The colour at the middle of a control as the screen shows it.
    static COLORREF Pixel(HWND hPage, int nId, int x = 16, int y = 16)
    {
        // Reads the control's window DC, so it sees what was painted on the screen and not the
        // sheet in memory; (16, 16) is the middle of a 32-pixel cell.
        HWND hCtrl = GetDlgItem(hPage, nId);
        HDC hDC = GetDC(hCtrl);
        const COLORREF c = GetPixel(hDC, x, y);
        ReleaseDC(hCtrl, hDC);
        return c;
    }
    // The frame of the fixture sheet a colour shows; -1 for none.
    static int FrameOf(COLORREF c)
    {
        // Red is 20 + 4f, different for every frame, so at most one frame matches a colour.
        for (int f = 0; f < 40; ++f)
            if (FrameColour(f) == c) return f;
        return -1;
    }
    static void ChooseKind(HWND hPage, int nId, int nRow)
    {
        HWND hBox = GetDlgItem(hPage, nId);
        // CB_SETCURSEL sends no notification, so the CBN_SELCHANGE the page reacts to is sent by
        // hand.
        SendMessageA(hBox, CB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hBox));
    }
    static std::pair<int, int> SpinRange(HWND hPage, int nSpin)
    {
        int nMin = 0, nMax = 0;
        SendDlgItemMessageA(hPage, nSpin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nMin),
                            reinterpret_cast<LPARAM>(&nMax));
        return {nMin, nMax};
    }
};

// Builds an animation from (frame, time) pairs; the pattern list is cleared first so only the
// given pairs remain.
cEdAnime Animation(const char* lpName, u8 byKind, u16 wNumber, u16 wStart, std::vector<std::pair<u32, u32>> patterns)
{
    cEdAnime anime(lpName);
    anime.m_bySampleKind = byKind;
    anime.m_wSampleNo = wNumber;
    anime.m_wStartFrame = wStart;
    anime.m_vPattern.clear();
    for (const auto& p : patterns) {
        cEdAnimePattern pattern;
        pattern.m_dwFrame = p.first;
        pattern.m_dwTime = p.second;
        anime.m_vPattern.push_back(pattern);
    }
    return anime;
}

TEST_F(PreviewPages, AnimePageRangesFollowTheKind)
{
    g_Database.m_vAnime = NamedRecords<cEdAnime>(3);
    g_Database.m_vCharaExcBmp = NamedRecords<cEdCharaExcBmp>(6);
    Open();
    HWND hPage = Page(kDbAnime);
    ASSERT_TRUE(hPage);
    // Each row: the kind box's row, whether the start frame edit is enabled, the number and frame
    // spin ranges, and whether the graphic list is enabled.
    const struct {
        int nKind;
        bool bFrame;
        std::pair<int, int> number, frame;
        bool bPicker;
    } cases[] = {
        {4, true, {1, 5}, {0, 239}, false},  // "専用bmp": the records but record 0
        {1, true, {1, 119}, {0, 19}, true},
        {0, false, {1, 119}, {0, 19}, true},
        {2, false, {1, 119}, {0, 19}, true},
        {3, false, {1, 119}, {0, 19}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nKind);
        ChooseKind(hPage, IDC_DB_GRAPHIC_KIND, c.nKind);
        EXPECT_EQ(Enabled(hPage, IDC_DB_START_FRAME), c.bFrame);
        EXPECT_EQ(Enabled(hPage, IDC_DB_GRAPHIC_LIST), c.bPicker);
        EXPECT_EQ(SpinRange(hPage, IDC_DB_GRAPHIC_NO_SPIN), c.number);
        EXPECT_EQ(SpinRange(hPage, IDC_DB_START_FRAME_SPIN), c.frame);
    }
    // A frame beyond the chara's range is cut as the kind goes back.
    ChooseKind(hPage, IDC_DB_GRAPHIC_KIND, 4);
    // 200 fits kind 4's frame range of 0 to 239.
    Type(hPage, IDC_DB_START_FRAME, "200");
    ChooseKind(hPage, IDC_DB_GRAPHIC_KIND, 1);
    // Going back to kind 1 clamps the frame to its maximum of 19, and Apply stores the clamped
    // value.
    EXPECT_EQ(DlgItemText(hPage, IDC_DB_START_FRAME), "19");
    Apply();
    EXPECT_EQ(g_Database.m_vAnime[1].m_wStartFrame, 19);
    EXPECT_EQ(g_Database.m_vAnime[1].m_bySampleKind, 1);
    Finish(PSBTN_CANCEL);
}

TEST_F(PreviewPages, AnimeSampleFollowsThePatternsOverFrameTicks)
{
    // "歩き" starts at frame 3 with patterns at offsets 0, 1 and 2 lasting 1, 1 and 2 units.
    g_Database.m_vAnime = {cEdAnime("なし"), Animation("歩き", 1, 1, 3, {{0, 1}, {1, 1}, {2, 2}})};
    Open();
    HWND hPage = Page(kDbAnime);
    ASSERT_TRUE(hPage);
    EXPECT_TRUE(Wnd()->IsAnimatedPageShown()) << "the frame tick paces itself";
    // Row 0 is record 1, "歩き".
    Select(hPage, IDC_DB_LIST_ANIME, 0);
    // Frames 3, 4, 5 (start 3) for 6, 6 and 12 ticks of 1/60 s, then again.
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < 60; ++i) {
        Wnd()->OnFrame(1);
        // Each tick's sample colour is turned back into a frame and runs of equal frames are
        // counted.
        const int f = FrameOf(Pixel(hPage, IDC_DB_SAMPLE));
        if (!runs.empty() && runs.back().first == f) ++runs.back().second;
        else runs.push_back({f, 1});
    }
    ASSERT_GE(runs.size(), 5u);
    EXPECT_EQ(runs[0].first, 3);
    // The first run is left out of the comparison as the loop may begin partway through it; times
    // 1, 1 and 2 at 6 ticks a unit give 6, 6 and 12 ticks, a cycle of 24.
    const std::vector<std::pair<int, int>> steady(runs.begin() + 1, runs.begin() + 5);
    EXPECT_EQ(steady, (std::vector<std::pair<int, int>>{{4, 6}, {5, 12}, {3, 6}, {4, 6}}));

    // Another page is no animated page: its frame tick waits for messages.
    Page(kDbSound);
    EXPECT_FALSE(Wnd()->IsAnimatedPageShown());
    Finish(PSBTN_CANCEL);
}

TEST_F(PreviewPages, PatternsAddedInTheDialogSurviveARowChange)
{
    // Records 1 and 2 each have one pattern, so a pattern left behind in the wrong record would
    // show in either count.
    g_Database.m_vAnime = {cEdAnime("なし"), Animation("一", 1, 1, 0, {{0, 1}}), Animation("二", 1, 1, 0, {{5, 5}})};
    Open();
    HWND hPage = Page(kDbAnime);
    Select(hPage, IDC_DB_LIST_ANIME, 0);
    {
        // One step a tick: the insert (a posted click) runs before the typing.
        cStepDriver answer("アニメパターン", {
            [](HWND hDlg) {
                // The run-command box is enabled when the dialog is opened from the animation
                // page, unlike from the set page below.
                EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hDlg, IDC_DB_RUN_COMMAND))) << "opened from the animation page";
                EXPECT_FALSE(IsWindowEnabled(GetParent(hDlg))) << "the other windows are disabled";
                ClickButton(hDlg, IDC_DB_PATTERN_INSERT);
                return true;
            },
            [](HWND hDlg) {
                SetDlgItemTextA(hDlg, IDC_DB_PATTERN_FRAME, "7");
                SetDlgItemTextA(hDlg, IDC_DB_PATTERN_TIME, "3");
                CheckDlgButton(hDlg, IDC_DB_RUN_COMMAND, BST_CHECKED);
                ClickButton(hDlg, IDC_DB_RUN_COMMAND);
                return true;
            },
            [](HWND hDlg) {
                cDlgView(hDlg).Screenshot("database_anime_pattern");
                ClickButton(hDlg, 1000);
                return true;
            },
        });
        Click(hPage, IDC_DB_EDIT_PATTERN);
        // All three steps ran, so the insert, the typing and the close each happened in their own
        // tick.
        EXPECT_EQ(answer.StepsDone(), 3u);
    }
    // Leaving the row and coming back must keep the patterns the dialog added to the working copy.
    Select(hPage, IDC_DB_LIST_ANIME, 1);
    Select(hPage, IDC_DB_LIST_ANIME, 0);
    // Cancel after an insert changes nothing.
    {
        cModalDriver answer("アニメパターン", [](HWND hDlg) {
            ClickButton(hDlg, IDC_DB_PATTERN_INSERT);
            ClickButton(hDlg, 1001);
        });
        Click(hPage, IDC_DB_EDIT_PATTERN);
        EXPECT_TRUE(answer.Ran());
    }
    Apply();
    // The new pattern went in before the cursor's.
    std::vector<std::string> patterns;
    for (const cEdAnimePattern& p : g_Database.m_vAnime[1].m_vPattern) {
        patterns.emplace_back();
        cAnimePatternDlg::RowText(patterns.back(), 0, &p);
    }
    // The inserted "実行 7-3" comes before the original "0-1", and the cancelled insert left no
    // third pattern.
    EXPECT_EQ(patterns, (std::vector<std::string>{"実行 7-3", "0-1"}));
    // Record 2 kept its one pattern: the dialog changed only the selected record.
    EXPECT_EQ(g_Database.m_vAnime[2].m_vPattern.size(), 1u);
    Finish(PSBTN_CANCEL);
}

TEST_F(PreviewPages, AnimeSetsShowFourAnimationsAndTheFlightOffset)
{
    // An empty table opens as one default set.
    g_Database.m_vAnimeSet.clear();
    Open();
    HWND hPage = Page(kDbAnimeSet);
    ASSERT_TRUE(hPage);
    EXPECT_EQ(Rows(hPage, IDC_DB_SET_ANIMES),
              (std::vector<std::string>{"立ち ×1", "立ち移動 ×1", "飛行 ×1", "飛行移動 ×1"}));
    // The default set's offsets: 4, 8 and 0 for flight.
    EXPECT_EQ(DlgItemText(hPage, IDC_DB_INVINCIBLE_OFFSET), "4");
    EXPECT_EQ(DlgItemText(hPage, IDC_DB_BLOCK_OFFSET), "8");
    EXPECT_EQ(DlgItemText(hPage, IDC_DB_FLY_OFFSET), "0");
    Finish(PSBTN_CANCEL);

    // A set stored with two animations shows four.
    cEdAnimeSet set;
    set.m_strName = "二つ";
    // Both stored animations show frame 2 (start 2 with patterns 0 and 1); the missing two appear
    // under their default names.
    set.m_vAnime = {Animation("立ち", 1, 1, 2, {{0, 1}}), Animation("歩く", 1, 1, 2, {{1, 1}, {0, 1}})};
    set.m_dwFlyOffset = 5;
    g_Database.m_vAnimeSet = {set};
    Open();
    hPage = Page(kDbAnimeSet);
    EXPECT_EQ(Rows(hPage, IDC_DB_SET_ANIMES),
              (std::vector<std::string>{"立ち ×1", "歩く ×2", "飛行 ×1", "飛行移動 ×1"}));
    // "飛行" shifts the sample by the flight offset, "立ち" doesn't.
    Wnd()->OnFrame(0);
    EXPECT_EQ(FrameOf(Pixel(hPage, IDC_DB_SAMPLE)), 2);
    Select(hPage, IDC_DB_SET_ANIMES, 2);
    Wnd()->OnFrame(0);
    // "飛行" adds the flight offset: 2 + 5 gives frame 7.
    EXPECT_EQ(FrameOf(Pixel(hPage, IDC_DB_SAMPLE)), 7);

    // "飛行移動" is edited with the set's graphic; Cancel gives the set back.
    Select(hPage, IDC_DB_SET_ANIMES, 3);
    {
        cModalDriver answer("アニメパターン", [](HWND hDlg) {
            // From the set page the run-command box is disabled.
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hDlg, IDC_DB_RUN_COMMAND))) << "opened from the set page";
            ClickButton(hDlg, IDC_DB_PATTERN_INSERT);
            ClickButton(hDlg, 1001);
        });
        Click(hPage, IDC_DB_SET_EDIT);
        EXPECT_TRUE(answer.Ran());
    }
    Apply();
    // The two padded animations are written back with the set, making four.
    EXPECT_EQ(g_Database.m_vAnimeSet[0].m_vAnime.size(), 4u);
    EXPECT_EQ(g_Database.m_vAnimeSet[0].m_vAnime[3].m_vPattern.size(), 1u);
    // The edit copied a graphic into "飛行移動"; Cancel restored the stored number 0 along with
    // dropping the insert.
    EXPECT_EQ(g_Database.m_vAnimeSet[0].m_vAnime[3].m_wSampleNo, 0) << "Cancel took the copied graphic back";
    {
        cModalDriver answer("アニメパターン", [](HWND hDlg) {
            ClickButton(hDlg, IDC_DB_PATTERN_INSERT);
            ClickButton(hDlg, 1000);
        });
        Click(hPage, IDC_DB_SET_EDIT);
        EXPECT_TRUE(answer.Ran());
    }
    // The accepted insert shows at once as a second pattern in the row.
    EXPECT_EQ(Rows(hPage, IDC_DB_SET_ANIMES)[3], "飛行移動 ×2");
    Apply();
    const cEdAnime& fly = g_Database.m_vAnimeSet[0].m_vAnime[3];
    EXPECT_EQ(fly.m_vPattern.size(), 2u);
    EXPECT_EQ(fly.m_bySampleKind, 1);
    // After the accepted edit the animation keeps the copied graphic of "立ち": kind 1, number 1,
    // start frame 2.
    EXPECT_EQ(fly.m_wSampleNo, 1) << "the graphic of \"立ち\"";
    EXPECT_EQ(fly.m_wStartFrame, 2);
    Finish(PSBTN_CANCEL);
}

// What the five parameter slots show: label text, edit text and whether each edit is enabled.
struct cParamCase {
    std::vector<std::string> labels;
    std::vector<std::string> values;
    std::vector<bool> enabled;
};

// Parameter i's edit and label, so a slot is read by index.
const int kParamEdits[kEffectParams] = {IDC_DB_PARAM1, IDC_DB_PARAM2, IDC_DB_PARAM3, IDC_DB_PARAM4, IDC_DB_PARAM5};
const int kParamLabels[kEffectParams] = {IDC_DB_PARAM1_LABEL, IDC_DB_PARAM2_LABEL, IDC_DB_PARAM3_LABEL,
                                         IDC_DB_PARAM4_LABEL, IDC_DB_PARAM5_LABEL};

cParamCase Shown(HWND hPage)
{
    cParamCase c;
    for (u32 i = 0; i < kEffectParams; ++i) {
        c.labels.push_back(DlgItemText(hPage, kParamLabels[i]));
        c.values.push_back(DlgItemText(hPage, kParamEdits[i]));
        c.enabled.push_back(IsWindowEnabled(GetDlgItem(hPage, kParamEdits[i])) != 0);
    }
    return c;
}

TEST_F(PreviewPages, EffectKindsLabelRangeAndSetDefaults)
{
    std::vector<u32> colours(256);
    // Entry i gets red i, green 255 - i and blue 0x40, so entries 16 and 207 read back as
    // different colours.
    for (u32 i = 0; i < 256; ++i) colours[i] = (i << 16) | ((255 - i) << 8) | 0x40;
    FileSystem().MakeFolder("bmp");
    FileSystem().MakeFolder("bmp\\plt");
    ASSERT_TRUE(WriteFileBytes("bmp\\plt\\Palette.bmp", BuildPaletteBmp(colours)));
    ASSERT_TRUE(LoadGamePalette("bmp\\plt\\Palette.bmp"));
    g_Database.m_vCharaEffect = NamedRecords<cEdCharaEffect>(3);
    // Record 1 has its first parameter stored at 0, below kind 1's range.
    g_Database.m_vCharaEffect[1].m_anParam[0] = 0;  // below kind 1's range
    g_Database.m_vScrEffect = NamedRecords<cEdScrEffect>(2);
    Open();
    HWND hPage = Page(kDbCharaEffect);
    ASSERT_TRUE(hPage);
    Select(hPage, IDC_DB_LIST_CHARA_EFFECT, 0);
    cParamCase c = Shown(hPage);
    EXPECT_EQ(c.labels, (std::vector<std::string>{"実行時間(1/10s)", "開始位置(dot)", "終了位置(dot)", "", ""}));
    EXPECT_EQ(c.values[0], "1") << "a stored 0 shows clamped to kind 1's range";
    EXPECT_EQ(c.enabled, (std::vector<bool>{true, true, true, false, false}));

    // The kind box's row is the kind - 1: row 3 is kind 4, which the working copy below confirms.
    ChooseKind(hPage, IDC_DB_EFFECT_KIND, 3);  // "波（横）"
    c = Shown(hPage);
    EXPECT_EQ(c.labels, (std::vector<std::string>{"実行時間(1/10s)", "開始幅(dot)", "終了幅(dot)", "波の数", "波の粗さ(dot)"}));
    // Choosing a new kind sets its default values.
    EXPECT_EQ(c.values, (std::vector<std::string>{"5", "0", "32", "2", "2"}));
    EXPECT_EQ(c.enabled, std::vector<bool>(kEffectParams, true));
    EXPECT_EQ(DlgItemText(hPage, IDC_DB_KIND_NOTE), "Direct3D有効時：\nDirect3D無効時：やや遅い");
    const cEdCharaEffect& work = static_cast<cDbCharaEffectPage*>(Wnd()->Page(kDbCharaEffect))->Work()[1];
    // The kind and the defaults reach the page's working copy at once, before any Apply.
    EXPECT_EQ(work.m_dwKind, 4u) << "the working copy has the kind at once";
    EXPECT_EQ(std::vector<s32>(work.m_anParam, work.m_anParam + 5), (std::vector<s32>{5, 0, 32, 2, 2}));

    ChooseKind(hPage, IDC_DB_EFFECT_KIND, 5);  // "点滅"
    c = Shown(hPage);
    EXPECT_EQ(c.values, (std::vector<std::string>{"10", "2", "0", "0", "0"}));
    // "点滅" uses two parameters; the others are disabled and zeroed, with no labels.
    EXPECT_EQ(c.enabled, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(c.labels[2], "");
    EXPECT_EQ(std::vector<s32>(work.m_anParam, work.m_anParam + 5), (std::vector<s32>{10, 2, 0, 0, 0}));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(hPage, IDC_DB_SWATCH)));

    // The same kind again, after an edit: nothing changes.
    Type(hPage, IDC_DB_PARAM1, "30");
    // Choosing the kind already selected changes nothing, so the edited 30 survives.
    ChooseKind(hPage, IDC_DB_EFFECT_KIND, 5);
    EXPECT_EQ(DlgItemText(hPage, IDC_DB_PARAM1), "30");

    // "色変化": the swatch in palette entry 16, then 207 as parameter 4 changes.
    ChooseKind(hPage, IDC_DB_EFFECT_KIND, 12);
    ASSERT_TRUE(IsWindowVisible(GetDlgItem(hPage, IDC_DB_SWATCH)));
    // Row 12 is kind 13, whose fourth parameter defaults to palette entry 16.
    EXPECT_EQ(DlgItemText(hPage, IDC_DB_PARAM4), "16");
    auto entry = [](u32 n) {
        const u8* p = GamePaletteColors()[n];
        // The palette's bytes run blue, green, red, so RGB takes them reversed.
        return RGB(p[2], p[1], p[0]);
    };
    EXPECT_EQ(Pixel(hPage, IDC_DB_SWATCH), entry(16));
    Type(hPage, IDC_DB_PARAM4, "207");
    // One frame tick repaints the swatch after the typed 207.
    Wnd()->OnFrame(1);
    EXPECT_EQ(Pixel(hPage, IDC_DB_SWATCH), entry(207));
    cDlgView(Sheet()).Screenshot("database_chara_effect_colour");

    // The screen effects: no swatch, negative coordinates, widths to 6400.
    hPage = Page(kDbScrEffect);
    // The screen effect page has no swatch control at all.
    EXPECT_FALSE(GetDlgItem(hPage, IDC_DB_SWATCH));
    Select(hPage, IDC_DB_LIST_SCR_EFFECT, 0);
    EXPECT_EQ(SpinRange(hPage, IDC_DB_PARAM2_SPIN), std::make_pair(-640, 640));
    EXPECT_EQ(SpinRange(hPage, IDC_DB_PARAM3_SPIN), std::make_pair(-480, 480));
    ChooseKind(hPage, IDC_DB_EFFECT_KIND, 10);  // "拡大"
    EXPECT_EQ(SpinRange(hPage, IDC_DB_PARAM2_SPIN), std::make_pair(0, 6400));
    // 7000 is above the zoom range; Apply stores the clamped 6400.
    Type(hPage, IDC_DB_PARAM2, "7000");
    Apply();
    EXPECT_EQ(g_Database.m_vScrEffect[1].m_dwKind, 11u);
    EXPECT_EQ(g_Database.m_vScrEffect[1].m_anParam[1], 6400);
    // The chara effect page keeps its work while another page is shown, and the same Apply commits
    // both pages.
    EXPECT_EQ(g_Database.m_vCharaEffect[1].m_dwKind, 13u);
    EXPECT_EQ(g_Database.m_vCharaEffect[1].m_anParam[3], 207);
    Finish(PSBTN_CANCEL);
}

// The five parameter edits of both effect pages show a sign and four digits
// whole, and each kind's values as they stand (pictured at "回転A",
// "半透明", "拡大" and "レンズ", the lens shifted to its negative ends).
TEST_F(PreviewPages, EffectParametersShowTheirValuesWhole)
{
    g_Database.m_vCharaEffect = NamedRecords<cEdCharaEffect>(2);
    g_Database.m_vScrEffect = NamedRecords<cEdScrEffect>(2);
    Open();
    struct cKindShot {
        // Row 11 is the lens, whose shift sits in parameters 4 and 5.
        int nRow;  // the kind box's row: the kind - 1
        const char* lpShot;
        // Shifts typed into parameters 4 and 5 to bring the lens to its negative ends; null for
        // kinds with no shift.
        const char* lpShiftX;
        const char* lpShiftY;
    };
    const struct {
        int nPage, nList;
        std::vector<cKindShot> kinds;
    } pages[] = {
        {kDbCharaEffect, IDC_DB_LIST_CHARA_EFFECT,
         {{6, "chara_effect_rotation_a", nullptr, nullptr},
          {13, "chara_effect_translucent", nullptr, nullptr},
          {10, "chara_effect_zoom", nullptr, nullptr},
          {11, "chara_effect_lens", "-16", "-16"}}},
        {kDbScrEffect, IDC_DB_LIST_SCR_EFFECT,
         {{10, "screen_effect_zoom", nullptr, nullptr}, {11, "screen_effect_lens", "-320", "-240"}}},
    };
    for (const auto& page : pages) {
        HWND hPage = Page(page.nPage);
        ASSERT_TRUE(hPage);
        Select(hPage, page.nList, 0);
        for (u32 i = 0; i < kEffectParams; ++i)
            EXPECT_LE(TextOverflow(GetDlgItem(hPage, kParamEdits[i]), "-9999"), 0) << "parameter " << i + 1;
        for (const cKindShot& kind : page.kinds) {
            SCOPED_TRACE(kind.lpShot);
            ChooseKind(hPage, IDC_DB_EFFECT_KIND, kind.nRow);
            if (kind.lpShiftX) {
                Type(hPage, IDC_DB_PARAM4, kind.lpShiftX);
                Type(hPage, IDC_DB_PARAM5, kind.lpShiftY);
                // The typed shifts stay as typed, so they lie within the lens's range.
                EXPECT_EQ(DlgItemText(hPage, IDC_DB_PARAM4), kind.lpShiftX);
                EXPECT_EQ(DlgItemText(hPage, IDC_DB_PARAM5), kind.lpShiftY);
            }
            for (u32 i = 0; i < kEffectParams; ++i) {
                HWND hEdit = GetDlgItem(hPage, kParamEdits[i]);
                // Each edit must fit what it holds after the kind's defaults and shifts.
                EXPECT_LE(TextOverflow(hEdit, DlgItemText(hPage, kParamEdits[i])), 0) << "parameter " << i + 1;
            }
            cDlgView(Sheet()).Screenshot(std::string("database_") + kind.lpShot);
        }
    }
    Finish(PSBTN_CANCEL);
}

TEST_F(PreviewPages, WorldChipsAreNumberedAndPreviewed)
{
    g_WorldMap.m_vChip = NamedRecords<cEdWorldChip>(4);
    // Every chip starts numbered 50, so numbers after Apply can only come from the page.
    for (size_t i = 0; i < g_WorldMap.m_vChip.size(); ++i) g_WorldMap.m_vChip[i].m_dwNumber = 50;
    Open();
    HWND hPage = Page(kDbWorldChip);
    ASSERT_TRUE(hPage);
    // The world chip list shows chip 0 at row 0, so row 1 is chip 1.
    Select(hPage, IDC_DB_LIST_WORLD_CHIP, 1);
    Type(hPage, IDC_DB_CHIP_GRAPHIC, "7");
    Wnd()->OnFrame(1);
    EXPECT_EQ(Pixel(hPage, IDC_DB_SAMPLE, 1, 1), ChipColour(7)) << "the chip at (64, 32) of the sheet";
    // Two corners of the sample both show chip 7, so the whole 32 x 32 cell is drawn.
    EXPECT_EQ(Pixel(hPage, IDC_DB_SAMPLE, 30, 30), ChipColour(7));
    // Nothing is written on the page itself: its top left is the dialog's face.
    HDC hDC = GetDC(hPage);
    // The page's face colour is taken at (2, 2); a 100 x 6 strip at the top left must be all face,
    // with no text drawn there.
    const COLORREF face = GetPixel(hDC, 2, 2);
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 6; ++y) EXPECT_EQ(GetPixel(hDC, x, y), face) << x << "," << y;
    ReleaseDC(hPage, hDC);
    CheckDlgButton(hPage, IDC_DB_CHIP_IMPASSABLE, BST_CHECKED);
    // CheckDlgButton sends no notification, so BN_CLICKED is sent by hand for the page to store
    // the flag.
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_DB_CHIP_IMPASSABLE, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hPage, IDC_DB_CHIP_IMPASSABLE)));
    Select(hPage, IDC_DB_LIST_WORLD_CHIP, 0);
    ListCommand(hPage, IDC_DB_LIST_WORLD_CHIP, 40009);  // cut
    Select(hPage, IDC_DB_LIST_WORLD_CHIP, 2);
    // Cutting row 0 gives [名前1, 名前2, 名前3] and the paste goes in before row 2, giving [名前1, 名前2,
    // なし, 名前3]; "新規" then adds an empty chip at the end.
    ListCommand(hPage, IDC_DB_LIST_WORLD_CHIP, 40007);  // paste
    Click(hPage, IDC_DB_NEW);
    Apply();
    const std::vector<cEdWorldChip>& chips = g_WorldMap.m_vChip;
    ASSERT_EQ(chips.size(), 5u);
    EXPECT_EQ(Names(chips), (std::vector<std::string>{"名前1", "名前2", "なし", "名前3", ""}));
    // Apply renumbers the chips by position, 0 to 4, whatever number they held.
    for (size_t i = 0; i < chips.size(); ++i) EXPECT_EQ(chips[i].m_dwNumber, i);
    // 名前1 got graphic 7 and the impassable flag at row 1 and moved to index 0 when なし was cut.
    EXPECT_EQ(chips[0].m_dwGraphic, 7u);
    EXPECT_EQ(chips[0].m_bNotPassable, 1u);
    Finish(PSBTN_CANCEL);
}

}  // namespace
