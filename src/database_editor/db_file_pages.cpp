/*
 * Four file pages share cDbFilePage, which binds the path edit, the "ファイル名と同じ" check and the
 * browse button, all described by a cDbBrowse. The chara bitmap page adds the giant settings and
 * rebuilds the special bitmaps after each commit. The sound and BGM pages add "再生". The sound page
 * also keeps the table as last committed, so each Apply can name the files it newly takes in that
 * can't be played.
 */
#include "database_editor/db_file_pages.h"

#include "app/fatal.h"
#include "app/log.h"
#include "app/win32/sound.h"
#include "data/project_data.h"
#include "database_editor/rules/sound_files.h"
#include "framework/bitmap_slots.h"
#include "resources/database_ids.h"

namespace {

// Each cDbBrowse names the browse button, the path edit, the project folder to browse, the dialog
// title and the file filter.
const cDbBrowse kCharaBmpFile = {IDC_DB_BROWSE, IDC_DB_FILE, "bmp\\chara_sp\\", "専用bmpの選択",
                                 "BitmapFile ( *.bmp )", "*.bmp", "bmp"};
const cDbBrowse kPictureFile = {IDC_DB_BROWSE, IDC_DB_FILE, "bmp\\picture\\", "ビットマップの選択",
                                "BitmapFile ( *.bmp )", "*.bmp", "bmp"};
const cDbBrowse kSoundFile = {IDC_DB_BROWSE, IDC_DB_FILE, "wave", "効果音の選択", "WaveFile ( *.wav )", "*.wav", "wav"};
const cDbBrowse kBgmFile = {IDC_DB_BROWSE, IDC_DB_FILE, "bgm\\", "BGMの選択", "BgmFile ( *.mid;*.ogg )",
                            "*.mid;*.ogg", "mid;ogg"};

// "×4" .. "×100": a giant chara of 2 to 10 chips a side.
const char* const kGiantSizes[] = {"×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100", ""};

void AddButton(std::vector<cCtrlDesc<cCtrlPlain>>& plains, u16 wId)
{
    plains.emplace_back();
    plains.back().SetId(wId);
}

}  // namespace

cDbCharaBmpPage::cDbCharaBmpPage(cWndBase* lpOwner, cWndList* lpRegistry)
    : cDbFilePage(kDbCharaBmp, g_Database.m_vCharaExcBmp, lpOwner, lpRegistry, kCharaBmpFile)
{
    // Slot 0 is the "ファイル名と同じ" check bound by cDbFilePage; slot 1 is the giant check.
    m_Checks.resize(2);
    m_Checks[1].Set(IDC_DB_GIANT, DbInt(m_Cur.m_dwGiant));
    m_Combos.resize(1);
    m_Combos[0].Set(IDC_DB_GIANT_SIZE, DbS32(m_Cur.m_dwGiantSize), kGiantSizes, 2);
}

void cDbCharaBmpPage::EnablePageCtrls(bool bDataRow)
{
    // The check box's live state is read, so the size combo follows a click before it is stored.
    // The trailing row disables the combo whatever the check shows.
    const bool bGiant = IsDlgButtonChecked(m_hWnd, IDC_DB_GIANT) == BST_CHECKED;
    EnableCtrl(m_Combos, IDC_DB_GIANT_SIZE, bDataRow && bGiant ? TRUE : FALSE);
}

void cDbCharaBmpPage::AfterCommit()
{
    // The bitmaps are rebuilt from the committed table; a failure only shows a message.
    if (!LoadCharaExcBitmaps(g_vCharaExcBitmap, g_Database.m_vCharaExcBmp))
        MesBox("キャラの専用bmpの生成に失敗しました！");
}

cDbPicturePage::cDbPicturePage(cWndBase* lpOwner, cWndList* lpRegistry)
    : cDbFilePage(kDbPicture, g_Database.m_vPicture, lpOwner, lpRegistry, kPictureFile)
{
}

cDbSoundPage::cDbSoundPage(cWndBase* lpOwner, cWndList* lpRegistry)
    : cDbFilePage(kDbSound, g_Database.m_vSound, lpOwner, lpRegistry, kSoundFile), m_vCommitted(m_Table)
{
    AddButton(m_Plains, IDC_DB_PLAY);
}

void cDbSoundPage::OnPageCommand(u16 wId, u16 wCode)
{
    if (wId != IDC_DB_PLAY || wCode != BN_CLICKED) {
        cDbFilePage::OnPageCommand(wId, wCode);
        return;
    }
    // An empty name, on the trailing row or in a record without a file, plays nothing.
    const std::string strFile = CurFile();
    if (strFile.empty()) return;
    // A file that can't be played is told as such, sound on or off.
    if (const char* lpWhy = SoundFileProblem(strFile))
        ReportPreviewFailure(strFile, lpWhy);
    else
        PlayEffectPreview(m_hWnd, strFile);
}

void cDbSoundPage::AfterCommit()
{
    // The records' files as they were before this Apply.
    const std::vector<std::string> lines = UnplayableNewSounds(m_vCommitted, m_Table);
    // The baseline moves to this Apply even when files are named, so the next Apply names only
    // files new since this one.
    m_vCommitted = m_Table;
    if (lines.empty()) return;
    std::string strText = "効果音のファイルが読み込めません！";
    for (const std::string& strLine : lines) strText += "\n" + strLine;
    strText += "\nファイルを置くか、「参照」で選び直して下さい。";
    LogText(strText);
    ErrorBox(strText);
}

cDbBgmPage::cDbBgmPage(cWndBase* lpOwner, cWndList* lpRegistry)
    : cDbFilePage(kDbBgm, g_Database.m_vBgm, lpOwner, lpRegistry, kBgmFile)
{
    AddButton(m_Plains, IDC_DB_PLAY);
    m_Sliders.resize(1);
    m_Sliders[0].SetInfo(IDC_DB_VOLUME, DbS32(m_Cur.m_dwVolume), cEdBgm::kVolume.nMin, cEdBgm::kVolume.nMax, 10, 1, IDC_DB_VOLUME_EDIT);
}

void cDbBgmPage::OnPageCommand(u16 wId, u16 wCode)
{
    if (wId != IDC_DB_PLAY || wCode != BN_CLICKED) {
        cDbFilePage::OnPageCommand(wId, wCode);
        return;
    }
    const std::string strFile = CurFile();
    if (strFile.empty()) return;
    // The slider's current position sets the playback volume, even before it is stored.
    PlayBgmPreviewFile(strFile, m_Sliders[0].GetPos());
}
