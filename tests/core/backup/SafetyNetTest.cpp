// Backups of journals as readers have them: names in other scripts and forms,
// targets a backup must never take, restores that can be stopped and undone.

#include "ArchiveMaker.h"
#include "JournalFixture.h"
#include "core/Error.h"
#include "core/TextFile.h"
#include "core/backup/JournalBackup.h"
#include "core/backup/JournalRestore.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace kestrava;
using namespace kestrava::test;
namespace fs = std::filesystem;

namespace {

std::string repeated(std::string_view piece, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// File names of the diary that users really have, each with its reason.
struct NamedReading
{
    const char* why;
    std::string name;
};

std::vector<NamedReading> readerNames()
{
    const std::string zhe = "\xD0\x96"; // a Cyrillic letter of two bytes
    return {
        {"composed accent (NFC)", "Ren\xC3\xA9"
                                  "e.srml"},
        {"decomposed accent (NFD)", "Rene\xCC\x81"
                                    "e.srml"},
        {"case pair, one", "Anna.srml"},
        {"case pair, other", "ANNA.srml"},
        {"Cyrillic", "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0, One Card.srml"},
        {"emoji", "\xF0\x9F\x94\xAE Moon.srml"},
        {"hash", "#3 Tower.srml"},
        {"244 bytes", "a" + repeated(zhe, 119) + ".srml"},
        {"245 bytes", repeated(zhe, 120) + ".srml"},
        {"255 bytes", repeated(zhe, 125) + ".srml"},
    };
}

bool endsOnAWholeCharacter(std::string_view text)
{
    std::size_t lead = text.size();
    while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead == 0)
        return text.empty();
    const auto first = static_cast<unsigned char>(text[lead - 1]);
    const std::size_t length = first < 0x80 ? 1 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
    return text.size() - (lead - 1) == length;
}

std::set<std::string> namesIn(const fs::path& folder)
{
    const auto names = listFiles(folder);
    return {names.begin(), names.end()};
}

std::vector<std::string> zipsIn(const fs::path& folder)
{
    auto names = listFiles(folder);
    std::erase_if(names, [](const std::string& name) { return !name.ends_with(".zip"); });
    return names;
}

class SafetyNet : public ::testing::Test
{
protected:
    fs::path backUp()
    {
        const fs::path archive = elsewhere.root() / "journal.zip";
        writeBackup(journal.folder(), archive, false, journal.clock);
        return archive;
    }

