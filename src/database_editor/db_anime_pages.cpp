/*
 * The two animation pages share cDbAnimeBase, which binds a kind combo, a number edit, a
 * start-frame edit, the "一覧" button and a 32 x 32 picture to one cEdAnime. The sample is drawn
 * from what the edits show, not from the stored record. The set page binds these controls through
 * m_Graphic to its first animation and uses a second list to choose which basic animation the
 * sample runs; the anime page binds them to m_Cur directly. AdjustRanges fits the edits to the
 * kind shown and sets m_bPreviewChanged when they drift from the working copy. The next OnFrame
 * then writes the working copy's values back.
 */
#include "database_editor/db_anime_pages.h"

#include <algorithm>
#include <memory>

#include "app/str_util.h"
#include "data/entry_names.h"
#include "data/project_data.h"
#include "database_editor/anime_pattern_dlg.h"
#include "database_editor/rules/anime_preview.h"
#include "entry_editors/graphic_picker.h"
#include "flow/cmd_params.h"
#include "resources/database_ids.h"
#include "stage_editor/icon_painter.h"

namespace {

// Upper bounds for the number edit of every kind but the special bitmap, and for the chara kind's
// start frame. The special bitmap kind instead uses SpecialBitmapNumberMax and kSpecialFrameMax.
constexpr s16 kGraphicNoMax = 119;
constexpr s16 kCharaFrameMax = 19;
constexpr s16 kSpecialFrameMax = 239;
// The rows of the animation set's list that fly.
constexpr int kFirstFlyingRow = 2;

}  // namespace

// ---- What both pages share ----

void cDbAnimeBase::BindGraphic(cEdAnime& anime, s32 nSampleX, s32 nSampleY)
{
    // The resizes replace any earlier combo, edits and picture, but m_Plains is appended to, so
    // controls the page added before are kept.
    m_ByteCombos.resize(1);
    m_ByteCombos[0].Set(IDC_DB_GRAPHIC_KIND, DbS8(anime.m_bySampleKind), g_GraphicKindNames.Data(), 0);
    m_Vals.resize(2);
    // These ranges hold only until AdjustRanges sets the ranges for the kind shown.
    m_Vals[0].Set(IDC_DB_GRAPHIC_NO, DbS16(anime.m_wSampleNo), 1, kGraphicNoMax, IDC_DB_GRAPHIC_NO_SPIN, 1);
    m_Vals[1].Set(IDC_DB_START_FRAME, DbS16(anime.m_wStartFrame), 0, kCharaFrameMax, IDC_DB_START_FRAME_SPIN, 1);
    m_Plains.emplace_back();
    m_Plains.back().SetId(IDC_DB_GRAPHIC_LIST);
    m_Pictures.resize(1);
    m_Pictures[0].Set(IDC_DB_SAMPLE, 32, 32, nSampleX, nSampleY);
}

void cDbAnimeBase::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // The base runs first so the controls exist before the sample sequence is built. The sample is
    // then drawn at the sequence's current frame, without a step.
    cDbPageBase::OnInitDialog(wParam, lParam);
    RebuildPreview();
    DrawPreview(0);
}

void cDbAnimeBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Commands the page makes itself run with m_bUpdating set, as in ShowValue, so they don't
    // rebuild the sequence.
    cDbPageBase::OnCommand(wParam, lParam);
    // The sample follows the record being edited.
    if (m_bInitialized && m_hWnd && !IsUpdating()) RebuildPreview();
}

LRESULT cDbAnimeBase::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // PSN_SETACTIVE arrives when the property sheet makes this page current. Rebuilding there lets
    // the sample run this page's animation rather than the last page's.
    const LRESULT lResult = cDbPageBase::WndProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_NOTIFY && m_bInitialized &&
        reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_SETACTIVE))
        RebuildPreview();
    return lResult;
}

void cDbAnimeBase::RebuildPreview() { BuildPreviewSequence(PreviewAnime()); }

// With no combo bound, the kind counts as 0.
s32 cDbAnimeBase::ShownKind() { return m_ByteCombos.empty() ? 0 : m_ByteCombos[0].GetCurData(); }

s32 cDbAnimeBase::ShownValue(u16 wId)
{
    cCtrlDesc<cCtrlEditVal>* lpEdit = Edit(wId);
    if (!lpEdit) return 0;
    const cValueEdit& rules = lpEdit->GetRules();
    // Text outside the range is read as the nearest bound. For example, with a range of 1..119,
    // "200" reads as 119 and "0" reads as 1.
    return std::clamp<s32>(lpEdit->ParseText(), static_cast<s32>(rules.GetMin()), static_cast<s32>(rules.GetMax()));
}

