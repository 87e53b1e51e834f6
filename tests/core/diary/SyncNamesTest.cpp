/*
 * Checks that classifyStoreFile sorts file names from a store into readings, sync conflict copies
 * and sync tools' own files. For a copy, it also gives the reading's file name and the tool that
 * made it. Each case lists the expected kind, original name and tool. Names that fall short of a
 * tool's exact copy pattern stay readings.
 */
#include "core/diary/SyncNames.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

struct NameCase
{
    const char* file;
    StoreFileKind kind;
    const char* original; // for a conflict copy
    std::optional<SyncTool> tool;
};

constexpr auto R = StoreFileKind::Reading;
constexpr auto C = StoreFileKind::ConflictCopy;
constexpr auto H = StoreFileKind::SyncToolFile;

TEST(SyncNames, EachToolsConflictCopiesAndOwnFilesAreKnownByName)
{
    // In the near misses, the date has seven digits, the trailing code is empty, the base name is
    // missing, the copy has no date, "(Case Conflict)" has no space before it, "conflicted" is
    // missing, or the extension is .txt instead of .srml. Any one of these keeps the file a
    // reading.
    const NameCase cases[] = {
        // Readings, also those that only look a little like a copy.
        {"Anna, Three Cards.srml", R, "", {}},
        {"Anna. Mr. Smith (2).srml", R, "", {}},
        {"notes.txt", R, "", {}},
        {"desktop.ini", R, "", {}},
        {"a.sync-conflict-2026121-101010-ABCDEFG.srml", R, "", {}},
        {"a.sync-conflict-20261212-101010-.srml", R, "", {}},
        {".sync-conflict-20261212-101010-ABCDEFG.srml", R, "", {}},
        {"a (conflicted copy).srml", R, "", {}},
        {"a (conflicted copy 2026-12-12).srml", R, "", {}},
        {"a(Case Conflict).srml", R, "", {}},
        {"a (Laptop's copy 2026-12-12).srml", R, "", {}},
        {"a.sync-conflict-20261212-101010-ABCDEFG.txt", R, "", {}},
        // Syncthing.
        {"Anna, Three Cards.sync-conflict-20261212-101010-ABCDEFG.srml", C,
         "Anna, Three Cards.srml", SyncTool::Syncthing},
        {"v1.2. x.sync-conflict-20261212-101010-ABCDEFG.srml", C, "v1.2. x.srml",
         SyncTool::Syncthing},
        // Nextcloud and ownCloud, with and without the user.
        {"Anna (conflicted copy 2026-12-12 101010).srml", C, "Anna.srml", SyncTool::Nextcloud},
        {"Anna (conflicted copy anna 2026-12-12 101010).srml", C, "Anna.srml", SyncTool::Nextcloud},
        // Dropbox in its three forms.
        {"Anna (Laptop's conflicted copy 2026-12-12).srml", C, "Anna.srml", SyncTool::Dropbox},
        {"Anna (Laptop's conflicted copy 2026-12-12 (1)).srml", C, "Anna.srml", SyncTool::Dropbox},
        {"anna (Case Conflict).srml", C, "anna.srml", SyncTool::Dropbox},
        {"anna (Case Conflict 2).srml", C, "anna.srml", SyncTool::Dropbox},
        {"Rene\xcc\x81"
         "e (Unicode Encoding Conflict).srml",
         C,
         "Rene\xcc\x81"
         "e.srml",
         SyncTool::Dropbox},
        // A copy of a copy is a version of the first reading.
        {"a.sync-conflict-20261212-101010-ABCDEFG.sync-conflict-20261213-111111-HIJKLMN.srml", C,
         "a.srml", SyncTool::Syncthing},
        {"a (conflicted copy 2026-12-12 101010) (Laptop's conflicted copy 2026-12-13).srml", C,
         "a.srml", SyncTool::Dropbox},
        // The tools' own files.
        {".syncthing.Anna.srml.tmp", H, "", {}},
        {"~syncthing~Anna.srml.tmp", H, "", {}},
        {".~lock.Anna.srml#", H, "", {}},
        {".sync_1a2b3c.db", H, "", {}},
        {".sync_1a2b3c.db-wal", H, "", {}},
        {".owncloudsync.log", H, "", {}},
        {".dropbox", H, "", {}},
        {".dropbox.cache", H, "", {}},
    };
    // Each expectation carries the file name, so a failing case is named in the test output.
    for (const NameCase& c : cases) {
        const StoreFileName name = classifyStoreFile(c.file);
        EXPECT_EQ(name.kind, c.kind) << c.file;
        EXPECT_EQ(name.original, c.original) << c.file;
        EXPECT_EQ(name.tool, c.tool) << c.file;
    }
}

} // namespace
} // namespace kestrava
