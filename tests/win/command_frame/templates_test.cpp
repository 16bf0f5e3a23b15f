// Every (set, kind) of the two palettes opens its dialog from its palette on
// the real template, with its title and every control its descriptor binds,
// as a control of the class its binding needs; the palettes' and the
// picker's templates carry their controls too.
#include "command_editor/bound_dlg.h"
#include "command_editor/cmd_dlg_base.h"
#include "command_editor/rules/cmd_palette_rules.h"
#include "flow/cmd_kinds.h"
#include "frame_fixture.h"
#include "support/win32/dlg_script.h"
#include "support/win32/host_page.h"

namespace {

class Templates : public cFrameTest {};

// Returns TRUE only for WM_INITDIALOG and handles nothing else, so the template is created with no
// dialog code behind it.
INT_PTR CALLBACK QuietProc(HWND, UINT uMsg, WPARAM, LPARAM) { return uMsg == WM_INITDIALOG; }

// The template made into a hidden window.
HWND Make(u16 wDlgId)
{
    // Creates the template modeless with no parent; it stays hidden unless the template asks to be
    // visible, and is null if there is no such template.
    return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(wDlgId), nullptr, QuietProc, 0);
}

std::string Upper(std::string str)
{
    // The cast to unsigned char keeps bytes above 127 valid for toupper.
    for (char& c : str) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    return str;
}

// The class a binding's control must have.
const char* ClassFor(eBind eKind)
{
    // Class names are compared in upper case, since templates may spell them in any case.
    switch (eKind) {
    case eBind::Check:
    case eBind::Button: return "BUTTON";
    case eBind::Edit:
    case eBind::Text: return "EDIT";
    case eBind::Combo: return "COMBOBOX";
    case eBind::Slider: return "MSCTLS_TRACKBAR32";
    case eBind::Picture: return "STATIC";
    }
    // An unlisted kind gets an empty name, which no control class matches, so the check fails.
    return "";
}

// Every control the descriptor binds, in the dialog as it runs.
void CheckBoundControls(const cCmdDlgDesc& desc, const cDlgView& view)
{
    for (u32 i = 0; i < desc.m_Bound.m_nRows; ++i) {
        const cBindRow& row = desc.m_Bound.m_lpRows[i];
        EXPECT_EQ(Upper(view.ClassOf(row.m_wId)), ClassFor(row.m_eKind)) << "control " << row.m_wId;
        if (row.m_eKind == eBind::Check) {
            // A check binding needs the auto checkbox style; other button styles do not toggle on
            // a click.
            EXPECT_EQ(GetWindowLongA(view.Item(row.m_wId), GWL_STYLE) & BS_TYPEMASK, BS_AUTOCHECKBOX) << row.m_wId;
        }
        // An edit's partner control is an up-down; a slider's partner is an edit.
        if (row.m_eKind == eBind::Edit && row.m_wSpin) {
            EXPECT_EQ(Upper(view.ClassOf(row.m_wSpin)), "MSCTLS_UPDOWN32") << "spin " << row.m_wSpin;
        }
        if (row.m_eKind == eBind::Slider && row.m_wSpin) {
            EXPECT_EQ(Upper(view.ClassOf(row.m_wSpin)), "EDIT") << "partner " << row.m_wSpin;
        }
    }
    // Every command dialog needs the OK and Cancel buttons, 1000 and 1001.
    EXPECT_EQ(Upper(view.ClassOf(1000)), "BUTTON");
    EXPECT_EQ(Upper(view.ClassOf(1001)), "BUTTON");
}

