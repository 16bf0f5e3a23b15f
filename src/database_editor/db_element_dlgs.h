#pragma once
// The modal dialogs that edit one element of a database record: the effect
// frame dialog "アニメ" (236) and the sword position dialog "ソードの位置"
// (223). Each edits a copy of the element that OK stores, so Cancel and the
// close box leave the element as it was.
#include "command_editor/bound_dlg.h"
#include "data/db_effect.h"
#include "data/db_sword.h"

template <class E>
class cDbElementDlg : public cBoundDlg {
public:
    cDbElementDlg(const cBoundDesc& desc, cWndBase* lpParent, cCtrl* lpAnchor, E& element)
        : cBoundDlg(desc, lpParent, lpAnchor, 0, lpParent ? lpParent->GetRegistry() : nullptr),
          m_Element(element),
          m_Work(element)
    {
        cBindTargets targets;
        targets.Set(eFieldHome::Record, &m_Work);
        Bind(targets);
    }

protected:
    void StoreResult() override { m_Element = m_Work; }

private:
    E& m_Element;
    E m_Work;
};

class cDbEffectFrameDlg : public cDbElementDlg<cEdEffectFrame> {
public:
    cDbEffectFrameDlg(cWndBase* lpParent, cCtrl* lpAnchor, cEdEffectFrame& frame);
};

class cDbSwordPosDlg : public cDbElementDlg<cEdSwordPos> {
public:
    cDbSwordPosDlg(cWndBase* lpParent, cCtrl* lpAnchor, cEdSwordPos& pos);
};
