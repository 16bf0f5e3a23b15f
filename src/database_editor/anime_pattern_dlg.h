#pragma once
// "アニメパターン" (dialog 221): the pattern list of one animation, 1 to 99
// patterns of a frame ("コマ"), a display time in tenths of a second and
// "コマンドを実行する", with a sample of the selected pattern's frame. OK
// writes the list into the animation; Cancel and the close box leave it.
#include "data/db_anime.h"
#include "data/ed_chara.h"
#include "framework/dlg_base.h"
#include "controls/ctrl_check.h"
#include "controls/ctrl_edit_val.h"
#include "controls/ctrl_list.h"

class cAnimePatternDlg : public cApplyDlg {
public:
    static constexpr s32 kMaxPatterns = 99;

    // From the animation set page the run-command check is disabled, and the
    // sample adds the set's frame offset of the animation being edited.
    cAnimePatternDlg(cWndBase* lpParent, cEdAnime& target, bool bFromSetPage, s32 nSampleOffset);
    ~cAnimePatternDlg() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // Draws the sample of the frame shown.
    void OnDraw() override;

    static void RowText(std::string& str, int nIndex, const cEdAnimePattern* lpPattern);

protected:
    void Apply() override;
    void OnOtherCommand(WPARAM wParam) override;

private:
    cCtrlList<cEdAnimePattern>& List() { return m_List[0]; }

    cEdAnime& m_Target;
    bool m_bFromSetPage;
    s32 m_nSampleOffset;
    std::vector<cEdAnimePattern> m_vWork;
    cEdAnimePattern m_Cur;
    cEdChara m_Sample;
    std::vector<cCtrlDesc<cCtrlList<cEdAnimePattern>>> m_List;
    std::vector<cCtrlDesc<cCtrlEditInt>> m_Ints;
    std::vector<cCtrlDesc<cCtrlCheck>> m_Checks;
    std::vector<cCtrlDesc<cCtrlPlain>> m_Plains;
    std::vector<cCtrlDesc<cCtrlPicture>> m_Pictures;
};
