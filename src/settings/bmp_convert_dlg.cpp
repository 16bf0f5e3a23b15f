/*
 * A modal bitmap conversion tool that gathers bmp inputs into m_vInputs from a file dialog,
 * dropped files and dropped folders, up to kMaxInputs, and converts each with ConvertBmpTo256.
 * Output goes either over the input itself or into the folder bound to g_EditConfig. The options
 * live in g_Tool from start-up to exit and are bound to check boxes and number edits. Each command
 * first copies its control's value into that data, then UpdateEnabled and Refresh bring the
 * controls in line. Every output path is resolved before anything is written, so that two inputs
 * aimed at one file are caught first.
 */
#include "settings/bmp_convert_dlg.h"

#include <shellapi.h>

#include "settings/rules/bmp_convert.h"
#include "app/game_palette.h"
#include "app/path.h"
#include "app/str_util.h"
#include "app/win32/file_dialogs.h"
#include "data/project_data.h"
#include "resources/tools_ids.h"

namespace {

// Control IDs of the IDD_BMP_CONVERT template, bound by number.
enum : u16 {
    kIdcConvert = 1007,
    kIdcAdd = 1008,
    kIdcClear = 1009,
    kIdcInputs = 1328,
    kIdcTransparent = 1329,
    kIdcTransparentSpin = 1330,
    kIdcSameAsInput = 1331,
    kIdcFolder = 1332,
    kIdcBrowse = 1333,
    kIdcUseTransparent = 1334,
    kIdcReplaceLine = 1338,
    kIdcLineFrom = 1339,
    kIdcLineFromSpin = 1340,
    kIdcLineTo = 1341,
    kIdcLineToSpin = 1342,
};

// The tool's options: from start-up to exit, not saved.
struct cToolSettings {
    // Passed whole to ConvertBmpTo256.
    cBmpConvertOptions opt;
    // Nonzero: each output overwrites its input and the folder edit is disabled.
    u32 dwSameAsInput = 0;
};
// One instance, so reopening the dialog shows the options last used.
cToolSettings g_Tool;

// 64 KiB, room for many names chosen at once.
constexpr u32 kSelectBufferSize = 64 * 1024;

// A null row leaves the text as it was.
void RowText(std::string& strText, int, const cBmpInputRow* lpRow)
{
    if (lpRow) strText = lpRow->strPath;
}

// The text after the last "." is "bmp", as written: "X.BMP" is not taken.
bool IsBmpName(const std::string& strPath)
{
    // Only the text after the last dot counts: "a.b.bmp" is taken, "a.bmp.txt" is not, and a name
    // with no dot never is.
    const size_t nDot = strPath.rfind('.');
    return nDot != std::string::npos && strPath.compare(nDot + 1, std::string::npos, "bmp") == 0;
}

// The full path a path names: "." and ".." gone, the long names of what
// exists. The path as given when it can't be resolved.
std::string ResolvedPath(const std::string& strPath)
{
    char szFull[kMaxPath];
    // When the buffer is too small, GetFullPathNameA returns the size it needs, so dwFull >=
    // sizeof szFull means the path didn't fit and is kept as given.
    const DWORD dwFull = GetFullPathNameA(strPath.c_str(), sizeof szFull, szFull, nullptr);
    if (dwFull == 0 || dwFull >= sizeof szFull) return strPath;
    char szLong[kMaxPath];
    const DWORD dwLong = GetLongPathNameA(szFull, szLong, sizeof szLong);
    // GetLongPathNameA fails for a file that doesn't exist yet, so an output still to be written
    // keeps its full path.
    return dwLong != 0 && dwLong < sizeof szLong ? szLong : szFull;
}

// Case-insensitive, as file names are on Windows.
bool SamePath(const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()) == 0; }

}  // namespace

cBmpConvertDlg::cBmpConvertDlg(cWndBase* lpParent, cWndList* lpRegistry)
    : cApplyDlg(IDD_BMP_CONVERT, lpParent, kModeModal, lpRegistry)
{
    // The list shows m_vInputs through RowText, capped at kMaxInputs rows.
    m_List.Set(kIdcInputs, nullptr, &m_vInputs, nullptr, 0, RowText, 0, 0, static_cast<s32>(kMaxInputs), 0, 0, 1);
    m_Checks.resize(3);
    m_Checks[0].Set(kIdcUseTransparent, AsInt(g_Tool.opt.dwUseTransparent));
    m_Checks[1].Set(kIdcReplaceLine, AsInt(g_Tool.opt.dwReplaceLine));
    m_Checks[2].Set(kIdcSameAsInput, AsInt(g_Tool.dwSameAsInput));
    m_Edits.resize(3);
    // Each number edit is held to 0..255 and paired with its spin.
    m_Edits[0].Set(kIdcTransparent, AsS32(g_Tool.opt.dwTransparent), 0, 255, kIdcTransparentSpin, 1);
    m_Edits[1].Set(kIdcLineFrom, AsS32(g_Tool.opt.dwLineFrom), 0, 255, kIdcLineFromSpin, 1);
    m_Edits[2].Set(kIdcLineTo, AsS32(g_Tool.opt.dwLineTo), 0, 255, kIdcLineToSpin, 1);
    // The folder edit writes g_EditConfig.m_strConverterFolder, at most kMaxPath - 1 characters.
    m_Folder.Set(kIdcFolder, &g_EditConfig.m_strConverterFolder, kMaxPath - 1, 0);
}

