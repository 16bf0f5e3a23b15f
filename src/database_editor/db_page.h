#pragma once
// The pattern of every page of the database window: a working copy of one
// table, the current record that the page's value controls are bound to and
// the record list over the working copy with "新規", "クリア" and "データ数".
// Every value change goes into the current record and at once into the
// working copy (one row of the list written again); Apply commits the
// working copies of the pages that were shown. While the list's trailing
// empty row is current, the value controls are disabled: there is no record
// to write to.
//
// cDbPageBase holds what needs no record type (the control tables, the
// command skeleton, the "ファイル名と同じ" rule, browsing for a file, the
// popup menus); cDbPage<T> adds the table, the working copy, the current
// record and the record list.
#include <string>
#include <vector>

#include "app/safe_vector.h"
#include "controls/ctrl_check.h"
#include "controls/ctrl_combo.h"
#include "controls/ctrl_edit_val.h"
#include "controls/ctrl_list.h"
#include "controls/ctrl_slider.h"
#include "controls/ctrl_text.h"
#include "framework/dlg_base.h"

class cDatabaseDlg;

// A field of a record of an unsigned type bound through the kit's signed
// 32-bit wrappers (the same object, read as its signed twin).
inline s32* DbS32(u32& dwField) { return reinterpret_cast<s32*>(&dwField); }
inline int* DbInt(u32& dwField) { return reinterpret_cast<int*>(&dwField); }
inline s16* DbS16(u16& wField) { return reinterpret_cast<s16*>(&wField); }
inline s8* DbS8(u8& byField) { return reinterpret_cast<s8*>(&byField); }

// The pages in their order (the order of the tabs).
enum eDbPage : int {
    kDbAnimeSet,
    kDbAnime,
    kDbCharaBmp,
    kDbSwordType,
    kDbEffect,
    kDbCharaEffect,
    kDbScrEffect,
    kDbPicture,
    kDbSound,
    kDbBgm,
    kDbWorldChip,
    kDbPageCount
};

// What the pattern needs of a page: its template, its tab, its record list
// and the table's limits.
struct cDbPageInfo {
    u16 wDlgId;
    const char* lpTitle;
    u16 wListId;
    u32 nFirst;  // the first record the list shows (record 0 reserved with 1)
    s32 nMax;    // the most records the list shows
};
const cDbPageInfo& DbPageInfo(int nPage);

// The open-file dialog of a "参照" button.
struct cDbBrowse {
    u16 wButton;
    u16 wEdit;  // the edit the chosen path goes into
    const char* lpFolder;
    const char* lpTitle;
    const char* lpFilter;
    const char* lpPattern;
    const char* lpExt;
};

class cDbPageBase : public cDlgBase {
public:
    cDbPageBase(int nPage, cWndBase* lpOwner, cWndList* lpRegistry);
    ~cDbPageBase() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnFrame() override;

    // The working copy into the table; nothing when the page was never shown.
    virtual void Commit() = 0;
    // The current record from the working copy at the list cursor.
    virtual void OnSetActive() = 0;

    int PageIndex() const { return m_nPage; }
    const cDbPageInfo& Info() const { return DbPageInfo(m_nPage); }
    virtual cCtrlListBase& RecordList() = 0;
    // The sheet goes before its owner: the pages won't return to it.
    void ForgetOwner() { SetParentObject(nullptr); }
    // The frame tick's drawing while the page is current: the animation
    // pages step their sample, the others run their per-frame hook.
    virtual void DrawPreview(u32 bStep)
    {
        (void)bStep;
        OnDraw();
    }

protected:
    // The page's own commands (step 3 of the skeleton).
    virtual void OnPageCommand(u16 wId, u16 wCode) { (void)wId, (void)wCode; }
    // A command for a second list of the page; true when it acted.
    virtual bool OnSubListCommand(WPARAM wParam) { (void)wParam; return false; }
    // Another record is current, or the records changed under the cursor
    // (after the list's own refresh of the other controls).
    virtual void AfterRecordChange() {}
    // The page's enabling after the pattern's (the data row decided).
    virtual void EnablePageCtrls(bool bDataRow) { (void)bDataRow; }
    // The record list attached (the first control of the page).
    virtual void AttachLists() = 0;
    // Lists besides the record list, attached with their menus after it.
    virtual void AttachSubLists() {}
    // A completed right click over a second list: its popup menu.
    virtual bool PopupSubList(POINT ptScreen) { (void)ptScreen; return false; }
    virtual void StoreCur() = 0;
    // The record list's count changed through "データ数".
    virtual bool SetDataCount(s32 nCount) = 0;
    virtual s32 ShownCount() = 0;

