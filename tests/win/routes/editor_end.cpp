/*
 * Counts how often a named file is put in a folder, using a thread that waits on overlapped
 * directory-change reads. The constructor starts the thread and waits up to five seconds for its
 * first request. The destructor signals stop and joins before closing the handles the thread uses.
 */
#include "editor_end.h"

cFileSaves::cFileSaves(const std::string& strFolder, const std::string& strName)
    : m_strName(strName.begin(), strName.end()),
      m_hStop(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
      m_hWatching(CreateEventA(nullptr, TRUE, FALSE, nullptr))
{
    // Backup semantics let a folder be opened; overlapped I/O lets the wait also watch the stop
    // event.
    m_hFolder = CreateFileA(strFolder.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
    m_Thread = std::thread([this] { Watch(); });
    // The watch is under way before anything is written.
    WaitForSingleObject(m_hWatching, 5000);
}

cFileSaves::~cFileSaves()
{
    SetEvent(m_hStop);
    if (m_Thread.joinable()) m_Thread.join();
    if (m_hFolder != INVALID_HANDLE_VALUE) CloseHandle(m_hFolder);
    CloseHandle(m_hStop);
    CloseHandle(m_hWatching);
}

int cFileSaves::Count()
{
    // The pause lets notices of the latest saves come in before the count is read.
    Sleep(500);
    return m_nCount;
}

void cFileSaves::Watch()
{
    alignas(DWORD) char buf[16384];
    OVERLAPPED ov = {};
    ov.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    for (;;) {
        ResetEvent(ov.hEvent);
        const BOOL bAsked = ReadDirectoryChangesW(m_hFolder, buf, sizeof buf, FALSE, FILE_NOTIFY_CHANGE_FILE_NAME,
                                                  nullptr, &ov, nullptr);
        // This is set even when the request failed, so the constructor does not wait out its five
        // seconds.
        SetEvent(m_hWatching);
        if (!bAsked) break;
        const HANDLE handles[] = {ov.hEvent, m_hStop};
        // Stop or a failed wait cancels the pending read before the thread ends.
        if (WaitForMultipleObjects(2, handles, FALSE, INFINITE) != WAIT_OBJECT_0) {
            CancelIo(m_hFolder);
            break;
        }
        DWORD dwRead = 0;
        if (!GetOverlappedResult(m_hFolder, &ov, &dwRead, FALSE)) break;
        for (DWORD dwAt = 0; dwRead;) {
            const auto* lpInfo = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(buf + dwAt);
            // FileNameLength is in bytes and the name has no terminator.
            const std::wstring strFile(lpInfo->FileName, lpInfo->FileNameLength / sizeof(WCHAR));
            // Only an added file or a rename's new name counts, compared without case.
            const bool bPut = lpInfo->Action == FILE_ACTION_ADDED || lpInfo->Action == FILE_ACTION_RENAMED_NEW_NAME;
            if (bPut && _wcsicmp(strFile.c_str(), m_strName.c_str()) == 0) ++m_nCount;
            if (!lpInfo->NextEntryOffset) break;
            dwAt += lpInfo->NextEntryOffset;
        }
    }
    CloseHandle(ov.hEvent);
}