cBmpConvertDlg::~cBmpConvertDlg()
{
    // The edits are subclassed: the window goes while they exist.
    if (m_hWnd) DestroyWindow(m_hWnd);
}

void cBmpConvertDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // The base set-up comes first; m_bInitialized is set only after the controls exist and are
    // filled.
    cDlgBase::OnInitDialog(wParam, lParam);
    HidePicture();
    CreateList(m_List);
    CreateCtrls(m_Edits);
    m_Folder.AttachDesc(this);
    AddCtrl(&m_Folder);
    CreateCtrls(m_Checks);
    // Without it no WM_DROPFILES arrives.
    DragAcceptFiles(m_hWnd, TRUE);
    DataToCtrls();
    // After DataToCtrls, because UpdateEnabled reads the check states from the window.
    UpdateEnabled();
    m_bInitialized = 1;
}

LRESULT cBmpConvertDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base class sees every message first; WM_DROPFILES is then handled here and answered TRUE
    // whatever the base returned.
    const LRESULT lResult = cApplyDlg::WndProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_DROPFILES) {
        DropFiles(reinterpret_cast<HDROP>(wParam));
        return TRUE;
    }
    return lResult;
}

void cBmpConvertDlg::UpdateEnabled()
{
    auto checked = [this](u16 wId) { return IsDlgButtonChecked(m_hWnd, wId) == BST_CHECKED; };
    const bool bTransparent = checked(kIdcUseTransparent);
    const bool bLine = checked(kIdcReplaceLine);
    EnableWindow(GetDlgItem(m_hWnd, kIdcTransparent), bTransparent);
    EnableWindow(GetDlgItem(m_hWnd, kIdcTransparentSpin), bTransparent);
    for (u16 wId : {kIdcLineFrom, kIdcLineFromSpin, kIdcLineTo, kIdcLineToSpin})
        EnableWindow(GetDlgItem(m_hWnd, wId), bLine);
    EnableWindow(GetDlgItem(m_hWnd, kIdcFolder), !checked(kIdcSameAsInput));
}

void cBmpConvertDlg::OnOtherCommand(WPARAM wParam)
{
    const u16 wId = LOWORD(wParam);
    const bool bClicked = HIWORD(wParam) == BN_CLICKED;
    switch (wId) {
    case kIdcUseTransparent:
    case kIdcTransparent:
    case kIdcReplaceLine:
    case kIdcLineFrom:
    case kIdcLineTo:
    case kIdcSameAsInput:
    case kIdcFolder:
        // Any notification from these controls copies the control's value into its data.
        if (cCtrl* lpCtrl = FindControlById(m_Ctrls, wId)) lpCtrl->CtrlToData();
        break;
    case kIdcAdd:
        if (bClicked) AddFromDialog();
        break;
    case kIdcClear:
        if (bClicked) {
            m_vInputs.clear();
            ShowInputs();
        }
        break;
    case kIdcBrowse:
        if (bClicked) BrowseOutput();
        break;
    case kIdcConvert:
        if (bClicked) ConvertAll();
        break;
    default:
        break;
    }
    // Only while the window exists.
    if (m_hWnd) {
        UpdateEnabled();
        Refresh();
    }
}

bool cBmpConvertDlg::AddInput(const std::string& strPath)
{
    // At the cap the path is refused; callers stop adding on false.
    if (m_vInputs.size() >= kMaxInputs) return false;
    m_vInputs.push_back({strPath});
    return true;
}

void cBmpConvertDlg::ShowInputs()
{
    // Without a window only the data changes.
    if (m_hWnd) m_List.DataToCtrl();
}

void cBmpConvertDlg::AddFromDialog()
{
    // Several names chosen at once overflow a path-sized buffer.
    std::vector<char> buffer(kSelectBufferSize);
    std::vector<std::string> chosen;
    const std::string strFilter = FileFilter("BitmapFile ( *.bmp )", "*.bmp");
    // When this returns false nothing is added; otherwise each name is made relative and the first
    // one past the cap stops the rest.
    if (!SelectOpenFile(m_hWnd, buffer.data(), kSelectBufferSize, "bmp\\", "bmpの選択", strFilter.c_str(), "bmp",
                        &chosen))
        return;
    for (std::string& strPath : chosen) {
        MakeRelativePath(strPath, 1);
        if (!AddInput(strPath)) break;
    }
    ShowInputs();
}

void cBmpConvertDlg::BrowseOutput()
{
    char szFolder[kMaxPath];
    if (!BrowseFolder(m_hWnd, szFolder, "bmp\\convert\\", "出力先のパス指定")) return;
    std::string strFolder = szFolder;
    // A folder MakeRelativePath rejects is not taken.
    if (!MakeRelativePath(strFolder, 1)) return;
    m_Folder.SetText(strFolder);
    m_Folder.CtrlToData();
}

