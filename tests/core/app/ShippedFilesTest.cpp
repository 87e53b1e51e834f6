/*
 * Tests bringShippedFiles, which copies the files an installation ships under
 * PREFIX/share/kestrava into a user's program folder. On later starts it compares the
 * installation's list with the copy it recorded in the program folder, and then adds, updates,
 * keeps or removes files. Also tests installationOf and usersProgramFolder, which locate the two
 * folders. The InstalledProgram fixture lays out a prefix and a home folder inside one temporary
 * folder. A typical test ships a release, brings it, edits the home folder, ships again and checks
 * the result lists and the file bytes.
 */
#include "core/app/ShippedFiles.h"

#include "core/Error.h"
#include "core/TextFile.h"
#include "core/backup/Sha256.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestrava::test {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

// An installation in a temporary prefix and a user's program folder beside it.
class InstalledProgram : public ::testing::Test
{
protected:
    // The prefix and the user's folder are both under the single temporary folder m_work.
    fs::path prefix() const { return m_work.root() / "usr"; }
    Installation installation() const { return Installation{prefix()}; }
    ProgramFolder home() const { return ProgramFolder(m_work.root() / "home" / "Kestrava"); }

    // Ships these files with their list, as a system install lays them out.
    void ship(const Files& files) const
    {
        fs::remove_all(prefix());
        fs::create_directories(prefix() / "lib" / "kestrava");
        std::string list;
        for (const auto& [relative, bytes] : files) {
            m_work.writeRaw("usr/share/kestrava/" + relative, bytes);
            // Each list line is the SHA-256 hex digest, two spaces and the relative path. The map
            // iterates in key order, so the lines come out sorted by path.
            list += sha256Hex(bytes) + "  " + relative + "\n";
        }
        // The list is written after the files it describes.
        m_work.writeRaw("usr/share/kestrava/shipped-files", list);
    }

    void putHome(const std::string& relative, const std::string& bytes) const
    {
        m_work.writeRaw("home/Kestrava/" + relative, bytes);
    }
    std::string readHome(const std::string& relative) const
    {
        return readFile(home().root() / relative);
    }

    // Every file under a folder with its bytes, to see that nothing changed.
    static Files snapshot(const fs::path& folder)
    {
        Files files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            // Only regular files are recorded, so folders, including one standing in a file's
            // place, never appear. Keys are paths relative to the folder.
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), folder).string()] = readFile(entry.path());
        }
        return files;
    }

    TempProgramFolder m_work;
};

// Several spreads share the same bytes, so their fates after an upgrade depend only on what the
// user did to each of them.
const Files kFirstRelease = {
    {"cards/Kestrava/normal/1.jpg", "picture 1"},
    {"descriptions/Custom.srml", "custom descriptions"},
    {"descriptions/Kestrava.srml", "descriptions 1"},
    {"spreads/Changed By The User.srml", "spread 1"},
    {"spreads/Deleted By The User.srml", "spread 1"},
    {"spreads/Left Alone.srml", "spread 1"},
    {"spreads/Same In Both.srml", "spread 1"},
    {"titles/custom.srml", "custom titles"},
    {"titles/default.srml", "titles 1"},
    {"xfiles/cdm.dll", "settings 1"},
    {"xfiles/ka-9.1.21.dll", "settings 1"},
    {"xfiles/splash.jpg", "splash 1"},
};

TEST_F(InstalledProgram, FirstStartBringsEveryShippedFileAndWritesNothingUnderThePrefix)
{
    ship(kFirstRelease);
    const Files installed = snapshot(prefix());

    // At the first start nothing has been recorded, so every shipped file counts as added.
    const BroughtFiles brought = bringShippedFiles(installation(), home());

    EXPECT_EQ(brought.added.size(), kFirstRelease.size());
    EXPECT_TRUE(brought.updated.empty());
    EXPECT_TRUE(brought.kept.empty());
    for (const auto& [relative, bytes] : kFirstRelease)
        EXPECT_EQ(readHome(relative), bytes) << relative;
    // The database and diary folders are made even though nothing is shipped into them.
    EXPECT_TRUE(fs::is_directory(home().database()));
    EXPECT_TRUE(fs::is_directory(home().diary()));
    // The program folder keeps a copy of the installation's list under kBroughtListName; later
    // starts compare against it.
    EXPECT_EQ(readHome(kBroughtListName), readFile(installation().shippedList()));
    // Nothing under the prefix may change.
    EXPECT_EQ(snapshot(prefix()), installed);
}

