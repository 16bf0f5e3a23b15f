#pragma once
// The world-map editor (dialog 152 "ワールドマップ"): the world map at 32
// pixels a cell under its menu, toolbar and status bar, with its own scroll
// bars. The pen paints world chips, the right button picks a pattern of
// them; the map is cleared, resized, undone and redone and saved to
// data\WorldMap.dat from here. Beside it stands the palette of the edit
// layer. While it is open the stage editor's windows stay hidden and
// disabled; closing it asks to save and hands the user back to them.
#include <functional>
#include <memory>

#include "data/world_edit_state.h"
#include "framework/button_watch.h"
#include "framework/cell_view_wnd.h"
#include "world_map/engine/world_tools.h"

class cMapChipPaletteWnd;
class cEventPaletteWnd;

class cWorldMapWnd : public cCellViewWnd, public cWorldEditUi {
public:
    // lpStage places the window when no placement is stored; onClosed runs
    // once the window is destroyed.
    cWorldMapWnd(cWndBase* lpStage, cWndList* lpRegistry, std::function<void()> onClosed);
    ~cWorldMapWnd() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Drag scrolling with a button held and the mouse outside the view.
    void OnFrame() override;
    void OnDraw() override { Redraw(); }
    void Redraw();

    // Shows or hides the window with its palette.
    virtual void ShowWindows();
    virtual void HideWindows();

    // What the edit state tells the window.
    void LayerChanged() override;
    void HistoryChanged() override { UpdateUndoStates(); }

    cMapChipPaletteWnd* ChipPalette() const { return m_lpChipPalette.get(); }
    cEventPaletteWnd* EventPalette() const { return m_lpEventPalette.get(); }
    cWorldTools& Tools() { return m_Tools; }
    cWorldView View() const { return ViewOf<cWorldView>(); }
    // The map's content changed from outside (a palette): redraw.
    void RedrawPalette();

    u32 m_bMinimized = 0;
    // The space bar: accelerator table 105 gives the key as this command,
    // and the palettes pass it on as the same. The keyboard hook's copy of
    // the key itself is left alone, so that one press is one switch.
    static constexpr u16 kCmdToggleLayer = 40163;

private:
    using tCommand = void (cWorldMapWnd::*)();
    struct cCommand {
        u16 wId;
        tCommand lpHandler;
    };
    static const cCommand s_aCommands[];

    void CreateToolbar();
    void PlaceInitially();
    void OnSize();
    void OnMouse(UINT uMsg, WPARAM wParam, LPARAM lParam);
    // The presses and releases the view never received since its last
    // message (uMsg, 0 at a frame tick) end what it took. True when that
    // ended something.
    bool HearButtonsElsewhere(UINT uMsg);
    void OnClose();
    void OnDestroy(HWND hWnd);
    void UpdateLayerIndicators();
    void UpdateUndoStates();
    void OpenLayerPalette();
    void DeletePalettes();

    void CmdSave();
    void CmdExit();
    void CmdUndo();
    void CmdRedo();
    void CmdLayerChip();
    void CmdLayerEvent();
    void CmdToggleLayer();
    void CmdClearChips();
    void CmdClearEvents();
    void CmdSettings();
    void CmdEditEvent();
    void CmdCutEvent();
    void CmdCopyEvent();
    void CmdPasteEvent();
    void CmdNewEvent();
    void CmdDeleteEvent();
    // Popup menu 163 at the cursor on the event layer.
    void PopupEventMenu(POINT ptScreen);
    // The event just cut or copied goes to the event palette's list too.
    void ShareClip();
    int RunEventDlg(cWorldEvent& ev, bool bNew);

    cWndBase* m_lpStage;
    std::function<void()> m_OnClosed;
    cWorldTools m_Tools;
    cViewButtons m_Buttons;
    std::unique_ptr<cMapChipPaletteWnd> m_lpChipPalette;
    std::unique_ptr<cEventPaletteWnd> m_lpEventPalette;
    HMENU m_hEventMenu = nullptr;  // menu 163; its first submenu pops up
};
