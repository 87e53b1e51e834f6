#include "ArchiveMaker.h"
#include "JournalFixture.h"
#include "core/Error.h"
#include "core/backup/JournalBackup.h"
#include "core/backup/JournalRestore.h"
#include "core/backup/Sha256.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

using namespace kestrava;
using namespace kestrava::test;
namespace fs = std::filesystem;

namespace {

const HandEntry kReading{"diary/Anna.srml", "[SRML]\r\nfine\r\n"};

struct Refusal
{
    Refusal(const char* caseLabel, std::vector<HandEntry> archiveEntries, const char* namedEntry,
            const char* reason, bool asTar = false, ArchiveLimits archiveLimits = {})
        : label(caseLabel), entries(std::move(archiveEntries)), entry(namedEntry), why(reason),
          tar(asTar), limits(archiveLimits)
    {
    }
    const char* label;
    std::vector<HandEntry> entries;
    const char* entry; // the entry the message must name
    const char* why;
    bool tar;
    ArchiveLimits limits;
};

std::ostream& operator<<(std::ostream& out, const Refusal& refusal)
{
    return out << refusal.label;
}

ArchiveLimits smallTotal()
{
    ArchiveLimits limits;
    limits.totalBytes = 20000;
    return limits;
}

std::vector<HandEntry> wrongSum()
{
    auto entries = withManifest({kReading});
    entries.front().bytes = "[SRML]\r\nchanged\r\n";
    return entries;
}

class RefusedArchive : public ::testing::TestWithParam<Refusal>
{
protected:
    JournalFolder journal;
    TempProgramFolder elsewhere;
};

// Each archive breaks one rule; the restore names the entry, says why, and
// the program folder stays exactly as it was.
TEST_P(RefusedArchive, IsRefusedNamingTheEntryAndWritesNothing)
{
    const Refusal& refusal = GetParam();
    const fs::path archive = elsewhere.root() / "hand-made.zip";
    makeArchive(archive, refusal.entries, refusal.tar);
    const auto before = snapshot(journal.home().root());
    try {
        planRestore(journal.folder(), archive, refusal.limits);
        FAIL() << "not refused";
    } catch (const Error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("\"" + std::string(refusal.entry) + "\""), std::string::npos)
            << message;
        EXPECT_NE(message.find(refusal.why), std::string::npos) << message;
        EXPECT_NE(message.find("Nothing was written."), std::string::npos) << message;
    }
    EXPECT_EQ(snapshot(journal.home().root()), before);
    EXPECT_FALSE(fs::exists(backupsFolder(journal.folder())));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RefusedArchive,
    ::testing::Values(
        Refusal{
            "absolute", {kReading, {"/etc/cron.d/x", "evil"}}, "/etc/cron.d/x", "absolute path"},
        Refusal{"dotdot", {{"diary/../../x.srml", "evil"}}, "diary/../../x.srml", "\"..\""},
        Refusal{"symlink",
                {{"diary/link.srml", "", HandEntry::Symlink, "/etc/passwd"}},
                "diary/link.srml",
                "symbolic link"},
        Refusal{"hardlink",
                {kReading, {"diary/hard.srml", "", HandEntry::Hardlink, "diary/Anna.srml"}},
                "diary/hard.srml",
                "hard link",
                true},
        Refusal{
            "fifo", {{"diary/pipe.srml", "", HandEntry::Fifo}}, "diary/pipe.srml", "FIFO", true},
        Refusal{"device", {{"diary/null", "", HandEntry::Device}}, "diary/null", "device", true},
        Refusal{"outside", {kReading, {"xfiles/readme.txt", "x"}}, "xfiles/readme.txt", "outside"},
        Refusal{"shipped", {{"titles/default.srml", "x"}}, "titles/default.srml", "outside"},
        Refusal{"subfolder", {{"database/sub/x.srml", "x"}}, "database/sub/x.srml", "outside"},
        Refusal{"program",
                {{"kestrava", "\x7f"
                              "ELF"}},
                "kestrava",
                "outside"},
        Refusal{"folder", {{"etc", "", HandEntry::Folder}}, "etc/", "is a folder outside"},
        Refusal{"folderNamedAsAFile",
                {{"diary/Anna.srml", "", HandEntry::Folder}},
                "diary/Anna.srml/",
                "is a folder where a backup holds a file"},
        Refusal{"duplicate", {kReading, {"diary/Anna.srml", "again"}}, "diary/Anna.srml", "twice"},
        Refusal{"sum", wrongSum(), "diary/Anna.srml", "does not match the manifest"},
        Refusal{"unlisted",
                [] {
                    auto entries = withManifest({kReading});
                    entries.insert(entries.begin(), {"diary/extra.srml", "x"});
                    return entries;
                }(),
                "diary/extra.srml", "not in the manifest"},
        Refusal{"missing",
                [] {
                    auto entries = withManifest({kReading, {"diary/gone.srml", "x"}});
                    entries.erase(entries.begin() + 1);
                    return entries;
                }(),
                "diary/gone.srml", "not in the archive"},
        Refusal{"large",
                {{"diary/large.srml", std::string((64u << 20) + 1, ' ')}},
                "diary/large.srml",
                "larger than 64 MiB"},
        Refusal{"bomb",
                {{"diary/bomb.srml", std::string(20u << 20, '\0')}},
                "diary/bomb.srml",
                "archive bomb"},
        Refusal{
            "total",
            {{"diary/a.srml", std::string(15000, 'a')}, {"diary/b.srml", std::string(15000, 'b')}},
            "diary/b.srml",
            "beyond",
            false,
            smallTotal()}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(RefusedFile, AFolderOrAFifoInPlaceOfTheArchiveIsRefusedUnopened)
{
    JournalFolder journal;
    TempProgramFolder elsewhere;
    const fs::path fifo = elsewhere.root() / "pipe.zip";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(planRestore(journal.folder(), fifo), Error);
    EXPECT_THROW(planRestore(journal.folder(), elsewhere.root()), Error);
    elsewhere.writeRaw("not.zip", "plain text, not an archive");
    EXPECT_THROW(planRestore(journal.folder(), elsewhere.root() / "not.zip"), Error);
}

// A program folder on a 64 KB file system: the restore runs out of room part
// way, says so, and every file is whole (as it was or as in the archive).
TEST(FullDisk, RestoreIntoA64KbTmpfsFailsWithTheReasonAndLeavesFilesWhole)
{
    TempProgramFolder elsewhere;
    const fs::path mountPoint = elsewhere.root() / "small";
    fs::create_directories(mountPoint);
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a tmpfs is not allowed here: " << std::strerror(errno);
    struct Unmount
    {
        fs::path where;
        ~Unmount() { ::umount2(where.c_str(), MNT_DETACH); }
    } unmount{mountPoint};

    const ProgramFolder small(mountPoint);
    const std::string kept = "[SRML]\r\nalready here\r\n";
    fs::create_directories(small.diary());
    writeFileAtomically(small.diary() / "Kept.srml", kept);
    // Ten readings of 12 KB that do not compress: more than the disk holds.
    std::vector<HandEntry> entries;
    std::uint32_t seed = 7;
    for (int i = 0; i < 10; ++i) {
        std::string bytes(12000, '\0');
        for (char& c : bytes)
            c = static_cast<char>((seed = seed * 1664525u + 1013904223u) >> 24);
        entries.push_back({"diary/Reading " + std::to_string(i) + ".srml", bytes});
    }
    const fs::path archive = elsewhere.root() / "big.zip";
    makeArchive(archive, withManifest(entries));

    const FixedClock clock{kBackupMoment, 1};
    try {
        restoreBackup(small, planRestore(small, archive), RestoreMode::Replace, clock);
        FAIL() << "the restore fitted";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(readFile(small.diary() / "Kept.srml"), kept);
    int whole = 0;
    for (const HandEntry& entry : entries) {
        const fs::path file = small.root() / entry.name;
        if (fs::exists(file)) {
            EXPECT_EQ(readFile(file), entry.bytes) << entry.name << " is half-written";
            ++whole;
        }
    }
    EXPECT_LT(whole, 10);
    for (const auto& [name, bytes] : snapshot(small.root()))
        EXPECT_FALSE(isTemporaryFileName(fs::path(name).filename().string())) << name;
    auto safety = listFiles(backupsFolder(small));
    std::erase_if(safety, [](const std::string& name) { return !name.ends_with(".zip"); });
    ASSERT_EQ(safety.size(), 1u);
    EXPECT_EQ(verifyBackup(backupsFolder(small) / safety.front()), 1u);
}

} // namespace
