#pragma once
// The rules of the entry data pages that need no window: which controls an
// inherit flag greys, what the edit kind offers in the inherit and item
// combos, the graphic number and frame limits by graphic kind, the block
// actions' parameter ranges with the previous-action rule, and the
// control-kind greying of a chara.
#include <cstddef>

#include "app/types.h"

// The control IDs of a row that an inherit flag greys (0 ends the row).
// The row's check box is wCheck, or kFirstInheritCheck + the row's index
// when wCheck is 0.
struct cInheritRow {
    u16 awIds[7];
    u16 wCheck = 0;
};
constexpr u16 kFirstInheritCheck = 1024;
inline u16 InheritCheckId(const cInheritRow* lpRows, size_t i)
{
    return lpRows && lpRows[i].wCheck ? lpRows[i].wCheck : static_cast<u16>(kFirstInheritCheck + i);
}

// The block page's eleven groups and chara page 1's nine rows.
extern const cInheritRow g_aBlockInheritRows[11];
extern const cInheritRow g_aCharaPage1InheritRows[9];
constexpr size_t kBlockInheritRows = 11;
constexpr size_t kCharaPage1InheritRows = 9;

// Name limits: a chara's name counts characters, a block's and an item's
// bytes.
constexpr u32 kEntryNameLimit = 20;
constexpr u32 kCharaNameDbcs = 1;
constexpr u32 kBlockNameDbcs = 0;

// Rows of "継承パレット" ("継承しない", "コモンパレット", "ステージパレット")
// by edit kind: all three for a placed entry, two for a stage palette
// entry, only the first for a common palette entry and a default.
u32 InheritKindRows(s32 nEditKind);
// Rows of the block's "取得アイテム" ("なし", "コモンパレット",
// "ステージパレット"): three for a placed entry and a stage palette entry,
// two otherwise (a common entry can't name the stage's items).
u32 ItemSourceRows(s32 nEditKind);
// The inherit combos can't be changed for a common palette entry or a
// default; step buttons and "No." exist only for palette entries.
bool InheritComboFixed(s32 nEditKind);
bool HasStepping(s32 nEditKind);

// The limits of a graphic number and of the frame or offset edit beside it
// by graphic kind (0 block, 1 chara, 2 item, 3 shot, 4 special bitmap).
struct cGraphicLimits {
    s32 nNumberMin;
    s32 nNumberMax;
    bool bFrameOn;
    s32 nFrameMin;
    s32 nFrameMax;
    bool bPickerOn;  // "一覧": no sheet for special bitmaps
};
// A block's: frame 0..39 for a chara graphic, 0..239 for a special bitmap.
cGraphicLimits BlockGraphicLimits(s32 nKind, u32 nSpecialBitmaps);
// A chara's: offset -19..19 for a chara graphic, -239..239 for a special
// bitmap.
cGraphicLimits CharaGraphicLimits(s32 nKind, u32 nSpecialBitmaps);

// A block action's X: its range (0..0: X disabled) and its default.
struct cActionRange {
    s32 nMin;
    s32 nMax;
    s32 nDefault;
};
constexpr u32 kBlockActions = 6;
const cActionRange& BlockActionRange(s32 nAction);
inline bool ActionXEnabled(const cActionRange& r) { return r.nMin != 0 || r.nMax != 0; }

// The previous action of the block page: when the user changes the action
// of the entry it was taken on, X takes the new action's default; an
// action shown by stepping or set-up keeps the stored X.
class cPrevAction {
public:
    explicit cPrevAction(s32 nIndex) : m_nIndex(nIndex) {}
    // The action shown now at the palette index: true when X takes the
    // new action's default.
    bool Change(s32 nAction, s32 nIndex);
    void Forget() { m_nAction = -1; }

private:
    s8 m_nAction = -1;
    s32 m_nIndex;
};

// Chara page 1's control-kind greying of a group whose row an inherit flag
// may grey: left as the inherit greying left it, enabled (a computer
// chara) or disabled (a player chara).
enum class eKindGrey : u8 { Leave, Enable, Disable };
eKindGrey ControlKindGrey(bool bInherited, s32 nControl);
struct cKindGroup {
    size_t nRow;  // the inherit row that holds the group
    u16 awIds[7];
};
extern const cKindGroup g_aCharaPage1KindGroups[2];
// For a placed chara and a default the row of "操作" stays greyed and its
// inherit check disabled.
constexpr size_t kControlRow = 1;
bool ControlRowLocked(s32 nEditKind);
