#pragma once
// A file system (the platform's unless another is given) with the limit of
// the usual Windows calls the editor makes: a call on a path longer than
// kMaxPath - 1 characters (relative paths measured from the current folder)
// fails, as a file or folder that is not there. Its calls that take long
// paths are those of the file system below it.
#include "app/path.h"
#include "support/forwarding_fs.h"

class cPathLimitFs : public cForwardingFs {
public:
    using cForwardingFs::cForwardingFs;
    cFileSystem& WithLongPaths() override { return m_Real.WithLongPaths(); }
    FILE* Open(const std::string& s, const char* m) override { return Fits(s) ? m_Real.Open(s, m) : nullptr; }
    bool Exists(const std::string& s) override { return Fits(s) && m_Real.Exists(s); }
    bool IsFolder(const std::string& s) override { return Fits(s) && m_Real.IsFolder(s); }
    bool MakeFolder(const std::string& s) override { return Fits(s) && m_Real.MakeFolder(s); }
    bool RemoveFile(const std::string& s) override { return Fits(s) && m_Real.RemoveFile(s); }
    bool RemoveFolder(const std::string& s) override { return Fits(s) && m_Real.RemoveFolder(s); }
    bool MakeWritable(const std::string& s) override { return Fits(s) && m_Real.MakeWritable(s); }
    bool MoveOver(const std::string& a, const std::string& b) override { return Fits(a, b) && m_Real.MoveOver(a, b); }
    bool Rename(const std::string& a, const std::string& b) override { return Fits(a, b) && m_Real.Rename(a, b); }
    bool CopyOneFile(const std::string& a, const std::string& b) override
    {
        return Fits(a, b) && m_Real.CopyOneFile(a, b);
    }
    bool FlushFile(const std::string& s) override { return Fits(s) && m_Real.FlushFile(s); }
    bool SyncFolder(const std::string& s) override { return Fits(s) && m_Real.SyncFolder(s); }
    bool ListFolder(const std::string& s, std::vector<cDirEntry>& e) override
    {
        // The search pattern the platform's listing takes: "<folder>\*".
        return Fits(s + "\\*") && m_Real.ListFolder(s, e);
    }

private:
    static bool Fits(std::string strPath)
    {
        if (!IsAbsolutePath(strPath)) {
            std::string strCurrent;
            if (!PlatformFileSystem().GetCurrentFolder(strCurrent)) return false;
            strPath = strCurrent + "\\" + strPath;
        }
        return PathChars(strPath) < kMaxPath;
    }
    static bool Fits(const std::string& a, const std::string& b) { return Fits(a) && Fits(b); }
};
