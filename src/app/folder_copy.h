#pragma once
// A folder tree copied onto another as one step: the copy is made beside the
// folder it replaces and takes its place only once it is complete, so a
// failure, a killed process or a power cut leaves the previous copy whole.
#include <functional>
#include <string>
#include <vector>

#include "app/types.h"

// Why a folder copy was not made, for the user: what stopped it (the path,
// relative to the project folder, and why) and what they can do.
struct cCopyStop {
    std::string strWhat;
    std::string strAdvice;
};
// A copy made whose previous copy could not be thrown away: it stays under
// strFolder (the name the user finds it under), in part when its deletion
// had begun (bPartly), and the next copy onto the same folder stops on it
// until it can go; stop tells what keeps it and what the user can do.
struct cCopyLeftBehind {
    std::string strFolder;
    bool bPartly = false;
    cCopyStop stop;
    bool IsThere() const { return !strFolder.empty(); }
};
// The advice when a write into the project folder failed for no cause the
// editor can tell.
extern const char* const kCheckDiskAdvice;

// The spare folders a copy onto a folder made beside it (the new copy, the
// previous copy put aside, the one thrown away) and has not taken away yet.
// Each is noted in a file beside them ("<folder>.work") before it is made or
// named, with its identity (volume and file number, which stay through a
// rename), so that a later copy clears what an earlier one left, and never
// a file or folder of the user's own that has one of their names: a name
// alone tells nothing of who made what stands under it. The note goes once
// no spare is left.
class cCopySpares {
public:
    // Who made what stands under a spare's name.
    enum class eMaker {
        // A copy made it: the note names it with its identity, or it is the
        // empty folder a copy was making when it was cut short.
        kCopy,
        // Something else: the note names another entry under this name.
        kOther,
        // Not known: the note does not name it, or names it as an editor
        // older than the identities did (a line without one).
        kUnknown,
    };
    // strDst: the folder copied onto, absolute, without a trailing separator.
    explicit cCopySpares(const std::string& strDst);
    eMaker MakerOf(const std::string& strSpare) const;
    // Puts the spare on the note, on the disk, before it is made
    // (strIdentity empty) or before the entry of that identity takes its
    // name; false when it can't be written.
    bool Note(const std::string& strSpare, const std::string& strIdentity = std::string());
    // The spare is gone, or became the folder copied onto.
    void Forget(const std::string& strSpare);
    const std::string& NotePath() const { return m_strNote; }

private:
    struct cSpare {
        std::string strPath;
        std::string strIdentity;  // empty: being made
        bool bNameAlone = false;  // an older editor's line: nothing known of it
    };
    const cSpare* Find(const std::string& strSpare) const;
    bool Write();

    std::string m_strNote;
    std::vector<cSpare> m_vSpares;
};

// Copies the folder tree strSrc (a folder path ending in a backslash) to
// strDst. The copy goes into a new folder first (NewCopyFolderOf), made
// and noted before the shell copies the entries of strSrc into it; an
// existing strDst is replaced only when the copy succeeded, so a failure
// keeps it as it was. Whatever an earlier copy left under the spare names
// is taken away first; a link there is taken away as a link (what it leads
// to stays). What can't be taken away, a file or folder of the user's own
// under a spare name the copy needs, and a link or a file in strDst's place
// (it is never moved or emptied) stop the copy and are told in lpStop, as
// is every other step that failed but the check.
// A check, when given, sees the complete new copy before it replaces the
// previous one (both absolute folder paths without a trailing separator;
// the previous one may be missing) and may change the new copy; false
// from it fails the copy. It runs with calls that take long paths.
// A previous copy that can't be thrown away once the new one is in place
// leaves the copy made; it goes to lpLeftBehind (and the debug log).
using tFolderCopyCheck = std::function<bool(const std::string& strNew, const std::string& strPrevious)>;
u32 CopyFolder(tWnd hOwner, const std::string& strDst, const std::string& strSrc,
               const tFolderCopyCheck& check = tFolderCopyCheck(), cCopyStop* lpStop = nullptr,
               cCopyLeftBehind* lpLeftBehind = nullptr);
// The folder CopyFolder makes the new copy of strDst (no trailing
// separator) in: "<dst>.new". The other names it gives the folder while it
// swaps the copies (the previous copy put aside, then thrown away) are no
// longer, so a file whose path fits below it fits below them all.
std::string NewCopyFolderOf(const std::string& strDst);
// Puts back the previous copy of strDst when a CopyFolder onto it was cut
// short between taking the old copy away and putting the new one in place;
// 0 when that was needed and failed.
u32 RecoverFolderCopy(const std::string& strDst);
