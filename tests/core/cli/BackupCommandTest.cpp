/*
 * Runs the command-line program's backup and restore on two temporary program folders. home holds
 * one file each under database, diary and spreads, plus a deck picture under cards. elsewhere
 * holds the archive and, used as a home, starts with none of these. run puts --home and the quoted
 * folder before the arguments, so each call acts on one folder.
 */
#include "CliRunner.h"
#include "core/TextFile.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace kestrava::test {
namespace {

class BackupCommands : public ::testing::Test
{
protected:
    BackupCommands()
    {
        // A plain backup reports 3 files: the picture under cards counts only with --with-decks,
        // as the second test's cards row shows.
        home.writeLines("database/Anna.srml", {"[SRML]", "Anna"});
        home.writeLines("diary/Bob.srml", {"[SRML]", "Bob"});
        home.writeLines("spreads/Three.srml", {"[SPREAD]"});
        home.writeLines("cards/Deck/normal/1.jpg", {"picture"});
    }

    CliResult run(const TempProgramFolder& folder, const std::string& arguments) const
    {
        return runCli("--home " + shellQuote(folder.root().string()) + " " + arguments);
    }

    // The quoted path of b.zip inside elsewhere, shared by every backup and restore call in a
    // test.
    std::string archive() const { return shellQuote((elsewhere.root() / "b.zip").string()); }

    TempProgramFolder home;
    TempProgramFolder elsewhere;
};

TEST_F(BackupCommands, BackupThenDryRunPrintsTheCountsAndRestoreWrites)
{
    const CliResult backup = run(home, "backup " + archive());
    ASSERT_EQ(backup.exitCode, 0) << backup.err;
    EXPECT_NE(backup.out.find("3 files"), std::string::npos) << backup.out;
    EXPECT_NE(backup.out.find("verified"), std::string::npos) << backup.out;

    // Editing Bob after the backup makes diary the one folder with a different file. The other two
    // stay identical.
    home.writeLines("diary/Bob.srml", {"[SRML]", "Bob, edited"});
    const CliResult dry = run(home, "restore " + archive() + " --dry-run");
    ASSERT_EQ(dry.exitCode, 0) << dry.err;
    // The table's spacing is matched exactly, one row per folder, with columns for new, identical
    // and different.
    EXPECT_NE(dry.out.find("folder             new  identical  different\n"
                           "database             0          1          0\n"
                           "diary                0          0          1\n"
                           "spreads              0          1          0\n"),
              std::string::npos)
        << dry.out;
    // A dry run writes neither a backups folder nor any restored copy.
    EXPECT_FALSE(std::filesystem::exists(home.root() / "backups"));
    EXPECT_FALSE(std::filesystem::exists(home.root() / "diary/Bob (restored).srml"));

    // Without --replace, a file that differs is restored beside the original with " (restored)" in
    // its name, and its lines come back ending in CR LF.
    const CliResult add = run(home, "restore " + archive());
    ASSERT_EQ(add.exitCode, 0) << add.err;
    EXPECT_NE(add.out.find("restored beside: diary/Bob (restored).srml"), std::string::npos)
        << add.out;
    EXPECT_NE(add.out.find("safety backup: "), std::string::npos) << add.out;
    EXPECT_EQ(home.readRaw("diary/Bob (restored).srml"), "[SRML]\r\nBob\r\n");

    // With --replace, the archived text overwrites the edited file.
    const CliResult replace = run(home, "restore " + archive() + " --replace");
    ASSERT_EQ(replace.exitCode, 0) << replace.err;
    EXPECT_EQ(home.readRaw("diary/Bob.srml"), "[SRML]\r\nBob\r\n");
}

TEST_F(BackupCommands, WithDecksAndRefusalsExitNonZeroWithAMessage)
{
    ASSERT_EQ(run(home, "backup " + archive() + " --with-decks").exitCode, 0);
    // elsewhere has no cards folder, so the deck picture counts as new there.
    const CliResult dry = run(elsewhere, "restore " + archive() + " --dry-run");
    EXPECT_NE(dry.out.find("cards                1          0          0"), std::string::npos)
        << dry.out;

    // A file that is not an archive is refused: exit status nonzero, the file named on stderr,
    // nothing on stdout.
    elsewhere.writeRaw("not.zip", "not an archive");
    const CliResult refused =
        run(home, "restore " + shellQuote((elsewhere.root() / "not.zip").string()));
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_NE(refused.err.find("not.zip"), std::string::npos) << refused.err;
    EXPECT_TRUE(refused.out.empty()) << refused.out;

    // restore with no archive names the missing FILE argument. A backup into an absent folder
    // names that folder.
    const CliResult missing = run(home, "restore");
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.err.find("FILE"), std::string::npos) << missing.err;
    const CliResult nowhere = run(home, "backup /nonexistent/folder/b.zip");
    EXPECT_NE(nowhere.exitCode, 0);
    EXPECT_NE(nowhere.err.find("/nonexistent/folder"), std::string::npos) << nowhere.err;
}

} // namespace
} // namespace kestrava::test
