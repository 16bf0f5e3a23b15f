// Saves of the real Tarvenol.exe onto files with the read-only mark, each
// from the window a user saves it in: Ctrl+S over a changed stage and over
// the common palette, the stage palette written over a .plt4 from its save
// dialog, and Ctrl+S in the world map. Each save is refused with the file
// and the reason, in the box and as one line of the report log; the file
// keeps its bytes and its place (nothing goes into data\work); once the
// mark is cleared the same save works.
#include "editor_exe_fixture.h"
#include "resources/world_map_ids.h"
#include "route_table.h"
#include "stage_routes.h"

namespace {

const char* const kStageTitle = "Tarvenol  data\\stg4\\Default.stg4_950";
const char* const kStageFile = "data\\stg4\\Default.stg4_950";
const char* const kWorkCopy = "data\\work\\Default.stg4_950";
const char* const kPaletteFile = "data\\plt4\\p.plt4";
const char* const kReadOnlyWhy = "ファイルへの書き込みが許可されていません。（読み取り専用か、変更できないファイルです）";

using ReadOnlySave = cSampleProjectExe;

bool SetReadOnly(const char* lpFile, bool bReadOnly)
{
    return SetFileAttributesA(lpFile, bReadOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL) != 0;
}

// When the file was last written: a save that writes what the file holds
// replaces it all the same.
u64 LastWritten(const char* lpFile)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExA(lpFile, GetFileExInfoStandard, &data)) return 0;
    return (static_cast<u64>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

// The stage palette's first block placed at a cell of the stage.
bool ChangeStage(cEditorSession& s)
{
    if (!s.Window("[ステージ]ブロックパレット", 500)) PostMessageA(s.Stage(), WM_COMMAND, kCmdShowStage, 0);
    HWND hPalette = s.Window("[ステージ]ブロックパレット");
    if (!hPalette) return false;
    s.Settle();
    s.ClickAt(GetDlgItem(hPalette, 1006), cEditorSession::PaletteIcon(hPalette, 1));
    s.Click(3, 3, false);
    s.Settle();
    return true;
}

bool CtrlS(cEditorSession& s, HWND hWnd)
{
    s.Keys(hWnd, {VK_CONTROL, 'S'});
    s.Settle();
    return true;
}

// The stage palette saved under p.plt4 from its save dialog; the file is
// there, so the dialog asks whether to replace it.
bool SavePaletteAsP(cRouteRun& run)
{
    const std::vector<HWND> windows = run.OpenChain(StageRoute("ステージパレットの保存"));
    if (windows.size() != 1) return false;
    HWND hDlg = windows.back();
    HWND hName = GetDlgItem(hDlg, 0x47C);
    HWND hEdit = hName ? FindWindowExA(hName, nullptr, "Edit", nullptr) : nullptr;
    if (!hEdit && !hName) return false;
    run.Session().Input().Text(hEdit ? hEdit : hName, L"p");
    run.Session().Input().Keys(hEdit ? hEdit : hName, {VK_RETURN});
    std::string strText;
    HWND hAsk = run.Session().Process().WaitForMessageBox("保存先のファイルの選択", strText);
    EXPECT_TRUE(hAsk) << "no question whether to replace the file";
    if (!hAsk) return false;
    cEditorProcess::Answer(hAsk, IDYES);
    return WaitFor([&] { return !IsWindow(hDlg); });
}

TEST_F(ReadOnlySave, ASaveOverAReadOnlyFileIsRefusedWithTheReasonUntilTheMarkIsCleared)
{
    if (!FileSystem().IsFolder("data\\plt4")) {
        ASSERT_TRUE(FileSystem().MakeFolder("data\\plt4"));
    }
    ASSERT_TRUE(WriteFileBytes(kPaletteFile, ReadFileBytes(kStageFile)));
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kStageTitle));
    cRouteRun run(s, m_strProject, StageWindowRoutes());
    HWND hMap = nullptr;
    const struct {
        const char* lpWhat;
        const char* lpFile;
        std::function<bool()> change;  // before each save
        std::function<bool()> save;
    } rows[] = {
        {"Ctrl+S over a changed stage", kStageFile, [&] { return ChangeStage(s); }, [&] { return CtrlS(s, s.Stage()); }},
        {"Ctrl+S over the common palette", g_strPath[kPathCommonPalette], [] { return true; },
         [&] { return CtrlS(s, s.Stage()); }},
        {"the stage palette over a .plt4", kPaletteFile, [] { return true; }, [&] { return SavePaletteAsP(run); }},
        {"Ctrl+S in the world map", g_strPath[kPathWorldMap],
         [&] {
             if (!hMap) {
                 PostMessageA(s.Stage(), WM_COMMAND, kCmdWorldMap, 0);
                 hMap = s.Window("ワールドマップ");
             }
             if (!hMap) return false;
             RECT rc = {};
             GetWindowRect(GetDlgItem(hMap, 1006), &rc);
             return s.ClickAt(GetDlgItem(hMap, 1006), {rc.left + 48, rc.top + 48});
         },
         [&] { return CtrlS(s, hMap); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        const std::vector<u8> before = ReadFileBytes(r.lpFile);
        ASSERT_FALSE(before.empty());
        const u64 qwWritten = LastWritten(r.lpFile);
        ASSERT_TRUE(SetReadOnly(r.lpFile, true));
        run.TakeReportLines();
        ASSERT_TRUE(r.change());
        ASSERT_TRUE(r.save());
        std::string strText;
        HWND hBox = s.Process().WaitForMessageBox("エラー", strText);
        ASSERT_TRUE(hBox) << "the refusal is not told";
        EXPECT_EQ(strText, std::string(r.lpFile) + " の保存に失敗しました！\n" + kReadOnlyWhy);
        HoldForScreenshot(hBox);
        cEditorProcess::Answer(hBox, IDOK);
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
        s.Settle();
        EXPECT_EQ(run.TakeReportLines(), std::string(r.lpFile) + " の保存に失敗しました！ " + kReadOnlyWhy + "\r\n");
        EXPECT_FILE_BYTES(before, ReadFileBytes(r.lpFile));
        EXPECT_NE(GetFileAttributesA(r.lpFile) & FILE_ATTRIBUTE_READONLY, 0u) << "the file stays where it is";
        EXPECT_FALSE(FileSystem().Exists(kWorkCopy)) << "nothing is moved into data\\work";
        EXPECT_FALSE(FileSystem().Exists(std::string(r.lpFile) + ".tmp"));

        // The mark cleared, the same save writes the file and tells nothing.
        ASSERT_TRUE(SetReadOnly(r.lpFile, false));
        ASSERT_TRUE(r.change());
        ASSERT_TRUE(r.save());
        EXPECT_TRUE(WaitFor([&] { return LastWritten(r.lpFile) > qwWritten; })) << "not saved";
        s.Settle();
        EXPECT_FALSE(s.Process().WaitForMessageBox("エラー", strText, 500)) << strText;
        EXPECT_FALSE(FileSystem().Exists(kWorkCopy));
        EXPECT_EQ(run.TakeReportLines(), "");
    }
    PostMessageA(hMap, WM_COMMAND, IDM_WORLD_EXIT, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hMap); }));
}

