#include "support/win32/win_test.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "framework/hook.h"
#include "framework/wnd_base.h"
#include "framework/wnd_list.h"

void cWinTest::SetUp()
{
    cCoreTest::SetUp();
    static bool s_bInit = false;
    if (!s_bInit) {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
        InitCommonControlsEx(&icc);
        s_bInit = true;
    }
    ASSERT_EQ(g_WndList.WndCount(), 0u) << "a test left windows listed";
    ASSERT_EQ(g_WndList.GroupCount(), 0u);
}

void cWinTest::TearDown()
{
    EXPECT_EQ(g_WndList.WndCount(), 0u);
    EXPECT_EQ(g_WndList.GroupCount(), 0u);
    RemoveKeyboardHook();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    cCoreTest::TearDown();
}

namespace {

void PumpLoop(DWORD nMs, const std::function<bool()>& done, bool bFrames)
{
    DWORD dwStart = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!g_WndList.PreTranslate(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        // Also after a message the test sent itself, outside the loop.
        g_WndList.CloseFinishedSheets();
        if (bFrames) g_WndList.ForEachWnd([](cWndBase* lpWnd) { lpWnd->OnFrame(); });
        if (done && done()) return;
        if (GetTickCount() - dwStart >= nMs) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

}  // namespace

void Pump(DWORD nMs, const std::function<bool()>& done) { PumpLoop(nMs, done, false); }
void PumpFrames(DWORD nMs, const std::function<bool()>& done) { PumpLoop(nMs, done, true); }

namespace {

BOOL CALLBACK CountChild(HWND, LPARAM lParam)
{
    ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}

BOOL CALLBACK CountTop(HWND hWnd, LPARAM lParam)
{
    ++*reinterpret_cast<int*>(lParam);
    EnumChildWindows(hWnd, CountChild, lParam);
    return TRUE;
}

}  // namespace

std::string HostPath(const char* lpPath)
{
    std::string str = std::string("Z:") + lpPath;
    for (char& c : str)
        if (c == '/') c = '\\';
    return str;
}

std::vector<int> SelectedRows(HWND hList)
{
    std::vector<int> rows;
    const int nCount = static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0));
    for (int r = 0; r < nCount; ++r)
        if (SendMessageA(hList, LB_GETSEL, static_cast<WPARAM>(r), 0) > 0) rows.push_back(r);
    return rows;
}

int CountThreadWindows()
{
    int n = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountTop, reinterpret_cast<LPARAM>(&n));
    return n;
}

void Activate(HWND hWnd)
{
    SetForegroundWindow(hWnd);
    SetActiveWindow(hWnd);
    Pump(kWaitLimitMs, [hWnd] { return IsInFront(hWnd); });
}

namespace {

std::vector<cStepDriver*> g_Drivers;

struct cFind {
    const std::string* lpTitle;
    const char* lpClass;
    HWND hFound;
};

BOOL CALLBACK FindVisible(HWND hWnd, LPARAM lParam)
{
    cFind* lpFind = reinterpret_cast<cFind*>(lParam);
    if (!IsWindowVisible(hWnd)) return TRUE;
    char buf[256] = "";
    if (lpFind->lpTitle) GetWindowTextA(hWnd, buf, sizeof buf);
    else GetClassNameA(hWnd, buf, sizeof buf);
    if ((lpFind->lpTitle ? *lpFind->lpTitle : std::string(lpFind->lpClass)) != buf) return TRUE;
    lpFind->hFound = hWnd;
    return FALSE;
}

}  // namespace

HWND FindThreadWindow(const std::string& strTitle)
{
    cFind find = {&strTitle, nullptr, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindVisible, reinterpret_cast<LPARAM>(&find));
    return find.hFound;
}

HWND FindPopupMenu()
{
    cFind find = {nullptr, "#32768", nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindVisible, reinterpret_cast<LPARAM>(&find));
    return find.hFound;
}

cStepDriver::cStepDriver(std::function<HWND()> find, std::vector<tStep> steps)
    : m_Find(std::move(find)), m_Steps(std::move(steps))
{
    g_Drivers.push_back(this);
    m_nTimer = SetTimer(nullptr, 0, 10, OnTimer);
}

cStepDriver::cStepDriver(const std::string& strTitle, std::vector<tStep> steps)
    : cStepDriver([strTitle] { return FindThreadWindow(strTitle); }, std::move(steps))
{
}

cStepDriver::~cStepDriver()
{
    if (m_nTimer) KillTimer(nullptr, m_nTimer);
    g_Drivers.erase(std::remove(g_Drivers.begin(), g_Drivers.end(), this), g_Drivers.end());
}

