#pragma once
// "キャラデータ": the chara data window, a modeless sheet whose pages each
// edit their own copy of the chara and share it as the user leaves them.
// Pages: 1 (dialog 140), 2 (200), 3 (143) and the flow data page (201);
// the window keeps a copy of the chara for each.
#include "entry_editors/entry_host.h"
#include "entry_editors/rules/entry_edit.h"

class cCharaPage1;
class cCharaPage2;
class cCharaPage3;
class cCharaFlowPage;

class cCharaDataWnd : public cEntryHost {
public:
    static constexpr size_t kPages = 4;

    cCharaDataWnd(cWndBase* lpOwner, cWndList* lpRegistry, cWndGroup** lpOwnerField);
    ~cCharaDataWnd() override;

    bool CreatePages() override;
    cEntryEdit<cEdChara>& Edit() { return m_Edit; }
    cCharaPage1* Page1() const { return m_lpPage1; }
    cCharaPage2* Page2() const { return m_lpPage2; }
    cCharaPage3* Page3() const { return m_lpPage3; }
    cCharaFlowPage* FlowPage() const { return m_lpFlowPage; }
    // The source page's copy into the other pages' copies.
    void ShareChara(size_t nSourcePage) { m_Edit.Share(nSourcePage); }

private:
    cEntryEdit<cEdChara> m_Edit;
    cCharaPage1* m_lpPage1 = nullptr;
    cCharaPage2* m_lpPage2 = nullptr;
    cCharaPage3* m_lpPage3 = nullptr;
    cCharaFlowPage* m_lpFlowPage = nullptr;
};