TEST_F(InstalledProgram, AStartWithTheSameInstallationChangesNothing)
{
    ship(kFirstRelease);
    bringShippedFiles(installation(), home());
    // The user edits one file, deletes another and adds a reading after the first start.
    putHome("titles/default.srml", "the user's titles");
    fs::remove(home().root() / "xfiles/splash.jpg");
    putHome("database/Reading.srml", "a reading");
    const Files before = snapshot(home().root());

    // The installation's list equals the recorded one, so nothing is touched: the deleted splash
    // stays deleted and the edited titles stay edited.
    const BroughtFiles brought = bringShippedFiles(installation(), home());

    EXPECT_TRUE(brought.added.empty() && brought.updated.empty() && brought.kept.empty());
    EXPECT_EQ(snapshot(home().root()), before);
}

// What a file of the program folder holds after an upgrade, by what the user did to it.
struct UpgradeCase
{
    const char* relative;
    std::optional<std::string> usersBytes; // what the user left there; nothing: removed it
    // expected holds the bytes the file must hold after the upgrade.
    const char* expected;
    const char* outcome; // "added", "updated", "kept" or "" (already the shipped one)
};

// Each row traces one file through a second release. Left Alone still matches the recorded
// checksum of "spread 1", so "spread 2" replaces it and it is listed as updated. Changed By The
// User no longer matches, so it is kept. Made By The User was never recorded, so it is kept.
// titles/default.srml is replaced even though the user edited it. The custom titles and
// descriptions and both xfiles settings stay as they are and are listed as kept, even where the
// user never touched them.
const UpgradeCase kUpgrade[] = {
    {"spreads/Left Alone.srml", std::nullopt, "spread 2", "updated"},
    {"spreads/Changed By The User.srml", "the user's spread", "the user's spread", "kept"},
    {"spreads/Deleted By The User.srml", std::nullopt, "spread 2", "added"},
    {"spreads/Made By The User.srml", "the user's own spread", "the user's own spread", "kept"},
    {"spreads/Same In Both.srml", std::nullopt, "spread 1", ""},
    {"spreads/New.srml", std::nullopt, "new spread", "added"},
    {"xfiles/cdm.dll", std::nullopt, "settings 1", "kept"},
    {"xfiles/ka-9.1.21.dll", "the user's settings", "the user's settings", "kept"},
    {"titles/custom.srml", "the user's titles", "the user's titles", "kept"},
    {"descriptions/Custom.srml", std::nullopt, "custom descriptions", "kept"},
    {"titles/default.srml", "edited titles", "titles 2", "updated"},
    {"descriptions/Kestrava.srml", std::nullopt, "descriptions 2", "updated"},
    {"cards/Kestrava/normal/1.jpg", std::nullopt, "picture 2", "updated"},
    {"database/Reading.srml", "a reading", "a reading", ""},
};