void CALLBACK cStepDriver::OnTimer(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    for (cStepDriver* lpDriver : g_Drivers) {
        if (lpDriver->m_nTimer != nTimer) continue;
        lpDriver->Tick();
        return;
    }
}

void cStepDriver::Tick()
{
    if (m_bBusy || m_nStep >= m_Steps.size()) return;
    HWND hWnd = m_Find();
    if (!hWnd) return;
    m_bBusy = true;
    if (!m_dwStepStart) m_dwStepStart = GetTickCount() | 1;
    if (m_Steps[m_nStep](hWnd)) {
        ++m_nStep;
        m_dwStepStart = 0;
    } else if (GetTickCount() - m_dwStepStart > kWaitLimitMs) {
        ADD_FAILURE() << "step " << m_nStep << " never finished";
        m_nStep = m_Steps.size();
        PostMessageA(hWnd, WM_CLOSE, 0, 0);
    }
    m_bBusy = false;
    // Every step done: the driver waits no more.
    if (m_nStep >= m_Steps.size() && m_nTimer) {
        KillTimer(nullptr, m_nTimer);
        m_nTimer = 0;
    }
}

cModalDriver::cModalDriver(const std::string& strTitle, std::function<void(HWND)> action)
    : cStepDriver(strTitle, {[action](HWND hWnd) {
                      action(hWnd);
                      return true;
                  }})
{
}

void HoldForScreenshot(HWND hWnd)
{
    char buf[16] = "";
    if (!GetEnvironmentVariableA("TARVENOL_HOLD_MS", buf, sizeof buf)) return;
    SetWindowPos(hWnd, HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    Pump(static_cast<DWORD>(atoi(buf)));
}

int TextOverflow(HWND hCtrl, const std::string& strText)
{
    char szClass[32] = "";
    GetClassNameA(hCtrl, szClass, sizeof szClass);
    const std::string strClass = CharUpperA(szClass);
    RECT rcRoom = {};
    int nMargin = 0;
    if (strClass == "EDIT") {
        SendMessageA(hCtrl, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rcRoom));
    } else if (strClass == "COMBOBOX") {
        COMBOBOXINFO info = {};
        info.cbSize = sizeof info;
        GetComboBoxInfo(hCtrl, &info);
        rcRoom = info.rcItem;
        nMargin = 2;  // the selected row's text stands a pixel inside its frame
    } else {
        GetClientRect(hCtrl, &rcRoom);
        nMargin = 2;  // a row's text starts a pixel in
    }
    HDC hDC = GetDC(hCtrl);
    HGDIOBJ hOld = SelectObject(hDC, reinterpret_cast<HFONT>(SendMessageA(hCtrl, WM_GETFONT, 0, 0)));
    SIZE size = {};
    GetTextExtentPoint32A(hDC, strText.data(), static_cast<int>(strText.size()), &size);
    SelectObject(hDC, hOld);
    ReleaseDC(hCtrl, hDC);
    return size.cx + nMargin - (rcRoom.right - rcRoom.left);
}

bool SaveScreenshot(const std::string& strPath, const RECT* lpArea)
{
    const RECT rcScreen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT rc = rcScreen;
    if (lpArea && !IntersectRect(&rc, lpArea, &rcScreen)) return false;
    const int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
    HDC hScreen = GetDC(nullptr);
    HDC hMem = CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = CreateCompatibleBitmap(hScreen, nWidth, nHeight);
    HGDIOBJ hOld = SelectObject(hMem, hBitmap);
    BitBlt(hMem, 0, 0, nWidth, nHeight, hScreen, rc.left, rc.top, SRCCOPY);
    SelectObject(hMem, hOld);
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = nWidth;
    info.biHeight = nHeight;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    const DWORD dwStride = (static_cast<DWORD>(nWidth) * 3 + 3) & ~3u;
    std::vector<u8> pixels(dwStride * static_cast<DWORD>(nHeight));
    GetDIBits(hMem, hBitmap, 0, static_cast<UINT>(nHeight), pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
              DIB_RGB_COLORS);
    DeleteObject(hBitmap);
    DeleteDC(hMem);
    ReleaseDC(nullptr, hScreen);
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    std::vector<u8> bytes(reinterpret_cast<const u8*>(&file), reinterpret_cast<const u8*>(&file) + sizeof file);
    bytes.insert(bytes.end(), reinterpret_cast<const u8*>(&info), reinterpret_cast<const u8*>(&info) + sizeof info);
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return WriteFileBytes(strPath, bytes);
}
