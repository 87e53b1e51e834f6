/*
 * Exercises the CLI commands that read and manage saved readings: list, show, journal-folder,
 * conflicts and resolve. Each test writes store files straight into a temporary program folder's
 * database or diary folder, runs the CLI with --home pointing there, and compares its exact
 * standard output. The conflict and journal tests build their own folders and run the CLI through
 * the shell; the conflict tests also set XDG_DATA_HOME so that trashed files land inside the
 * temporary home.
 */
#include "CliRunner.h"
#include "core/TextFile.h"
#include "core/srml/ReadingDocument.h"
#include "core/srml/SpreadDocument.h"
#include "support/SmallFileSystem.h"
#include "support/StoreFixtures.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace kestrava::test {
namespace {

class SavedReadingsCommands : public ::testing::Test
{
protected:
    SavedReadingsCommands()
    {
        // Most titles are filler; the ones the show test's card names draw on are set by hand.
        Lines titles;
        for (int i = 0; i < 41; ++i)
            titles.push_back("Field " + std::to_string(i));
        titles[1] = "The Magician";
        titles[23] = "Wands";
        titles[27] = "Ace";
        titles.emplace_back("of");
        home.writeLines("titles/default.srml", titles);
    }

    CliResult run(const std::string& arguments) const
    {
        return runCli("--home " + shellQuote(home.root().string()) + " " + arguments);
    }

    TempProgramFolder home;
};

// Only names from the database are listed by default, in the order shown: A before a before b.
// a.srml.srml is listed as a and notes.txt keeps its full name.
TEST_F(SavedReadingsCommands, ListPrintsTheEntriesOfEitherStoreInListOrder)
{
    for (const char* name : {"b.srml", "A.srml", "a.srml.srml", "notes.txt"})
        home.writeRaw(std::string("database/") + name, "x");
    home.writeRaw("diary/Only in the diary.srml", "x");

    EXPECT_EQ(run("list").out, "A\na\nb\nnotes.txt\n");
    EXPECT_EQ(run("list --store database").out, "A\na\nb\nnotes.txt\n");
    EXPECT_EQ(run("list --store diary").out, "Only in the diary\n");
    // An unknown store name is an error, and the message repeats the name.
    const CliResult wrong = run("list --store attic");
    EXPECT_NE(wrong.exitCode, 0);
    EXPECT_NE(wrong.err.find("attic"), std::string::npos) << wrong.err;
}

// The journal folder comes from --journal when it is given, otherwise from the choice saved in
// xfiles, otherwise from the home itself.
TEST_F(SavedReadingsCommands, TheJournalFolderOfTheCommandLineOrOfSaveOptionsIsTheOneRead)
{
    home.writeRaw("database/Here.srml", "x");
    // A non-ASCII file name checks that names pass through the listing intact.
    const TempProgramFolder synced;
    synced.writeRaw("database/Синхр.srml", "x");
    const std::string journal = shellQuote(synced.root().string());
    EXPECT_EQ(
        runCli("--home " + shellQuote(home.root().string()) + " --journal " + journal + " list")
            .out,
        "Синхр\n");
    // Either order before the command.
    EXPECT_EQ(
        runCli("--journal " + journal + " --home " + shellQuote(home.root().string()) + " list")
            .out,
        "Синхр\n");
    // The choice saved on Save Options holds until the command line says otherwise.
    home.writeRaw("xfiles/journal-folder.txt", synced.root().string() + "\n");
    // With no --journal given, the saved choice is used.
    EXPECT_EQ(run("list").out, "Синхр\n");
    // Pointing --journal back at the home overrides the saved file.
    EXPECT_EQ(runCli("--home " + shellQuote(home.root().string()) + " --journal " +
                     shellQuote(home.root().string()) + " list")
                  .out,
              "Here\n");
    // A journal folder that is not there is said, not taken for an empty journal.
    home.writeRaw("xfiles/journal-folder.txt", (synced.root() / "unmounted").string() + "\n");
    // A saved folder that no longer exists is an error with nothing printed, not an empty list.
    const CliResult missing = run("list");
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.err.find("is not there"), std::string::npos) << missing.err;
    EXPECT_EQ(missing.out, "");
    // --journal as the last argument, with no folder after it, is refused.
    const CliResult noValue = runCli("--home " + shellQuote(home.root().string()) + " --journal");
    EXPECT_NE(noValue.exitCode, 0);
    EXPECT_NE(noValue.err.find("--journal needs a folder"), std::string::npos) << noValue.err;
}