void cDbAnimeBase::ShowValue(u16 wId, s32 nValue)
{
    cCtrlDesc<cCtrlEditVal>* lpEdit = Edit(wId);
    if (!lpEdit) return;
    // The outer m_bUpdating is restored rather than cleared, so a call nested inside another
    // update keeps that update's state.
    const u32 bUpdating = m_bUpdating;
    m_bUpdating = 1;
    lpEdit->SetValue(static_cast<s16>(nValue), true);
    m_bUpdating = bUpdating;
}

// The chara kind enables the frame edit with 0..kCharaFrameMax. Other kinds disable it, except the
// special bitmap, which enables it with 0..kSpecialFrameMax. The special bitmap also takes its
// number bound from the count of special bitmaps and disables the picker.
void cDbAnimeBase::AdjustRanges()
{
    cCtrlDesc<cCtrlEditVal>* lpNumber = Edit(IDC_DB_GRAPHIC_NO);
    cCtrlDesc<cCtrlEditVal>* lpFrame = Edit(IDC_DB_START_FRAME);
    if (!lpNumber || !lpFrame) return;
    const s32 nKind = ShownKind();
    s16 nNumberMax = kGraphicNoMax, nFrameMax = kCharaFrameMax;
    bool bFrame = nKind == kGraphicChara, bPicker = true;
    if (nKind == kGraphicSpecialBmp) {
        nNumberMax = static_cast<s16>(SpecialBitmapNumberMax(static_cast<u32>(g_Database.m_vCharaExcBmp.size())));
        nFrameMax = kSpecialFrameMax;
        bFrame = true;
        bPicker = false;
    }
    const struct {
        u16 wId;
        cCtrlDesc<cCtrlEditVal>* lpEdit;
        s16 nMin, nMax;
    } ranges[] = {{IDC_DB_GRAPHIC_NO, lpNumber, 1, nNumberMax}, {IDC_DB_START_FRAME, lpFrame, 0, nFrameMax}};
    // The text is read before SetRange so that a value outside the new bounds is caught and shown
    // clamped. For example, frame 150 shown when the kind turns to chara becomes 19.
    for (const auto& r : ranges) {
        const s32 nShown = r.lpEdit->ParseText();
        r.lpEdit->SetRange(r.nMin, r.nMax);
        if (nShown < r.nMin || nShown > r.nMax) ShowValue(r.wId, std::clamp<s32>(nShown, r.nMin, r.nMax));
    }
    lpFrame->Enable(bFrame ? TRUE : FALSE);
    EnableCtrl(m_Plains, IDC_DB_GRAPHIC_LIST, bPicker ? TRUE : FALSE);
    // If clamping left the edits unlike the working copy, the flag has OnFrame put the record's
    // values back.
    if (const cEdAnime* lpWork = WorkGraphic())
        if (lpWork->m_wSampleNo != ShownValue(IDC_DB_GRAPHIC_NO) ||
            lpWork->m_wStartFrame != ShownValue(IDC_DB_START_FRAME))
            m_bPreviewChanged = 1;
}

void cDbAnimeBase::EnablePageCtrls(bool bDataRow)
{
    // The trailing empty row leaves the ranges as they were.
    if (bDataRow) AdjustRanges();
}

void cDbAnimeBase::OnFrame()
{
    cDbPageBase::OnFrame();
    // The flag is cleared only once there is a working record to read, so it stays pending on the
    // trailing row.
    if (!m_bInitialized || !m_bPreviewChanged) return;
    const cEdAnime* lpWork = WorkGraphic();
    if (!lpWork) return;
    m_bPreviewChanged = 0;
    if (ShownValue(IDC_DB_GRAPHIC_NO) != lpWork->m_wSampleNo) ShowValue(IDC_DB_GRAPHIC_NO, lpWork->m_wSampleNo);
    if (ShownValue(IDC_DB_START_FRAME) != lpWork->m_wStartFrame)
        ShowValue(IDC_DB_START_FRAME, lpWork->m_wStartFrame);
}

void cDbAnimeBase::OnPageCommand(u16 wId, u16 wCode)
{
    // The picker gets the shown number and writes back into wNumber. The edit changes only when
    // the picker returns true.
    if (wId != IDC_DB_GRAPHIC_LIST || wCode != BN_CLICKED) return;
    u16 wNumber = static_cast<u16>(ShownValue(IDC_DB_GRAPHIC_NO));
    if (OpenGraphicPicker(&wNumber, ShownKind(), this, FindCtrl(m_Plains, IDC_DB_GRAPHIC_LIST)))
        ShowValue(IDC_DB_GRAPHIC_NO, wNumber);
}

