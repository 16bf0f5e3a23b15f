#pragma once
// "ビットマップ変換ツール" (dialog 188): a list of 8-bit bitmaps, filled by the
// open-file dialog or by dropping files and folders, converted to the game
// palette into an output folder (or over themselves). The tool's options
// live until the program ends; the output folder is the editor settings'.
#include <string>
#include <vector>

#include "controls/ctrl_check.h"
#include "controls/ctrl_edit_val.h"
#include "controls/ctrl_list.h"
#include "controls/ctrl_text.h"
#include "framework/dlg_base.h"
#include "framework/settings_page.h"

// One input file of the list.
struct cBmpInputRow {
    std::string strPath;
    void Init() { strPath.clear(); }
};

class cBmpConvertDlg : public cApplyDlg {
public:
    static constexpr size_t kMaxInputs = 1000;

    cBmpConvertDlg(cWndBase* lpParent, cWndList* lpRegistry);
    ~cBmpConvertDlg() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    const std::vector<cBmpInputRow>& Inputs() const { return m_vInputs; }
    // Appends a path unless the list is full; false when it is.
    bool AddInput(const std::string& strPath);

private:
    void Apply() override { Close(1); }
    void OnOtherCommand(WPARAM wParam) override;
    void UpdateEnabled();
    void AddFromDialog();
    void BrowseOutput();
    void DropFiles(HDROP hDrop);
    void AddFolder(const std::string& strFolder);
    void ConvertAll();
    void ShowInputs();

    std::vector<cBmpInputRow> m_vInputs;
    u32 m_bBusy = 0;
    cCtrlDesc<cCtrlList<cBmpInputRow>> m_List;
    std::vector<cCtrlDesc<cCtrlCheck>> m_Checks;
    std::vector<cCtrlDesc<cCtrlEditInt>> m_Edits;
    cCtrlDesc<cCtrlText> m_Folder;
};
