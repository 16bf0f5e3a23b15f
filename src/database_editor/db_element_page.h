#pragma once
// A page whose records hold a list of elements (an effect's frames, a sword
// type's positions), shown in a second list and edited one at a time in a
// modal dialog: "挿入" inserts a default element before the cursor and edits
// it at once (Cancel takes it out again), "編集" and a double click edit the
// element under the cursor (nothing on the trailing empty row), "削除"
// deletes, never the last element. Every change of the elements goes into
// the current record and the working copy.
#include "database_editor/db_page.h"
#include "resources/resource.h"

// The second list and its buttons.
struct cDbElementIds {
    u16 wList;
    u16 wInsert;
    u16 wEdit;
    u16 wDelete;
    u32 bDeleteCursorOnly;  // "削除" takes the cursor's element only
};

template <class T, class E>
class cDbElementPage : public cDbPage<T> {
public:
    using tFormat = void (*)(std::string&, int, const E*);

    cDbElementPage(int nPage, std::vector<T>& table, cWndBase* lpOwner, cWndList* lpRegistry,
                   std::vector<E> T::*lpElements, const cDbElementIds& ids, tFormat lpFormat)
        : cDbPage<T>(nPage, table, lpOwner, lpRegistry), m_Ids(ids), m_Elements(1)
    {
        m_Elements[0].Set(ids.wList, nullptr, &(this->m_Cur.*lpElements), nullptr, 1, lpFormat, 0, 1, kMaxElements,
                          0, 1, 0);
        for (u16 wId : {ids.wInsert, ids.wEdit, ids.wDelete}) {
            this->m_Plains.emplace_back();
            this->m_Plains.back().SetId(wId);
        }
    }

    cCtrlList<E>& Elements() { return m_Elements[0]; }
    static constexpr s32 kMaxElements = 99;

protected:
    // Runs the element dialog on the element; 1 for OK.
    virtual int RunElementDlg(E& element) = 0;

    void AttachSubLists() override
    {
        this->CreateList(m_Elements[0]);
        Elements().SetAccelMenu(IDR_ACCEL_SUB1, IDR_MENU_LIST_SUB1, 1, 1);
        Elements().SetCurSel(0, 1);
    }
    bool PopupSubList(POINT ptScreen) override { return Elements().OnListRightClick(ptScreen) != 0; }

    void OnPageCommand(u16 wId, u16 wCode) override
    {
        if (wId == m_Ids.wList) {
            if (wCode == LBN_SELCHANGE) Elements().OnSelChange();
            else if (wCode == LBN_DBLCLK) EditCurrent();
        } else if (wCode != BN_CLICKED) {
            return;
        } else if (wId == m_Ids.wEdit) {
            EditCurrent();
        } else if (wId == m_Ids.wInsert) {
            InsertAndEdit();
        } else if (wId == m_Ids.wDelete) {
            if (Elements().Delete(-1, static_cast<int>(m_Ids.bDeleteCursorOnly))) this->StoreCur();
        }
    }
    bool OnSubListCommand(WPARAM wParam) override
    {
        const u16 wId = LOWORD(wParam);
        if (!Elements().OnAccelCommand(wId) && !Elements().OnMenuCommand(wId)) return false;
        this->StoreCur();
        return true;
    }

private:
    std::vector<E>& Vec() { return *Elements().List().GetWork(); }

    void EditCurrent()
    {
        const int nIndex = Elements().GetCurIndex();
        if (nIndex < 0) return;
        if (RunElementDlg(SafeAt(Vec(), nIndex)) != 1) return;
        Elements().FillRows();
        this->StoreCur();
    }

    void InsertAndEdit()
    {
        if (static_cast<s32>(Vec().size()) >= kMaxElements) {
            Host().Beep();
            return;
        }
        if (!Elements().InsertNew()) return;
        const int nRow = Elements().List().GetCursor();
        const int nIndex = nRow < 0 ? 0 : nRow;
        if (RunElementDlg(SafeAt(Vec(), nIndex)) != 1) {
            Vec().erase(Vec().begin() + nIndex);
            Elements().FillRows();
            Elements().SetSingleSel(nIndex, 0);
            return;
        }
        Elements().SelectNext(0);
        Elements().FillRows();
        this->StoreCur();
    }

    cDbElementIds m_Ids;
    std::vector<cCtrlDesc<cCtrlList<E>>> m_Elements;
};
