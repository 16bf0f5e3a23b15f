#pragma once
// The event palette (dialog 158 "イベントパレット"), the palette of the
// event layer: the list of event templates from which the pen places
// events, with insert, edit, delete and "ﾃﾞｰﾀ数", and the three placement
// options of the editor settings. A template cut or copied here can be
// pasted on the map, and an event cut or copied on the map pastes into the
// list.
#include <vector>

#include "controls/ctrl_check.h"
#include "controls/ctrl_list.h"
#include "data/world_map.h"
#include "world_map/world_palette_wnd.h"

class cEventPaletteWnd : public cWorldPaletteWnd {
public:
    cEventPaletteWnd(cWorldMapWnd* lpMap, cWndList* lpRegistry);
    ~cEventPaletteWnd() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    cCtrlList<cWorldEvent>& List() { return m_List[0]; }
    // An event cut or copied on the map, for the list's paste.
    void SetClip(const cWorldEvent& ev) { List().SetClipboard({ev}); }

protected:
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;

private:
    // The pen follows the list's current row: its template, or nothing.
    void SelectionStep();
    void EditTemplate();
    // The row just inserted, edited as a new template; Cancel takes it out
    // again.
    void EditInserted(int nRow);
    void InsertTemplate();
    void SetCount();
    // A list operation from a key or the popup menu; true when the list
    // took the command.
    bool OnListOperation(u16 wId);
    int RunEventDlg(int nRow, bool bNew);

    std::vector<cCtrlDesc<cCtrlCheck>> m_Checks;
    std::vector<cCtrlDesc<cCtrlPlain>> m_Plains;
    std::vector<cCtrlDesc<cCtrlList<cWorldEvent>>> m_List;
};
