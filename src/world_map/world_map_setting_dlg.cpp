/*
 * Edits a copy of the world map's settings taken through cWorldMapSettings::Of: five number edits
 * with spins, the background image check, its path and browse button, and a colour swatch. Apply
 * validates the image, writes the copy with ApplyTo, reloads the background slot and sends WM_SIZE
 * to the parent so it follows the new size. The swatch follows the colour edit as the user types.
 */
#include "world_map/world_map_setting_dlg.h"

#include <algorithm>

#include "app/game_palette.h"
#include "app/path.h"
#include "app/win32/file_dialogs.h"
#include "data/project_data.h"
#include "framework/bitmap_slots.h"
#include "resources/world_map_ids.h"

namespace {

using cSet = cWorldMapSettings;

}  // namespace

cWorldMapSettingDlg::cWorldMapSettingDlg(cWndBase* lpParent, cWndList* lpRegistry)
    : cApplyDlg(IDD_WORLD_MAP_SETTING, lpParent, kModeModal, lpRegistry, lpParent, 1),
      m_Values(cSet::Of(g_WorldMap))
{
    cSet& v = m_Values;
    // Limits are stored as u32 and cast to s32 when bound. The start cell ranges over the maximum
    // map size, not over the width and height being edited.
    const struct {
        u16 wId, wSpin;
        s32* lpField;
        u32 dwMin, dwMax;
    } kEdits[] = {
        {IDC_WORLD_WIDTH, IDC_WORLD_WIDTH_SPIN, &v.nWidth, cSet::kMinWidth, cSet::kMaxWidth},
        {IDC_WORLD_HEIGHT, IDC_WORLD_HEIGHT_SPIN, &v.nHeight, cSet::kMinHeight, cSet::kMaxHeight},
        {IDC_WORLD_INIT_X, IDC_WORLD_INIT_X_SPIN, &v.nInitX, 0, cSet::kMaxWidth - 1},
        {IDC_WORLD_INIT_Y, IDC_WORLD_INIT_Y_SPIN, &v.nInitY, 0, cSet::kMaxHeight - 1},
        {IDC_WORLD_BACK_COLOR, IDC_WORLD_BACK_COLOR_SPIN, &v.nBackColor, cSet::kMinColor, cSet::kMaxColor},
    };
    for (const auto& e : kEdits) {
        m_Edits.emplace_back();
        // The fifth row, the background colour, is m_Edits[4], which OnDraw reads.
        m_Edits.back().Set(e.wId, e.lpField, static_cast<s32>(e.dwMin), static_cast<s32>(e.dwMax), e.wSpin, 1);
    }
    m_Checks.resize(1);
    m_Checks[0].Set(IDC_WORLD_USE_IMAGE, &v.bUseBackImage);
    m_Texts.resize(1);
    m_Texts[0].Set(IDC_WORLD_IMAGE, &v.strBackImage, cSet::kMaxImageBytes, 0);
    m_Plains.resize(1);
    m_Plains[0].SetId(IDC_WORLD_IMAGE_BROWSE);
    // The swatch picture is 32 × 32.
    m_Picture.Set(IDC_WORLD_SWATCH, 32, 32, -1, -1);
}

cWorldMapSettingDlg::~cWorldMapSettingDlg()
{
    if (m_hWnd && m_dwState == 1) Close(0);
}

void cWorldMapSettingDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    CreateCtrls(m_Edits);
    CreateCtrls(m_Checks);
    CreateCtrls(m_Texts);
    CreateCtrls(m_Plains);
    AddPicture(m_Picture);
    // Filled before m_bInitialized is set, so the colour edit's EN_CHANGE does not repaint during
    // setup.
    DataToCtrls();
    m_bInitialized = 1;
    OnDraw();
}

// The map takes the values; a named background image replaces the world
// background's file and is loaded again; the window follows the new size.
// An image that can't be read is told first, and the dialog stays open
// with nothing changed.
void cWorldMapSettingDlg::Apply()
{
    // The controls are read first so that the check sees the path as typed.
    CtrlsToData();
    // An empty path skips the check.
    if (!m_Values.strBackImage.empty() && !CheckBackgroundImage(kSlotWorldBack, m_Values.strBackImage)) {
        SetFocus(GetDlgItem(m_hWnd, IDC_WORLD_IMAGE));
        return;
    }
    m_Values.ApplyTo(g_WorldMap);
    if (!m_Values.strBackImage.empty()) {
        cSurfaceDesc& slot = g_aBitmapSlot[kSlotWorldBack];
        slot.strPath = g_WorldMap.m_strBackImage;
        // If loading fails, the old bitmap is released rather than kept.
        if (g_aBitmap[kSlotWorldBack].Load(slot) != kBmpOk) g_aBitmap[kSlotWorldBack].Release();
    }
    // The parent gets WM_SIZE with zero arguments so that it lays itself out again for the new map
    // size.
    if (cWndBase* lpParent = GetParentObject(); lpParent && lpParent->GetHwnd())
        SendMessageA(lpParent->GetHwnd(), WM_SIZE, 0, 0);
    Close(1);
}

void cWorldMapSettingDlg::OnOtherCommand(WPARAM wParam)
{
    const u16 wId = LOWORD(wParam);
    if (wId == IDC_WORLD_IMAGE_BROWSE && HIWORD(wParam) == BN_CLICKED) Browse();
    // The swatch is redrawn on each change, only after initialisation.
    if (wId == IDC_WORLD_BACK_COLOR && HIWORD(wParam) == EN_CHANGE && m_bInitialized) OnDraw();
}

void cWorldMapSettingDlg::Browse()
{
    char szFile[MAX_PATH] = "";
    if (!SelectOpenFile(m_hWnd, szFile, sizeof szFile, "bmp\\", "背景画像の選択", "BitmapFile ( *.bmp )\0*.bmp\0\0",
                        "bmp", nullptr))
        return;
    std::string strPath = szFile;
    // A file the project folder can't reach by a relative path is dropped.
    if (!MakeRelativePath(strPath, 1) || strPath.size() > cSet::kMaxImageBytes) return;
    // Only the edit's text changes; the value reaches m_Values when Apply runs CtrlsToData.
    m_Texts[0].SetText(strPath);
}

void cWorldMapSettingDlg::OnDraw()
{
    if (!m_bInitialized || !m_Picture.GetHwnd() || !m_Picture.GetBack().GetDC()) return;
    // Uses the text being typed, not m_Values, clamped so the palette index stays in range. Text
    // above kMaxColor shows kMaxColor's colour.
    const s32 n = std::clamp<s32>(m_Edits[4].ParseText(), cSet::kMinColor, cSet::kMaxColor);
    const u8* lpEntry = GamePaletteColors()[n];
    // The entry's first three bytes are passed to FillRgb in order.
    m_Picture.GetBack().FillRgb(lpEntry[0], lpEntry[1], lpEntry[2]);
    m_Picture.Present();
}
