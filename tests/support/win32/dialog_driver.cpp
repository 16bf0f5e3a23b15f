#include "support/win32/dialog_driver.h"

namespace {

struct cSearch {
    const std::string* lpTitle;
    HWND hFound;
};

BOOL CALLBACK FindTitled(HWND hWnd, LPARAM lParam)
{
    cSearch* lpSearch = reinterpret_cast<cSearch*>(lParam);
    if (IsWindowVisible(hWnd) && WindowText(hWnd) == *lpSearch->lpTitle) {
        lpSearch->hFound = hWnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

cDialogDriver::cDialogDriver(const std::string& strTitle, std::function<void(HWND)> action, DWORD dwTimeoutMs)
{
    m_Thread = std::thread([this, strTitle, action, dwTimeoutMs] {
        DWORD dwStart = GetTickCount();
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
                    if (!SendMessageTimeoutA(search.hFound, WM_NULL, 0, 0, SMTO_NORMAL, dwTimeoutMs, &dwResult)) break;
                }
                action(search.hFound);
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
    char buf[1024];
    buf[0] = '\0';
    if (hWnd) GetWindowTextA(hWnd, buf, sizeof buf);
    return buf;
}

std::string ClassOf(HWND hWnd)
{
    char buf[256] = "";
    GetClassNameA(hWnd, buf, sizeof buf);
    return buf;
}

std::string TextOf(HWND hWnd)
{
    char buf[1024] = "";
    DWORD_PTR dwResult = 0;
    if (!SendMessageTimeoutA(hWnd, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf), SMTO_NORMAL, 5000, &dwResult))
        GetWindowTextA(hWnd, buf, sizeof buf);
    buf[sizeof buf - 1] = '\0';
    return buf;
}

void ClickButton(HWND hDlg, int nId)
{
    PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hDlg, nId)));
}
