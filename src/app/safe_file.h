#pragma once
// Writes a file safely: the text goes to a temporary file beside the target,
// every write and the close are checked, and only then the temporary file
// replaces the target. A failure at any step leaves the old file as it was.
#include <cstdio>
#include <string>

#include "app/file_system.h"
#include "app/types.h"

class cSafeFile {
public:
    cSafeFile() = default;
    cSafeFile(const cSafeFile&) = delete;
    cSafeFile& operator=(const cSafeFile&) = delete;
    ~cSafeFile() { Abandon(); }

    // Opens the temporary file; false when it can't be created.
    bool Open(const std::string& strTarget);
    bool IsOpen() const { return m_fp != nullptr; }
    void Write(const void* lpData, size_t nSize);
    // True once any write has failed.
    bool Failed() const { return m_bFailed; }
    // Flushes, closes and replaces the target: 1 on success, else 0 with the
    // target untouched and the temporary file removed.
    u32 Commit();
    // Drops the temporary file; the target stays as it was.
    void Abandon();

    // The file that Commit replaces.
    const std::string& Target() const { return m_strTarget; }

    static std::string TempNameOf(const std::string& strTarget) { return strTarget + ".tmp"; }
    // Why the temporary file of a save to the target can't be made, as far
    // as the disk tells: a folder in its place, a file there that may not be
    // replaced (held by another program, read-only), or a whole path longer
    // than the system takes; kNone when nothing stands in its way.
    static eDiskProblem TempProblemOf(const std::string& strTarget);

private:
    FILE* m_fp = nullptr;
    std::string m_strTarget;
    std::string m_strTemp;
    bool m_bFailed = false;
};