bool cDbAnimeBase::EditPatterns(cEdAnime& anime, bool bFromSetPage, s32 nSampleOffset)
{
    // A failed allocation gives null instead of throwing, so it is reported and counts as Cancel.
    // The unique_ptr frees the dialog when DoModal returns.
    std::unique_ptr<cAnimePatternDlg> lpDlg(new (std::nothrow)
                                                cAnimePatternDlg(this, anime, bFromSetPage, nSampleOffset));
    if (!lpDlg) {
        ReportOutOfMemory();
        return false;
    }
    return lpDlg->DoModal(kDlgDisableOthers) == 1;
}

void cDbAnimeBase::DrawPreview(u32 bStep)
{
    if (!m_bInitialized || !m_hWnd || m_Pictures.empty()) return;
    cCtrlPicture& picture = m_Pictures[0];
    cSurface& back = picture.GetBack();
    if (!picture.GetHwnd() || !back.GetDC()) return;
    // The sample frame is the start frame plus SampleOffset plus the sequence's frame. For
    // example, start 3, fly offset 20 and sequence frame 5 give 28. With bStep set, Step advances
    // the sequence and its result is used. With no sequences, only the start frame and offset
    // count.
    back.Fill(RGB(0, 0, 0));
    m_Sample.m_cGraphicKind = static_cast<u8>(ShownKind());
    m_Sample.m_wGraphic = static_cast<u16>(ShownValue(IDC_DB_GRAPHIC_NO));
    s32 nFrame = ShownValue(IDC_DB_START_FRAME) + SampleOffset();
    if (g_AnimeSeq.SequenceCount() != 0) nFrame += bStep ? g_AnimeSeq.Step() : g_AnimeSeq.GetFrame();
    m_Sample.m_sGraphicOffset = static_cast<s16>(nFrame);
    // m_Sample is a cEdChara whose graphic kind, number and offset were set just above; it is
    // drawn at the picture's top left.
    DrawCharaIcon(back, 0, 0, m_Sample, false);
    picture.Present();
}

// ---- "基本アニメセット" ----

cDbAnimeSetPage::cDbAnimeSetPage(cWndBase* lpOwner, cWndList* lpRegistry)
    : cDbPage(kDbAnimeSet, g_Database.m_vAnimeSet, lpOwner, lpRegistry), m_Animes(1)
{
    // The page shows and binds four animations whatever a file held; like
    // the records added up to the table's minimum, they stay in the table.
    for (cEdAnimeSet& set : m_Table) set.FitBasicAnimes();
    // The working copy is taken after fitting, so it and the table both hold four animations in
    // every set.
    m_vWork = m_Table;
    m_Cur.FitBasicAnimes();
    // Minimum and maximum are both kBasicAnimes, so the list keeps exactly four rows.
    m_Animes[0].Set(IDC_DB_SET_ANIMES, nullptr, &m_Cur.m_vAnime, nullptr, 0, FormatAnime, 0,
                    static_cast<s32>(cEdAnimeSet::kBasicAnimes), static_cast<s32>(cEdAnimeSet::kBasicAnimes), 0, 0, 0);
    m_Ints.resize(3);
    // Each of the three state offsets runs 0..999.
    m_Ints[0].Set(IDC_DB_FLY_OFFSET, DbS32(m_Cur.m_dwFlyOffset), 0, 999, IDC_DB_FLY_OFFSET_SPIN, 1);
    m_Ints[1].Set(IDC_DB_INVINCIBLE_OFFSET, DbS32(m_Cur.m_dwInvincibleOffset), 0, 999, IDC_DB_INVINCIBLE_OFFSET_SPIN,
                  1);
    m_Ints[2].Set(IDC_DB_BLOCK_OFFSET, DbS32(m_Cur.m_dwBlockOffset), 0, 999, IDC_DB_BLOCK_OFFSET_SPIN, 1);
    m_Plains.emplace_back();
    m_Plains.back().SetId(IDC_DB_SET_EDIT);
    // The set's graphic is its first animation's.
    m_Graphic.Load();
    // The sample sits at (303, 177) in dialog units.
    BindGraphic(m_Graphic.Bound(), 303, 177);
}

void cDbAnimeSetPage::StoreCur()
{
    // m_Graphic stores first so the graphic controls' values reach m_Cur before the base puts
    // m_Cur into the working copy.
    m_Graphic.Store();
    cDbPage::StoreCur();
}

