// The command line and the program write the same archive of a journal, in
// the "C" locale as in UTF-8, and read back what they and other tools write.

#include "CliRunner.h"
#include "core/Clock.h"
#include "core/TextFile.h"
#include "core/backup/JournalBackup.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace kestrava::test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kNames = {
    "Ren\xC3\xA9"
    "e.srml", // composed accent
    "Rene\xCC\x81"
    "e.srml",    // decomposed, as from a Mac
    "Anna.srml", // a case pair
    "ANNA.srml",
    "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0, One Card.srml", // Cyrillic
    "Zo\xC3\xAB.srml",
    "\xF0\x9F\x94\xAE Moon.srml", // emoji
    "#3 Tower.srml",
    std::string(250, 'x') + ".srml", // as long as a name may be
};

std::set<std::string> namesIn(const fs::path& folder)
{
    const auto names = listFiles(folder);
    return {names.begin(), names.end()};
}

class JournalNames : public ::testing::Test
{
protected:
    JournalNames()
    {
        for (const std::string& name : kNames)
            home.writeLines("diary/" + name, {"[SRML]", name});
        home.writeLines("database/Bob.srml", {"[SRML]", "Bob"});
    }

    CliResult run(const std::string& locale, const TempProgramFolder& folder,
                  const std::string& arguments) const
    {
        return runProgram("LC_ALL=" + locale + " LANG=" + locale + " " + shellQuote(KESTRAVA_CLI) +
                          " --home " + shellQuote(folder.root().string()) + " " + arguments);
    }

    std::string at(const std::string& name) const
    {
        return shellQuote((elsewhere.root() / name).string());
    }

    TempProgramFolder home;
    TempProgramFolder elsewhere;
};

// The same journal at the same moment: the same bytes from the command line
// in either locale and from the program's own core.
TEST_F(JournalNames, CommandLineInEitherLocaleAndTheProgramWriteTheSameArchive)
{
    for (const char* locale : {"C", "C.UTF-8"}) {
        const CliResult made =
            run(locale, home,
                "backup " + at(std::string(locale) + ".zip") + " --now '2026-12-13 04:30'");
        ASSERT_EQ(made.exitCode, 0) << locale << ": " << made.err;
    }
    const FixedClock clock({2026, 12, 13, 4, 30, 0}, 1);
    writeBackup(home.folder(), elsewhere.root() / "core.zip", false, clock);
    const std::string core = readFile(elsewhere.root() / "core.zip");
    EXPECT_EQ(readFile(elsewhere.root() / "C.zip"), core);
    EXPECT_EQ(readFile(elsewhere.root() / "C.UTF-8.zip"), core);
}

// Each writer's archive restored by each reader: every name byte for byte.
TEST_F(JournalNames, EveryNameComesBackFromEachWriterThroughEachReader)
{
    const FixedClock clock({2026, 12, 13, 4, 30, 0}, 1);
    writeBackup(home.folder(), elsewhere.root() / "program.zip", false, clock);
    ASSERT_EQ(run("C", home, "backup " + at("cli.zip")).exitCode, 0);
    const std::set<std::string> expected = namesIn(home.folder().diary());
    for (const char* archive : {"program.zip", "cli.zip"})
        for (const char* locale : {"C", "C.UTF-8"}) {
            TempProgramFolder fresh;
            const CliResult restored = run(locale, fresh, std::string("restore ") + at(archive));
            ASSERT_EQ(restored.exitCode, 0) << archive << " in " << locale << ": " << restored.err;
            EXPECT_EQ(namesIn(fresh.folder().diary()), expected) << archive << " in " << locale;
            for (const std::string& name : kNames)
                EXPECT_EQ(fresh.readRaw("diary/" + name), "[SRML]\r\n" + name + "\r\n") << name;
        }
}

