// Names around the longest one a file can be saved under, typed into the
// real Tarvenol.exe's save dialogs ("新規保存" in data\stg4, "ステージパレット
// の保存" in data\plt4) of projects whose folders are 20, 80 and 150
// characters long: ASCII names, and Japanese ones (two bytes a character in
// the ANSI dialog; a long one in a folder of its own). The save writes the
// file beside itself as "<name>.tmp" first, a later overwrite moves a stage
// into data\work\, and the timed backup copies every file of data\ into
// data_backup.new\ (11 characters longer) first: a name the dialog takes is
// saved, one whose file or backup copy could not be is refused as too long,
// and no temporary file is ever left.
#include "app/path.h"
#include "editor_exe_fixture.h"
#include "stage_routes.h"
#include "editor_names.h"

namespace {

const char* const kNameTooLong = "ファイル名が長すぎます！\n短い名前にして下さい。";
const char* const kStageExt = ".stg4_950";

class SaveNameLimit : public cCoreTest {
protected:
    void TearDown() override
    {
        FileSystem().SetCurrentFolder(m_strFolder);
        for (const std::string& strProject : m_vProjects) DeleteFolderTree(strProject);
        RemoveProjectContext();
        cCoreTest::TearDown();
    }

    // A sample project in a folder of nChars characters on drive C.
    std::string MakeProject(size_t nChars)
    {
        std::string strProject = "C:\\" + TempName();
        EXPECT_LE(strProject.size(), nChars);
        strProject.resize(nChars, 'p');
        m_vProjects.push_back(strProject);
        std::string strError;
        EXPECT_TRUE(MakeSampleProject(strProject, strError, true)) << strError;
        return strProject;
    }

