/*
 * Passes every cFileSystem call declared here unchanged to m_Real. A derived test file system
 * therefore overrides only the calls it wants to alter and reaches the wrapped system through
 * m_Real for the rest. The wrapped system is held by reference, never owned, and is the platform's
 * when none is given.
 */
#pragma once
// A file system passed through (the platform's unless another is given);
// tests derive from it and make one step fail.
#include "app/file_system.h"

class cForwardingFs : public cFileSystem {
public:
    // The reference is kept rather than a copy, so the given file system must outlive this one.
    explicit cForwardingFs(cFileSystem& real = PlatformFileSystem()) : m_Real(real) {}
    FILE* Open(const std::string& s, const char* m) override { return m_Real.Open(s, m); }
    size_t Write(FILE* fp, const void* p, size_t n) override { return m_Real.Write(fp, p, n); }
    bool Flush(FILE* fp) override { return m_Real.Flush(fp); }
    bool Close(FILE* fp) override { return m_Real.Close(fp); }
    bool Exists(const std::string& s) override { return m_Real.Exists(s); }
    bool IsFolder(const std::string& s) override { return m_Real.IsFolder(s); }
    eStanding WhatStands(const std::string& s) override { return m_Real.WhatStands(s); }
    bool Identity(const std::string& s, std::string& id) override { return m_Real.Identity(s, id); }
    bool MakeFolder(const std::string& s) override { return m_Real.MakeFolder(s); }
    bool RemoveFile(const std::string& s) override { return m_Real.RemoveFile(s); }
    bool RemoveFolder(const std::string& s) override { return m_Real.RemoveFolder(s); }
    bool RemoveLink(const std::string& s) override { return m_Real.RemoveLink(s); }
    bool MakeWritable(const std::string& s) override { return m_Real.MakeWritable(s); }
    bool IsReadOnly(const std::string& s) override { return m_Real.IsReadOnly(s); }
    bool IsInUse(const std::string& s) override { return m_Real.IsInUse(s); }
    bool IsHeldAgainstChange(const std::string& s) override { return m_Real.IsHeldAgainstChange(s); }
    bool MoveOver(const std::string& a, const std::string& b) override { return m_Real.MoveOver(a, b); }
    bool Rename(const std::string& a, const std::string& b) override { return m_Real.Rename(a, b); }
    bool CopyOneFile(const std::string& a, const std::string& b) override { return m_Real.CopyOneFile(a, b); }
    bool LastWriteTime(const std::string& s, cLocalTime& t) override { return m_Real.LastWriteTime(s, t); }
    bool Stamp(const std::string& s, cFileStamp& t) override { return m_Real.Stamp(s, t); }
    bool FlushFile(const std::string& s) override { return m_Real.FlushFile(s); }
    bool SyncFolder(const std::string& s) override { return m_Real.SyncFolder(s); }
    bool ListFolder(const std::string& s, std::vector<cDirEntry>& e) override { return m_Real.ListFolder(s, e); }
    bool GetCurrentFolder(std::string& s) override { return m_Real.GetCurrentFolder(s); }
    bool SetCurrentFolder(const std::string& s) override { return m_Real.SetCurrentFolder(s); }

protected:
    // Protected so that derived classes can forward to it, or call it directly to act without
    // passing through their own overrides and their step counting.
    cFileSystem& m_Real;
};
