/*
 * Wraps a real file system, numbers each changing call as a step and, at the armed step, fails it,
 * ends the process or switches the power off. It also models the disk: m_OnDisk holds a file's
 * content as of its last flush (captured by Unsafe), m_Written ties open handles to their paths,
 * and m_Unsynced lists renames until their folder is synced. CutPower writes that model back onto
 * the real files. Read-only opens and queries pass straight through without a step.
 */
#include "support/crash_fs.h"

#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include "app/path.h"

namespace {

// Empty when the file can't be opened, the same as for an empty file.
std::vector<char> ReadAll(cFileSystem& fs, const std::string& strPath)
{
    std::vector<char> bytes;
    FILE* fp = fs.Open(strPath, "rb");
    if (!fp) return bytes;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, fp)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    fclose(fp);
    return bytes;
}

void WriteAll(cFileSystem& fs, const std::string& strPath, const std::vector<char>& bytes)
{
    FILE* fp = fs.Open(strPath, "wb");
    if (!fp) return;
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), fp);
    fclose(fp);
}

std::string FolderOf(const std::string& strPath)
{
    std::string str = strPath;
    RemoveFileName(str);
    return str;
}

}  // namespace

// Once the power is off, calls are neither named nor counted. Example: armed Fail at 3, the third
// counted call fails and the fourth goes ahead; armed PowerCut at 3, the third and every later
// call get Dark.
cCrashFs::eHit cCrashFs::Step(const char* lpWhat, const std::string& strPath)
{
    if (m_bPowerOff) return eHit::Dark;
    m_Steps.push_back(std::string(lpWhat) + " " + strPath);
    if (++m_nSteps != m_nArmed || m_eMode == eMode::Count) return eHit::None;
    switch (m_eMode) {
    case eMode::Fail: return eHit::Fail;
    case eMode::Stop: return eHit::Stop;
    default: break;
    }
    m_bPowerOff = true;
    return eHit::Dark;
}

bool cCrashFs::ReachesTheDisk(const std::string& strStep)
{
    for (const char* lpWhat : {"write ", "close ", "rename "})
        if (strStep.compare(0, strlen(lpWhat), lpWhat) == 0) return false;
    return true;
}

void cCrashFs::Stop()
{
    // No exit handlers and no flushing of the C library's buffers.
    _exit(kStoppedExit);
}

// Contents are restored under the files' current names first, then renames are undone newest
// first, so a->b followed by b->c returns to a with the restored content. A rename is undone only
// while its target stands and its source is free. All of this goes through m_Real and takes no
// steps.
void cCrashFs::CutPower()
{
    m_bPowerOff = true;
    for (const auto& file : m_OnDisk)
        if (m_Real.Exists(file.first)) WriteAll(m_Real, file.first, file.second);
    for (auto it = m_Unsynced.rbegin(); it != m_Unsynced.rend(); ++it)
        if (m_Real.Exists(it->second) && !m_Real.Exists(it->first)) m_Real.Rename(it->second, it->first);
    m_OnDisk.clear();
    m_Unsynced.clear();
}

// Only the first capture counts, because the disk holds the content of the last flush. bTruncated
// stands for a file that is left empty on disk.
void cCrashFs::Unsafe(const std::string& strPath, bool bTruncated)
{
    if (m_OnDisk.count(strPath)) return;
    m_OnDisk[strPath] = bTruncated ? std::vector<char>() : ReadAll(m_Real, strPath);
}