// Shows the four details, indents each question line, then prints one line per card: position
// number, card id, mirror word and the composed title.
TEST_F(SavedReadingsCommands, ShowPrintsTheFourDetailsThenOneLinePerCard)
{
    DiaryEntry entry{"Two Cards",
                     "2",
                     "Anna",
                     "2024-03-05, 14-07",
                     {"Will it rain?", "When?"},
                     {},
                     {"Past", "Future"},
                     {"5,5", "45,5"},
                     {},
                     {"1", "23"},
                     {"reversed", "normal"}};
    home.writeLines("diary/Rain.srml", composeDiary(entry));

    const CliResult shown = run("show Rain --store diary");
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(shown.out, "Spread: Two Cards\n"
                         "Person: Anna\n"
                         "Date and Time: 2024-03-05, 14-07\n"
                         "Question to the Cards or Notes/Comments:\n"
                         "  Will it rain?\n"
                         "  When?\n"
                         "1 1 reversed The Magician\n"
                         "2 23 normal Ace of Wands\n");

    // Without --store, show looks in the database, where Rain does not exist; the error names both
    // the store and the file.
    const CliResult missing = run("show Rain");
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.err.find("database"), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find("Rain.srml"), std::string::npos) << missing.err;
}

TEST_F(SavedReadingsCommands, ListByDateAndOnThisDay)
{
    const struct
    {
        const char* name;
        const char* dateTime;
    } readings[] = {
        {"b 2024", "2024-03-05, 07-15"}, {"a 2024", "2024-03-05, 18-00"},
        {"2022", "05-03-2022"},          {"this year", "2026-03-05"},
        {"leap", "2024-02-29"},          {"feb 28", "2023-02-28, 10-00"},
        {"undated", "the fifth"},
    };
    // The diary readings share a month and day across several years and date formats; there is
    // also a leap day, the day before it, and one date that cannot be read.
    for (const auto& r : readings)
        writeReading(home, Store::Diary, r.name, laid({{1}}).on(r.dateTime));
    // A database reading on the same day only appears when no --store is given.
    writeReading(home, Store::Database, "in the database", laid({{1}}).on("2024-03-05"));

    // The last three cases show that when the --now year has no leap day, asking for the day
    // before it also lists leap-day readings; in a leap year each day lists only its own readings.
    const struct
    {
        std::string arguments;
        std::string out;
    } cases[] = {
        {"list --store diary --date 2024-03-05", "a 2024\nb 2024\n"},
        {"list --date 2024-03-05", "in the database\n"},
        {"list --store diary --date 2024-03-06", ""},
        // Today's month and day by default, earlier years only, newest first.
        {"list --store diary --on-this-day --now \"2026-03-05 12:00\"", "a 2024\nb 2024\n2022\n"},
        {"list --store diary --now \"2026-07-01 12:00\" --on-this-day 03-05",
         "a 2024\nb 2024\n2022\n"},
        {"list --store diary --on-this-day 02-28 --now \"2026-01-01 00:00\"", "leap\nfeb 28\n"},
        {"list --store diary --on-this-day 02-28 --now \"2028-01-01 00:00\"", "feb 28\n"},
        {"list --store diary --on-this-day 02-29 --now \"2028-01-01 00:00\"", "leap\n"},
    };
    // Each case runs separately and must succeed with exactly the expected lines.
    for (const auto& c : cases) {
        const CliResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 0) << c.arguments << result.err;
        EXPECT_EQ(result.out, c.out) << c.arguments;
    }

    // Refused inputs: an impossible day, a day-first date, month 13, an unpadded day, both filters
    // at once, and an unreadable --now. Each must fail with nothing on standard output.
    for (const char* wrong :
         {"list --date 2024-02-30", "list --date 5.3.2024", "list --on-this-day 13-01",
          "list --on-this-day 3-5", "list --date 2024-03-05 --on-this-day",
          "list --on-this-day --now yesterday"}) {
        const CliResult result = run(wrong);
        EXPECT_NE(result.exitCode, 0) << wrong;
        EXPECT_TRUE(result.out.empty()) << wrong;
        EXPECT_FALSE(result.err.empty()) << wrong;
    }
}

} // namespace
} // namespace kestrava::test