// Each (set, kind) of the two palettes with the dialog its button opens and
// the title that dialog shows.
struct cPairRow {
    u32 nSet;
    u32 nKind;
    u16 wDlgId;
    const char* lpTitle;
};
// Set 0 rows come first, then set 1, each in kind order from 1; the test walks the table with one
// running index that relies on this.
const cPairRow kPairs[] = {
    {0, 1, 207, "ウエイト"},
    {0, 2, 208, "直線移動"},
    {0, 3, 259, "地上折り返し移動"},
    {0, 4, 260, "円移動"},
    {0, 5, 261, "突撃移動"},
    {0, 6, 214, "誘導移動"},
    {0, 7, 262, "画面外回避移動"},
    {0, 8, 273, "移動の無効化"},
    {0, 9, 263, "向き変更"},
    {0, 10, 243, "ジャンプ"},
    {0, 11, 209, "ショット"},
    {0, 12, 224, "ソード"},
    {0, 13, 258, "ブロック召喚"},
    {0, 14, 256, "キャラ召喚"},
    {0, 15, 257, "アイテム召喚"},
    {0, 16, 225, "フローの操作"},
    {0, 17, 245, "ステージクリア"},
    {0, 18, 244, "ゲームウエイト"},
    {0, 19, 239, "メッセージ"},
    {0, 20, 264, "ワープ"},
    {0, 21, 265, "ターゲットの設定"},
    {0, 22, 215, "ステータスの操作"},
    {0, 23, 266, "ステータスの操作2"},
    {0, 24, 281, "消滅"},
    {0, 25, 268, "アイテムの取得"},
    {0, 26, 232, "グラフィックの変更"},
    {0, 27, 230, "基本アニメセットの変更"},
    {0, 28, 227, "アニメの実行"},
    {0, 29, 234, "エフェクトの実行"},
    {0, 30, 213, "キャラエフェクトの実行"},
    {0, 31, 231, "画面エフェクトの実行"},
    {0, 32, 233, "ピクチャーの表示"},
    {0, 33, 238, "画面の色を変更"},
    {0, 34, 240, "背景の変更"},
    {0, 35, 228, "効果音の再生"},
    {0, 36, 229, "BGMの再生"},
    {0, 37, 252, "コードの実行"},
    {0, 38, 279, "アレンジ"},
    {0, 39, 280, "ループ"},
    {1, 1, 217, "フローの変更"},
    {1, 2, 245, "ステージクリア"},
    {1, 3, 244, "ゲームウエイト"},
    {1, 4, 239, "メッセージ"},
    {1, 5, 264, "ワープ"},
    {1, 6, 265, "ターゲットの設定"},
    {1, 7, 215, "ステータスの操作"},
    {1, 8, 266, "ステータスの操作2"},
    {1, 9, 281, "消滅"},
    {1, 10, 268, "アイテムの取得"},
    {1, 11, 232, "グラフィックの変更"},
    {1, 12, 230, "基本アニメセットの変更"},
    {1, 13, 227, "アニメの実行"},
    {1, 14, 234, "エフェクトの実行"},
    {1, 15, 213, "キャラエフェクトの実行"},
    {1, 16, 231, "画面エフェクトの実行"},
    {1, 17, 233, "ピクチャーの表示"},
    {1, 18, 238, "画面の色を変更"},
    {1, 19, 240, "背景の変更"},
    {1, 20, 228, "効果音の再生"},
    {1, 21, 229, "BGMの再生"},
    {1, 22, 252, "コードの実行"},
    {1, 23, 279, "アレンジ"},
    {1, 24, 280, "ループ"},
};

