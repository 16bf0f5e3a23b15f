// What the frame's dialogs do beyond their bindings: sound previews with
// sound on and off, the BGM dialog stopping the music, the code check, the
// variable renames, the arrange dialog's lists, and the flow change with its
// nested flow page.
#include <sstream>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/win32/sound.h"
#include "data/project_data.h"
#include "command_editor/bound_dlg.h"
#include "stage_editor/engine/edit_state.h"
#include "data/project_var_names.h"
#include "frame_fixture.h"
#include "support/win32/host_page.h"
#include "support/win32/kind_rows.h"

namespace {

// The memory names, with a save that the test observes.
class cCountingNames : public cMemoryVarNames {
public:
    // Counts every save call and returns m_bSaveWorks, so a test can both see how many saves a
    // rename caused and make the save fail on demand.
    bool SaveCommon() override
    {
        ++m_nSaves;
        return m_bSaveWorks;
    }
    int m_nSaves = 0;
    bool m_bSaveWorks = true;
};

// Each test gets a fresh fixture, so the names seeded in SetUp and the save count start over per
// test.
class Behaviours : public cFrameTest {
protected:
    void SetUp() override
    {
        cFrameTest::SetUp();
        // Seeds common variable 5 and stage variable 1; the rename and arrange tests expect these
        // as the rows "005 鍵" and "001 扉".
        m_Counting.List(eVarScope::Common)[5] = "鍵";
        m_Counting.List(eVarScope::Stage)[1] = "扉";
        // The dialogs read and rename through the installed names; the project-names test swaps in
        // its own and puts these back at its end.
        SetVarNames(&m_Counting);
    }
    void TearDown() override
    {
        // Drops the page before the sound devices are closed.
        m_lpPage.reset();
        // Closes whatever SoundOn and MusicOn opened, so each test starts with sound off.
        Mci().Close();
        SoundMgr().Close();
        // Removes the MIDI library copied in by the BGM test, so SoundMgr().Init in a later test
        // does not pick it up.
        for (const char* lpName : {"GuruGuruSMF4.dll"}) DeleteFileA((ProgramFolder() + lpName).c_str());
        cFrameTest::TearDown();
    }
    static std::string ProgramFolder()
    {
        char szPath[MAX_PATH];
        // n is the count of characters written, so the string is built without relying on a
        // terminator.
        const DWORD n = GetModuleFileNameA(nullptr, szPath, MAX_PATH);
        const std::string str(szPath, n);
        // Keeps everything up to and including the last backslash, e.g. "C:\t\tests.exe" gives
        // "C:\t\"; with no backslash, npos + 1 wraps to 0 and the result is empty.
        return str.substr(0, str.find_last_of('\\') + 1);
    }
    // An existing command of the kind on a page of its set.
    cTestHostPage& PageWith(u32 nSet, u32 nKind, std::vector<u32> params)
    {
        // Replaces any earlier page, destroying it, so one test can open several pages in turn.
        m_lpPage.reset(new cTestHostPage(nSet));
        m_lpPage->Open();
        // Exactly one command at row 0, which is the row Edit double-clicks.
        m_lpPage->m_Commands.resize(1);
        m_lpPage->m_Commands[0].m_nSet = static_cast<u8>(nSet);
        m_lpPage->m_Commands[0].m_nKind = static_cast<u8>(nKind);
        m_lpPage->m_Commands[0].m_Params = std::move(params);
        return *m_lpPage;
    }
    void Edit(cDlgScript& script)
    {
        // The double-click opens the command's dialog; RunScript then drives the script's handlers
        // and must report success.
        m_lpPage->DoubleClick(0);
        EXPECT_TRUE(RunScript(script));
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        // Keeps the messages in the order the host received them, so whole lists can be compared.
        for (const auto& m : FakeHost().m_Messages) texts.push_back(m.strText);
        return texts;
    }
    void SoundOn()
    {
        Mci().Init();
        // The element list ends in nullptr; with this device open, previews report load failures
        // as messages instead of staying silent.
        const char* const kElements[] = {"wave\\missing.wav", nullptr};
        Mci().Open("waveaudio", kElements);
    }
    void MusicOn()
    {
        // Loads one OGG and one MIDI slot, the MIDI one being bgm\Free.mid, which the failure
        // message below names.
        SoundMgr().Init(1, m_OggList, m_MidiList, 1, 0);
        // Init may itself post messages; clearing them leaves only what the dialog shows.
        FakeHost().m_Messages.clear();
    }