namespace kestrava::test {
namespace {

// Two sync tools' copy-naming schemes are recognised, and the partial temporary file is not listed
// as a copy. resolve then settles the copies one at a time.
TEST(ConflictCommands, ConflictsListsTheCopiesAndResolveKeepsWhatItIsTold)
{
    const TempProgramFolder home;
    home.writeRaw("database/Anna.srml", "reading");
    home.writeRaw("database/Anna (Laptop's conflicted copy 2026-12-12).srml", "copy 1");
    home.writeRaw("database/Anna.sync-conflict-20261212-101010-ABCDEFG.srml", "copy 2");
    home.writeRaw("database/~syncthing~Anna.srml.tmp", "partial");
    // The environment assignment applies to this command only and puts the desktop trash under the
    // home's data folder.
    const std::string prefix = "XDG_DATA_HOME=" + shellQuote((home.root() / "data").string()) +
                               " " + shellQuote(KESTRAVA_CLI) + " --home " +
                               shellQuote(home.root().string()) + " ";
    CliResult listed = runProgram(prefix + "conflicts");
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    // Tab-separated columns: copy name, the reading it belongs to, and the tool that made it.
    EXPECT_EQ(listed.out, "Anna (Laptop's conflicted copy 2026-12-12)\tAnna\tDropbox\n"
                          "Anna.sync-conflict-20261212-101010-ABCDEFG\tAnna\tSyncthing\n");

    CliResult kept =
        runProgram(prefix + "resolve " + shellQuote("Anna.sync-conflict-20261212-101010-ABCDEFG") +
                   " --keep copy");
    // Keeping the copy gives it the reading's name and sends the old reading to the trash.
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_EQ(home.readRaw("database/Anna.srml"), "copy 2");
    EXPECT_EQ(home.readRaw("data/Trash/files/Anna.srml"), "reading");
    // Keeping both gives the copy the next free numbered name and leaves the reading untouched.
    kept = runProgram(prefix + "resolve " +
                      shellQuote("Anna (Laptop's conflicted copy 2026-12-12)") + " --keep both");
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_EQ(home.readRaw("database/Anna (2).srml"), "copy 1");
    listed = runProgram(prefix + "conflicts");
    EXPECT_EQ(listed.out, "");
    // A name that is not a copy cannot be resolved.
    EXPECT_NE(runProgram(prefix + "resolve Anna --keep both").exitCode, 0);
}

// A reading with copies is listed once with its number of versions; copies whose reading is gone
// are marked as removed.
TEST(ConflictCommands, AReadingWithVersionsIsListedOnceAndARemovedOnesCopiesAreResolved)
{
    const TempProgramFolder home;
    home.writeRaw("database/Anna.srml", "reading");
    home.writeRaw("database/Anna.sync-conflict-20261212-101010-ABCDEFG.srml", "copy");
    // Hana was removed on another computer; two of her copies are left.
    home.writeRaw("database/Hana.sync-conflict-20261201-101010-ABCDEFG.srml", "first");
    home.writeRaw("database/Hana.sync-conflict-20261202-101010-ABCDEFG.srml", "second");
    home.writeRaw("database/Zoë.srml", "x");
    const std::string prefix = "XDG_DATA_HOME=" + shellQuote((home.root() / "data").string()) +
                               " " + shellQuote(KESTRAVA_CLI) + " --home " +
                               shellQuote(home.root().string()) + " ";
    // The count includes the reading itself, so one copy makes two versions.
    EXPECT_EQ(runProgram(prefix + "list").out,
              "Anna\t2 versions\nHana\treading removed, 2 versions left\nZoë\n");
    EXPECT_EQ(runProgram(prefix + "conflicts").out,
              "Anna.sync-conflict-20261212-101010-ABCDEFG\tAnna\tSyncthing\n"
              "Hana.sync-conflict-20261201-101010-ABCDEFG\tHana\tSyncthing\treading removed\n"
              "Hana.sync-conflict-20261202-101010-ABCDEFG\tHana\tSyncthing\treading removed\n");

    // Keeping the later copy makes it the reading; the other goes to the trash.
    const CliResult kept =
        runProgram(prefix + "resolve Hana.sync-conflict-20261202-101010-ABCDEFG --keep copy");
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_EQ(home.readRaw("database/Hana.srml"), "second");
    EXPECT_EQ(home.readRaw("data/Trash/files/Hana.sync-conflict-20261201-101010-ABCDEFG.srml"),
              "first");
    // With one copy left standing as the reading, Hana is listed plainly.
    EXPECT_EQ(runProgram(prefix + "list").out, "Anna\t2 versions\nHana\nZoë\n");
}

// Choosing a folder copies the current journal's readings into it, and switching back copies the
// newer readings home; neither side is ever emptied.
TEST(JournalFolderCommand, ChoosesTheFolderCopyingAndNeverEmptyingTheOneLeft)
{
    const TempProgramFolder home;
    home.writeRaw("database/Here.srml", "here");
    const TempProgramFolder synced;
    synced.writeRaw("database/Синхр.srml", "synced");
    const std::string prefix =
        shellQuote(KESTRAVA_CLI) + " --home " + shellQuote(home.root().string()) + " ";

    // With no argument, journal-folder prints the folder in use, which starts as the home.
    EXPECT_EQ(runProgram(prefix + "journal-folder").out, home.root().string() + "\n");
    CliResult chosen = runProgram(prefix + "journal-folder " + shellQuote(synced.root().string()));
    ASSERT_EQ(chosen.exitCode, 0) << chosen.err;
    EXPECT_EQ(runProgram(prefix + "journal-folder").out, synced.root().string() + "\n");
    // After the switch, the list holds the home's reading copied over as well as the synced one.
    EXPECT_EQ(runProgram(prefix + "list").out, "Here\nСинхр\n");
    EXPECT_EQ(home.readRaw("database/Here.srml"), "here");

    synced.writeRaw("database/Later.srml", "later");
    // --program-folder switches back, bringing with it a reading written on the synced side
    // meanwhile.
    chosen = runProgram(prefix + "journal-folder --program-folder");
    ASSERT_EQ(chosen.exitCode, 0) << chosen.err;
    EXPECT_EQ(runProgram(prefix + "list").out, "Here\nLater\nСинхр\n");
    // The synced folder keeps every reading for the other computers.
    EXPECT_EQ(listFiles(synced.root() / "database"),
              (std::vector<std::string>{"Here.srml", "Later.srml", "Синхр.srml"}));
    // A marker file is left in the folder that was chosen.
    EXPECT_TRUE(std::filesystem::exists(synced.root() / "kestrava-journal.txt"));
}

// After a chosen journal's file system is unmounted, every command that would read or save
// refuses, and none of them writes into the empty mount point.
TEST(JournalFolderCommand, AnUnmountedJournalIsSaidAndNothingIsWrittenInItsPlace)
{
    const TempProgramFolder home;
    // A deck and a one-card spread let deal --save write a real reading to the drive.
    home.makeDeck("Full", 78);
    SpreadDraft spread;
    spread.title = "One Card";
    spread.meanings = {"The card"};
    spread.positions = {{5, 5}};
    std::filesystem::create_directories(home.folder().spreads());
    saveSpread(home.folder(), spread);
    const std::filesystem::path drive = home.root() / "media" / "usb";
    // A small mounted file system stands in for a removable drive; the test is skipped where
    // mounting is not allowed.
    SmallFileSystem usb(drive, "1m");
    if (!usb.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    const std::string prefix =
        shellQuote(KESTRAVA_CLI) + " --home " + shellQuote(home.root().string()) + " ";
    ASSERT_EQ(runProgram(prefix + "journal-folder " + shellQuote(drive.string())).exitCode, 0);
    ASSERT_EQ(runProgram(prefix + "deal \"One Card\" --deck Full --save").exitCode, 0);
    // Exactly one saved reading shows the journal really was on the drive before it was unmounted.
    ASSERT_EQ(listFiles(drive / "database").size(), 1u);
    usb.unmount();

    // Each command must fail with advice to switch back, and print nothing.
    for (const char* command : {"list", "stats", "deal \"One Card\" --deck Full --save"}) {
        SCOPED_TRACE(command);
        const CliResult result = runProgram(prefix + command);
        EXPECT_NE(result.exitCode, 0);
        EXPECT_NE(result.err.find("holds no journal"), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("journal-folder --program-folder"), std::string::npos)
            << result.err;
        EXPECT_EQ(result.out, "");
    }
    // The bare mount point stayed empty, so nothing was written in the journal's place.
    EXPECT_TRUE(std::filesystem::is_empty(drive));
    // Even printing the folder in use fails while it is missing.
    EXPECT_NE(runProgram(prefix + "journal-folder").exitCode, 0);
}

} // namespace
} // namespace kestrava::test
