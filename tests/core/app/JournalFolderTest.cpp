/*
 * Tests where the journal lives: the chosen folder saved in the program folder's xfiles,
 * withJournal turning that choice into a ProgramFolder whose database and diary point there, and
 * changeJournalFolder copying readings after one question put to a ScriptedPrompter. Each fixture
 * builds a small program folder "home" in a TempProgramFolder and an empty target under Sync.
 * Trees are compared whole, as maps from relative path to bytes, so any file added, lost or
 * altered shows up. Folders that are missing, not folders, unmarked or unmounted must raise
 * JournalUnavailable rather than be filled.
 */
#include "core/app/JournalFolder.h"

#include "core/Error.h"
#include "core/TextFile.h"
#include "core/backup/JournalBackup.h"
#include "core/backup/JournalRestore.h"
#include "support/ScriptedPrompter.h"
#include "support/SmallFileSystem.h"
#include "support/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/stat.h>

namespace kestrava::test {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

// Maps each regular file below the folder, by its path relative to that folder, to its bytes. A
// path that is not a directory gives an empty map, so a folder never made compares equal to one
// left empty.
Files filesUnder(const fs::path& folder)
{
    Files files;
    std::error_code ec;
    // The error_code form answers false for a missing path instead of throwing.
    if (!fs::is_directory(folder, ec))
        return files;
    // Folders are walked, but only regular files become entries, so an empty folder leaves no
    // trace in the map.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = readFile(entry.path());
    return files;
}

// A program folder "home" with a journal of its own, and room beside it for
// the folder a sync tool carries.
class JournalFolderTest : public ::testing::Test
{
protected:
    // Home gets one xfiles file, two database files beside a sync tool's partial temporary file,
    // and one diary reading. The CRLF endings make a copy that rewrites line ends show up as a
    // changed value.
    JournalFolderTest()
    {
        m_work.writeRaw("home/xfiles/keep", "x");
        m_work.writeRaw("home/database/Anna, One Card, 2026-12-01.srml", "anna\r\n");
        m_work.writeRaw("home/database/notes.txt", "notes");
        // The partial file is not among the files copied: the question below counts 3 of 3, and
        // the target afterwards holds no trace of it.
        m_work.writeRaw("home/database/.syncthing.x.srml.tmp", "partial");
        m_work.writeRaw("home/diary/Day.srml", "day\r\n");
        fs::create_directories(synced());
    }

    ProgramFolder home() const { return ProgramFolder(m_work.root() / "home"); }
    // The target's name is Cyrillic, so the saved choice and the copied paths are checked with
    // non-ASCII text.
    fs::path synced() const { return m_work.root() / "Sync" / "Журнал"; }