    cCountingNames m_Counting;
    std::unique_ptr<cTestHostPage> m_lpPage;
    cOggSlot m_OggList[1] = {{"bgm\\Free.ogg", 100}};
    cMidiSlot m_MidiList[1] = {{"bgm\\Free.mid", 100}};
};

TEST_F(Behaviours, SoundPreviewsFailAloudWithSoundOnAndStaySilentWithItOff)
{
    // Sound off runs first because SoundOn is not undone inside the loop; once on, it stays on.
    for (bool bSoundOn : {false, true}) {
        SCOPED_TRACE(bSoundOn ? "sound on" : "sound off");
        if (bSoundOn) SoundOn();
        FakeHost().m_Messages.clear();
        PageWith(0, 9, {11});
        cDlgScript script;
        script.On("向き変更", [](cDlgView& dlg) {
            // Row 2 of the same list is "02 着地", whose file wave\land.wav is what the sound-on
            // message names.
            dlg.Choose(1131, 0);  // "なし" plays nothing
            dlg.Choose(1131, 2);
            dlg.Cancel();
        });
        Edit(script);
        // With sound off both previews stay silent, so the list is empty.
        EXPECT_EQ(Messages(), bSoundOn ? std::vector<std::string>{"読み込み失敗！\nwave\\land.wav\nファイルが見つかりません。"}
                                       : std::vector<std::string>{});
        // A second page of kind 35, whose row 1 is its second sound; only the count of messages is
        // checked, not their text.
        PageWith(0, 35, {1});
        cDlgScript sound;
        sound.On("効果音の再生", [](cDlgView& dlg) {
            dlg.Choose(1131, 1);
            dlg.Cancel();
        });
        Edit(sound);
        EXPECT_EQ(Messages().size(), bSoundOn ? 2u : 0u);
    }
}

// A sound effect that names no file is named by its number and name, and
// why nothing plays; with sound off nothing is told.
TEST_F(Behaviours, ASoundWithoutAFileIsNamedByItsEntry)
{
    // Four entries so that entry 3 exists; its name is set but no file, which the message reports
    // as "ファイルが設定されていません".
    g_Database.m_vSound.resize(4);
    g_Database.m_vSound[3].m_strName = "無音";
    for (bool bSoundOn : {false, true}) {
        SCOPED_TRACE(bSoundOn ? "sound on" : "sound off");
        if (bSoundOn) SoundOn();
        FakeHost().m_Messages.clear();
        PageWith(0, 35, {1});
        cDlgScript sound;
        sound.On("効果音の再生", [](cDlgView& dlg) {
            dlg.Choose(1131, 2);  // its list starts at row 1
            dlg.Cancel();
        });
        Edit(sound);
        // The entry is shown as its three-digit number and name, "効果音 003 無音", since there is no
        // file to name.
        EXPECT_EQ(Messages(), bSoundOn ? std::vector<std::string>{"読み込み失敗！\n効果音 003 無音\nファイルが設定されていません。"}
                                       : std::vector<std::string>{});
    }
}

TEST_F(Behaviours, BgmPlaysFailAloudAndEveryWayOutStopsTheMusic)
{
    // Without a device nothing plays: "再生" tells so; with sound off it is
    // silent.
    for (bool bSoundOn : {false, true}) {
        // Only the sound-on pass opens the music device; the off pass must run first for the same
        // reason as above.
        if (bSoundOn) MusicOn();
        FakeHost().m_Messages.clear();
        PageWith(0, 36, {1, 0});
        cDlgScript script;
        // The handlers for one title run in the order they are added: play row 0, play row 1, then
        // Cancel.
        script.On("BGMの再生", [](cDlgView& dlg) {
            dlg.Choose(11222, 0);
            dlg.Press(1309);  // "BGMの停止" plays nothing
        });
        script.On("BGMの再生", [](cDlgView& dlg) {
            dlg.Choose(11222, 1);
            dlg.Press(1309);
        });
        script.On("BGMの再生", [](cDlgView& dlg) { dlg.Cancel(); });
        Edit(script);
        // One message only: row 0 plays nothing, and row 1 fails on the device and names
        // bgm\Free.mid.
        EXPECT_EQ(Messages(), bSoundOn ? std::vector<std::string>{"読み込み失敗！\nbgm\\Free.mid\n"
                                                                  "サウンドデバイスで再生できませんでした。"}
                                       : std::vector<std::string>{})
            << (bSoundOn ? "on" : "off");
    }
    // Closed so the next MusicOn initialises again with the library present.
    SoundMgr().Close();

    // With a MIDI library the BGM plays; OK, Cancel and the close box each
    // stop it.
    ASSERT_TRUE(CopyFileA(HostPath(TARVENOL_GGS4_RECORDER_DLL).c_str(), (ProgramFolder() + "GuruGuruSMF4.dll").c_str(),
                          FALSE));
    MusicOn();
    // Without the copied library this would be false and no call log would be written.
    ASSERT_TRUE(SoundMgr().UsesMidiLibrary());
    for (int nWay = 0; nWay < 3; ++nWay) {
        SCOPED_TRACE(nWay);
        // Each way must read only its own calls, so the log left by the previous way is removed.
        DeleteFileA("ggs4_calls.txt");
        PageWith(0, 36, {1, 0});
        cDlgScript script;
        script.On("BGMの再生", [](cDlgView& dlg) { dlg.Press(1309); });
        script.On("BGMの再生", [nWay](cDlgView& dlg) {
            if (nWay == 0) dlg.Ok();
            else if (nWay == 1) dlg.Cancel();
            else dlg.CloseBox();
        });
        Edit(script);
        const std::string strCalls = ReadFileText("ggs4_calls.txt");
        const size_t nPlay = strCalls.find("GGS4Play");
        ASSERT_NE(nPlay, std::string::npos) << strCalls;
        // The search for GGS4Stop starts at the GGS4Play position, so a stop logged before the
        // play does not count.
        EXPECT_NE(strCalls.find("GGS4Stop", nPlay), std::string::npos) << strCalls;
        // With the library present the play succeeds, so nothing is reported.
        EXPECT_EQ(Messages().size(), 0u);
    }
    SoundMgr().Close();
}

TEST_F(Behaviours, ABadExpressionKeepsTheCodeDialogOpenAndWritesNothing)
{
    cTestHostPage& page = PageWith(0, 37, {});
    // The command's current code, which the dialog must show and must still hold after a rejected
    // OK.
    page.m_Commands[0].m_Text = "hp = 1";
    cDlgScript script;
    script.On("コードの実行", [](cDlgView& dlg) {
        EXPECT_EQ(dlg.Text(1377), "hp = 1");
        // An unbalanced expression; OK is refused and the dialog comes back for the second
        // handler.
        dlg.Paste(1377, "C5 = (");
        dlg.Ok();
    });
    script.On("コードの実行", [&](cDlgView& dlg) {
        EXPECT_EQ(FakeHost().m_Messages.size(), 1u) << "the checker's own message";
        EXPECT_EQ(page.m_Commands[0].m_Text, "hp = 1");
        dlg.Screenshot("dialog_252");
        dlg.Paste(1377, "C5 = rand(0,5)");
        dlg.Ok();
    });
    Edit(script);
    // The page records the dialog's result; 1 is what the accepted OK returns.
    EXPECT_EQ(page.LastResult(), 1);
    EXPECT_EQ(page.m_Commands[0].m_Text, "C5 = rand(0,5)");
}

TEST_F(Behaviours, RenamesSaveTheCommonNamesAtOnceAndReportAFailedSave)
{
    PageWith(0, 37, {});
    cDlgScript script;
    script.On("コードの実行", [](cDlgView& dlg) {
        // Row 0 is variable 1, which has no name, so only its number and a space show.
        EXPECT_EQ(dlg.SelText(1045), "001 ");
        dlg.Choose(1045, 4);
        EXPECT_EQ(dlg.SelText(1045), "005 鍵");
        // Asks for a new name for the selected common variable; InputText answers that prompt.
        dlg.Press(1378);
    });
    script.InputText("変数名の入力", "宝箱");
    script.On("コードの実行", [](cDlgView& dlg) {
        // The rename rebuilds the rows yet keeps row 4 selected.
        EXPECT_EQ(dlg.SelText(1045), "005 宝箱") << "the rows are rebuilt, the choice kept";
        // Renames the selected stage variable in the other list.
        dlg.Press(1051);
    });
    script.InputText("変数名の入力", "出口");
    script.On("コードの実行", [](cDlgView& dlg) {
        EXPECT_EQ(dlg.SelText(1049), "001 出口");
        // Clears the common selection so the next rename has no variable to act on.
        SendDlgItemMessageA(dlg.Hwnd(), 1045, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        dlg.Press(1378);  // no variable: a beep
    });
    script.On("コードの実行", [](cDlgView& dlg) { dlg.Cancel(); });
    Edit(script);
    EXPECT_EQ(m_Counting.Name(eVarScope::Common, 5), "宝箱") << "a rename stays when the dialog is cancelled";
    EXPECT_EQ(m_Counting.Name(eVarScope::Stage, 1), "出口");
    // One save: the common rename saved at once; the stage rename and the beep saved nothing.
    EXPECT_EQ(m_Counting.m_nSaves, 1) << "only the common rename saves";
    EXPECT_EQ(FakeHost().m_nBeeps, 1);
    EXPECT_TRUE(FakeHost().m_Messages.empty());

    // From here on the save reports failure, and the dialog must tell the user once.
    m_Counting.m_bSaveWorks = false;
    cDlgScript failing;
    failing.On("コードの実行", [](cDlgView& dlg) {
        // Row 0 is common variable 1.
        dlg.Choose(1045, 0);
        dlg.Press(1378);
    });
    failing.InputText("変数名の入力", "体力");
    failing.On("コードの実行", [](cDlgView& dlg) { dlg.Cancel(); });
    Edit(failing);
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strText,
              "data\\GValInfo.dat の保存に失敗しました！\n"
              "ファイルを書き込めませんでした。（ディスクの空きと、フォルダへの書き込みが許可されているかを確かめて下さい）");
}

TEST_F(Behaviours, TheCommonRenameWritesTheVariableInfoAsItsWriterDoesTheStageRenameNothing)
{
    ASSERT_TRUE(FileSystem().MakeFolder("data"));
    // A real names store over these vectors and the file path, so the bytes it writes can be
    // compared with SaveGValInfo's.
    cGValInfo common(kGValCount);
    common[5].m_strName = "鍵";
    std::vector<cStageRecord> stage(kGValCount);
    cProjectVarNames names(common, stage, "data\\GValInfo.dat");
    SetVarNames(&names);
    PageWith(0, 37, {});
    cDlgScript script;
    script.On("コードの実行", [](cDlgView& dlg) {
        // Row 1 of the stage list is variable 2; its new name lands in stage[2].
        dlg.Choose(1049, 1);
        dlg.Press(1051);
    });
    script.InputText("変数名の入力", "扉");
    script.On("コードの実行", [](cDlgView& dlg) {
        // The stage rename wrote no file; only the later common rename does.
        EXPECT_FALSE(FileSystem().Exists("data\\GValInfo.dat")) << "a stage name goes with the stage";
        dlg.Choose(1045, 4);
        dlg.Press(1378);
    });
    script.InputText("変数名の入力", "宝箱");
    script.On("コードの実行", [](cDlgView& dlg) { dlg.Cancel(); });
    Edit(script);
    EXPECT_EQ(stage[2].m_strName, "扉");
    cGValInfo expected(kGValCount);
    expected[5].m_strName = "宝箱";
    // Writes the expected common names with the same writer, so the two files must match byte for
    // byte.
    ASSERT_TRUE(SaveGValInfo(expected, "expected.dat"));
    EXPECT_EQ(Hex(ReadFileBytes("data\\GValInfo.dat")), Hex(ReadFileBytes("expected.dat")));

    // A save refused under the fatal-error flag is told once.
    SetFatalError();
    cDlgScript refused;
    refused.On("コードの実行", [](cDlgView& dlg) {
        dlg.Choose(1045, 0);
        dlg.Press(1378);
    });
    refused.InputText("変数名の入力", "体力");
    refused.On("コードの実行", [](cDlgView& dlg) { dlg.Cancel(); });
    Edit(refused);
    // Cleared before the asserts, so a failing assert cannot leave the flag set for later tests.
    ClearFatalErrorForTests();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("data\\GValInfo.dat を保存できませんでした！", 0), 0u) << Messages()[0];
    // Puts the fixture's names back, since `names` is a local that ends with this test.
    SetVarNames(&m_Counting);
}

