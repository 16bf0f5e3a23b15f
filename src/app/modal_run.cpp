/*
 * Holds the one installed run keeper in a file-level pointer; each cModalScope begins a run when
 * built and ends it when destroyed, while a keeper is installed.
 */
#include "app/modal_run.h"

namespace {
cModalRuns* g_lpModalRuns = nullptr;
}

cModalRuns* ModalRuns() { return g_lpModalRuns; }

cModalRuns* SetModalRuns(cModalRuns* lpRuns)
{
    cModalRuns* lpOld = g_lpModalRuns;
    g_lpModalRuns = lpRuns;
    return lpOld;
}

cModalScope::cModalScope(tWnd hOwner)
{
    if (g_lpModalRuns) m_dwRun = g_lpModalRuns->BeginRun(hOwner);
}

cModalScope::~cModalScope()
{
    // A keeper installed only after construction gets EndRun(0), which does nothing.
    if (g_lpModalRuns) g_lpModalRuns->EndRun(m_dwRun);
}