// A ZIP tool's archive with UTF-8 names (and their flag) restores from the
// command line in the "C" locale, which could not convert them before.
TEST_F(JournalNames, AZipToolsArchiveWithUtf8NamesRestoresInTheCLocale)
{
    const std::string cyrillic = "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0, One Card.srml";
    const CliResult zipped = runProgram(
        "cd " + shellQuote(home.root().string()) + " && LC_ALL=C.UTF-8 zip -q " + at("tool.zip") +
        " " + shellQuote("diary/" + cyrillic) + " " + shellQuote("diary/Zo\xC3\xAB.srml"));
    ASSERT_EQ(zipped.exitCode, 0) << zipped.err;
    TempProgramFolder fresh;
    const CliResult restored = run("C", fresh, "restore " + at("tool.zip"));
    ASSERT_EQ(restored.exitCode, 0) << restored.err;
    EXPECT_EQ(fresh.readRaw("diary/" + cyrillic), "[SRML]\r\n" + cyrillic + "\r\n");
    EXPECT_EQ(namesIn(fresh.folder().diary()),
              (std::set<std::string>{cyrillic, "Zo\xC3\xAB.srml"}));
}

// Other tools list our names as written (the UTF-8 flag tells them how).
TEST_F(JournalNames, OtherToolsReadTheNames)
{
    ASSERT_EQ(run("C", home, "backup " + at("b.zip")).exitCode, 0);
    const std::string cyrillic = "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0, One Card.srml";
    for (const std::string& lister :
         {"unzip -Z1 " + at("b.zip"), "bsdtar -tf " + at("b.zip"), "7z l " + at("b.zip")}) {
        const CliResult listed = runProgram("LC_ALL=C.UTF-8 " + lister);
        ASSERT_EQ(listed.exitCode, 0) << lister << ": " << listed.err;
        EXPECT_NE(listed.out.find("diary/" + cyrillic), std::string::npos) << lister;
        EXPECT_NE(listed.out.find("diary/\xF0\x9F\x94\xAE Moon.srml"), std::string::npos) << lister;
    }
}

// The command line refuses every target a backup may not take and leaves it
// as it was: a saved reading stays a reading, a device node stays a node.
TEST_F(JournalNames, BackupRefusesTargetsThatAreNotItsOwn)
{
    const fs::path node = elsewhere.root() / "null";
    ASSERT_EQ(::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    const fs::path fifo = elsewhere.root() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string reading = home.readRaw("database/Bob.srml");
    for (const fs::path& target :
         {home.root() / "database/Bob.srml", home.root() / "diary/new.zip", node, fifo}) {
        const CliResult refused = run("C", home, "backup " + shellQuote(target.string()));
        EXPECT_NE(refused.exitCode, 0) << target;
        EXPECT_NE(refused.err.find("Cannot back up into"), std::string::npos) << refused.err;
    }
    EXPECT_EQ(home.readRaw("database/Bob.srml"), reading);
    EXPECT_FALSE(fs::exists(home.root() / "diary/new.zip"));
    struct stat info = {};
    ASSERT_EQ(::stat(node.c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    ASSERT_EQ(::stat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(JournalNames, RestoreUndoTakesTheRestoreBack)
{
    ASSERT_EQ(run("C", home, "backup " + at("b.zip")).exitCode, 0);
    fs::remove(home.root() / "database/Bob.srml");
    home.writeLines("diary/Anna.srml", {"[SRML]", "changed"});
    const auto before = namesIn(home.folder().diary());
    ASSERT_EQ(run("C", home, "restore --replace " + at("b.zip")).exitCode, 0);
    EXPECT_TRUE(fs::exists(home.root() / "database/Bob.srml"));
    const CliResult undone = run("C", home, "restore --undo");
    ASSERT_EQ(undone.exitCode, 0) << undone.err;
    EXPECT_NE(undone.out.find("removed: 1\n"), std::string::npos) << undone.out;
    EXPECT_NE(undone.out.find("restored as before: 1\n"), std::string::npos) << undone.out;
    EXPECT_FALSE(fs::exists(home.root() / "database/Bob.srml"));
    EXPECT_EQ(home.readRaw("diary/Anna.srml"), "[SRML]\r\nchanged\r\n");
    EXPECT_EQ(namesIn(home.folder().diary()), before);
    EXPECT_NE(run("C", home, "restore --undo").exitCode, 0);
}

} // namespace
} // namespace kestrava::test