TEST_F(Behaviours, ArrangeListsFollowTheTargetKindAndTheVariableKind)
{
    // Starts with target kind 2, shown as "直線移動" in the kind rows, and the listed field and
    // variable choices.
    PageWith(0, 38, {2, 1, 0, 0, 1});
    cDlgScript script;
    script.On("アレンジ", [](cDlgView& dlg) {
        // A refresh that leaves every item source as it was builds no rows.
        const cBoundDlg* lpDlg = static_cast<const cBoundDlg*>(GetPropA(dlg.Hwnd(), "DLG_CLASS"));
        ASSERT_TRUE(lpDlg);
        const u32 nRefills = lpDlg->RefillCount();
        // These choices change no item source, so the count must not move.
        dlg.Choose(1174, 2);
        dlg.Choose(1470, 1);
        EXPECT_EQ(lpDlg->RefillCount(), nRefills);
        dlg.Choose(1473, 0);  // ウエイト has nothing to arrange
        // A kind with nothing to arrange gets one row marking it unsupported, and the other
        // controls are disabled.
        EXPECT_EQ(dlg.Rows(1470), (std::vector<std::string>{"×　非対応"}));
        for (int nId : {1471, 1472, 1174, 1050}) EXPECT_FALSE(dlg.Enabled(nId)) << nId;
        // Row 4 is kind 5, "突撃移動", which brings its own six fields and turns the controls back on.
        dlg.Choose(1473, 4);  // 突撃移動
        EXPECT_EQ(dlg.Rows(1470).size(), 6u);
        EXPECT_EQ(dlg.Rows(1470)[0], "目標のズレX(bl)");
        for (int nId : {1471, 1472, 1174, 1050}) EXPECT_TRUE(dlg.Enabled(nId)) << nId;
        dlg.Choose(1471, 1);
        // Row 1 of 1471 lists the stage variables, so variable 1 shows the name seeded in SetUp.
        EXPECT_EQ(dlg.SelText(1472), "001 扉");
        dlg.Press(1050);
    });
    script.InputText("変数名の入力", "門");
    script.On("アレンジ", [](cDlgView& dlg) {
        EXPECT_EQ(dlg.SelText(1472), "001 門");
        // Row 2 of 1471 turns the rename button off.
        dlg.Choose(1471, 2);
        EXPECT_FALSE(dlg.Enabled(1050));
        dlg.Screenshot("dialog_279");
        dlg.Ok();
    });
    Edit(script);
    // The target kind is stored as row plus one (row 4 gives 5); 1174 row 2 and 1471 row 2 are
    // stored as 2.
    EXPECT_EQ(Params(m_lpPage->m_Commands[0]), (std::vector<s32>{5, 0, 2, 2, 1}));
    EXPECT_EQ(m_Counting.m_nSaves, 0) << "the arrange dialog's renames are not saved at once";
}

