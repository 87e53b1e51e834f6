#include "core/app/JournalFolder.h"

#include "core/Error.h"
#include "core/TextFile.h"
#include "core/backup/JournalBackup.h"
#include "core/backup/JournalRestore.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/stat.h>

namespace kestrava::test {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

Files filesUnder(const fs::path& folder)
{
    Files files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return files;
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
    JournalFolderTest()
    {
        m_work.writeRaw("home/xfiles/keep", "x");
        m_work.writeRaw("home/database/Anna, One Card, 2026-12-01.srml", "anna\r\n");
        m_work.writeRaw("home/database/notes.txt", "notes");
        m_work.writeRaw("home/database/.syncthing.x.srml.tmp", "partial");
        m_work.writeRaw("home/diary/Day.srml", "day\r\n");
        fs::create_directories(synced());
    }

    ProgramFolder home() const { return ProgramFolder(m_work.root() / "home"); }
    fs::path synced() const { return m_work.root() / "Sync" / "Журнал"; }

    TempProgramFolder m_work;
};

TEST_F(JournalFolderTest, TheChoiceIsReadBackAndTheProgramFolderIsTheDefault)
{
    EXPECT_EQ(savedJournalFolder(home()), std::nullopt);
    EXPECT_EQ(withJournal(home(), std::nullopt).database(), home().root() / "database");

    saveJournalFolder(home(), synced());
    EXPECT_EQ(readFile(home().xfiles() / kJournalFolderFileName), synced().string() + "\n");
    const ProgramFolder chosen = withJournal(home(), std::nullopt);
    EXPECT_EQ(chosen.database(), synced() / "database");
    EXPECT_EQ(chosen.diary(), synced() / "diary");
    // Everything else stays on this computer.
    EXPECT_EQ(chosen.xfiles(), home().xfiles());
    EXPECT_EQ(chosen.spreads(), home().spreads());

    // The command line wins over the saved choice.
    EXPECT_EQ(withJournal(home(), home().root()).database(), home().database());

    saveJournalFolder(home(), std::nullopt);
    EXPECT_FALSE(fs::exists(home().xfiles() / kJournalFolderFileName));
    EXPECT_FALSE(withJournal(home(), std::nullopt).journalElsewhere());
}

TEST_F(JournalFolderTest, AJournalFolderThatIsNotThereIsSaidNotReplaced)
{
    const fs::path fifo = m_work.root() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    m_work.writeRaw("a file", "x");
    for (const fs::path& missing :
         {m_work.root() / "unmounted" / "Sync", fs::path(m_work.root() / "a file"), fifo}) {
        SCOPED_TRACE(missing.string());
        EXPECT_THROW(withJournal(home(), missing), Error);
        saveJournalFolder(home(), missing);
        EXPECT_THROW(withJournal(home(), std::nullopt), Error);
    }
    // A choice file that cannot be read is not taken for "no choice".
    fs::remove(home().xfiles() / kJournalFolderFileName);
    fs::create_directories(home().xfiles() / kJournalFolderFileName);
    EXPECT_THROW(savedJournalFolder(home()), Error);
    EXPECT_THROW(saveJournalFolder(home(), synced()), Error);
}

TEST_F(JournalFolderTest, AnEmptyFolderReceivesTheJournalMoved)
{
    ScriptedPrompter prompter;
    prompter.answers = {Answer::Yes};
    ASSERT_TRUE(changeJournalFolder(home(), synced(), prompter));
    ASSERT_EQ(prompter.questions.size(), 1U);
    EXPECT_NE(prompter.questions[0].find("Move the journal (3 files)"), std::string::npos);

    EXPECT_EQ(filesUnder(synced()), (Files{{"database/Anna, One Card, 2026-12-01.srml", "anna\r\n"},
                                           {"database/notes.txt", "notes"},
                                           {"diary/Day.srml", "day\r\n"}}));
    // The originals are gone; a sync tool's partial file stays behind.
    EXPECT_EQ(filesUnder(home().database()), (Files{{".syncthing.x.srml.tmp", "partial"}}));
    EXPECT_EQ(withJournal(home(), std::nullopt).journal(), synced());
}

TEST_F(JournalFolderTest, AFolderHoldingAJournalIsJoinedBringingOrLeavingTheFilesHere)
{
    struct Case
    {
        const char* name;
        Answer answer;
        bool changed;
        Files there;
        std::size_t leftHere;
    };
    const Files other{{"database/Anna, One Card, 2026-12-01.srml", "anna\r\n"},
                      {"database/notes.txt", "other notes"},
                      {"database/Boris.srml", "boris\r\n"}};
    const Case cases[] = {
        {"cancel", Answer::Cancel, false, other, 3},
        {"leave", Answer::No, true, other, 3},
        // The same bytes count as brought; other bytes under the same name
        // arrive with a number.
        {"bring",
         Answer::Yes,
         true,
         {{"database/Anna, One Card, 2026-12-01.srml", "anna\r\n"},
          {"database/notes.txt", "other notes"},
          {"database/notes (2).txt", "notes"},
          {"database/Boris.srml", "boris\r\n"},
          {"diary/Day.srml", "day\r\n"}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder work;
        work.writeRaw("home/database/Anna, One Card, 2026-12-01.srml", "anna\r\n");
        work.writeRaw("home/database/notes.txt", "notes");
        work.writeRaw("home/diary/Day.srml", "day\r\n");
        fs::create_directories(work.root() / "home" / "xfiles");
        for (const auto& [name, bytes] : other)
            work.writeRaw("Sync/" + name, bytes);
        const ProgramFolder here(work.root() / "home");
        ScriptedPrompter prompter;
        prompter.answers = {c.answer};
        EXPECT_EQ(changeJournalFolder(here, work.root() / "Sync", prompter), c.changed);
        EXPECT_NE(prompter.questions.at(0).find("already holds a journal (3 files)"),
                  std::string::npos);
        EXPECT_EQ(filesUnder(work.root() / "Sync"), c.there);
        EXPECT_EQ(filesUnder(here.database()).size() + filesUnder(here.diary()).size(), c.leftHere);
        EXPECT_EQ(withJournal(here, std::nullopt).journalElsewhere(), c.changed);
    }
}

TEST_F(JournalFolderTest, AMoveThatFailsPartWayLosesNothingAndChangesNothing)
{
    // The diary cannot be made there: a file holds its name.
    m_work.writeRaw("Sync/Журнал/diary", "in the way");
    const Files before = filesUnder(home().root());
    ScriptedPrompter prompter;
    prompter.answers = {Answer::Yes};
    try {
        changeJournalFolder(home(), synced(), prompter);
        FAIL() << "the move went on";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("The journal was not moved"), std::string::npos);
    }
    EXPECT_EQ(filesUnder(home().root()), before);
    // What was written before the failure is taken away again.
    EXPECT_EQ(filesUnder(synced()), (Files{{"diary", "in the way"}}));
    EXPECT_FALSE(withJournal(home(), std::nullopt).journalElsewhere());
}

TEST_F(JournalFolderTest, TheBackupHoldsTheJournalWhereverItLives)
{
    ScriptedPrompter prompter;
    prompter.answers = {Answer::Yes};
    ASSERT_TRUE(changeJournalFolder(home(), synced(), prompter));
    const ProgramFolder folder = withJournal(home(), std::nullopt);
    const auto names = journalFiles(folder, false);
    EXPECT_NE(std::find(names.begin(), names.end(), "database/Anna, One Card, 2026-12-01.srml"),
              names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "diary/Day.srml"), names.end());
    EXPECT_EQ(folder.fileOf("diary/Day.srml"), synced() / "diary" / "Day.srml");
    EXPECT_EQ(folder.fileOf("xfiles/keep"), home().root() / "xfiles" / "keep");

    // Backed up here, restored on a computer whose journal lives elsewhere
    // again: the readings land in that journal, nothing in its program folder.
    const FixedClock clock({2026, 12, 13, 10, 0, 0}, 1);
    const fs::path archive = m_work.root() / "backup.zip";
    writeBackup(folder, archive, false, clock);
    TempProgramFolder laptop;
    fs::create_directories(laptop.root() / "Sync");
    const ProgramFolder other(laptop.root() / "home", laptop.root() / "Sync");
    fs::create_directories(other.xfiles());
    const RestorePlan plan = planRestore(other, archive);
    restoreBackup(other, plan, RestoreMode::AddMissing, clock);
    EXPECT_EQ(filesUnder(other.journal()),
              (Files{{"database/Anna, One Card, 2026-12-01.srml", "anna\r\n"},
                     {"database/notes.txt", "notes"},
                     {"diary/Day.srml", "day\r\n"}}));
    EXPECT_FALSE(fs::exists(other.root() / "database"));
    EXPECT_FALSE(fs::exists(other.root() / "diary"));
}

} // namespace
} // namespace kestrava::test
