/*
 * Drives writeFileAtomically and writeLines against what can stand at a target path: chains of
 * symbolic links, files with a set mode and owner, folders, devices, FIFOs, a full file system and
 * a save killed part way. failureOf turns each expected Error into its message so the exact
 * wording can be compared. everyEntry lists a folder raw, hidden names included, to prove no
 * temporary file is left behind. The test that needs a tmpfs mount skips when the environment
 * refuses it.
 */
#include "core/Error.h"
#include "core/TextFile.h"
#include "support/SmallFileSystem.h"
#include "support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace kestrava;
namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

// Returns the Error's message, or "no failure" when the write succeeds, so a test can compare the
// outcome as a string.
std::string failureOf(const fs::path& path, std::string_view bytes)
{
    try {
        writeFileAtomically(path, bytes);
    } catch (const Error& error) {
        return error.what();
    }
    return "no failure";
}

// Lists every name in the folder, sorted, including names with a leading dot that listFiles hides,
// so leftover temporary files show up.
std::vector<std::string> everyEntry(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

using test::SmallFileSystem;

} // namespace

TEST(SavePath, SymbolicLinksAreFollowedAndStayLinks)
{
    test::TempProgramFolder home;
    const fs::path root = home.root();
    home.writeRaw("real/target.txt", "old\r\n");
    // relative resolves against the link's own folder, and chain points to relative, so the write
    // must follow two links to reach target.txt.
    fs::create_symlink("real/target.txt", root / "relative");
    fs::create_symlink(root / "relative", root / "chain");
    fs::create_symlink("real/new.txt", root / "dangling");

    // The write reaches real/target.txt with CRLF ending the line, and neither link is replaced by
    // a regular file.
    writeLines(root / "chain", {"new"});
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(root / "chain")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(root / "relative")));
    EXPECT_EQ(home.readRaw("real/target.txt"), "new\r\n");

    // A link whose target does not exist yet creates that target.
    writeLines(root / "dangling", {"made"});
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(root / "dangling")));
    EXPECT_EQ(home.readRaw("real/new.txt"), "made\r\n");
    // No temporary file is left beside the targets in real.
    EXPECT_EQ(everyEntry(root / "real"), (std::vector<std::string>{"new.txt", "target.txt"}));

    // A link that points to itself can never resolve, so the write fails with the system's message
    // for a loop of links.
    fs::create_symlink("loop", root / "loop");
    EXPECT_THAT(failureOf(root / "loop", "x"), HasSubstr("Too many levels of symbolic links"));
}

TEST(SavePath, ReplacedFileKeepsItsModeAndOwner)
{
    test::TempProgramFolder home;
    const fs::path file = home.writeRaw("private.html", "old");
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    // Changing the owner to other ids needs root, so the owner part is checked only when running
    // as root.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(file.c_str(), 1234, 5678), 0);
    }

    writeFileAtomically(file, "new");
    struct stat info = {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // Only the permission bits are compared: the new file must carry 0600, like the one it
    // replaced.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    if (root) {
        EXPECT_EQ(info.st_uid, 1234u);
        EXPECT_EQ(info.st_gid, 5678u);
    }
    EXPECT_EQ(home.readRaw("private.html"), "new");
}

TEST(SavePath, FolderInTheTargetsPlaceIsRefusedAndKept)
{
    test::TempProgramFolder home;
    home.writeRaw("out.srml/inside.txt", "kept");
    EXPECT_EQ(failureOf(home.root() / "out.srml", "x"),
              "Cannot write file \"" + (home.root() / "out.srml").string() + "\". It is a folder.");
    EXPECT_EQ(home.readRaw("out.srml/inside.txt"), "kept");
    // The failed write left no temporary file beside the folder.
    EXPECT_EQ(everyEntry(home.root()), std::vector<std::string>{"out.srml"});

    // A file where a folder of the path should be.
    home.writeRaw("plain", "");
    EXPECT_THAT(failureOf(home.root() / "plain" / "x.txt", "x"), HasSubstr("Not a directory."));
}

TEST(SavePath, DeviceIsWrittenInPlaceAndAFullOneFails)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    test::TempProgramFolder home;
    const fs::path link = home.root() / "full";
    fs::create_symlink("/dev/full", link);
    // Writing to /dev/full always fails with no space left, and the link must stay a link to the
    // device.
    EXPECT_THAT(failureOf(link, "lines\r\n"), HasSubstr("No space left on device."));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_TRUE(fs::is_character_file(fs::status(link)));

    // /dev/null takes the text and stays a device.
    const fs::path null = home.root() / "null";
    fs::create_symlink("/dev/null", null);
    // /dev/null is written through rather than replaced, and only the two links remain in the
    // folder.
    writeFileAtomically(null, "lines\r\n");
    EXPECT_TRUE(fs::is_character_file(fs::status(null)));
    EXPECT_EQ(everyEntry(home.root()), (std::vector<std::string>{"full", "null"}));
}

