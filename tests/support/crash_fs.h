#pragma once
// A file system that counts the steps by which a save changes the disk
// (creating, writing, flushing, closing, moving, copying and deleting files,
// making and removing folders, syncing them) and can make one of them fail,
// or stop the process at it as a crash would: the C library's buffers are
// lost, a write or a copy that was under way is left half done. Or the
// power goes off at the step: nothing from it on reaches the disk, and
// CutPower then takes away what the system had been handed but not yet put
// on the disk, that is every file's content since its last flush and every
// rename not yet synced in its folder.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/types.h"
#include "support/forwarding_fs.h"

class cCrashFs : public cForwardingFs {
public:
    enum class eMode { Count, Fail, Stop, PowerCut };
    // The exit code of a process stopped at its step.
    static constexpr int kStoppedExit = 86;

    // From now on step nStep (1 for the first) fails, stops the process or
    // is where the power goes off.
    void Arm(eMode eWhat, u32 nStep)
    {
        m_eMode = eWhat;
        m_nArmed = nStep;
        m_nSteps = 0;
        m_Steps.clear();
        m_bPowerOff = false;
    }
    u32 Steps() const { return m_nSteps; }
    // What each step did ("write data\x.dat.tmp"), for failure messages.
    const std::vector<std::string>& StepNames() const { return m_Steps; }
    // Whether a step of that name changes what a power cut leaves: writes,
    // closes and renames reach the disk only by a later flush or sync.
    static bool ReachesTheDisk(const std::string& strStep);

    FILE* Open(const std::string& strPath, const char* lpMode) override;
    size_t Write(FILE* fp, const void* lpData, size_t nSize) override;
    bool Flush(FILE* fp) override;
    bool Close(FILE* fp) override;
    bool MakeFolder(const std::string& strPath) override;
    bool RemoveFile(const std::string& strPath) override;
    bool RemoveFolder(const std::string& strPath) override;
    bool MoveOver(const std::string& strFrom, const std::string& strTo) override;
    bool Rename(const std::string& strFrom, const std::string& strTo) override;
    bool CopyOneFile(const std::string& strFrom, const std::string& strTo) override;
    bool FlushFile(const std::string& strPath) override;
    bool SyncFolder(const std::string& strFolder) override;

    // The power is off (if it wasn't yet): the files and folders hold only
    // what reached the disk.
    void CutPower();

private:
    // Dark: the power is off, nothing reaches the disk and the step fails.
    enum class eHit { None, Fail, Stop, Dark };
    eHit Step(const char* lpWhat, const std::string& strPath);
    // False when the step fails; never returns when it stops the process.
    bool Proceed(const char* lpWhat, const std::string& strPath);
    [[noreturn]] static void Stop();

    // A file's content becomes unsafe from its next write (or a copy onto
    // it) until it is flushed; a rename until its folder is synced.
    void Unsafe(const std::string& strPath, bool bTruncated);
    void MoveUnsafe(const std::string& strFrom, const std::string& strTo);

    eMode m_eMode = eMode::Count;
    u32 m_nArmed = 0;
    u32 m_nSteps = 0;
    std::vector<std::string> m_Steps;
    bool m_bPowerOff = false;
    // What the disk holds of each file written since its last flush.
    std::map<std::string, std::vector<char>> m_OnDisk;
    std::map<FILE*, std::string> m_Written;
    // Renames (from, to) not yet synced, in order.
    std::vector<std::pair<std::string, std::string>> m_Unsynced;
};