void cDbAnimeSetPage::FormatAnime(std::string& str, int, const cEdAnime* lpAnime)
{
    // For example, "立ち ×3" for an animation of three patterns.
    str = Format("%s ×%d", lpAnime->m_strName.c_str(), static_cast<int>(lpAnime->m_vPattern.size()));
}

void cDbAnimeSetPage::AttachSubLists()
{
    CreateList(m_Animes[0]);
    // The cursor starts on the first animation.
    Animes().SetCurSel(0, 1);
}

int cDbAnimeSetPage::AnimeRow()
{
    // Before the window exists, or with no valid selection, the row is 0.
    const int nRow = m_hWnd ? Animes().GetCurSel() : 0;
    return nRow >= 0 && nRow < static_cast<int>(cEdAnimeSet::kBasicAnimes) ? nRow : 0;
}

const cEdAnime* cDbAnimeSetPage::WorkGraphic()
{
    const int nIndex = List().GetCurIndex();
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_vWork.size()) return nullptr;
    // Every set's graphic controls show its first animation's fields, whichever row is selected.
    return &m_vWork[static_cast<size_t>(nIndex)].m_vAnime[0];
}

const cEdAnime& cDbAnimeSetPage::PreviewAnime() { return m_Cur.m_vAnime[static_cast<size_t>(AnimeRow())]; }

s32 cDbAnimeSetPage::SampleOffset()
{
    // Rows 2 and 3 start at the fly offset and rows 0 and 1 at 0. For example, row 3 with an
    // offset of 40 adds 40.
    return AnimeRow() >= kFirstFlyingRow ? static_cast<s32>(m_Cur.m_dwFlyOffset) : 0;
}

void cDbAnimeSetPage::OnPageCommand(u16 wId, u16 wCode)
{
    if (wId == IDC_DB_SET_ANIMES) {
        if (wCode == LBN_SELCHANGE) Animes().OnSelChange();
        else if (wCode == LBN_DBLCLK) EditAnime();
    } else if (wId == IDC_DB_SET_EDIT && wCode == BN_CLICKED) {
        EditAnime();
    } else {
        cDbAnimeBase::OnPageCommand(wId, wCode);
    }
}

void cDbAnimeSetPage::EditAnime()
{
    const int nRow = Animes().GetCurSel();
    // Editing needs a selected animation in 0..3 and a real record under the record list's cursor.
    if (nRow < 0 || nRow >= static_cast<int>(cEdAnimeSet::kBasicAnimes) || List().GetCurIndex() < 0) return;
    // The animation is drawn from the set's graphic; Cancel gives it back its own.
    cEdAnime& anime = m_Cur.m_vAnime[static_cast<size_t>(nRow)];
    const cEdAnime& first = m_Cur.m_vAnime[0];
    const u8 byKind = anime.m_bySampleKind;
    const u16 wNumber = anime.m_wSampleNo, wFrame = anime.m_wStartFrame;
    // These fields stay as the first animation's after OK.
    anime.m_bySampleKind = first.m_bySampleKind;
    anime.m_wSampleNo = first.m_wSampleNo;
    anime.m_wStartFrame = first.m_wStartFrame;
    if (!EditPatterns(anime, true, SampleOffset())) {
        anime.m_bySampleKind = byKind;
        anime.m_wSampleNo = wNumber;
        anime.m_wStartFrame = wFrame;
        return;
    }
    // The rows are refilled because a row shows the pattern count, then the set is stored into the
    // working copy.
    Animes().FillRows();
    StoreCur();
}

// ---- "アニメ" ----

cDbAnimePage::cDbAnimePage(cWndBase* lpOwner, cWndList* lpRegistry)
    : cDbPage(kDbAnime, g_Database.m_vAnime, lpOwner, lpRegistry)
{
    m_Plains.emplace_back();
    m_Plains.back().SetId(IDC_DB_EDIT_PATTERN);
    // The controls bind straight to the current record, at (303, 62).
    BindGraphic(m_Cur, 303, 62);
}

const cEdAnime* cDbAnimePage::WorkGraphic()
{
    const int nIndex = List().GetCurIndex();
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_vWork.size()) return nullptr;
    return &m_vWork[static_cast<size_t>(nIndex)];
}

void cDbAnimePage::OnPageCommand(u16 wId, u16 wCode)
{
    if (wId != IDC_DB_EDIT_PATTERN || wCode != BN_CLICKED) {
        cDbAnimeBase::OnPageCommand(wId, wCode);
        return;
    }
    // The trailing empty row has no record to edit.
    if (List().GetCurIndex() < 0) return;
    if (EditPatterns(m_Cur, false, 0)) StoreCur();
}