TEST(SavePath, FifoIsWrittenInPlaceOrRefusedWhenNobodyReads)
{
    test::TempProgramFolder home;
    const fs::path fifo = home.root() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    // With no reader, the write is refused rather than left waiting, and the FIFO itself stays in
    // place.
    EXPECT_EQ(failureOf(fifo, "x"),
              "Cannot write file \"" + fifo.string() + "\". Nothing reads from it.");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));

    // Opening the read end with O_NONBLOCK returns at once without waiting for a writer, and gives
    // the following write a reader.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    writeLines(fifo, {"through", "the pipe"});
    char buffer[64] = {};
    const ssize_t got = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    // The pipe received both lines with CRLF after each. A negative read result is treated as
    // nothing read.
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0))),
              "through\r\nthe pipe\r\n");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_EQ(everyEntry(home.root()), std::vector<std::string>{"pipe"});
}

TEST(SavePath, FullDiskReportsNoSpaceAndKeepsTheOldFile)
{
    test::TempProgramFolder home;
    SmallFileSystem small(home.root() / "small");
    if (!small.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    const fs::path folder = home.root() / "small";
    writeFileAtomically(folder / "old.srml", "old text");
    {
        // Fill what is left, so even a short text finds no room.
        std::ofstream filler(folder / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // At most 64 blocks of 4096 bytes are written, stopping as soon as the stream fails for
        // lack of space.
        for (int i = 0; i < 64 && filler; ++i)
            filler.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    const auto noSpace = [](const fs::path& path) {
        return "Cannot write file \"" + path.string() + "\". No space left on device.";
    };
    // A save under a new name first looks whether the name is free.
    EXPECT_FALSE(fs::exists(folder / "new.srml"));
    EXPECT_EQ(failureOf(folder / "new.srml", "a short text\r\n"), noSpace(folder / "new.srml"));
    // A 256 KiB text cannot fit either, and it must fail with the same message as the short one.
    EXPECT_EQ(failureOf(folder / "old.srml", std::string(256 * 1024, 'x')),
              noSpace(folder / "old.srml"));
    EXPECT_EQ(failureOf(folder / "old.srml", "new text"), noSpace(folder / "old.srml"));
    // After three failed saves the old text is intact and no temporary file remains.
    EXPECT_EQ(readFile(folder / "old.srml"), "old text");
    EXPECT_EQ(everyEntry(folder), (std::vector<std::string>{"filler", "old.srml"}));
}

TEST(SavePath, TemporaryFilesOfAKilledSaveAreNeverListedAndGoAtTheNextSave)
{
    test::TempProgramFolder home;
    const fs::path folder = home.root() / "database";
    fs::create_directories(folder);
    const fs::path target = folder / "reading.srml";

    // A child saves big files until it is killed in the middle of a write.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child rewrites an 8 MiB file without end, so each save writes long enough for the
        // parent to catch its temporary file. _exit on an Error ends the child without running
        // exit handlers.
        const std::string bytes(8 * 1024 * 1024, 'x');
        for (;;) {
            try {
                writeFileAtomically(target, bytes);
            } catch (...) {
                ::_exit(1);
            }
        }
    }
    // Stopped while a temporary file is there, then killed: a kill -9 mid-save.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool caught = false;
    // Polls every 100 microseconds, for up to 20 seconds, until the folder holds more than the
    // target.
    while (!caught && std::chrono::steady_clock::now() < deadline) {
        if (everyEntry(folder).size() > 1) {
            ::kill(child, SIGSTOP);
            // waitpid with WUNTRACED returns once the child has really stopped. The folder is
            // listed again because the temporary file may have been renamed into place between the
            // first listing and the stop.
            int stopped = 0;
            ::waitpid(child, &stopped, WUNTRACED);
            for (const auto& name : everyEntry(folder))
                caught = caught || name != "reading.srml";
            // If only the target was there, the child goes on and the loop tries again.
            if (!caught)
                ::kill(child, SIGCONT);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ::kill(child, SIGKILL);
    // Waits for the killed child to end before the folder is inspected.
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(caught) << "the child never wrote";

    // Whatever the kill left behind, no listing shows it.
    std::vector<std::string> left;
    for (const auto& name : everyEntry(folder))
        if (name != "reading.srml")
            left.push_back(name);
    ASSERT_FALSE(left.empty());
    const auto listed = listFiles(folder);
    // listFiles shows at most the target, never the killed save's leftover, and the leftover's
    // name starts with a dot.
    EXPECT_TRUE(listed.empty() || listed == std::vector<std::string>{"reading.srml"});
    EXPECT_EQ(left.front().front(), '.') << left.front();

    // A temporary file of a program that still runs is left alone.
    const std::string alive = ".other.srml." + std::to_string(::getppid()) + "-7.kestrava-tmp";
    home.writeRaw("database/" + alive, "being written");

    // The next save in the folder removes the killed child's temporary files. The target remains
    // only if a save had finished before the kill.
    writeLines(folder / "next.srml", {"x"});
    std::vector<std::string> expected{alive, "next.srml"};
    if (fs::exists(target))
        expected.push_back("reading.srml");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(everyEntry(folder), expected);
}
