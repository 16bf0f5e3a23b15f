#include "framework/applied_sheet.h"

#include "framework/dlg_base.h"

bool cAppliedSheet::ApplyFrom(const cDlgBase* lpPage)
{
    // The sheet tells the shown pages in page order: the first one commits.
    for (size_t i = 0; i < GetPageCount(); ++i) {
        cDlgBase* lpFirst = GetPage(static_cast<int>(i));
        if (!lpFirst || !lpFirst->GetHwnd()) continue;
        return lpFirst == lpPage ? CommitAll() : true;
    }
    return true;
}