TEST_F(Behaviours, FlowChangeRunsItsFlowPageOnTheCommandsFlows)
{
    // A set-1 command of kind 1 with no sub-flows yet.
    cTestHostPage& page = PageWith(1, 1, {0, 0});
    // "フローの設定" on a command without flows gives it one, even when the page
    // is cancelled.
    cDlgScript first;
    first.On("フローの変更", [](cDlgView& dlg) {
        EXPECT_TRUE(dlg.Enabled(1179));
        dlg.Press(1179);
    });
    first.On("フローデータ", [](cDlgView& flows) {
        EXPECT_TRUE(flows.Enabled(1096)) << "an add leaves the ID open";
        flows.Cancel();
    });
    first.On("フローの変更", [](cDlgView& dlg) { dlg.Cancel(); });
    Edit(first);
    // The Cancel of the flow page still left the one flow that the add created, with no commands.
    ASSERT_EQ(page.m_Commands[0].m_SubFlows.size(), 1u);
    EXPECT_TRUE(page.m_Commands[0].m_SubFlows[0].m_Commands.empty());

    // A change of flow C: the page's OK writes its flows, the ID is C and
    // locked; 217's own Cancel keeps them.
    cDlgScript second;
    second.On("フローの変更", [](cDlgView& dlg) {
        // Row 1 of 1178 is "変更", and row 3 of 1096 is shown as "C"; that row is stored as group 3.
        dlg.Choose(1178, 1);
        dlg.Choose(1096, 3);
        dlg.Press(1179);
    });
    second.On("フローデータ", [](cDlgView& flows) {
        EXPECT_EQ(flows.SelText(1096), "C");
        EXPECT_FALSE(flows.Enabled(1096));
        // Opens the command palette for the flow; its button 1275 opens the "向き変更" dialog, kind 9
        // of set 0.
        flows.Press(1068);
    });
    second.On("コマンド", [](cDlgView& palette) { palette.Press(1275); });
    second.On("向き変更", [](cDlgView& dlg) { dlg.Ok(); });
    second.On("フローデータ", [](cDlgView& flows) {
        // The command's row is a flow command's summary, whatever window
        // opened the dialog.
        char szRow[256] = {};
        SendMessageA(flows.Item(1095), LB_GETTEXT, 0, reinterpret_cast<LPARAM>(szRow));
        // Looks at the first row of each list box for the added command's summary and for the
        // flow's own entry.
        EXPECT_NE(std::string(szRow).find("◆ 向き変更 ◆"), std::string::npos) << szRow;
        SendMessageA(flows.Item(1082), LB_GETTEXT, 0, reinterpret_cast<LPARAM>(szRow));
        EXPECT_NE(std::string(szRow).find("×1 - C"), std::string::npos) << szRow;
        EXPECT_FALSE(flows.Visible(1024)) << "no inherit check in the dialog";
        EXPECT_FALSE(flows.Visible(1022));
        // The sub-flows pointer is set only while the page runs; it is cleared again after the
        // run.
        EXPECT_TRUE(g_EditState.m_pSubFlows) << "the sub-flows are named while it runs";
        flows.Screenshot("flow_page_201");
        flows.Ok();
    });
    second.On("フローの変更", [](cDlgView& dlg) {
        dlg.Screenshot("dialog_217");
        dlg.Cancel();
    });
    Edit(second);
    ASSERT_EQ(page.m_Commands[0].m_SubFlows.size(), 1u);
    const cEdFlow& flow = page.m_Commands[0].m_SubFlows[0];
    // Group 3 comes from row 3 of 1096 in the first handler.
    EXPECT_EQ(flow.m_nGroup, 3);
    ASSERT_EQ(flow.m_Commands.size(), 1u);
    EXPECT_EQ(flow.m_Commands[0].m_nSet, 0);
    EXPECT_EQ(flow.m_Commands[0].m_nKind, 9);
    // The command's own params stay {0, 0} because the flow-change dialog was cancelled; only the
    // page's OK wrote the flows.
    EXPECT_EQ(Params(page.m_Commands[0]), (std::vector<s32>{0, 0})) << "217's Cancel wrote nothing of its own";
    EXPECT_FALSE(g_EditState.m_pSubFlows);

    // The page's Cancel writes nothing.
    cDlgScript third;
    third.On("フローの変更", [](cDlgView& dlg) { dlg.Press(1179); });
    third.On("フローデータ", [](cDlgView& flows) {
        // Changes the flow's contents on the page, then cancels, so the one command added before
        // must remain.
        flows.Press(1069);
        flows.Cancel();
    });
    third.On("フローの変更", [](cDlgView& dlg) { dlg.Ok(); });
    Edit(third);
    EXPECT_EQ(page.m_Commands[0].m_SubFlows[0].m_Commands.size(), 1u);
}

}  // namespace