// A read-only copy of the stage left in data\work\ (an older editor moved a
// read-only stage there) never stops a save: the first Ctrl+S tells which
// file and why and saves the stage without a backup, the later ones say
// nothing more; the copy keeps its bytes and its mark.
TEST_F(ReadOnlySave, AReadOnlyCopyLeftInTheWorkFolderDoesNotBlockTheSave)
{
    if (!FileSystem().IsFolder("data\\work")) {
        ASSERT_TRUE(FileSystem().MakeFolder("data\\work"));
    }
    ASSERT_TRUE(WriteFileBytes(kWorkCopy, ReadFileBytes(kStageFile)));
    const std::vector<u8> stale = ReadFileBytes(kWorkCopy);
    ASSERT_TRUE(SetReadOnly(kWorkCopy, true));
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kStageTitle));
    cRouteRun run(s, m_strProject, StageWindowRoutes());
    for (bool bFirst : {true, false}) {
        SCOPED_TRACE(bFirst ? "the first save" : "the next save");
        const u64 qwWritten = LastWritten(kStageFile);
        ASSERT_TRUE(ChangeStage(s));
        ASSERT_TRUE(CtrlS(s, s.Stage()));
        std::string strText;
        if (bFirst) {
            HWND hBox = s.Process().WaitForMessageBox("警告", strText);
            ASSERT_TRUE(hBox) << "the copy that stays is not told";
            EXPECT_EQ(strText, std::string(kWorkCopy) + " を置き換えられません。\n" + kReadOnlyWhy +
                                   "\nこのファイルはそのままにして、" + kStageFile + " をバックアップを作らずに保存します。");
            HoldForScreenshot(hBox);
            cEditorProcess::Answer(hBox, IDOK);
            EXPECT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
        }
        EXPECT_TRUE(WaitFor([&] { return LastWritten(kStageFile) > qwWritten; })) << "not saved";
        s.Settle();
        EXPECT_FALSE(s.Process().WaitForMessageBox("エラー", strText, 500)) << strText;
        EXPECT_FALSE(s.Process().WaitForMessageBox("警告", strText, 0)) << strText;
        EXPECT_EQ(run.TakeReportLines(), bFirst ? std::string(kWorkCopy) +
                                                      " を置き換えられないため、バックアップを作らずに保存します " +
                                                      kReadOnlyWhy + "\r\n"
                                                : std::string());
        EXPECT_FILE_BYTES(stale, ReadFileBytes(kWorkCopy));
        EXPECT_NE(GetFileAttributesA(kWorkCopy) & FILE_ATTRIBUTE_READONLY, 0u);
    }
    ASSERT_TRUE(SetReadOnly(kWorkCopy, false));
}

}  // namespace
