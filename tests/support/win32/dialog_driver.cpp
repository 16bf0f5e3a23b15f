/*
 * Finds a window by its caption from a helper thread and acts on it. The constructor starts a
 * thread that polls all top-level windows every 20 ms for a visible one titled exactly as asked.
 * It waits until that window's thread has worked through its queue, then runs the action on the
 * helper thread and records success. Join, or the destructor, waits for the thread to end. The
 * free functions read window texts and post a button click.
 */
#include "support/win32/dialog_driver.h"

#include <algorithm>

namespace {

// Carries the title in, and the handle found out, through EnumWindows' LPARAM.
struct cSearch {
    const std::string* lpTitle;
    HWND hFound;
};

BOOL CALLBACK FindTitled(HWND hWnd, LPARAM lParam)
{
    cSearch* lpSearch = reinterpret_cast<cSearch*>(lParam);
    if (IsWindowVisible(hWnd) && WindowText(hWnd) == *lpSearch->lpTitle) {
        lpSearch->hFound = hWnd;
        // FALSE stops the enumeration at the first match.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

cDialogDriver::cDialogDriver(const std::string& strTitle, std::function<void(HWND)> action, DWORD dwTimeoutMs)
{
    // The lambda captures this; the destructor joins, so the thread ends before the members go.
    // The title and action are captured by value, so the caller's copies may go.
    m_Thread = std::thread([this, strTitle, action, dwTimeoutMs] {
        DWORD dwStart = GetTickCount();
        // Unsigned subtraction keeps the elapsed time right across a tick-count wraparound. Each
        // round below may wait up to dwTimeoutMs again.
        while (GetTickCount() - dwStart < dwTimeoutMs) {
            cSearch search{&strTitle, nullptr};
            EnumWindows(FindTitled, reinterpret_cast<LPARAM>(&search));
            if (search.hFound) {
                // The dialog's thread done with its set-up: what it posted
                // itself has gone through its loop once a message posted
                // and one sent after it have come back, a few times over.
                for (int nRound = 0; nRound < 4; ++nRound) {
                    DWORD_PTR dwResult = 0;
                    PostMessageA(search.hFound, WM_NULL, 0, 0);
                    // A send that fails or times out ends the rounds, and the action runs anyway.
                    if (!SendMessageTimeoutA(search.hFound, WM_NULL, 0, 0, SMTO_NORMAL, dwTimeoutMs, &dwResult)) break;
                }
                action(search.hFound);
                // Set only after the action returns. If no window matches before the timeout, it
                // stays false.
                m_bFound = true;
                return;
            }
            Sleep(20);
        }
    });
}

cDialogDriver::~cDialogDriver() { Join(); }

bool cDialogDriver::Join()
{
    if (m_Thread.joinable()) m_Thread.join();
    return m_bFound;
}

std::string DlgItemText(HWND hDlg, int nId) { return WindowText(GetDlgItem(hDlg, nId)); }

std::string WindowText(HWND hWnd)
{
    if (!hWnd) return std::string();
    // The length counts at least the bytes the text has.
    std::string str(static_cast<size_t>(GetWindowTextLengthA(hWnd)) + 1, '\0');
    str.resize(static_cast<size_t>(GetWindowTextA(hWnd, &str[0], static_cast<int>(str.size()))));
    return str;
}

std::string ClassOf(HWND hWnd)
{
    char buf[256] = "";
    GetClassNameA(hWnd, buf, sizeof buf);
    return buf;
}

std::string TextOf(HWND hWnd)
{
    DWORD_PTR dwLength = 0, dwCopied = 0;
    // A window that doesn't answer within 5000 ms, either time, falls back to GetWindowText.
    if (!SendMessageTimeoutA(hWnd, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &dwLength)) return WindowText(hWnd);
    std::string str(dwLength + 1, '\0');
    if (!SendMessageTimeoutA(hWnd, WM_GETTEXT, str.size(), reinterpret_cast<LPARAM>(&str[0]), SMTO_NORMAL, 5000,
                             &dwCopied))
        return WindowText(hWnd);
    // The copied count is capped at the reported length, so the string never keeps buffer bytes
    // beyond the text.
    str.resize(std::min<size_t>(dwCopied, dwLength));
    return str;
}

void ClickButton(HWND hDlg, int nId)
{
    // Posted rather than sent, so the caller goes on before the dialog handles the click.
    PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hDlg, nId)));
}
