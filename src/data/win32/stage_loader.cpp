#include "data/win32/stage_loader.h"

#include <windows.h>

#include <new>

#include "app/deferred_host.h"
#include "app/fatal.h"
#include "app/log.h"
#include "app/str_util.h"
#include "app/win32/thread.h"
#include "data/data_file.h"
#include "data/file_messages.h"
#include "data/stage_recovery.h"

namespace {

// What the worker reads and what it found. The read's damage is the
// worker thread's own: the job carries it to the GUI thread, whose
// messages name it.
struct cLoadJob {
    cEdData* lpScratch;
    std::string strPath;
    eLoadResult eResult = eLoadResult::Refused;
    eReadDamage eDamage = eReadDamage::kNone;
    bool bOutOfMemory = false;
};

unsigned __stdcall LoadOnWorker(void* lpArg)
{
    cLoadJob& job = *static_cast<cLoadJob*>(lpArg);
    try {
        job.eResult = job.lpScratch->ReadDataFile(job.strPath);
    } catch (const std::bad_alloc&) {
        job.bOutOfMemory = true;
        job.eResult = eLoadResult::Damaged;
    }
    job.eDamage = LastReadDamage(job.strPath);
    return 0;
}

// Waits for the worker, taking the queued messages off without dispatching
// them. Returns whether a WM_QUIT was among them (its exit code in nCode).
bool WaitForWorker(HANDLE hThread, int& nCode)
{
    bool bQuit = false;
    while (WaitForSingleObject(hThread, 0) == WAIT_TIMEOUT) {
        MSG msg;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ErrLog("msg.message == WM_QUIT");
                bQuit = true;
                nCode = static_cast<int>(msg.wParam);
            }
            continue;
        }
        MsgWaitForMultipleObjects(1, &hThread, FALSE, INFINITE, QS_ALLINPUT);
    }
    return bQuit;
}

void ReportFailure(const std::string& strPath)
{
    ErrorBox(Format("ステージファイル %s の読み込みに失敗しました！\n%s\n編集中のステージはそのままです。",
                    ProjectFileName(strPath).c_str(), FileProblemText(FileProblemOf(strPath))));
}

// Reads the file into a scratch stage on the worker thread. False when a
// WM_QUIT came meanwhile (posted again).
bool LoadOnWorkerThread(cLoadJob& job, const cLoadWait* lpWait)
{
    // Nothing on the worker reaches a window: this thread passes it on.
    cHost& real = Host();
    if (lpWait) real.ShowWaitMessage(lpWait->hOwner, lpWait->lpText, lpWait->lpTitle);
    cDeferredHost deferred(real);
    SetHost(&deferred);
    bool bQuit = false;
    int nQuitCode = 0;
    if (g_Thread.Start(&LoadOnWorker, &job)) {
        bQuit = WaitForWorker(g_Thread.GetHandle(), nQuitCode);
        g_Thread.Stop();
    } else {
        LoadOnWorker(&job);
    }
    SetHost(&real);
    if (lpWait) real.CloseWaitMessage();
    KeepReadDamage(job.strPath, job.eDamage);
    deferred.Replay();
    if (job.bOutOfMemory) ReportOutOfMemory();
    if (bQuit) PostQuitMessage(nQuitCode);
    return !bQuit;
}

}  // namespace

eLoadResult LoadStageInBackground(cStage& stage, const std::string& strPath, const cLoadWait* lpWait)
{
    const char* const lpNo = "ファイルはそのままにして、このステージは開きません。";
    eRecovery eRecovered = RecoverBrokenFile(strPath, lpNo);
    if (eRecovered == eRecovery::Declined) return eLoadResult::Refused;
    for (int nTry = 0;; ++nTry) {
        std::unique_ptr<cEdData> scratch = stage.ScratchForLoad();
        cLoadJob job{scratch.get(), strPath};
        if (!LoadOnWorkerThread(job, lpWait)) return eLoadResult::Refused;
        if (job.eResult == eLoadResult::Loaded) {
            stage.TakeFrom(*scratch);
            return eLoadResult::Loaded;
        }
        // A file that looked whole but did not load: the timed backup's copy.
        if (nTry == 0 && eRecovered == eRecovery::Intact) {
            eRecovered = RecoverFailedLoad(strPath, lpNo);
            if (eRecovered == eRecovery::Restored) continue;
            if (eRecovered == eRecovery::Declined) return job.eResult;
        }
        ReportFailure(strPath);
        return job.eResult;
    }
}
