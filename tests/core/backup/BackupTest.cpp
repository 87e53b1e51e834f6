/*
 * Tests journal backups end to end. writeBackup makes a ZIP of a JournalFolder's program folder.
 * planRestore verifies an archive and sorts each file against a target folder as new, identical or
 * different. restoreBackup writes the files in AddMissing or Replace mode, making a safety backup
 * first when it will replace anything. The tests also check damaged archives, interoperation with
 * unzip, bsdtar and zip, and daily backups with their rotation. Each test uses a fresh journal
 * with a fixed clock and a separate temporary folder for archives and restore targets.
 */
#include "ArchiveMaker.h"
#include "JournalFixture.h"
#include "core/Error.h"
#include "core/TextFile.h"
#include "core/backup/JournalBackup.h"
#include "core/backup/JournalRestore.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace kestrava;
using namespace kestrava::test;
namespace fs = std::filesystem;

namespace {

class BackupTest : public ::testing::Test
{
protected:
    // The archive is written outside the journal's program folder, so snapshots of that folder
    // never include it.
    fs::path backUp(bool withDecks = false)
    {
        const fs::path archive = elsewhere.root() / "journal.zip";
        writeBackup(journal.folder(), archive, withDecks, journal.clock);
        return archive;
    }

    JournalFolder journal;
    TempProgramFolder elsewhere;
};

// Returns only the names ending in .zip.
std::vector<std::string> zipsIn(const fs::path& folder)
{
    auto names = listFiles(folder);
    std::erase_if(names, [](const std::string& name) { return !name.ends_with(".zip"); });
    return names;
}

// Reads the counts of one top-level folder. A folder absent from the plan counts zero, which is
// how an archive without decks is checked.
std::size_t countOf(const RestorePlan& plan, const std::string& folder, FileFate fate)
{
    for (const FolderCounts& c : plan.counts())
        if (c.folder == folder)
            return fate == FileFate::New         ? c.added
                   : fate == FileFate::Identical ? c.identical
                                                 : c.different;
    return 0;
}

TEST_F(BackupTest, RoundTripRestoresEveryFileByteForByteIntoAnEmptyFolder)
{
    const fs::path archive = backUp(true);
    const auto before = snapshot(journal.home().root());

    const ProgramFolder empty(elsewhere.root() / "fresh");
    // Into an empty folder every planned file is new.
    const RestorePlan plan = planRestore(empty, archive);
    EXPECT_TRUE(plan.hasManifest);
    EXPECT_EQ(plan.madeBy, "Kestrava 9.1.21, 2026-12-13 04:30:15");
    EXPECT_EQ(countOf(plan, "diary", FileFate::New), 2u);
    EXPECT_EQ(countOf(plan, "cards", FileFate::New), 2u);
    const RestoreReport report = restoreBackup(empty, plan, RestoreMode::AddMissing, journal.clock);
    // Every planned file is written.
    EXPECT_EQ(report.written, plan.files.size());

    auto restored = snapshot(empty.root());
    // Anything under backups/ is left out of the comparison.
    std::erase_if(restored, [](const auto& f) { return f.first.starts_with("backups/"); });
    auto expected = before;
    // These three shipped files are expected to be missing from the restore, so the backup leaves
    // them out.
    for (const char* shipped :
         {"titles/default.srml", "descriptions/Alpha.srml", "xfiles/readme.txt"})
        expected.erase(shipped);
    EXPECT_EQ(restored, expected);
    // A backup without decks leaves them out.
    EXPECT_EQ(countOf(planRestore(empty, backUp(false)), "cards", FileFate::Identical), 0u);
}

TEST_F(BackupTest, AddWhatIsMissingNeverReplacesAndNamesTheRestoredCopies)
{
    const fs::path archive = backUp();
    const std::string original = journal.home().readRaw("diary/Anna 1.srml");
    // Each edit makes one kind of difference: a changed diary file, a changed spread, changed
    // settings in xfiles and a removed database file.
    journal.home().writeLines("diary/Anna 1.srml", {"[SRML]", "changed since"});
    journal.home().writeLines("spreads/Three Cards.srml", {"[SPREAD]", "moved"});
    journal.home().writeLines("xfiles/cdm.dll", {"0", "0"});
    fs::remove(journal.folder().database() / "Bob.srml");
    const auto changed = snapshot(journal.home().root());

    const RestorePlan plan = planRestore(journal.folder(), archive);
    EXPECT_EQ(countOf(plan, "database", FileFate::New), 1u);
    EXPECT_EQ(countOf(plan, "database", FileFate::Identical), 1u);
    EXPECT_EQ(countOf(plan, "diary", FileFate::Different), 1u);
    EXPECT_EQ(countOf(plan, "xfiles", FileFate::Different), 1u);
    const RestoreReport report =
        restoreBackup(journal.folder(), plan, RestoreMode::AddMissing, journal.clock);

    // Nothing that existed before the restore is overwritten.
    for (const auto& [name, bytes] : changed)
        EXPECT_EQ(journal.home().readRaw(name), bytes) << name << " was replaced";
    // The archived version of a differing file is written beside it, with " (restored)" before the
    // extension.
    EXPECT_EQ(journal.home().readRaw("diary/Anna 1 (restored).srml"), original);
    EXPECT_TRUE(fs::exists(journal.folder().spreads() / "Three Cards (restored).srml"));
    EXPECT_TRUE(fs::exists(journal.folder().database() / "Bob.srml"));
    // The differing settings file is reported as kept instead.
    EXPECT_EQ(report.kept, std::vector<std::string>{"xfiles/cdm.dll"});

    // Again: the copy beside is already there, so nothing new is needed...
    const RestoreReport again =
        restoreBackup(journal.folder(), planRestore(journal.folder(), archive),
                      RestoreMode::AddMissing, journal.clock);
    EXPECT_FALSE(fs::exists(journal.folder().diary() / "Anna 1 (restored 2).srml"));
    // ...until that copy differs too.
    journal.home().writeLines("diary/Anna 1 (restored).srml", {"edited copy"});
    restoreBackup(journal.folder(), planRestore(journal.folder(), archive), RestoreMode::AddMissing,
                  journal.clock);
    EXPECT_EQ(journal.home().readRaw("diary/Anna 1 (restored 2).srml"), original);
    // The suffix goes before an extension of the file name only; a dot in a folder name does not
    // count, so a name without an extension gets the suffix at the end.
    EXPECT_EQ(restoredName("diary/a.b/c", 3), "diary/a.b/c (restored 3)");
}

TEST_F(BackupTest, ReplaceReplacesAndLeavesFilesTheArchiveDoesNotHold)
{
    const fs::path archive = backUp();
    const auto before = journalSnapshot(journal.home().root());
    journal.home().writeLines("diary/Anna 1.srml", {"changed since"});
    journal.home().writeLines("xfiles/cdm.dll", {"0", "0"});
    journal.home().writeLines("diary/Later.srml", {"made after the backup"});

    const RestoreReport report =
        restoreBackup(journal.folder(), planRestore(journal.folder(), archive),
                      RestoreMode::Replace, journal.clock);
    EXPECT_TRUE(report.settingsWritten);
    auto after = journalSnapshot(journal.home().root());
    // writeLines ends each line with CRLF.
    EXPECT_EQ(after.at("diary/Later.srml"), "made after the backup\r\n");
    after.erase("diary/Later.srml");
    // Replace brings every archived file back to its bytes at backup time, settings included, and
    // leaves files the archive does not hold.
    EXPECT_EQ(after, before);
}

TEST_F(BackupTest, SafetyBackupIsWrittenBeforeAnythingElseAndHoldsTheStateBefore)
{
    const fs::path archive = backUp();
    journal.home().writeLines("diary/Anna 1.srml", {"changed since"});
    fs::remove(journal.folder().database() / "Bob.srml");
    const auto before = journalSnapshot(journal.home().root());
    bool safetyFirst = true;
    const RestoreReport report =
        restoreBackup(journal.folder(), planRestore(journal.folder(), archive),
                      RestoreMode::Replace, journal.clock, [&](std::size_t done, std::size_t) {
                          // After the first file is written the safety backup must already be
                          // whole.
                          if (done == 1)
                              safetyFirst = listFiles(backupsFolder(journal.folder())).size() == 1;
                      });
    EXPECT_TRUE(safetyFirst);
    // The safety backup is named after the clock's time.
    EXPECT_EQ(report.safetyBackup.filename(), "Kestrava safety backup 2026-12-13 04-30-15.zip");

    // Restoring the safety backup undoes the restore.
    const ProgramFolder undone(elsewhere.root() / "undone");
    restoreBackup(undone, planRestore(undone, report.safetyBackup), RestoreMode::AddMissing,
                  journal.clock);
    // Restoring the safety backup into a new folder reproduces the state before the restore.
    EXPECT_EQ(journalSnapshot(undone.root()), before);
}

TEST_F(BackupTest, ArestoreThatStopsHalfWayLeavesFilesWholeAndTheSafetyBackup)
{
    const fs::path archive = backUp();
    // The diary is removed so that the restore must write its files, and a folder then takes the
    // place of diary/notes.txt.
    fs::remove_all(journal.folder().diary());
    // A folder where the archive has a file: that write fails.
    fs::create_directories(journal.folder().diary() / "notes.txt");
    try {
        restoreBackup(journal.folder(), planRestore(journal.folder(), archive),
                      RestoreMode::Replace, journal.clock);
        FAIL() << "the restore went through";
    } catch (const Error& error) {
        // The message names the file, the reason and the safety backup.
        const std::string message = error.what();
        EXPECT_NE(message.find("stopped at \"diary/notes.txt\""), std::string::npos) << message;
        EXPECT_NE(message.find("It is a folder."), std::string::npos) << message;
        EXPECT_NE(message.find("Kestrava safety backup"), std::string::npos) << message;
    }
    // The safety backup stays after the failure.
    EXPECT_EQ(zipsIn(backupsFolder(journal.folder())).size(), 1u);
    // A diary file written before the failure holds its complete archived bytes.
    EXPECT_EQ(journal.home().readRaw("diary/Anna 1.srml"), "[SRML]\r\ndiary of Anna\r\n");
}

TEST_F(BackupTest, AnArchiveDamagedAfterWritingFailsVerification)
{
    // Five thousand bytes that vary with their index make the archive long enough for the flipped
    // bit at offset 1000 to fall inside it.
    std::string noise(5000, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>(i * 2654435761u >> 13);
    journal.home().writeRaw("database/A first reading.srml", noise);
    const fs::path archive = backUp();
    std::string bytes = readFile(archive);
    bytes[1000] = static_cast<char>(bytes[1000] ^ 0x20);
    writeFileAtomically(archive, bytes);
    // Both verification and planning must reject the changed archive.
    EXPECT_THROW(verifyBackup(archive), Error);
    EXPECT_THROW(planRestore(journal.folder(), archive), Error);
}

TEST_F(BackupTest, NothingToRestoreWritesNothing)
{
    const fs::path archive = backUp();
    // The folder still matches the backup, so nothing is written: there is no safety backup and no
    // backups folder.
    const RestoreReport report =
        restoreBackup(journal.folder(), planRestore(journal.folder(), archive),
                      RestoreMode::Replace, journal.clock);
    EXPECT_TRUE(report.safetyBackup.empty());
    EXPECT_EQ(report.written, 0u);
    EXPECT_FALSE(fs::exists(backupsFolder(journal.folder())));
}

TEST_F(BackupTest, RealArchiveToolsReadOurBackup)
{
    const fs::path archive = backUp(true);
    // run executes a shell command; paths are quoted to survive spaces.
    const Ran unzip = run("unzip -t " + quoted(archive.string()));
    EXPECT_EQ(unzip.exitCode, 0) << unzip.out;
    EXPECT_NE(unzip.out.find("No errors detected"), std::string::npos) << unzip.out;
    const Ran bsdtar = run("bsdtar -tf " + quoted(archive.string()));
    EXPECT_EQ(bsdtar.exitCode, 0) << bsdtar.out;
    // The entry list must include the manifest, kestrava-backup.txt, along with journal, settings
    // and card files.
    for (const char* name :
         {"diary/Anna 1.srml", "database/Anna, Three Cards.srml", "xfiles/ka-9.1.21.dll",
          "cards/Deck/normal/1.jpg", "kestrava-backup.txt"})
        EXPECT_NE(bsdtar.out.find(name), std::string::npos) << name << " not in\n" << bsdtar.out;
}

TEST_F(BackupTest, AnArchiveZipMadeFromTheFoldersRestoresByAddingWhatIsMissing)
{
    const fs::path archive = elsewhere.root() / "by-zip.zip";
    const Ran zip = run("cd " + quoted(journal.home().root().string()) + " && zip -qr " +
                        quoted(archive.string()) +
                        " database diary spreads titles/custom.srml xfiles/ka-9.1.21.dll");
    ASSERT_EQ(zip.exitCode, 0) << zip.out;
    const ProgramFolder fresh(elsewhere.root() / "fresh");
    const RestorePlan plan = planRestore(fresh, archive);
    // An archive made by zip has no manifest.
    EXPECT_FALSE(plan.hasManifest);
    // Without a manifest, Replace is refused and the target folder is not even created; AddMissing
    // is still allowed.
    EXPECT_THROW(restoreBackup(fresh, plan, RestoreMode::Replace, journal.clock), Error);
    EXPECT_FALSE(fs::exists(fresh.root()));
    restoreBackup(fresh, plan, RestoreMode::AddMissing, journal.clock);
    for (const char* name : {"database/Bob.srml", "diary/notes.txt", "spreads/Three Cards.srml",
                             "titles/custom.srml", "xfiles/ka-9.1.21.dll"})
        EXPECT_EQ(readFile(fresh.root() / name), journal.home().readRaw(name)) << name;
}

TEST_F(BackupTest, DailyBackupOncePerDayKeepingTheLastSevenOfItsOwn)
{
    // Daily backups are off until enabled: nothing is written and no backups folder is made.
    EXPECT_FALSE(backUpDaily(journal.folder(), journal.clock));
    EXPECT_FALSE(fs::exists(backupsFolder(journal.folder())));
    setDailyBackupEnabled(journal.folder(), true);
    // The setting is stored as the line "true" in xfiles/daily-backup.txt.
    EXPECT_EQ(journal.home().readRaw("xfiles/daily-backup.txt"), "true\r\n");
    // Eight older daily backups; once a ninth is written, only the seven newest remain, so those
    // of the first two days go and the third day's stays.
    for (int day = 1; day <= 8; ++day)
        journal.home().writeRaw("backups/" + dailyBackupName({2026, 11, day}), "old");
    // Backups the user made with "Back Up…", named as it proposes: never rotated.
    for (int day = 1; day <= 2; ++day)
        journal.home().writeRaw("backups/" + proposedBackupName({2026, 10, day}), "mine");
    // A safety backup is not a daily one and is never rotated.
    journal.home().writeRaw("backups/Kestrava safety backup 2026-01-01 00-00-00.zip", "kept");

    const auto written = backUpDaily(journal.folder(), journal.clock);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->filename(), "Kestrava daily backup 2026-12-13.zip");
    // The daily name differs from the proposed manual name, which is what keeps the user's backups
    // out of rotation.
    EXPECT_NE(proposedBackupName(journal.clock.now()), written->filename().string());
    // verifyBackup returns the number of files checked, which equals the number in the journal.
    EXPECT_EQ(verifyBackup(*written), journalSnapshot(journal.home().root()).size());
    // A second call on the same day writes nothing.
    EXPECT_FALSE(backUpDaily(journal.folder(), journal.clock)); // once a day
    const auto left = listFiles(backupsFolder(journal.folder()));
    // Ten files remain: seven daily, the user's two and the safety backup.
    EXPECT_EQ(left.size(), 10u); // seven daily ones, the user's two and the safety backup
    EXPECT_EQ(std::count(left.begin(), left.end(), "Kestrava daily backup 2026-11-03.zip"), 1);
    EXPECT_EQ(std::count(left.begin(), left.end(), "Kestrava daily backup 2026-11-02.zip"), 0);
    for (int day = 1; day <= 2; ++day)
        EXPECT_EQ(journal.home().readRaw("backups/" + proposedBackupName({2026, 10, day})), "mine");
    setDailyBackupEnabled(journal.folder(), false);
    EXPECT_FALSE(dailyBackupEnabled(journal.folder()));
}

} // namespace