    // "ファイル名と同じ": with the check box on, the name edit is disabled and
    // follows the file name in the edit wSource.
    void SetNameSource(u16 wSource) { m_wNameSource = wSource; }
    void SyncNameFromFile(bool bDataRow);
    // The value controls enabled on a data row, the name rule, the page's
    // own rules; true when a data row is current.
    bool UpdateEnabling();
    // Runs the open-file dialog; the path relative to the project folder
    // goes into its edit. False when nothing was stored.
    bool Browse(const cDbBrowse& browse);
    // Every control except the lists and the pattern's buttons, and the
    // second lists' buttons the page names.
    void EnableValueCtrls(bool bEnable);
    bool IsValueChange(WPARAM wParam) const;
    // A command the user gave (a click, a row chosen, a key, a menu item),
    // which enables the sheet's "適用".
    bool IsUserCommand(WPARAM wParam, LPARAM lParam) const;
    // Every non-list control into the current record, then the working copy.
    void StoreValues();
    void NotifyChanged();
    cDatabaseDlg* DatabaseWnd() const;

    std::vector<cCtrlDesc<cCtrlText>> m_Texts;
    std::vector<cCtrlDesc<cCtrlCheck>> m_Checks;
    std::vector<cCtrlDesc<cCtrlEditInt>> m_Ints;
    std::vector<cCtrlDesc<cCtrlEditVal>> m_Vals;
    std::vector<cCtrlDesc<cCtrlCombo32>> m_Combos;
    std::vector<cCtrlDesc<cCtrlCombo>> m_ByteCombos;
    std::vector<cCtrlDesc<cCtrlSlider>> m_Sliders;
    std::vector<cCtrlDesc<cCtrlPlain>> m_Plains;
    std::vector<cCtrlDesc<cCtrlPicture>> m_Pictures;

private:
    bool RunCommonCommand(u16 wId, u16 wCode);

    int m_nPage;
    u16 m_wNameSource = 0;
    u32 m_bBrowseFailed = 0;
};

// A page over a table of records of type T (each with a name), on a base
// that may add what several pages share.
template <class T, class B = cDbPageBase>
class cDbPage : public B {
public:
    cDbPage(int nPage, std::vector<T>& table, cWndBase* lpOwner, cWndList* lpRegistry)
        : B(nPage, lpOwner, lpRegistry), m_Table(table), m_List(1)
    {
        const cDbPageInfo& info = this->Info();
        // A table below its minimum gets default records, kept even when
        // the sheet is cancelled.
        const size_t nMin = info.nFirst + 1;
        if (m_Table.size() < nMin) m_Table.resize(nMin);
        m_vWork = m_Table;
        m_List[0].Set(info.wListId, &m_Table, &m_vWork, &m_Cur, 1, RowText, 1, 1, info.nMax, info.nFirst, 1, 0);
        this->m_Texts.resize(1);
        this->m_Texts[0].Set(1002, &m_Cur.m_strName, 12, 1);
    }

    void Commit() override
    {
        if (!this->m_hWnd) return;
        List().CtrlToData();
        AfterCommit();
    }
    void OnSetActive() override
    {
        const int nIndex = this->m_hWnd ? List().GetCurIndex() : -1;
        m_Cur = SafeAt(m_vWork, nIndex >= 0 ? nIndex : static_cast<int>(this->Info().nFirst));
    }
    cCtrlListBase& RecordList() override { return m_List[0]; }
    cCtrlList<T>& List() { return m_List[0]; }
    const std::vector<T>& Work() const { return m_vWork; }
    T& Cur() { return m_Cur; }

    static void RowText(std::string& str, int, const T* lpRec) { str = lpRec->m_strName; }

protected:
    virtual void AfterCommit() {}
    void AttachLists() override { this->CreateList(m_List[0]); }
    void StoreCur() override { List().StoreCur(); }
    bool SetDataCount(s32 nCount) override { return List().SetDataCount(nCount) != 0; }
    s32 ShownCount() override { return static_cast<s32>(m_vWork.size()) - static_cast<s32>(this->Info().nFirst); }

    std::vector<T>& m_Table;
    std::vector<T> m_vWork;
    T m_Cur;
    // One entry, in a vector so that its address stays with the page.
    std::vector<cCtrlDesc<cCtrlList<T>>> m_List;
};
