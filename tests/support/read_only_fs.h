#pragma once
// The platform's file system with read-only marks as Windows keeps them: a
// marked file can't be opened for writing, replaced, deleted or renamed
// over, but it can be moved or renamed away, and the mark goes with it (a
// copy carries it too). Paths are compared as they are given.
#include <set>
#include <string>

#include "support/forwarding_fs.h"

class cReadOnlyMarkFs : public cForwardingFs {
public:
    using cForwardingFs::cForwardingFs;
    void Mark(const std::string& strPath) { m_Marked.insert(strPath); }
    void Unmark(const std::string& strPath) { m_Marked.erase(strPath); }
    bool IsMarked(const std::string& strPath) const { return m_Marked.count(strPath) != 0; }

    FILE* Open(const std::string& s, const char* m) override
    {
        if (IsMarked(s) && std::string(m).find_first_of("wa+") != std::string::npos) return nullptr;
        return m_Real.Open(s, m);
    }
    bool IsReadOnly(const std::string& s) override { return IsMarked(s); }
    bool MakeWritable(const std::string& s) override
    {
        Unmark(s);
        return m_Real.MakeWritable(s);
    }
    bool RemoveFile(const std::string& s) override { return !IsMarked(s) && m_Real.RemoveFile(s); }
    bool MoveOver(const std::string& a, const std::string& b) override
    {
        if (IsMarked(b) || !m_Real.MoveOver(a, b)) return false;
        CarryMark(a, b);
        return true;
    }
    bool Rename(const std::string& a, const std::string& b) override
    {
        if (!m_Real.Rename(a, b)) return false;
        CarryMark(a, b);
        return true;
    }
    bool CopyOneFile(const std::string& a, const std::string& b) override
    {
        if (IsMarked(b) || !m_Real.CopyOneFile(a, b)) return false;
        if (IsMarked(a)) Mark(b);
        return true;
    }

private:
    void CarryMark(const std::string& a, const std::string& b)
    {
        if (!IsMarked(a)) return;
        Unmark(a);
        Mark(b);
    }
    std::set<std::string> m_Marked;
};
