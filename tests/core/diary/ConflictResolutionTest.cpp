/*
 * Tests resolveConflict, which settles a sync tool's copy of a saved reading against the reading
 * it belongs to, and HomeTrash, which moves files into a trash folder and writes a trashinfo
 * record for each. Each fixture starts with a reading and one copy of it in the database store.
 * resolve() passes a callback that sends whatever is let go to letVersionGo with a fixed deletion
 * time, so the trash records are predictable. The returned ConflictResolution reports the
 * reading's name, the name kept, the name let go and where that file went.
 */
#include "core/diary/ConflictResolution.h"

#include "core/Error.h"
#include "core/diary/HomeTrash.h"
#include "support/SmallFileSystem.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace kestrava::test {
namespace {

namespace fs = std::filesystem;

// A copy name in the sync-conflict form, expected to belong to the reading named by its part
// before the first dot.
constexpr const char* kCopy = "Anna.sync-conflict-20261212-101010-ABCDEFG";

class ConflictResolutionTest : public ::testing::Test
{
protected:
    ConflictResolutionTest()
    {
        home.writeRaw("database/Anna.srml", "the reading");
        home.writeRaw(std::string("database/") + kCopy + ".srml", "the copy");
    }

    // Resolves the fixture's own copy.
    ConflictResolution resolve(KeepVersion keep) const { return resolve(kCopy, keep); }

    ConflictResolution resolve(const std::string& copy, KeepVersion keep) const
    {
        // resolveConflict calls the callback with each file it lets go; the callback decides
        // between the trash and the program folder.
        return resolveConflict(store, copy, keep, [this](const fs::path& file) {
            return letVersionGo(file, home.folder(), trash, DateTime{2026, 12, 13, 10, 11, 12});
        });
    }

    std::string trashed(const std::string& name) const
    {
        return home.readRaw("trash/files/" + name);
    }

