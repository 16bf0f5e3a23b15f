// Saves of the real Tarvenol.exe that the disk stops, each from the window
// a user saves it in: files with the read-only mark (Ctrl+S over a changed
// stage and over the common palette, the stage palette written over a
// .plt4 from its save dialog, and Ctrl+S in the world map), and Ctrl+S of
// a stage whose temporary file can't be made (a folder in its place, a
// stage path too long for it). Each save fails with the file and the
// cause, in the box and as one line of the report log; the file keeps its
// bytes and its place (nothing goes into data\work); once the cause is
// gone the same save works.
#include "editor_exe_fixture.h"
#include "resources/world_map_ids.h"
#include "route_table.h"
#include "stage_routes.h"
#include "editor_names.h"

namespace {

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
    s.ClickTaken(GetDlgItem(hPalette, 1006), cEditorSession::PaletteIcon(hPalette, 1));
    s.Click(3, 3, false);
    s.Settle();
    return true;
}

// Ctrl+S, until the file is written or a box tells what stops it.
bool CtrlS(cEditorSession& s, HWND hWnd, const std::string& strFile)
{
    const u64 qwWritten = LastWritten(strFile.c_str());
    const auto done = [&] {
        return s.Window("エラー", 0) || s.Window("警告", 0) || LastWritten(strFile.c_str()) > qwWritten;
    };
    const bool bDone = s.KeysUntil(hWnd, {VK_CONTROL, 'S'}, {"saves or tells why not", done});
    s.Settle();
    return bDone;
}

// The stage palette saved under p.plt4 from its save dialog; the file is
// there, so the dialog asks whether to replace it.
bool SavePaletteAsP(cRouteRun& run)
{
    const std::vector<HWND> windows = run.OpenChain(StageRoute("ステージパレットの保存"));
    if (windows.size() != 1) return false;
    HWND hDlg = windows.back();
    HWND hField = FileNameField(hDlg);
    if (!hField) return false;
    run.Session().Input().Text(hField, L"p");
    run.Session().KeysOpen(hField, {VK_RETURN}, "保存先のファイルの選択");
    std::string strText;
    HWND hAsk = run.Session().Process().WaitForMessageBox("保存先のファイルの選択", strText);
    EXPECT_TRUE(hAsk) << "no question whether to replace the file";
    if (!hAsk) return false;
    cEditorProcess::Answer(hAsk, IDYES);
    return WaitFor([&] { return !IsWindow(hDlg); });
}

// What stops a save: the read-only mark on the file, a folder in place of
// its temporary file, or a path too long for its temporary file (the file
// opened under that path, it stays).
enum class eCause : u8 { kReadOnly, kTempFolder, kLongPath };

std::string TempOf(const std::string& strFile) { return strFile + ".tmp"; }

std::string CauseText(eCause eHow, const std::string& strFile)
{
    switch (eHow) {
    case eCause::kTempFolder:
        return "一時ファイル " + TempOf(strFile) + " を作れません。ファイルの代わりに同じ名前のフォルダがあります。";
    case eCause::kLongPath:
        return "一時ファイル " + TempOf(strFile) +
               " を作れません。パスが長すぎます。（フォルダとファイルの名前を合わせて259バイトまでです）";
    case eCause::kReadOnly: break;
    }
    return kReadOnlyWhy;
}

bool SetCause(eCause eHow, const std::string& strFile, bool bOn)
{
    switch (eHow) {
    case eCause::kReadOnly: return SetReadOnly(strFile.c_str(), bOn);
    case eCause::kTempFolder:
        return bOn ? FileSystem().MakeFolder(TempOf(strFile)) : FileSystem().RemoveFolder(TempOf(strFile));
    case eCause::kLongPath: return bOn;
    }
    return false;
}

bool CauseStays(eCause eHow, const std::string& strFile)
{
    switch (eHow) {
    case eCause::kReadOnly: return (GetFileAttributesA(strFile.c_str()) & FILE_ATTRIBUTE_READONLY) != 0;
    case eCause::kTempFolder: return FileSystem().IsFolder(TempOf(strFile));
    case eCause::kLongPath: return true;
    }
    return false;
}

// A copy of the sample stage in data\stg4 whose whole path is 257 bytes:
// its temporary file's would be 261.
std::string LongStageName(const std::string& strProject)
{
    const size_t nFixed = strProject.size() + strlen("\\data\\stg4\\.stg4_950");
    EXPECT_LT(nFixed + 10, 257u) << strProject;
    return "data\\stg4\\" + std::string(257 - nFixed, 'n') + ".stg4_950";
}

// ファイル > 開く of the stage, unless it is open.
bool OpenOnce(cRouteRun& run, const std::string& strFile)
{
    if (WindowText(run.Session().Stage()) == "Tarvenol  " + strFile) return true;
    const std::vector<HWND> windows = run.OpenChain(StageRoute("ステージを開く"));
    if (windows.size() != 1 || !run.ChooseFile(windows.back(), strFile)) return false;
    ClickButton(windows.back(), IDOK);
    return run.Session().Attach("Tarvenol  " + strFile);
}