TEST_F(InstalledProgram, AnUpgradeUpdatesShippedFilesAndKeepsWhatTheUserMadeOrChanged)
{
    ship(kFirstRelease);
    bringShippedFiles(installation(), home());
    // Rows without bytes stay as the first start brought them, except for the removal just below.
    for (const UpgradeCase& c : kUpgrade) {
        if (c.usersBytes)
            putHome(c.relative, *c.usersBytes);
    }
    fs::remove(home().root() / "spreads/Deleted By The User.srml");
    ship({
        {"cards/Kestrava/normal/1.jpg", "picture 2"},
        {"descriptions/Custom.srml", "custom descriptions 2"},
        {"descriptions/Kestrava.srml", "descriptions 2"},
        {"spreads/Changed By The User.srml", "spread 2"},
        {"spreads/Deleted By The User.srml", "spread 2"},
        {"spreads/Left Alone.srml", "spread 2"},
        {"spreads/Made By The User.srml", "spread 2"},
        {"spreads/New.srml", "new spread"},
        {"spreads/Same In Both.srml", "spread 1"},
        {"titles/custom.srml", "custom titles 2"},
        {"titles/default.srml", "titles 2"},
        {"xfiles/cdm.dll", "settings 2"},
        {"xfiles/ka-9.1.21.dll", "settings 2"},
        {"xfiles/splash.jpg", "splash 1"},
    });

    const BroughtFiles brought = bringShippedFiles(installation(), home());

    const auto has = [](const std::vector<std::string>& list, const std::string& relative) {
        return std::find(list.begin(), list.end(), relative) != list.end();
    };
    // For each row, the file must appear only in the list its outcome names, and in no list when
    // the outcome is empty.
    for (const UpgradeCase& c : kUpgrade) {
        SCOPED_TRACE(c.relative);
        EXPECT_EQ(readHome(c.relative), c.expected);
        const std::string outcome = c.outcome;
        EXPECT_EQ(has(brought.added, c.relative), outcome == "added");
        EXPECT_EQ(has(brought.updated, c.relative), outcome == "updated");
        EXPECT_EQ(has(brought.kept, c.relative), outcome == "kept");
    }
    // After the upgrade, the recorded list is the new installation's list.
    EXPECT_EQ(readHome(kBroughtListName), readFile(installation().shippedList()));

    // The next upgrade still knows the user's spread from the shipped one.
    putHome("spreads/Left Alone.srml", "now the user's");
    ship({{"spreads/Left Alone.srml", "spread 3"}, {"spreads/Same In Both.srml", "spread 3"}});
    bringShippedFiles(installation(), home());
    EXPECT_EQ(readHome("spreads/Left Alone.srml"), "now the user's");
    EXPECT_EQ(readHome("spreads/Same In Both.srml"), "spread 3");
}

// A file the next release no longer ships: gone when the user left it as
// shipped, kept when the user changed it or put something else in its place.
TEST_F(InstalledProgram, AnUpgradeRemovesTheFilesItDroppedThatTheUserLeftAlone)
{
    Files first = kFirstRelease;
    // These six files exist only in the first release.
    first["cards/Kestrava/normal/old-extra.jpg"] = "a picture dropped";
    first["cards/Old Deck/normal/1.jpg"] = "a deck dropped";
    first["cards/Changed/normal/1.jpg"] = "a picture dropped";
    first["cards/Replaced/normal/1.jpg"] = "a picture dropped";
    first["spreads/Dropped.srml"] = "a spread dropped";
    first["spreads/Dropped, Changed.srml"] = "a spread dropped";
    ship(first);
    bringShippedFiles(installation(), home());
    // Two dropped files are changed, the user adds a picture of their own in the dropped deck, and
    // a folder replaces one dropped picture.
    putHome("cards/Changed/normal/1.jpg", "the user's picture");
    putHome("spreads/Dropped, Changed.srml", "the user's spread");
    putHome("cards/Old Deck/normal/2.jpg", "the user's own picture");
    fs::remove(home().root() / "cards/Replaced/normal/1.jpg");
    fs::create_directory(home().root() / "cards/Replaced/normal/1.jpg");
    ship(kFirstRelease);

    BroughtFiles brought = bringShippedFiles(installation(), home());

    // The lists are sorted because only their contents are checked, not their order.
    std::sort(brought.removed.begin(), brought.removed.end());
    std::sort(brought.kept.begin(), brought.kept.end());
    // Only dropped files that still hold their shipped bytes are removed; files that were changed
    // or replaced by a folder are kept.
    EXPECT_EQ(brought.removed,
              (std::vector<std::string>{"cards/Kestrava/normal/old-extra.jpg",
                                        "cards/Old Deck/normal/1.jpg", "spreads/Dropped.srml"}));
    EXPECT_EQ(brought.kept,
              (std::vector<std::string>{"cards/Changed/normal/1.jpg", "cards/Replaced/normal/1.jpg",
                                        "spreads/Dropped, Changed.srml"}));
    EXPECT_FALSE(fs::exists(home().root() / "cards/Kestrava/normal/old-extra.jpg"));
    EXPECT_EQ(readHome("cards/Kestrava/normal/1.jpg"), "picture 1");
    EXPECT_FALSE(fs::exists(home().root() / "spreads/Dropped.srml"));
    EXPECT_FALSE(fs::exists(home().root() / "cards/Old Deck/normal/1.jpg"));
    // A file that was never shipped is left in place and appears in neither list.
    EXPECT_EQ(readHome("cards/Old Deck/normal/2.jpg"), "the user's own picture");
    EXPECT_EQ(readHome("cards/Changed/normal/1.jpg"), "the user's picture");
    EXPECT_EQ(readHome("spreads/Dropped, Changed.srml"), "the user's spread");
    EXPECT_TRUE(fs::is_directory(home().root() / "cards/Replaced/normal/1.jpg"));
    EXPECT_EQ(readHome(kBroughtListName), readFile(installation().shippedList()));

    // A deck dropped whole and left alone leaves no empty folders behind.
    first["cards/Old Deck/normal/2.jpg"] = "the user's own picture";
    ship(first);
    bringShippedFiles(installation(), home());
    ship(kFirstRelease);
    brought = bringShippedFiles(installation(), home());
    // Folders emptied by the removals go as well, but the shipped deck that still holds a file
    // stays.
    EXPECT_FALSE(fs::exists(home().root() / "cards/Old Deck"));
    EXPECT_TRUE(fs::is_directory(home().cards() / "Kestrava"));
}