// Each pair from its palette: its button opens its dialog on the real
// template with its title and every control its descriptor binds; Cancel
// leaves no command behind.
TEST_F(Templates, EveryPairOpensItsDialogFromItsPalette)
{
    // The row index carries over from set 0 to set 1.
    size_t nRow = 0;
    for (u32 nSet : {0u, 1u}) {
        cTestHostPage page(nSet);
        ASSERT_TRUE(page.Open());
        u32 nKinds = 0;
        // Stops at the first row of another set, counting the kinds of this one.
        for (; nRow < std::size(kPairs) && kPairs[nRow].nSet == nSet; ++nRow, ++nKinds) {
            const cPairRow& row = kPairs[nRow];
            SCOPED_TRACE(testing::Message() << "set " << row.nSet << " kind " << row.nKind << " " << row.lpTitle);
            EXPECT_EQ(row.nKind, nKinds + 1) << "the table lists every kind in order";
            EXPECT_EQ(CmdDialogId(row.nSet, row.nKind), row.wDlgId);
            const cCmdDlgDesc* lpDesc = FindCmdDialog(row.nSet, row.nKind);
            // A kind without a descriptor is reported, and the loop goes on so the count stays
            // right.
            if (!lpDesc) {
                ADD_FAILURE() << "the kind has no dialog";
                continue;
            }
            EXPECT_EQ(lpDesc->m_Bound.m_wDlgId, row.wDlgId);
            bool bShown = false;
            cDlgScript script;
            // Presses the palette button for this kind, which opens its dialog.
            script.On("コマンド", [&](cDlgView& palette) { palette.Press(PaletteButtonId(row.nKind)); });
            script.On(row.lpTitle, [&](cDlgView& dlg) {
                bShown = true;
                CheckBoundControls(*lpDesc, dlg);
                dlg.Cancel();
            });
            // Inserts a new command; the palette shows for it before the dialog.
            page.PressInsert();
            EXPECT_TRUE(RunScript(script));
            EXPECT_TRUE(bShown);
            // Cancel on a new command removes it, so the page is empty again for the next row.
            EXPECT_TRUE(page.m_Commands.empty()) << "Cancel removed the inserted command";
        }
        EXPECT_EQ(nKinds, PaletteKindCount(nSet)) << "a row for each button of the palette";
    }
    // Every row was reached, so the table has no rows out of order or in a wrong set.
    EXPECT_EQ(nRow, std::size(kPairs));
}

TEST_F(Templates, PalettesPickerAndFlowPage)
{
    for (u16 wPalette : {205, 216}) {
        HWND hDlg = Make(wPalette);
        ASSERT_TRUE(hDlg);
        cDlgView view(hDlg);
        EXPECT_EQ(view.Title(), "コマンド");
        EXPECT_EQ(Upper(view.ClassOf(1006)), "STATIC");
        // Checks the palette buttons for kinds 1 to kPaletteRows − 1.
        for (u32 k = 1; k < kPaletteRows; ++k) EXPECT_EQ(Upper(view.ClassOf(PaletteButtonId(k))), "BUTTON");
        EXPECT_FALSE(view.Exists(1000)) << "no OK button";
        EXPECT_FALSE(view.Exists(1001));
        EXPECT_FALSE(GetWindowLongA(hDlg, GWL_STYLE) & WS_VISIBLE) << "an existing command never shows it";
        DestroyWindow(hDlg);
    }
    HWND hPicker = Make(276);
    ASSERT_TRUE(hPicker);
    EXPECT_EQ(cDlgView(hPicker).Title(), "グラフィック");
    EXPECT_EQ(Upper(cDlgView(hPicker).ClassOf(1006)), "STATIC");
    DestroyWindow(hPicker);
    HWND hPage = Make(201);
    ASSERT_TRUE(hPage);
    const struct {
        int nId;
        const char* lpClass;
    } pageCtrls[] = {{1096, "COMBOBOX"}, {1095, "LISTBOX"}, {1068, "BUTTON"}, {1070, "BUTTON"},
                     {1069, "BUTTON"},   {1000, "BUTTON"},  {1001, "BUTTON"}};
    // The flow page must carry its list, combo, three buttons and OK and Cancel.
    for (const auto& c : pageCtrls) EXPECT_EQ(Upper(cDlgView(hPage).ClassOf(c.nId)), c.lpClass) << c.nId;
    DestroyWindow(hPage);
    HWND hFlowChange = Make(217);
    // The raw template keeps its own title; the opened dialog shows "フローの変更" as the flow tests
    // expect.
    EXPECT_EQ(cDlgView(hFlowChange).Text(1179), "フローの設定");
    EXPECT_EQ(cDlgView(hFlowChange).Title(), "フローの操作") << "the dialog retitles itself when it opens";
    DestroyWindow(hFlowChange);
}

}  // namespace
