#pragma once
// "キャラデータ": the chara data window, a modeless sheet whose pages each
// edit their own copy of the chara and share it as the user leaves them.
// Page 1 (dialog 140) stands in it now; the window keeps a copy for each
// of its four pages.
#include "entry_editors/entry_host.h"
#include "entry_editors/rules/entry_edit.h"

class cCharaPage1;

class cCharaDataWnd : public cEntryHost {
public:
    static constexpr size_t kPages = 4;

    cCharaDataWnd(cWndBase* lpOwner, cWndList* lpRegistry, cWndGroup** lpOwnerField);
    ~cCharaDataWnd() override;

    bool CreatePages() override;
    cEntryEdit<cEdChara>& Edit() { return m_Edit; }
    cCharaPage1* Page1() const { return m_lpPage1; }
    // The source page's copy into the other pages' copies.
    void ShareChara(size_t nSourcePage) { m_Edit.Share(nSourcePage); }

private:
    cEntryEdit<cEdChara> m_Edit;
    cCharaPage1* m_lpPage1 = nullptr;
};
