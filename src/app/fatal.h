#pragma once
// Message boxes, the fatal-error flag and the reports of programming errors.
// Once the flag is set no data file is written any more; it stays set until
// the process ends.
#include <string>

#include "app/types.h"

bool IsFatalError();
void SetFatalError();
// Only the tests start over within one process (the flag and the fatal
// reports' memory of what was told).
void ClearFatalErrorForTests();

int ShowMessageBox(tWnd hOwner, const std::string& strText, const std::string& strTitle, u32 uType);
int ShowActiveMessageBox(const std::string& strText, const std::string& strTitle, u32 uType);
int ErrorBox(const std::string& strText);
int MesBox(const char* lpFormat, ...) __attribute__((format(printf, 1, 2)));
int MesBoxOwner(tWnd hOwner, const char* lpFormat, ...) __attribute__((format(printf, 2, 3)));
// Shown only while the debug flag is on; 0 otherwise.
int DebugMesBox(const char* lpFormat, ...) __attribute__((format(printf, 1, 2)));

// Where a programming error was met: the source file and line of the
// check's caller (the defaults below take the caller's).
struct cSite {
    const char* lpFile;
    int nLine;
};
#define TARVENOL_SITE_ARGS const char *lpFile = __builtin_FILE(), int nLine = __builtin_LINE()
// "file:line", the file from its source folder on ("src/app/x.cpp:12").
std::string SiteText(const cSite& site);

// The one fatal path: the check that failed and where go to both logs (a
// line already told is not repeated), the fatal-error flag is set and the main window is asked to
// close. However often checks fail, the main window is asked only once, so
// the user meets one question.
void ReportFatal(const std::string& strWhat, const cSite& site);
// The same without asking the main window to close (the caller closes what
// it must).
void LogFatal(const std::string& strWhat, const cSite& site);
void ReportOutOfMemory(TARVENOL_SITE_ARGS);
void ReportNoResources(TARVENOL_SITE_ARGS);
// A bad index into a checked vector ('V') or list ('L'): "err V[index] (
// count , size ) in file:line".
void ReportBadIndex(char cKind, long long nIndex, size_t nCount, size_t nElemSize, TARVENOL_SITE_ARGS);
// "Quit?" as a Yes/No box; true when the user answers Yes.
bool ConfirmQuit(tWnd hOwner, bool bEnglish);
