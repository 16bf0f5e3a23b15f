#pragma once
// What the tests of the editor's end share: the end of the Windows session
// as the system asks about it, and the saves of a file counted while the
// editor ends.
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

// WM_QUERYENDSESSION as the system sends it at the end of the session: the
// editor's answer once its questions are answered.
class cSessionEnd {
public:
    explicit cSessionEnd(HWND hTop)
        : m_Thread([this, hTop] {
              DWORD_PTR dwResult = 0;
              if (SendMessageTimeoutA(hTop, WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, 20000, &dwResult))
                  m_nResult = static_cast<int>(dwResult);
              m_bDone = true;
          })
    {
    }
    bool Done() const { return m_bDone; }
    int Result()
    {
        if (m_Thread.joinable()) m_Thread.join();
        return m_nResult;
    }
    ~cSessionEnd() { Result(); }

private:
    int m_nResult = -1;
    std::atomic<bool> m_bDone{false};
    std::thread m_Thread;
};

// The saves that put a file of a folder in place (a save writes a
// temporary file and renames it over the old one), counted while the
// watch lasts.
class cFileSaves {
public:
    cFileSaves(const std::string& strFolder, const std::string& strName);
    ~cFileSaves();
    cFileSaves(const cFileSaves&) = delete;
    cFileSaves& operator=(const cFileSaves&) = delete;
    // The saves so far, the notices of the last ones let in first.
    int Count();

private:
    void Watch();

    std::wstring m_strName;
    HANDLE m_hFolder = INVALID_HANDLE_VALUE;
    HANDLE m_hStop = nullptr;
    HANDLE m_hWatching = nullptr;
    std::atomic<int> m_nCount{0};
    std::thread m_Thread;
};
