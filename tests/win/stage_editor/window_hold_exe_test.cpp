// The hold the tests put on the end of a window of the real editor
// (cWindowEndHold), for windows that show only while the editor works: the
// editor's thread waits at the window's end, with the window still shown,
// until the test lets it go; a window of another title goes as it would.
#include "editor_exe_fixture.h"
#include "support/win32/input_journal.h"

namespace {

TEST_F(StageEditorExe, OnlyTheWindowNamedIsHeldAtItsEndUntilLetGo)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    const char* const kQuestion = "データクリアの確認";
    const struct {
        const char* lpHeld;
        bool bHeld;
    } kRows[] = {{kQuestion, true}, {"ステージの保存", false}};
    for (const auto& row : kRows) {
        SCOPED_TRACE(std::string("held: ") + row.lpHeld);
        cWindowEndHold hold(s.Stage(), row.lpHeld);
        ASSERT_TRUE(hold.Armed()) << hold.Why();
        PostMessageA(s.Stage(), WM_COMMAND, kCmdClearItems, 0);
        std::string strText;
        HWND hBox = s.Process().WaitForMessageBox(kQuestion, strText);
        ASSERT_TRUE(hBox);
        cEditorProcess::Answer(hBox, IDNO);
        if (row.bHeld) {
            ASSERT_TRUE(WaitFor([&] { return hold.Holding(); })) << "the editor reached the question's end";
            Sleep(500);
            EXPECT_TRUE(IsWindowVisible(hBox)) << "the question still shows";
            DWORD_PTR dwResult = 0;
            EXPECT_FALSE(SendMessageTimeoutA(s.Stage(), WM_NULL, 0, 0, SMTO_NORMAL, 300, &dwResult))
                << "the editor's thread waits";
            hold.Release();
        }
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(hBox); })) << "the question goes";
        EXPECT_FALSE(hold.Holding());
        s.Settle();
    }
    EXPECT_EQ(s.QuitDroppingChanges(), 0u);
}

}  // namespace