TEST_F(InstalledProgram, WhatIsNoFileInAShippedFilesPlaceIsLeftAlone)
{
    ship(kFirstRelease);
    // A folder and a symlink occupy the places of two shipped files before the first start.
    fs::create_directories(home().root() / "xfiles/splash.jpg");
    fs::create_directories(home().titles());
    m_work.writeRaw("elsewhere/titles.srml", "the user's titles elsewhere");
    fs::create_symlink(m_work.root() / "elsewhere/titles.srml", home().titles() / "default.srml");

    const BroughtFiles brought = bringShippedFiles(installation(), home());

    // Both are reported as kept and left exactly as they are; the file behind the link keeps its
    // bytes.
    EXPECT_EQ(brought.kept, (std::vector<std::string>{"titles/default.srml", "xfiles/splash.jpg"}));
    EXPECT_TRUE(fs::is_directory(home().root() / "xfiles/splash.jpg"));
    EXPECT_TRUE(fs::is_symlink(home().titles() / "default.srml"));
    EXPECT_EQ(readFile(m_work.root() / "elsewhere/titles.srml"), "the user's titles elsewhere");
    // The other shipped files are still brought.
    EXPECT_EQ(readHome("spreads/Left Alone.srml"), "spread 1");
}

// A start that cannot bring the files stops with a message and records
// nothing, so the next start tries again.
struct FailureCase
{
    const char* name;
    // spoil changes the installation or the home folder after ship. message is a fragment that the
    // error text must contain.
    void (*spoil)(const TempProgramFolder& work);
    const char* message;
};

const FailureCase kFailures[] = {
    {"damaged list",
     [](const TempProgramFolder& work) {
         work.writeRaw("usr/share/kestrava/shipped-files", "not a checksum  spreads/A.srml\n");
     },
     "is damaged at line 1"},
    {"list leading out of the folder",
     [](const TempProgramFolder& work) {
         // A valid checksum with a path that leads out of the folder is reported as damage of the
         // same line.
         work.writeRaw("usr/share/kestrava/shipped-files", sha256Hex("x") + "  ../../etc/passwd\n");
     },
     "is damaged at line 1"},
    {"shipped file not the listed one",
     [](const TempProgramFolder& work) {
         // The file no longer matches its listed checksum.
         work.writeRaw("usr/share/kestrava/titles/default.srml", "changed after the install");
     },
     "is not the one it was installed with"},
    {"shipped file missing",
     [](const TempProgramFolder& work) {
         // The error names the missing file.
         fs::remove(work.root() / "usr/share/kestrava/xfiles/splash.jpg");
     },
     "splash.jpg"},
    {"program folder is a file",
     [](const TempProgramFolder& work) { work.writeRaw("home/Kestrava", "a file"); },
     "Cannot make the folder"},
    {"a folder of the program folder is a file",
     [](const TempProgramFolder& work) { work.writeRaw("home/Kestrava/spreads", "a file"); },
     "Cannot make the folder"},
};