    std::vector<std::string> m_vProjects;
};

// A name of nBytes bytes: ASCII letters, or Japanese characters (an odd
// count ends in a letter); as typed and as the file system names it. The
// host below Wine keeps a name of 255 bytes of UTF-8 at most (85 Japanese
// characters): a longer Japanese name starts with a folder of 40 of them.
const size_t kFolderChars = 40;
struct cName {
    std::wstring strTyped;
    std::string strBytes;
};
cName NameOf(size_t nBytes, bool bJapanese)
{
    cName name;
    if (!bJapanese) {
        name.strTyped.assign(nBytes, L'n');
        name.strBytes.assign(nBytes, 'n');
        return name;
    }
    size_t nLeft = nBytes;
    if (nBytes > 160) {
        for (size_t i = 0; i < kFolderChars; ++i) {
            name.strTyped += L'表';
            name.strBytes += "表";
        }
        name.strTyped += L'\\';
        name.strBytes += '\\';
        nLeft -= 2 * kFolderChars + 1;
    }
    for (size_t i = 0; i < nLeft / 2; ++i) {
        name.strTyped += L'表';
        name.strBytes += "表";
    }
    if (nLeft % 2) {
        name.strTyped += L'n';
        name.strBytes += 'n';
    }
    return name;
}
// A save dialog, the folder it shows below the project, the extension it
// adds, and the folder that folder is copied into by the backup.
struct cSaveDialog {
    const char* lpRoute;
    const char* lpFolder;
    const char* lpExt;
    const char* lpBackupCopy;
    bool bNamesTheStage;  // the stage window's title names the file saved
};
const cSaveDialog kDialogs[] = {
    {"新規保存", "data\\stg4", kStageExt, "data_backup.new\\stg4", true},
    {"ステージパレットの保存", "data\\plt4", ".plt4", "data_backup.new\\plt4", false},
};

std::string JapaneseFolder(const cSaveDialog& d)
{
    std::string strFolder = std::string(d.lpFolder) + "\\";
    for (size_t i = 0; i < kFolderChars; ++i) strFolder += "表";
    return strFolder;
}

// The temporary files of a dialog's folders.
std::vector<std::string> TempFiles(const cSaveDialog& d)
{
    std::vector<std::string> temps;
    for (const std::string& strFolder : {std::string(d.lpFolder), JapaneseFolder(d)}) {
        std::vector<cDirEntry> entries;
        FileSystem().ListFolder(strFolder, entries);
        for (const cDirEntry& e : entries)
            if (e.strName.size() > 4 && e.strName.compare(e.strName.size() - 4, 4, ".tmp") == 0)
                temps.push_back(e.strName);
    }
    return temps;
}

TEST_F(SaveNameLimit, ANameTheSaveDialogTakesIsSavedAndNoneLeavesATemporaryFile)
{
    for (size_t nProject : {20, 80, 150}) {
        const std::string strProject = MakeProject(nProject);
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(FileSystem().SetCurrentFolder(strProject));
        cEditorSession s;
        ASSERT_TRUE(s.Start(strProject, kStageTitle));
        cRouteRun run(s, strProject, StageWindowRoutes());
        for (const cSaveDialog& d : kDialogs) {
            if (!FileSystem().IsFolder(d.lpFolder)) {
                ASSERT_TRUE(FileSystem().MakeFolder(d.lpFolder));
            }
            ASSERT_TRUE(FileSystem().MakeFolder(JapaneseFolder(d)));
            // The longest name makes the backup's copy of its temporary
            // file fill a path: the project, a separator, the copy's
            // folder, a separator, the name, the extension, ".tmp" and the
            // terminator.
            const size_t nLongest =
                MAX_PATH - nProject - (1 + strlen(d.lpBackupCopy) + 1 + strlen(d.lpExt) + strlen(".tmp") + 1);
            for (bool bJapanese : {false, true}) {
                // The longest name, one byte less and more, and names an
                // older check took whose backup copy was too long (up to 11
                // bytes more).
                for (size_t nBytes : {nLongest - 1, nLongest, nLongest + 1, nLongest + 4, nLongest + 11}) {
                    const bool bFits = nBytes <= nLongest;
                    const cName name = NameOf(nBytes, bJapanese);
                    SCOPED_TRACE(std::string(d.lpRoute) + ", " + std::to_string(nProject) + " characters, " +
                                 (bJapanese ? "Japanese, " : "ASCII, ") + std::to_string(nBytes) + " bytes");
                    const std::vector<HWND> windows = run.OpenChain(StageRoute(d.lpRoute));
                    ASSERT_EQ(windows.size(), 1u);
                    HWND hDlg = windows.back();
                    HWND hField = FileNameField(hDlg);
                    ASSERT_TRUE(hField);
                    ASSERT_TRUE(s.Input().Text(hField, name.strTyped));
                    const auto answered = [&] { return s.Window("エラー", 0) || !IsWindowVisible(hDlg); };
                    ASSERT_TRUE(s.KeysUntil(hField, {VK_RETURN}, {"takes the name or refuses it", answered}));
                    const std::string strFile = std::string(d.lpFolder) + "\\" + name.strBytes + d.lpExt;
                    const std::string strTitle = std::string("Tarvenol  ") + strFile;
                    // Refused (the dialog stays), saved (the file is there,
                    // and a stage's window shows it) or failed.
                    std::string strText;
                    HWND hBox = nullptr;
                    const bool bSettled = WaitFor([&] {
                        hBox = s.Process().WaitForMessageBox("エラー", strText, 50);
                        return hBox || (!IsWindow(hDlg) && FileSystem().Exists(strFile) &&
                                        (!d.bNamesTheStage || WindowText(s.Stage()) == strTitle));
                    });
                    ASSERT_TRUE(bSettled) << "neither refused nor saved: the dialog "
                                          << (IsWindow(hDlg) ? "stays" : "closed") << ", the stage window shows \""
                                          << WindowText(s.Stage()) << "\"";
                    if (hBox) {
                        EXPECT_FALSE(bFits) << "a name that fits was refused: " << strText;
                        EXPECT_EQ(strText, kNameTooLong) << "accepted, then failed";
                        cEditorProcess::Answer(hBox, IDOK);
                        EXPECT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
                        if (IsWindow(hDlg)) {
                            EXPECT_TRUE(IsWindowVisible(hDlg)) << "the dialog stays for another name";
                            ClickButton(hDlg, IDCANCEL);
                            EXPECT_TRUE(WaitFor([&] { return !IsWindow(hDlg); }));
                        }
                        EXPECT_FALSE(FileSystem().Exists(strFile));
                    } else {
                        EXPECT_TRUE(bFits) << "a name too long was taken, and saved";
                    }
                    ASSERT_TRUE(s.Process().WaitIdle()) << "the editor does not answer";
                    EXPECT_EQ(TempFiles(d), std::vector<std::string>()) << "a temporary file was left";
                }
            }
        }
        EXPECT_EQ(s.QuitDroppingChanges(), 0u);
    }
}

}  // namespace