// Re-keys the captures of strFrom and of anything below it: moving "a" to "b" turns "a\\x.dat"
// into "b\\x.dat". The entries are collected apart so that the loop never meets its own
// insertions.
void cCrashFs::MoveUnsafe(const std::string& strFrom, const std::string& strTo)
{
    m_OnDisk.erase(strTo);
    const std::string strUnder = strFrom + "\\";
    std::map<std::string, std::vector<char>> moved;
    for (auto it = m_OnDisk.begin(); it != m_OnDisk.end();) {
        if (it->first == strFrom || it->first.compare(0, strUnder.size(), strUnder) == 0) {
            moved[strTo + it->first.substr(strFrom.size())] = std::move(it->second);
            it = m_OnDisk.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& file : moved) m_OnDisk[file.first] = std::move(file.second);
}

// The capture comes before the real open, so an "a" or "r+" open records the content as it stood,
// and a "w" open counts as an empty file.
FILE* cCrashFs::Open(const std::string& strPath, const char* lpMode)
{
    const bool bReadOnly = lpMode[0] == 'r' && !strchr(lpMode, '+');
    if (bReadOnly) return m_Real.Open(strPath, lpMode);
    if (!Proceed("create", strPath)) return nullptr;
    Unsafe(strPath, lpMode[0] == 'w');
    FILE* fp = m_Real.Open(strPath, lpMode);
    if (fp) m_Written[fp] = strPath;
    return fp;
}

// Fail writes half and returns that short count. Stop writes half and pushes it out of the C
// library's buffer before the process ends.
size_t cCrashFs::Write(FILE* fp, const void* lpData, size_t nSize)
{
    switch (Step("write", "")) {
    case eHit::Fail:
        // The disk filled up half way.
        return m_Real.Write(fp, lpData, nSize / 2);
    case eHit::Stop:
        // Half of the write reached the system.
        m_Real.Write(fp, lpData, nSize / 2);
        fflush(fp);
        Stop();
    case eHit::Dark: return 0;
    case eHit::None: break;
    }
    auto it = m_Written.find(fp);
    if (it != m_Written.end()) Unsafe(it->second, false);
    return m_Real.Write(fp, lpData, nSize);
}

bool cCrashFs::Proceed(const char* lpWhat, const std::string& strPath)
{
    switch (Step(lpWhat, strPath)) {
    case eHit::Fail:
    case eHit::Dark: return false;
    case eHit::Stop: Stop();
    case eHit::None: break;
    }
    return true;
}

bool cCrashFs::Flush(FILE* fp)
{
    if (!Proceed("flush", "") || !m_Real.Flush(fp)) return false;
    auto it = m_Written.find(fp);
    if (it != m_Written.end()) m_OnDisk.erase(it->second);
    return true;
}

// The handle leaves m_Written before anything else. It is closed either way, and its pointer may
// be reused by a later open.
bool cCrashFs::Close(FILE* fp)
{
    m_Written.erase(fp);
    if (Proceed("close", "")) return m_Real.Close(fp);
    m_Real.Close(fp);
    return false;
}

bool cCrashFs::MakeFolder(const std::string& s) { return Proceed("make folder", s) && m_Real.MakeFolder(s); }

bool cCrashFs::RemoveFile(const std::string& s)
{
    if (!Proceed("delete", s) || !m_Real.RemoveFile(s)) return false;
    m_OnDisk.erase(s);
    return true;
}

bool cCrashFs::RemoveFolder(const std::string& s) { return Proceed("remove folder", s) && m_Real.RemoveFolder(s); }

// The platform writes a replacing move through to the disk.
bool cCrashFs::MoveOver(const std::string& a, const std::string& b)
{
    if (!Proceed("move over", b) || !m_Real.MoveOver(a, b)) return false;
    // The capture follows the file, but the move is never listed as unsynced, so CutPower keeps
    // it.
    MoveUnsafe(a, b);
    return true;
}

bool cCrashFs::Rename(const std::string& a, const std::string& b)
{
    if (!Proceed("rename", a + " -> " + b) || !m_Real.Rename(a, b)) return false;
    MoveUnsafe(a, b);
    m_Unsynced.emplace_back(a, b);
    return true;
}

// Uses Step rather than Proceed, because Fail and Stop must leave a half copy behind.
bool cCrashFs::CopyOneFile(const std::string& strFrom, const std::string& strTo)
{
    const eHit eWhat = Step("copy", strTo);
    if (eWhat == eHit::Dark) return false;
    if (eWhat == eHit::None) {
        if (!m_Real.CopyOneFile(strFrom, strTo)) return false;
        Unsafe(strTo, true);
        return true;
    }
    // Half of the file was copied when the disk filled up or the process
    // stopped.
    FILE* in = m_Real.Open(strFrom, "rb");
    FILE* out = in ? m_Real.Open(strTo, "wb") : nullptr;
    if (out) {
        std::vector<char> bytes;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, in)) > 0) bytes.insert(bytes.end(), buf, buf + n);
        // Half, rounded down: a 10-byte source leaves 5 bytes.
        fwrite(bytes.data(), 1, bytes.size() / 2, out);
        fclose(out);
    }
    if (in) fclose(in);
    if (eWhat == eHit::Stop) Stop();
    return false;
}

bool cCrashFs::FlushFile(const std::string& s)
{
    if (!Proceed("flush", s) || !m_Real.FlushFile(s)) return false;
    m_OnDisk.erase(s);
    return true;
}

bool cCrashFs::SyncFolder(const std::string& s)
{
    if (!Proceed("sync", s) || !m_Real.SyncFolder(s)) return false;
    for (auto it = m_Unsynced.begin(); it != m_Unsynced.end();)
        it = FolderOf(it->second) == s ? m_Unsynced.erase(it) : it + 1;
    return true;
}