TEST_F(InstalledProgram, AFailureStopsWithAMessageAndRecordsNothing)
{
    // Each case starts from a removed home and a fresh installation, so one case's spoiling does
    // not carry over to the next.
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_work.root() / "home");
        ship(kFirstRelease);
        c.spoil(m_work);
        try {
            bringShippedFiles(installation(), home());
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // No record is written, so the next start tries again; that no file was copied is checked
        // through one spread.
        EXPECT_FALSE(fs::exists(home().root() / kBroughtListName));
        EXPECT_FALSE(fs::exists(home().root() / "spreads/Left Alone.srml"));
    }
}

struct InstallationCase
{
    // The executable folder is relative to a fresh temporary folder; prefix is the expected
    // result, empty when no installation should be found.
    const char* executableFolder;
    bool listed; // whether PREFIX/share/kestrava holds its list
    std::optional<const char*> prefix;
};

// A prefix is only found for a folder ending in lib/kestrava, with or without a trailing
// separator, and only where PREFIX/share/kestrava has its list. Then the prefix is the folder two
// levels up. usr/bin, usr/lib/other and home/Kestrava find nothing even though lists exist.
const InstallationCase kInstallations[] = {
    {"usr/lib/kestrava", true, "usr"},     {"usr/lib/kestrava/", true, "usr"},
    {"opt/x/lib/kestrava", true, "opt/x"}, {"usr/lib/kestrava", false, std::nullopt},
    {"usr/bin", true, std::nullopt},       {"usr/lib/other", true, std::nullopt},
    {"home/Kestrava", true, std::nullopt},
};

TEST(Installation, IsFoundBesideTheExecutablesOnlyWhereItsListIs)
{
    for (const InstallationCase& c : kInstallations) {
        SCOPED_TRACE(c.executableFolder);
        const TempProgramFolder work;
        const fs::path folder = work.root() / c.executableFolder;
        fs::create_directories(folder);
        if (c.listed) {
            // Lists are written under three candidate prefixes, including the temporary root
            // itself, so choosing the wrong prefix would still find a list and the comparison
            // would catch it.
            for (const char* prefix : {"usr/", "opt/x/", ""})
                work.writeRaw(std::string(prefix) + "share/kestrava/shipped-files", "");
        }
        const std::optional<Installation> found = installationOf(folder);
        ASSERT_EQ(found.has_value(), c.prefix.has_value());
        if (found) {
            // The expected prefix is normalised, so the found prefix must carry no trailing
            // separator even in the usr/lib/kestrava/ case.
            EXPECT_EQ(found->prefix, (work.root() / *c.prefix).lexically_normal());
        }
    }
}

struct UsersFolderCase
{
    // These fields stand in for the two environment values; null means unset.
    const char* kestravaHome;
    const char* home;
    const char* expected;
};

// A set, non-empty first value wins even without a home; otherwise the folder is Kestrava inside
// the home.
const UsersFolderCase kUsersFolders[] = {
    {nullptr, "/home/anna", "/home/anna/Kestrava"},
    {"", "/home/anna", "/home/anna/Kestrava"},
    {"/srv/tarot", "/home/anna", "/srv/tarot"},
    {"/srv/tarot", nullptr, "/srv/tarot"},
};

TEST(UsersProgramFolder, IsKestravaHomeOrKestravaInTheHome)
{
    for (const UsersFolderCase& c : kUsersFolders) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(usersProgramFolder(c.kestravaHome, c.home).root(), fs::path(c.expected));
    }
    // With neither value set the result is still an absolute path.
    EXPECT_TRUE(usersProgramFolder(nullptr, nullptr).root().is_absolute());
    // A relative value is resolved against the current directory.
    EXPECT_EQ(usersProgramFolder("relative", nullptr).root(), fs::current_path() / "relative");
}

} // namespace
} // namespace kestrava::test
