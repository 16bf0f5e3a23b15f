// The native file system, for the portable core's tests on Linux.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>

#include "app/file_system.h"
#include "app/str_util.h"

namespace {

// Separator backslashes become slashes; a 0x5C trail byte stays.
std::string HostPath(const std::string& strPath)
{
    // Only separator backslashes change, by the same pair rule as the path helpers, so a backslash
    // trail byte of a double-byte character stays.
    std::string str(strPath);
    for (size_t i = 0; i < str.size(); ++i) {
        u8 c = static_cast<u8>(str[i]);
        if (IsSjisLead(c) && i + 1 < str.size() && IsSjisTrail(static_cast<u8>(str[i + 1]))) {
            ++i;
        } else if (c == '\\') {
            str[i] = '/';
        }
    }
    return str;
}

std::string ProgramPath(const std::string& strHost)
{
    std::string str(strHost);
    // Every slash becomes a backslash, with no double-byte check.
    std::replace(str.begin(), str.end(), '/', '\\');
    return str;
}

class cPosixFileSystem : public cFileSystem {
public:
    FILE* Open(const std::string& strPath, const char* lpMode) override
    {
        return fopen(HostPath(strPath).c_str(), lpMode);
    }
    // Empties the stdio buffer and then asks the kernel to write the file to disk; both must
    // succeed.
    bool Flush(FILE* fp) override { return fflush(fp) == 0 && fsync(fileno(fp)) == 0; }
    bool Exists(const std::string& strPath) override
    {
        struct stat st;
        // stat follows links, so a link that leads nowhere counts as absent; an empty path is
        // false.
        return !strPath.empty() && stat(HostPath(strPath).c_str(), &st) == 0;
    }
    bool IsFolder(const std::string& strPath) override
    {
        struct stat st;
        return !strPath.empty() && stat(HostPath(strPath).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    eStanding WhatStands(const std::string& strPath) override
    {
        struct stat st;
        // lstat doesn't follow links, so any link, one leading nowhere too, is kLink; anything
        // else that is no folder is kFile, and kUnseen is never given.
        if (strPath.empty() || lstat(HostPath(strPath).c_str(), &st) != 0) return eStanding::kNothing;
        if (S_ISLNK(st.st_mode)) return eStanding::kLink;
        return S_ISDIR(st.st_mode) ? eStanding::kFolder : eStanding::kFile;
    }
    bool Identity(const std::string& strPath, std::string& strId) override
    {
        struct stat st;
        if (strPath.empty() || lstat(HostPath(strPath).c_str(), &st) != 0) return false;
        // Device and inode in hex joined by a colon; two hard links to one file get the same text,
        // while a symbolic link gets its own.
        strId = Format("%llx:%llx", static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino));
        return true;
    }
    bool MakeFolder(const std::string& strPath) override
    {
        // The mode is narrowed by the process umask.
        return mkdir(HostPath(strPath).c_str(), 0777) == 0;
    }
    bool RemoveFile(const std::string& strPath) override
    {
        // Each removal checks the kind with lstat first, so unlink never takes a folder and a link
        // is removed only through RemoveLink.
        return WhatStands(strPath) == eStanding::kFile && unlink(HostPath(strPath).c_str()) == 0;
    }
    bool RemoveFolder(const std::string& strPath) override
    {
        return WhatStands(strPath) == eStanding::kFolder && rmdir(HostPath(strPath).c_str()) == 0;
    }
    bool RemoveLink(const std::string& strPath) override
    {
        return WhatStands(strPath) == eStanding::kLink && unlink(HostPath(strPath).c_str()) == 0;
    }
    bool MoveOver(const std::string& strFrom, const std::string& strTo) override
    {
        // rename replaces an existing target in one step; the containing folder is then synced so
        // that the new name reaches the disk, and that sync's result is ignored.
        if (rename(HostPath(strFrom).c_str(), HostPath(strTo).c_str()) != 0) return false;
        SyncFolderOf(HostPath(strTo));
        return true;
    }
    bool Rename(const std::string& strFrom, const std::string& strTo) override
    {
        // Refuses when anything stands at the target or the source is a link; unlike MoveOver it
        // never replaces and doesn't sync the folder.
        if (WhatStands(strTo) != eStanding::kNothing || WhatStands(strFrom) == eStanding::kLink) return false;
        return rename(HostPath(strFrom).c_str(), HostPath(strTo).c_str()) == 0;
    }
    bool CopyOneFile(const std::string& strFrom, const std::string& strTo) override
    {
        FILE* in = Open(strFrom, "rb");
        if (!in) return false;
        FILE* out = Open(strTo, "wb");
        if (!out) {
            fclose(in);
            return false;
        }
        char buf[65536];
        bool bOk = true;
        size_t n;
        // Copies in 64 KiB blocks; a short write or a read error marks failure, but both files are
        // still closed below.
        while ((n = fread(buf, 1, sizeof buf, in)) > 0) {
            if (fwrite(buf, 1, n, out) != n) {
                bOk = false;
                break;
            }
        }
        if (ferror(in)) bOk = false;
        // The copy keeps its original's time, as a copy on Windows does.
        struct stat st;
        // The flush comes before the times are set, so no buffered data written at close changes
        // the modification time afterwards.
        if (bOk && (fflush(out) != 0 || fstat(fileno(in), &st) != 0)) bOk = false;
        if (bOk) {
            const struct timespec times[2] = {st.st_atim, st.st_mtim};
            bOk = futimens(fileno(out), times) == 0;
        }
        fclose(in);
        // A failing close of the copy counts as failure.
        if (fclose(out) != 0) bOk = false;
        return bOk;
    }
    bool LastWriteTime(const std::string& strPath, cLocalTime& time) override
    {
        struct stat st;
        struct tm local;
        if (strPath.empty() || stat(HostPath(strPath).c_str(), &st) != 0 || !localtime_r(&st.st_mtime, &local))
            return false;
        // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
        time.nYear = local.tm_year + 1900;
        time.nMonth = local.tm_mon + 1;
        time.nDay = local.tm_mday;
        time.nHour = local.tm_hour;
        time.nMinute = local.tm_min;
        time.nSecond = local.tm_sec;
        return true;
    }
    bool Stamp(const std::string& strPath, cFileStamp& stamp) override
    {
        struct stat st;
        if (strPath.empty() || stat(HostPath(strPath).c_str(), &st) != 0) return false;
        stamp.nSize = static_cast<unsigned long long>(st.st_size);
        // Nanoseconds since the epoch; e.g. 5 s and 250 ns give 5000000250.
        stamp.nTime = static_cast<unsigned long long>(st.st_mtim.tv_sec) * 1000000000ull +
                      static_cast<unsigned long long>(st.st_mtim.tv_nsec);
        return true;
    }
    bool FlushFile(const std::string& strPath) override { return SyncPath(HostPath(strPath)); }
    bool SyncFolder(const std::string& strFolder) override { return SyncPath(HostPath(strFolder)); }
    bool ListFolder(const std::string& strFolder, std::vector<cDirEntry>& entries) override
    {
        std::string strHost = HostPath(strFolder);
        DIR* dir = opendir(strHost.c_str());
        if (!dir) return false;
        std::vector<cDirEntry> found;
        while (dirent* d = readdir(dir)) {
            std::string strName(d->d_name);
            if (strName == "." || strName == "..") continue;
            cDirEntry e;
            e.strName = strName;
            const std::string strChild = strHost + "/" + strName;
            struct stat st;
            // bFolder follows links but bLink doesn't, so a link to a folder has both set;
            // DeleteTreeBelow looks at bLink first.
            e.bFolder = stat(strChild.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
            e.bLink = lstat(strChild.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
            // A Unix name may hold a backslash, which the editor's paths
            // take for a separator.
            e.bUnusable = !IsUsableName(strName);
            found.push_back(e);
        }
        closedir(dir);
        // Windows lists in name order; do the same so that results match.
        std::sort(found.begin(), found.end(),
                  [](const cDirEntry& a, const cDirEntry& b) { return a.strName < b.strName; });
        // Found entries are sorted by raw bytes and appended to what entries holds; a folder that
        // can't be opened returns false with entries untouched.
        entries.insert(entries.end(), found.begin(), found.end());
        return true;
    }
    bool GetCurrentFolder(std::string& strPath) override
    {
        char buf[PATH_MAX];
        // getcwd fails when the current folder's path doesn't fit PATH_MAX bytes.
        if (!getcwd(buf, sizeof buf)) return false;
        strPath = ProgramPath(buf);
        return true;
    }
    bool SetCurrentFolder(const std::string& strPath) override
    {
        return chdir(HostPath(strPath).c_str()) == 0;
    }

private:
    static bool SyncPath(const std::string& strHost)
    {
        // Opening read-only works for folders as well as files, so both can be fsynced.
        int fd = open(strHost.c_str(), O_RDONLY);
        if (fd < 0) return false;
        const bool bOk = fsync(fd) == 0;
        close(fd);
        return bOk;
    }
    static void SyncFolderOf(const std::string& strHostFile)
    {
        size_t n = strHostFile.rfind('/');
        // No slash means the current folder, and a slash at index 0 means the root "/".
        SyncPath(n == std::string::npos ? "." : strHostFile.substr(0, n ? n : 1));
    }
};

}  // namespace

cFileSystem& PlatformFileSystem()
{
    // One instance for the process, created on the first call and returned by reference on each
    // later one.
    static cPosixFileSystem fs;
    return fs;
}