    JournalFolder journal;
    TempProgramFolder elsewhere;
};

// Every name comes back byte for byte, and a journal the program wrote is
// never refused: not for a case pair, not for a name in two Unicode forms.
TEST_F(SafetyNet, EveryNameRoundTripsByteForByte)
{
    std::set<std::string> written;
    for (const NamedReading& reading : readerNames()) {
        journal.home().writeLines("diary/" + reading.name, {"[SRML]", reading.why});
        written.insert(reading.name);
    }
    const auto before = journalSnapshot(journal.home().root());
    const fs::path archive = backUp();

    const ProgramFolder fresh(elsewhere.root() / "fresh");
    const RestoreReport report =
        restoreBackup(fresh, planRestore(fresh, archive), RestoreMode::AddMissing, journal.clock);
    EXPECT_EQ(report.written, before.size());
    for (const NamedReading& reading : readerNames())
        EXPECT_EQ(readFile(fresh.diary() / reading.name),
                  "[SRML]\r\n" + std::string(reading.why) + "\r\n")
            << reading.why;
    std::set<std::string> restored = namesIn(fresh.diary());
    restored.erase("Anna 1.srml");
    restored.erase("notes.txt");
    EXPECT_EQ(restored, written);
    EXPECT_FALSE(foldsLetterCase(fresh.diary()));
}

// "Add what is missing" beside readings whose names are as long as the file
// system allows: the copies' names are shortened to fit, at a whole
// character, and the dry run names exactly what the restore writes.
TEST_F(SafetyNet, CopiesBesideLongNamesFitAndTheDryRunSaysWhatHappens)
{
    for (const NamedReading& reading : readerNames())
        journal.home().writeLines("diary/" + reading.name, {"[SRML]", reading.why});
    const fs::path archive = backUp();
    for (const NamedReading& reading : readerNames())
        journal.home().writeLines("diary/" + reading.name, {"[SRML]", "changed since"});

    const RestorePlan plan = planRestore(journal.folder(), archive);
    std::vector<std::string> promised;
    for (const std::string& line : plan.outcome(RestoreMode::AddMissing))
        if (line.starts_with("restored beside: "))
            promised.push_back(line.substr(line.find(" -> ") + 4));
    const RestoreReport report =
        restoreBackup(journal.folder(), plan, RestoreMode::AddMissing, journal.clock);
    EXPECT_EQ(report.restoredBeside, promised);
    EXPECT_NE(restoreSummary(report).text().find("0 added, 0 replaced, 10 restored beside"),
              std::string::npos)
        << restoreSummary(report).text();
    ASSERT_EQ(report.restoredBeside.size(), readerNames().size());
    for (const std::string& name : report.restoredBeside) {
        const std::string leaf = fs::path(name).filename().string();
        EXPECT_LE(leaf.size(), 255u) << name;
        EXPECT_NE(leaf.find(" (restored"), std::string::npos) << name;
        // Never cut inside a character: the stem ends on a whole letter.
        EXPECT_TRUE(endsOnAWholeCharacter(leaf.substr(0, leaf.find(" (restored")))) << name;
        EXPECT_TRUE(fs::exists(journal.folder().root() / name)) << name;
    }
    EXPECT_EQ(restoredName("diary/" + repeated("\xD0\x96", 125) + ".srml", 1),
              "diary/" + repeated("\xD0\x96", 119) + " (restored).srml");
}

// A backup takes a new file or replaces a regular file outside the journal's
// folders; anything else is refused before a byte is written, and stays.
TEST_F(SafetyNet, ABackupNeverTakesWhatIsNotItsOwn)
{
    const fs::path node = elsewhere.root() / "node";
    ASSERT_EQ(::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0); // as /dev/null
    const fs::path fifo = elsewhere.root() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path link = elsewhere.root() / "link.zip";
    fs::create_symlink(fifo, link);
    const fs::path dangling = elsewhere.root() / "dangling.zip";
    fs::create_symlink(elsewhere.root() / "nowhere" / "x.zip", dangling);
    const std::string reading = journal.home().readRaw("database/Bob.srml");

    struct Target
    {
        const char* label;
        fs::path path;
        const char* why;
    };
    const Target refused[] = {
        {"a saved reading", journal.folder().database() / "Bob.srml", "inside the journal"},
        {"a new file in database/", journal.folder().database() / "b.zip", "inside the journal"},
        {"a new file in spreads/", journal.folder().spreads() / "b.zip", "inside the journal"},
        {"xfiles/", journal.folder().xfiles() / "b.zip", "inside the journal"},
        {"a character device", node, "device"},
        {"a FIFO", fifo, "FIFO"},
        {"a link to a FIFO", link, "FIFO"},
        {"a link to nothing", dangling, "link to nothing"},
        {"a folder", elsewhere.root(), "folder"},
    };
    for (const Target& target : refused) {
        try {
            writeBackup(journal.folder(), target.path, false, journal.clock);
            ADD_FAILURE() << target.label << " was taken";
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(target.why), std::string::npos)
                << target.label << ": " << error.what();
        }
    }
    struct stat info = {};
    ASSERT_EQ(::stat(node.c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    ASSERT_EQ(::stat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(journal.home().readRaw("database/Bob.srml"), reading);
    EXPECT_FALSE(fs::exists(journal.folder().database() / "b.zip"));

    // A new file, and a file of its own replaced, are taken.
    const fs::path mine = elsewhere.root() / "mine.zip";
    writeBackup(journal.folder(), mine, false, journal.clock);
    EXPECT_NO_THROW(writeBackup(journal.folder(), mine, false, journal.clock));
    EXPECT_GT(verifyBackup(mine), 0u);
}

class Undo : public SafetyNet, public ::testing::WithParamInterface<RestoreMode>
{
};

// Undo brings back exactly the state before the restore: what it added goes,
// what it replaced gets its earlier content, a reading deleted before the
// restore stays deleted.
TEST_P(Undo, TakesTheRestoreBackExactly)
{
    const fs::path archive = backUp();
    fs::remove(journal.folder().database() / "Bob.srml");
    journal.home().writeLines("diary/Anna 1.srml", {"[SRML]", "changed since"});
    journal.home().writeLines("xfiles/cdm.dll", {"2", "2"});
    journal.home().writeLines("diary/Later.srml", {"[SRML]", "made after the backup"});
    const auto before = journalSnapshot(journal.home().root());

    const RestoreReport report = restoreBackup(
        journal.folder(), planRestore(journal.folder(), archive), GetParam(), journal.clock);
    ASSERT_GT(report.written, 0u);
    ASSERT_TRUE(lastRestore(journal.folder()));
    EXPECT_NE(journalSnapshot(journal.home().root()), before);

    const UndoReport undone = undoLastRestore(journal.folder());
    EXPECT_EQ(journalSnapshot(journal.home().root()), before);
    EXPECT_EQ(undone.removed, report.added.size());
    EXPECT_EQ(undone.restored, report.replaced.size());
    EXPECT_TRUE(fs::exists(report.safetyBackup));
    EXPECT_FALSE(lastRestore(journal.folder()));
    EXPECT_THROW(undoLastRestore(journal.folder()), Error);
}

INSTANTIATE_TEST_SUITE_P(Modes, Undo,
                         ::testing::Values(RestoreMode::AddMissing, RestoreMode::Replace),
                         [](const auto& info) {
                             return info.param == RestoreMode::Replace ? "Replace" : "AddMissing";
                         });

TEST_F(SafetyNet, UndoLeavesAFileChangedSinceTheRestoreAlone)
{
    const fs::path archive = backUp();
    fs::remove(journal.folder().database() / "Bob.srml");
    restoreBackup(journal.folder(), planRestore(journal.folder(), archive), RestoreMode::AddMissing,
                  journal.clock);
    journal.home().writeLines("database/Bob.srml", {"[SRML]", "edited after the restore"});
    const UndoReport undone = undoLastRestore(journal.folder());
    EXPECT_EQ(undone.keptChanged, std::vector<std::string>{"database/Bob.srml"});
    EXPECT_EQ(journal.home().readRaw("database/Bob.srml"),
              "[SRML]\r\nedited after the restore\r\n");
}

// Cancel stops between two files: every file whole or absent, the safety
// backup in place, and the part done can be undone.
TEST_F(SafetyNet, CancelStopsBetweenFilesAndThePartDoneCanBeUndone)
{
    for (int i = 0; i < 20; ++i)
        journal.home().writeLines("diary/Reading " + std::to_string(i) + ".srml",
                                  {"[SRML]", "reading " + std::to_string(i)});
    const fs::path archive = backUp();
    const auto full = journalSnapshot(journal.home().root());
    fs::remove_all(journal.folder().diary());
    const auto before = journalSnapshot(journal.home().root());

    const RestoreReport report =
        restoreBackup(journal.folder(), planRestore(journal.folder(), archive),
                      RestoreMode::AddMissing, journal.clock, [](std::size_t done, std::size_t) {
                          if (done == 5)
                              throw OperationCancelled{};
                      });
    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(report.written, 5u);
    EXPECT_TRUE(fs::exists(report.safetyBackup));
    const auto now = snapshot(journal.home().root());
    std::size_t present = 0;
    for (const auto& [name, bytes] : full)
        if (const auto it = now.find(name); it != now.end()) {
            EXPECT_EQ(it->second, bytes) << name;
            ++present;
        }
    EXPECT_EQ(present, before.size() + 5);
    for (const auto& [name, bytes] : now)
        EXPECT_FALSE(isTemporaryFileName(fs::path(name).filename().string())) << name;

    undoLastRestore(journal.folder());
    EXPECT_EQ(journalSnapshot(journal.home().root()), before);
}

// Safety backups are bounded, and a restore that fails before it writes a
// file leaves none behind, however often it is tried.
TEST_F(SafetyNet, SafetyBackupsAreBoundedAndAFailedTryLeavesNone)
{
    for (int i = 0; i < 14; ++i)
        journal.home().writeRaw("backups/Kestrava safety backup 2026-01-" +
                                    std::string(i < 9 ? "0" : "") + std::to_string(i + 1) +
                                    " 00-00-00.zip",
                                "old");
    const fs::path archive = backUp();
    fs::remove(journal.folder().database() / "Bob.srml");
    const RestoreReport report =
        restoreBackup(journal.folder(), planRestore(journal.folder(), archive),
                      RestoreMode::Replace, journal.clock);
    auto safety = zipsIn(backupsFolder(journal.folder()));
    EXPECT_EQ(safety.size(), 10u);
    EXPECT_NE(std::find(safety.begin(), safety.end(), report.safetyBackup.filename().string()),
              safety.end());

    // Only one file differs, and a folder stands where it goes.
    fs::remove(journal.folder().diary() / "notes.txt");
    fs::create_directories(journal.folder().diary() / "notes.txt");
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_THROW(restoreBackup(journal.folder(), planRestore(journal.folder(), archive),
                                   RestoreMode::Replace, journal.clock),
                     Error);
    EXPECT_EQ(zipsIn(backupsFolder(journal.folder())), safety);
}

// What a reader is told of archives the program cannot use.
TEST_F(SafetyNet, MessagesSayWhatIsWrongWithTheArchive)
{
    journal.home().writeLines("diary/Secret.srml", {"[SRML]", "secret"});
    const fs::path encrypted = elsewhere.root() / "locked.zip";
    const Ran zip = run("cd " + quoted(journal.home().root().string()) + " && zip -q -P pass " +
                        quoted(encrypted.string()) + " diary/Secret.srml");
    ASSERT_EQ(zip.exitCode, 0) << zip.out;

    std::string bytes = readFile(backUp());
    const fs::path cut = elsewhere.root() / "cut.zip";
    writeFileAtomically(cut, std::string_view(bytes).substr(0, bytes.size() / 2));

    const ProgramFolder fresh(elsewhere.root() / "fresh");
    const struct
    {
        fs::path archive;
        const char* says;
    } cases[] = {
        {encrypted, "is encrypted. Kestrava does not read encrypted archives"},
        {cut, "incomplete or damaged"},
    };
    for (const auto& c : cases) {
        try {
            planRestore(fresh, c.archive);
            ADD_FAILURE() << c.archive << " was read";
        } catch (const Error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
            EXPECT_EQ(message.find("Passphrase"), std::string::npos) << message;
            EXPECT_EQ(message.find("(-5)"), std::string::npos) << message;
        }
    }
    EXPECT_FALSE(fs::exists(fresh.root()));
}

} // namespace
