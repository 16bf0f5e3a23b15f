#pragma once
// The pages of the database window with an element list: "ソードタイプ"
// (sword types and their positions) and "エフェクト" (effects and their
// frames).
#include "data/db_effect.h"
#include "data/db_sword.h"
#include "database_editor/db_element_page.h"

class cDbSwordTypePage : public cDbElementPage<cEdSwordType, cEdSwordPos> {
public:
    cDbSwordTypePage(cWndBase* lpOwner, cWndList* lpRegistry);
    static void FormatPosition(std::string& str, int nIndex, const cEdSwordPos* lpPos);

protected:
    void OnPageCommand(u16 wId, u16 wCode) override;
    int RunElementDlg(cEdSwordPos& pos) override;
};

class cDbEffectPage : public cDbElementPage<cEdEffect, cEdEffectFrame> {
public:
    cDbEffectPage(cWndBase* lpOwner, cWndList* lpRegistry);
    static void FormatFrame(std::string& str, int nIndex, const cEdEffectFrame* lpFrame);

protected:
    void OnPageCommand(u16 wId, u16 wCode) override;
    int RunElementDlg(cEdEffectFrame& frame) override;
};
