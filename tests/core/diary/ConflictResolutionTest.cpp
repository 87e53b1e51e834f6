#include "core/diary/ConflictResolution.h"

#include "core/Error.h"
#include "core/diary/HomeTrash.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace kestrava::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCopy = "Anna.sync-conflict-20261212-101010-ABCDEFG";

class ConflictResolutionTest : public ::testing::Test
{
protected:
    ConflictResolutionTest()
    {
        home.writeRaw("database/Anna.srml", "the reading");
        home.writeRaw(std::string("database/") + kCopy + ".srml", "the copy");
    }

    ConflictResolution resolve(KeepVersion keep) const
    {
        return resolveConflict(store, kCopy, keep, [this](const fs::path& file) {
            return trash.moveToTrash(file, DateTime{2026, 12, 13, 10, 11, 12});
        });
    }

    std::string trashed(const std::string& name) const
    {
        return home.readRaw("trash/files/" + name);
    }

    TempProgramFolder home;
    ReadingStore store{home.folder(), Store::Database};
    HomeTrash trash{home.root() / "trash"};
};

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

TEST_F(ConflictResolutionTest, KeepingTheCopyPutsItInTheReadingsPlace)
{
    const ConflictResolution done = resolve(KeepVersion::Copy);
    EXPECT_EQ(done.keptName, "Anna");
    EXPECT_EQ(store.list(), std::vector<std::string>{"Anna"});
    EXPECT_EQ(home.readRaw("database/Anna.srml"), "the copy");
    EXPECT_EQ(trashed("Anna.srml"), "the reading");
}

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

TEST_F(ConflictResolutionTest, NothingChangesWhereTheTrashTakesNothingOrTheNameIsNoCopy)
{
    // A file where the trash's folder should be: no trash.
    home.writeRaw("trash", "not a folder");
    for (const KeepVersion keep : {KeepVersion::Copy, KeepVersion::Original})
        EXPECT_THROW(resolve(keep), Error);
    EXPECT_EQ(home.readRaw("database/Anna.srml"), "the reading");
    EXPECT_EQ(home.readRaw(std::string("database/") + kCopy + ".srml"), "the copy");

    EXPECT_THROW(resolveConflict(store, "Anna", KeepVersion::Both, {}), Error);
    fs::remove(home.root() / "database" / "Anna.srml");
    EXPECT_THROW(resolve(KeepVersion::Both), Error) << "the copy's reading is gone";
}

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