TEST_F(ReadOnlySave, ASaveTheDiskStopsIsToldWithTheCauseUntilItIsGone)
{
    if (!FileSystem().IsFolder("data\\plt4")) {
        ASSERT_TRUE(FileSystem().MakeFolder("data\\plt4"));
    }
    ASSERT_TRUE(WriteFileBytes(kPaletteFile, ReadFileBytes(kStageFile)));
    const std::string strLongStage = LongStageName(m_strProject);
    ASSERT_TRUE(WriteFileBytes(strLongStage, ReadFileBytes(kStageFile)));
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kStageTitle));
    cRouteRun run(s, m_strProject, StageWindowRoutes());
    HWND hMap = nullptr;
    const auto stageCtrlS = [&](const std::string& strFile) { return CtrlS(s, s.Stage(), strFile); };
    // The world map, once shown, keeps the stage window disabled: it comes
    // last.
    const struct {
        const char* lpWhat;
        std::string strFile;
        eCause eHow;
        std::function<bool()> change;  // before each save
        std::function<bool(const std::string&)> save;
    } rows[] = {
        {"Ctrl+S over a changed stage", kStageFile, eCause::kReadOnly, [&] { return ChangeStage(s); }, stageCtrlS},
        {"Ctrl+S with a folder in place of the stage's .tmp", kStageFile, eCause::kTempFolder,
         [&] { return ChangeStage(s); }, stageCtrlS},
        {"Ctrl+S over the common palette", g_strPath[kPathCommonPalette], eCause::kReadOnly, [] { return true; },
         stageCtrlS},
        {"the stage palette over a .plt4", kPaletteFile, eCause::kReadOnly, [] { return true; },
         [&](const std::string&) { return SavePaletteAsP(run); }},
        {"Ctrl+S of a stage opened under a path too long for its .tmp", strLongStage, eCause::kLongPath,
         [&] { return OpenOnce(run, strLongStage) && ChangeStage(s); }, stageCtrlS},
        {"Ctrl+S in the world map", g_strPath[kPathWorldMap], eCause::kReadOnly,
         [&] {
             if (!hMap) {
                 PostMessageA(s.Stage(), WM_COMMAND, kCmdWorldMap, 0);
                 hMap = s.Window("ワールドマップ");
             }
             if (!hMap) return false;
             RECT rc = {};
             GetWindowRect(GetDlgItem(hMap, 1006), &rc);
             return s.ClickTaken(GetDlgItem(hMap, 1006), {rc.left + 48, rc.top + 48});
         },
         [&](const std::string& strFile) { return CtrlS(s, hMap, strFile); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        const std::vector<u8> before = ReadFileBytes(r.strFile);
        ASSERT_FALSE(before.empty());
        const u64 qwWritten = LastWritten(r.strFile.c_str());
        ASSERT_TRUE(SetCause(r.eHow, r.strFile, true));
        ASSERT_TRUE(r.change());
        run.TakeReportLines();
        ASSERT_TRUE(r.save(r.strFile));
        std::string strText;
        HWND hBox = s.Process().WaitForMessageBox("エラー", strText);
        ASSERT_TRUE(hBox) << "the failure is not told";
        const std::string strFailed = r.strFile + " の保存に失敗しました！";
        EXPECT_TRUE(ShownWithBreaks(strText, strFailed + "\n" + CauseText(r.eHow, r.strFile)));
        HoldForScreenshot(hBox);
        cEditorProcess::Answer(hBox, IDOK);
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
        s.Settle();
        EXPECT_EQ(run.TakeReportLines(), strFailed + " " + CauseText(r.eHow, r.strFile) + "\r\n");
        EXPECT_FILE_BYTES(before, ReadFileBytes(r.strFile));
        EXPECT_TRUE(CauseStays(r.eHow, r.strFile));
        EXPECT_TRUE(SnapshotFolder("data\\work").empty()) << "nothing is left in data\\work";
        if (r.eHow != eCause::kTempFolder) {
            EXPECT_FALSE(FileSystem().Exists(TempOf(r.strFile)));
        }
        if (r.eHow == eCause::kLongPath) continue;

        // The cause gone, the same save writes the file and tells nothing.
        ASSERT_TRUE(SetCause(r.eHow, r.strFile, false));
        ASSERT_TRUE(r.change());
        ASSERT_TRUE(r.save(r.strFile));
        EXPECT_TRUE(WaitFor([&] { return LastWritten(r.strFile.c_str()) > qwWritten; })) << "not saved";
        s.Settle();
        EXPECT_FALSE(s.Process().WaitForMessageBox("エラー", strText, 500)) << strText;
        EXPECT_TRUE(SnapshotFolder("data\\work").empty());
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
        ASSERT_TRUE(CtrlS(s, s.Stage(), kStageFile));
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