    TempProgramFolder m_work;
};

TEST_F(JournalFolderTest, TheChoiceIsReadBackAndTheProgramFolderIsTheDefault)
{
    EXPECT_EQ(savedJournalFolder(home()), std::nullopt);
    EXPECT_EQ(withJournal(home(), std::nullopt).database(), home().root() / "database");

    saveJournalFolder(home(), synced());
    markJournal(synced());
    // The choice file holds the folder's path and one newline.
    EXPECT_EQ(readFile(home().xfiles() / kJournalFolderFileName), synced().string() + "\n");
    const ProgramFolder chosen = withJournal(home(), std::nullopt);
    EXPECT_EQ(chosen.database(), synced() / "database");
    EXPECT_EQ(chosen.diary(), synced() / "diary");
    // Everything else stays on this computer.
    EXPECT_EQ(chosen.xfiles(), home().xfiles());
    EXPECT_EQ(chosen.spreads(), home().spreads());

    // The command line wins over the saved choice.
    EXPECT_EQ(withJournal(home(), home().root()).database(), home().database());

    // Saving no choice removes the file rather than leaving it empty.
    saveJournalFolder(home(), std::nullopt);
    EXPECT_FALSE(fs::exists(home().xfiles() / kJournalFolderFileName));
    EXPECT_FALSE(withJournal(home(), std::nullopt).journalElsewhere());
}

TEST_F(JournalFolderTest, AJournalFolderThatIsNotThereIsSaidNotReplaced)
{
    const fs::path fifo = m_work.root() / "fifo";
    // A named pipe stands for a path that exists but is no folder.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    m_work.writeRaw("a file", "x");
    for (const fs::path& missing :
         {m_work.root() / "unmounted" / "Sync", fs::path(m_work.root() / "a file"), fifo}) {
        SCOPED_TRACE(missing.string());
        EXPECT_THROW(withJournal(home(), missing), JournalUnavailable);
        // Once saved, the bad choice is refused again when read back with no command-line folder,
        // so a saved path is checked on every use.
        saveJournalFolder(home(), missing);
        EXPECT_THROW(withJournal(home(), std::nullopt), JournalUnavailable);
    }
    // A choice file that cannot be read is not taken for "no choice".
    fs::remove(home().xfiles() / kJournalFolderFileName);
    // A folder where the choice file should be makes both reading and writing the choice fail with
    // Error.
    fs::create_directories(home().xfiles() / kJournalFolderFileName);
    EXPECT_THROW(savedJournalFolder(home()), Error);
    EXPECT_THROW(saveJournalFolder(home(), synced()), Error);
}

TEST_F(JournalFolderTest, ANewFolderReceivesACopyAndTheFolderLeftKeepsEveryFile)
{
    const Files before = filesUnder(home().root());
    ScriptedPrompter prompter;
    prompter.answers = {Answer::Yes};
    ASSERT_TRUE(changeJournalFolder(home(), synced(), prompter));
    // One question covers the whole copy. Its text must name the target, the count, each reading,
    // and that nothing in the old place changes.
    ASSERT_EQ(prompter.questions.size(), 1U);
    const std::string& question = prompter.questions[0];
    for (const char* said : {"Start the journal of this computer in", "3 of the 3 files",
                             "database/Anna, One Card, 2026-12-01.srml", "diary/Day.srml",
                             "nothing there is changed or removed"})
        EXPECT_NE(question.find(said), std::string::npos) << said << "\n" << question;

    EXPECT_EQ(filesUnder(synced()),
              (Files{{"database/Anna, One Card, 2026-12-01.srml", "anna\r\n"},
                     {"database/notes.txt", "notes"},
                     {"diary/Day.srml", "day\r\n"},
                     {std::string(kJournalMarkName), readFile(synced() / kJournalMarkName)}}));
    // Nothing of the folder left is touched, a sync tool's partial file included.
    Files after = filesUnder(home().root());
    // The choice file is the only thing the change writes under home, so it is dropped before
    // comparing with the tree taken before.
    after.erase("xfiles/" + std::string(kJournalFolderFileName));
    EXPECT_EQ(after, before);
    EXPECT_EQ(withJournal(home(), std::nullopt).journal(), synced());
}

TEST_F(JournalFolderTest, LeavingASyncedFolderCopiesWhatTheNewPlaceLacksAndRemovesNothing)
{
    struct Case
    {
        const char* name;
        Answer answer;
        bool changed;
        Files there;
    };
    // The synced folder, as another computer filled it.
    const Files synced{{"database/Anna, One Card, 2026-12-01.srml", "anna\r\n"},
                       {"database/notes.txt", "other notes"},
                       {"database/Boris.srml", "boris\r\n"},
                       {"diary/Day.srml", "day\r\n"}};
    // With No, the program folder keeps only what it had and the choice stays on Sync. With Yes,
    // the three files the program folder lacks arrive and the choice is cleared.
    const Case cases[] = {
        {"no",
         Answer::No,
         false,
         {{"database/Anna, One Card, 2026-12-01.srml", "anna\r\n"},
          {"database/notes.txt", "notes"}}},
        // The same bytes are there already; other bytes under a taken name
        // arrive with a number.
        {"yes",
         Answer::Yes,
         true,
         {{"database/Anna, One Card, 2026-12-01.srml", "anna\r\n"},
          {"database/notes.txt", "notes"},
          {"database/notes (2).txt", "other notes"},
          {"database/Boris.srml", "boris\r\n"},
          {"diary/Day.srml", "day\r\n"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder work;
        work.writeRaw("home/database/Anna, One Card, 2026-12-01.srml", "anna\r\n");
        work.writeRaw("home/database/notes.txt", "notes");
        fs::create_directories(work.root() / "home" / "xfiles");
        for (const auto& [name, bytes] : synced)
            work.writeRaw("Sync/" + name, bytes);
        // The synced folder is marked so that withJournal accepts it as a journal.
        markJournal(work.root() / "Sync");
        const ProgramFolder here =
            withJournal(ProgramFolder(work.root() / "home"), work.root() / "Sync");
        saveJournalFolder(here, work.root() / "Sync");
        const Files syncedBefore = filesUnder(work.root() / "Sync");

        // Back to the program folder ("Use the Program Folder").
        ScriptedPrompter prompter;
        prompter.answers = {c.answer};
        // Moving back passes the program folder's own root as the new journal folder.
        EXPECT_EQ(changeJournalFolder(here, here.root(), prompter), c.changed);
        const std::string& question = prompter.questions.at(0);
        // The synced folder holds four files, but Anna's reading already has the same bytes in
        // home, so three are offered.
        EXPECT_NE(question.find("3 of the 4 files"), std::string::npos) << question;
        EXPECT_NE(question.find("for the computers that sync it"), std::string::npos) << question;
        // The synced folder keeps every reading, whatever the answer.
        EXPECT_EQ(filesUnder(work.root() / "Sync"), syncedBefore);
        const ProgramFolder own(here.root());
        Files inHome = filesUnder(own.database());
        for (const auto& [name, bytes] : filesUnder(own.diary()))
            inHome["diary/" + name] = bytes;
        Files expected;
        for (const auto& [name, bytes] : c.there)
            expected[name.rfind("database/", 0) == 0 ? name.substr(9) : name] = bytes;
        EXPECT_EQ(inHome, expected);
        EXPECT_EQ(withJournal(ProgramFolder(here.root()), std::nullopt).journalElsewhere(),
                  !c.changed);
    }
}

TEST_F(JournalFolderTest, ACopyThatFailsPartWayTakesBackWhatItMade)
{
    // The diary cannot be made there: a file holds its name.
    m_work.writeRaw("Sync/Журнал/diary", "in the way");
    // Taken before the attempt, so the failed change can be shown to leave home unchanged, the
    // choice file included.
    const Files before = filesUnder(home().root());
    ScriptedPrompter prompter;
    prompter.answers = {Answer::Yes};
    try {
        changeJournalFolder(home(), synced(), prompter);
        FAIL() << "the change went on";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("nothing was changed"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(filesUnder(home().root()), before);
    // The readings written and the store folder made before the failure are
    // gone again, so the folder is not taken for a journal later.
    EXPECT_EQ(filesUnder(synced()), (Files{{"diary", "in the way"}}));
    // The copy takes back the folders it made as well as the files; the blocking file, which it
    // did not make, stays.
    EXPECT_FALSE(fs::exists(synced() / "database"));
    EXPECT_FALSE(holdsJournal(synced()));
    EXPECT_FALSE(withJournal(home(), std::nullopt).journalElsewhere());
}

TEST_F(JournalFolderTest, AFolderWithNeitherMarkNorReadingIsNeverTakenForAJournal)
{
    struct Case
    {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool usable;
    };
    const Case cases[] = {
        {"empty, as a mount point", [](const fs::path&) {}, false},
        {"a sync tool's folder not yet filled",
         [](const fs::path& f) { fs::create_directories(f / ".stfolder"); }, false},
        {"store folders, no reading",
         [](const fs::path& f) { fs::create_directories(f / "database"); }, false},
        {"marked", [](const fs::path& f) { markJournal(f); }, true},
        // A journal from before the mark is marked when it is used.
        {"readings, no mark",
         [](const fs::path& f) {
             fs::create_directories(f / "diary");
             writeFileAtomically(f / "diary" / "Day.srml", "day\r\n");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder named after it, so the cases share nothing under m_work.
        const fs::path folder = m_work.root() / c.name;
        fs::create_directories(folder);
        c.make(folder);
        // The choice is saved without changeJournalFolder, so only withJournal's own check
        // decides.
        saveJournalFolder(home(), folder);
        if (c.usable) {
            EXPECT_EQ(withJournal(home(), std::nullopt).journal(), folder);
            // Using an unmarked folder that holds a reading marks it.
            EXPECT_TRUE(isMarkedJournal(folder));
            continue;
        }
        try {
            withJournal(home(), std::nullopt);
            ADD_FAILURE() << "taken for a journal";
        } catch (const JournalUnavailable& error) {
            EXPECT_EQ(error.folder(), folder);
            const std::string said = error.what();
            EXPECT_NE(said.find("holds no journal"), std::string::npos) << said;
            // Where the choice is kept.
            EXPECT_NE(said.find(journalChoiceFile(home()).string()), std::string::npos) << said;
        }
        // A refused folder is left as it was found: no mark, and nothing written under database.
        EXPECT_FALSE(isMarkedJournal(folder));
        EXPECT_FALSE(fs::exists(folder / "database" / "x"));
    }
}

TEST_F(JournalFolderTest, AJournalOnADriveTakenAwayIsSaidAndNothingIsWrittenInItsPlace)
{
    const fs::path drive = m_work.root() / "media" / "usb";
    // A one-megabyte tmpfs at media/usb stands for a removable drive; mounting needs rights the
    // test run may lack.
    SmallFileSystem usb(drive, "1m");
    if (!usb.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    ScriptedPrompter prompter;
    prompter.answers = {Answer::Yes};
    ASSERT_TRUE(changeJournalFolder(home(), drive, prompter));
    EXPECT_TRUE(fs::exists(drive / "database" / "notes.txt"));
    // After unmounting, the path is the bare mount-point folder, which must be refused like any
    // empty folder.
    usb.unmount();
    // The bare mount point.
    EXPECT_THROW(withJournal(home(), std::nullopt), JournalUnavailable);
    // Still empty: reading the choice did not recreate the journal's folders in the mount point.
    EXPECT_TRUE(fs::is_empty(drive));
}

TEST_F(JournalFolderTest, TheBackupHoldsTheJournalWhereverItLives)
{
    ScriptedPrompter prompter;
    prompter.answers = {Answer::Yes};
    ASSERT_TRUE(changeJournalFolder(home(), synced(), prompter));
    const ProgramFolder folder = withJournal(home(), std::nullopt);
    // journalFiles names journal files relative to the journal folder, even though this one lives
    // under Sync.
    const auto names = journalFiles(folder, false);
    EXPECT_NE(std::find(names.begin(), names.end(), "database/Anna, One Card, 2026-12-01.srml"),
              names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "diary/Day.srml"), names.end());
    // fileOf sends database and diary names to the journal folder, and other names, such as
    // xfiles, to the program folder.
    EXPECT_EQ(folder.fileOf("diary/Day.srml"), synced() / "diary" / "Day.srml");
    EXPECT_EQ(folder.fileOf("xfiles/keep"), home().root() / "xfiles" / "keep");

    // Backed up here, restored on a computer whose journal lives elsewhere
    // again: the readings land in that journal, nothing in its program folder.
    const FixedClock clock({2026, 12, 13, 10, 0, 0}, 1);
    const fs::path archive = m_work.root() / "backup.zip";
    writeBackup(folder, archive, false, clock);
    TempProgramFolder laptop;
    fs::create_directories(laptop.root() / "Sync");
    // The two-path constructor puts the laptop's journal in its Sync folder without a saved
    // choice.
    const ProgramFolder other(laptop.root() / "home", laptop.root() / "Sync");
    fs::create_directories(other.xfiles());
    const RestorePlan plan = planRestore(other, archive);
    // AddMissing writes every reading, since the laptop's journal starts empty.
    restoreBackup(other, plan, RestoreMode::AddMissing, clock);
    EXPECT_EQ(filesUnder(other.journal()),
              (Files{{"database/Anna, One Card, 2026-12-01.srml", "anna\r\n"},
                     {"database/notes.txt", "notes"},
                     {"diary/Day.srml", "day\r\n"}}));
    // The laptop's program folder gets no database or diary of its own.
    EXPECT_FALSE(fs::exists(other.root() / "database"));
    EXPECT_FALSE(fs::exists(other.root() / "diary"));
}

} // namespace
} // namespace kestrava::test