void cBmpConvertDlg::DropFiles(HDROP hDrop)
{
    // Index 0xFFFFFFFF asks for the number of dropped files.
    const UINT nFiles = DragQueryFileA(hDrop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < nFiles; ++i) {
        // With a null buffer the length comes back without the terminator, so the string gets one
        // more byte and is then trimmed to the length.
        const UINT nLength = DragQueryFileA(hDrop, i, nullptr, 0);
        std::string strPath(nLength + 1, '\0');
        DragQueryFileA(hDrop, i, &strPath[0], nLength + 1);
        strPath.resize(nLength);
        // Paths MakeRelativePath rejects are skipped.
        if (!MakeRelativePath(strPath, 1)) continue;
        const DWORD dwAttr = GetFileAttributesA(strPath.c_str());
        // A dropped folder adds the bmp files directly in it; a dropped file not named ".bmp" is
        // skipped without a word.
        if (dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & FILE_ATTRIBUTE_DIRECTORY)) {
            AddFolder(strPath);
            continue;
        }
        if (IsBmpName(strPath)) AddInput(strPath);
    }
    // Frees the drop handle after the last query.
    DragFinish(hDrop);
    ShowInputs();
    Refresh();
}

void cBmpConvertDlg::AddFolder(const std::string& strFolder)
{
    std::string strBase = strFolder;
    if (!EndsWithSeparator(strBase)) strBase += "\\";
    WIN32_FIND_DATAA fd;
    // The search ignores case, so "X.BMP" matches the pattern; IsBmpName checks each name again
    // and subfolders are skipped.
    HANDLE hFind = FindFirstFileA((strBase + "*.bmp").c_str(), &fd);
    if (hFind == INVALID_HANDLE_VALUE) return;
    do {
        if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !IsBmpName(fd.cFileName)) continue;
        if (!AddInput(strBase + fd.cFileName)) break;
    } while (FindNextFileA(hFind, &fd));
    FindClose(hFind);
}

void cBmpConvertDlg::ConvertAll()
{
    // m_bBusy stops a second start while a conversion runs; an empty list does nothing.
    if (m_bBusy || m_vInputs.empty()) return;
    const std::string& strFolder = g_EditConfig.m_strConverterFolder;
    // A folder is required unless outputs go over their inputs.
    if (!g_Tool.dwSameAsInput && strFolder.empty()) {
        MesBoxOwner(m_hWnd, "出力先のパスを指定してください。");
        return;
    }
    m_bBusy = 1;
    std::vector<std::string> outputs;
    for (const cBmpInputRow& row : m_vInputs) {
        if (g_Tool.dwSameAsInput) {
            outputs.push_back(row.strPath);
            continue;
        }
        std::string strName = row.strPath;
        // Only the input's file name is kept and placed under the folder.
        GetFileName(strName);
        std::string strOut = strFolder;
        if (!EndsWithSeparator(strOut)) strOut += "\\";
        outputs.push_back(strOut + strName);
    }

    // Two spellings of one file are one file.
    std::vector<std::string> resolved;
    // Resolved only for comparison; files are written to the paths as built.
    for (const std::string& strOut : outputs) resolved.push_back(ResolvedPath(strOut));

    // Both palettes are built once for all files.
    const cConvertPalettes palettes = {MatchingPaletteColors(), GamePaletteColors()};
    std::vector<std::string> failed;
    u32 nConverted = 0;
    HCURSOR hOld = ::SetWaitCursor();
    for (size_t i = 0; i < m_vInputs.size(); ++i) {
        const std::string& strIn = m_vInputs[i].strPath;
        // Two inputs that would be written to one file: the later one is not
        // converted, so that nothing of the first is lost.
        size_t nFirst = 0;
        while (nFirst < i && !SamePath(resolved[nFirst], resolved[i])) ++nFirst;
        if (nFirst < i) {
            MesBoxOwner(m_hWnd, "%s と %s は同じファイル %s に出力されるため、%s は変換しません。",
                        m_vInputs[nFirst].strPath.c_str(), strIn.c_str(), outputs[i].c_str(), strIn.c_str());
            failed.push_back(strIn);
            continue;
        }
        // Output path first, then input.
        if (ConvertBmpTo256(outputs[i], strIn, g_Tool.opt, palettes)) ++nConverted;
        else failed.push_back(strIn);
        ::SetWaitCursor();
    }
    SetCursor(hOld);

    std::string strDone = "変換完了！";
    // Example: 5 inputs with one duplicate and one failed conversion reads "5 個中 3 個" and lists
    // both paths.
    if (!failed.empty()) {
        strDone += Format("\n%u 個中 %u 個のファイルを変換しました。\n変換できなかったファイル:",
                          static_cast<u32>(m_vInputs.size()), nConverted);
        for (const std::string& strPath : failed) strDone += "\n" + strPath;
    }
    ShowMessageBox(m_hWnd, strDone, "変換完了", kMbOk);
    // Cleared only after the summary box closes.
    m_bBusy = 0;
}