    // Declared first because the store and the trash below are built from it, and members are
    // initialised in declaration order.
    TempProgramFolder home;
    ReadingStore store{home.folder(), Store::Database};
    HomeTrash trash{home.root() / "trash"};
};

// The copy goes to the trash under its own name; its info record holds its absolute former path
// and the fixed deletion time.
TEST_F(ConflictResolutionTest, KeepingTheOriginalTrashesTheCopy)
{
    const ConflictResolution done = resolve(KeepVersion::Original);
    EXPECT_EQ(done.reading, "Anna");
    EXPECT_EQ(store.list(), std::vector<std::string>{"Anna"});
    EXPECT_EQ(home.readRaw("database/Anna.srml"), "the reading");
    EXPECT_EQ(trashed(std::string(kCopy) + ".srml"), "the copy");
    const std::string info = home.readRaw("trash/info/" + std::string(kCopy) + ".srml.trashinfo");
    EXPECT_NE(info.find("[Trash Info]\nPath=/"), std::string::npos) << info;
    EXPECT_NE(info.find("/database/Anna.sync-conflict-20261212-101010-ABCDEFG.srml\n"),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("DeletionDate=2026-12-13T10:11:12\n"), std::string::npos) << info;
}

// The copy takes the reading's name, and the displaced reading is trashed under the reading's
// name.
TEST_F(ConflictResolutionTest, KeepingTheCopyPutsItInTheReadingsPlace)
{
    const ConflictResolution done = resolve(KeepVersion::Copy);
    EXPECT_EQ(done.keptName, "Anna");
    EXPECT_EQ(store.list(), std::vector<std::string>{"Anna"});
    EXPECT_EQ(home.readRaw("database/Anna.srml"), "the copy");
    EXPECT_EQ(trashed("Anna.srml"), "the reading");
}

// The name (2) is taken, so the copy gets (3); nothing is let go and all three files keep their
// bytes.
TEST_F(ConflictResolutionTest, KeepingBothGivesTheCopyAFreeName)
{
    home.writeRaw("database/Anna (2).srml", "another reading");
    const ConflictResolution done = resolve(KeepVersion::Both);
    EXPECT_EQ(done.keptName, "Anna (3)");
    EXPECT_TRUE(done.letGo.empty());
    EXPECT_EQ(home.readRaw("database/Anna (3).srml"), "the copy");
    EXPECT_EQ(home.readRaw("database/Anna (2).srml"), "another reading");
    EXPECT_EQ(home.readRaw("database/Anna.srml"), "the reading");
}

// With the trash unusable, the version let go is moved to the program folder's let-go folder, and
// place.file reports its new path.
TEST_F(ConflictResolutionTest, WithoutATrashTheVersionLetGoIsKeptInTheProgramFolder)
{
    // A file where the trash's folder should be: no trash.
    home.writeRaw("trash", "not a folder");
    const ConflictResolution done = resolve(KeepVersion::Original);
    EXPECT_FALSE(done.place.inTrash);
    EXPECT_EQ(done.place.file, home.root() / kLetGoFolderName / (std::string(kCopy) + ".srml"));
    EXPECT_EQ(home.readRaw(std::string(kLetGoFolderName) + "/" + kCopy + ".srml"), "the copy");
    EXPECT_EQ(store.list(), std::vector<std::string>{"Anna"});

    // Resolving a name that is an ordinary reading, not a copy, is refused with Error.
    EXPECT_THROW(resolveConflict(store, "Anna", KeepVersion::Both, {}), Error);
}

TEST_F(ConflictResolutionTest, AJournalOnAnotherFileSystemLetsGoOutsideTheJournalFolder)
{
    // The journal is the top of its own file system, where the desktop's
    // trash would be a folder inside the journal that a sync tool carries.
    const fs::path journal = home.root() / "usb";
    SmallFileSystem usb(journal, "1m");
    if (!usb.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    // A program folder whose journal is a separate root on the mounted file system.
    const ProgramFolder folder(home.root(), journal);
    fs::create_directories(journal / "database");
    writeFileAtomically(journal / "database" / "Anna.srml", "the reading");
    writeFileAtomically(journal / "database" / (std::string(kCopy) + ".srml"), "the copy");
    const ReadingStore onUsb(folder, Store::Database);
    const ConflictResolution done =
        resolveConflict(onUsb, kCopy, KeepVersion::Copy, [&](const fs::path& file) {
            return letVersionGo(file, folder, trash, DateTime{2026, 12, 13, 10, 11, 12});
        });
    // The let-go file goes to the home's let-go folder rather than into any trash.
    EXPECT_FALSE(done.place.inTrash);
    EXPECT_EQ(readFile(journal / "database" / "Anna.srml"), "the copy");
    EXPECT_EQ(home.readRaw(std::string(kLetGoFolderName) + "/Anna.srml"), "the reading");
    // Nothing but the store is in the journal folder.
    std::vector<std::string> top;
    // Scans the journal's top level to prove nothing but the store was created there.
    for (const auto& entry : fs::directory_iterator(journal))
        top.push_back(entry.path().filename().string());
    EXPECT_EQ(top, std::vector<std::string>{"database"});
}

// Without the reading, the first copy stands in for the original: keeping the original keeps the
// first copy and lets the chosen one go, while keeping the first copy lets nothing go.
TEST_F(ConflictResolutionTest, TheCopiesOfARemovedReadingAreResolvedAsItsVersions)
{
    // The reading was removed on another computer; two copies are left.
    const std::string first = "Anna.sync-conflict-20261212-101010-ABCDEFG";
    const std::string second = "Anna.sync-conflict-20261213-090000-HIJKLMN";
    struct Case
    {
        const char* name;
        std::string copy;
        KeepVersion keep;
        std::string reading; // the bytes of Anna afterwards
        std::string apart;   // of "Anna (2)", when both stay
        std::string letGo;   // the bytes let go
    };
    const Case cases[] = {
        {"keep the first", first, KeepVersion::Copy, "first", "", ""},
        {"keep the one standing for it", second, KeepVersion::Original, "first", "", "second"},
        {"keep the second", second, KeepVersion::Copy, "second", "", "first"},
        {"keep both", second, KeepVersion::Both, "first", "second", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, since every resolution moves or renames files.
        TempProgramFolder work;
        work.writeRaw("database/" + first + ".srml", "first");
        work.writeRaw("database/" + second + ".srml", "second");
        const ReadingStore orphans(work.folder(), Store::Database);
        const ConflictResolution done =
            resolveConflict(orphans, c.copy, c.keep, [&](const fs::path& file) {
                return letVersionGo(file, work.folder(), HomeTrash(work.root() / "trash"),
                                    DateTime{2026, 12, 13, 10, 11, 12});
            });
        EXPECT_EQ(done.reading, "Anna");
        EXPECT_EQ(work.readRaw("database/Anna.srml"), c.reading);
        // Only checked for the keep-both case, where the chosen copy stays under a numbered name.
        if (!c.apart.empty()) {
            EXPECT_EQ(work.readRaw("database/Anna (2).srml"), c.apart);
        }
        if (!c.letGo.empty()) {
            ASSERT_TRUE(done.place.inTrash);
            EXPECT_EQ(work.readRaw("trash/files/" + done.letGo), c.letGo);
        }
    }
    // The last copy of a removed reading cannot be let go by keeping "the
    // original": there is none.
    TempProgramFolder work;
    // With a single copy and no reading there is nothing to keep as the original, so the call
    // throws and the file stays as it was.
    work.writeRaw("database/" + first + ".srml", "first");
    EXPECT_THROW(resolveConflict(ReadingStore(work.folder(), Store::Database), first,
                                 KeepVersion::Original, {}),
                 Error);
    EXPECT_EQ(work.readRaw("database/" + first + ".srml"), "first");
}

// A second file with the same name in the trash gets the suffix .2, with a matching info record,
// and each source file is removed.
TEST(HomeTrash, ASecondFileOfTheSameNameTakesTheNextFreeName)
{
    const TempProgramFolder home;
    const HomeTrash trash(home.root() / "Trash");
    for (const char* text : {"first", "second"}) {
        home.writeRaw("a.srml", text);
        ASSERT_TRUE(trash.moveToTrash(home.root() / "a.srml", DateTime{}));
    }
    EXPECT_EQ(home.readRaw("Trash/files/a.srml"), "first");
    EXPECT_EQ(home.readRaw("Trash/files/a.srml.2"), "second");
    EXPECT_TRUE(fs::exists(home.root() / "Trash/info/a.srml.2.trashinfo"));
    EXPECT_FALSE(fs::exists(home.root() / "a.srml"));
}

} // namespace
} // namespace kestrava::test
