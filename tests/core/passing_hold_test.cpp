// A rename that another program's short hold on the file stops is tried
// again until the hold ends; one stopped by anything else fails soon.
#include <gtest/gtest.h>

#include <vector>

#include "app/file_system.h"
#include "support/forwarding_fs.h"

namespace {

// Answers each rename and each look at the hold from a script; past the
// script's end the last answer holds.
class cScriptedHoldFs : public cForwardingFs {
public:
    cScriptedHoldFs(std::vector<bool> renames, std::vector<bool> holds, bool bTargetTaken)
        : m_Renames(std::move(renames)), m_Holds(std::move(holds)), m_bTargetTaken(bTargetTaken)
    {
    }
    bool Rename(const std::string&, const std::string&) override { return Next(m_Renames, m_nRenames); }
    bool IsHeldAgainstChange(const std::string&) override { return Next(m_Holds, m_nLooks); }
    bool Exists(const std::string& s) override { return s == "to" && m_bTargetTaken; }
    size_t m_nRenames = 0;
    size_t m_nLooks = 0;

private:
    static bool Next(const std::vector<bool>& script, size_t& nAt)
    {
        const bool b = script[nAt < script.size() ? nAt : script.size() - 1];
        ++nAt;
        return b;
    }
    std::vector<bool> m_Renames;
    std::vector<bool> m_Holds;
    bool m_bTargetTaken;
};

TEST(PassingHold, ARenameIsTriedAgainUntilTheHoldEnds)
{
    const struct {
        const char* lpWhat;
        std::vector<bool> renames;
        std::vector<bool> holds;
        bool bTargetTaken;
        bool bRenamed;
        size_t nRenames;
        int nWaits;
    } rows[] = {
        {"free at once", {true}, {false}, false, true, 1, 0},
        {"held for three waits", {false, false, false, true}, {true}, false, true, 4, 3},
        // The reader let go between the failed try and the look at the hold.
        {"let go before the look", {false, true}, {false}, false, true, 2, 0},
        {"held past every try", {false}, {true}, false, false, 6, 5},
        {"stopped by no hold", {false}, {false}, false, false, 2, 0},
        {"the name taken", {false}, {true}, true, false, 1, 0},
    };
    for (const auto& row : rows) {
        cScriptedHoldFs fs(row.renames, row.holds, row.bTargetTaken);
        int nWaits = 0;
        EXPECT_EQ(RenameThroughAPassingHold(fs, "from", "to", 5, [&] { ++nWaits; }), row.bRenamed) << row.lpWhat;
        EXPECT_EQ(fs.m_nRenames, row.nRenames) << row.lpWhat;
        EXPECT_EQ(nWaits, row.nWaits) << row.lpWhat;
    }
}

}  // namespace
