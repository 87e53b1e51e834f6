/*
 * Checks the text file helpers. readLines splits on any line end and keeps the bytes as they are,
 * and writeLines ends every line with CRLF and replaces the file whole. listFiles and listFolders
 * list one level in case-insensitive order, and reads refuse anything that is not a regular file
 * without opening it. replaceAll's matching rules are pinned down at the end.
 */
#include "core/TextFile.h"

#include "core/Error.h"
#include "support/TempFolder.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace kestrava;

// One split case: a name for the test instance, the raw bytes on disk and the lines readLines must
// return.
struct SplitCase
{
    const char* name;
    std::string bytes;
    Lines lines;
};

class LineEnds : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(LineEnds, ReadSameLines)
{
    test::TempProgramFolder home;
    const auto path = home.writeRaw("doc.srml", GetParam().bytes);
    EXPECT_EQ(readLines(path), GetParam().lines);
}

// CR, LF and CRLF each end one line and may be mixed, and text after the last line end is a line
// too. In EmptyLinesKept the bytes split as a, then two empty lines from CRLF and LF, then b ended
// by CR, then a final empty line ended by CR. An empty file has no lines.
INSTANTIATE_TEST_SUITE_P(
    TextFile, LineEnds,
    ::testing::Values(SplitCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      SplitCase{"LfOnly", "a\nb\n", {"a", "b"}},
                      SplitCase{"CrOnly", "a\rb\r", {"a", "b"}},
                      SplitCase{"TrailingTextIsALine", "a\r\nb", {"a", "b"}},
                      SplitCase{"EmptyLinesKept", "a\r\n\r\n\nb\r\r", {"a", "", "", "b", ""}},
                      SplitCase{"MixedEnds", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
                      SplitCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFile, WritesCrLfAfterEveryLineAndReadsBack)
{
    test::TempProgramFolder home;
    // The single byte 0xE9 is written and read back as it stands, with no conversion.
    const Lines lines{"[SPREAD]", "", "caf\xe9", "[/SPREAD]"};
    writeLines(home.root() / "out.srml", lines);
    EXPECT_EQ(home.readRaw("out.srml"), "[SPREAD]\r\n\r\ncaf\xe9\r\n[/SPREAD]\r\n");
    EXPECT_EQ(readLines(home.root() / "out.srml"), lines);
}

TEST(TextFile, WriteReplacesWholeFileAndLeavesNoTemporaryFile)
{
    test::TempProgramFolder home;
    home.writeRaw("out.txt", "a much longer old content\r\n");
    writeLines(home.root() / "out.txt", {"new"});
    EXPECT_EQ(home.readRaw("out.txt"), "new\r\n");
    EXPECT_EQ(listFiles(home.root()), std::vector<std::string>{"out.txt"});
}

TEST(TextFile, FailuresRaiseErrorsAndKeepTheOldFile)
{
    test::TempProgramFolder home;
    EXPECT_THROW(readLines(home.root() / "missing.srml"), Error);
    // Reading a folder fails, just as reading a missing file does.
    EXPECT_THROW(readLines(home.root()), Error);
    EXPECT_THROW(writeLines(home.root() / "no-folder" / "x.txt", {"a"}), Error);

    home.writeRaw("ro/keep.txt", "old\r\n");
    // The folder is made read-only, so no new file can be created in it to replace keep.txt.
    std::filesystem::permissions(home.root() / "ro", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec);
    // Root ignores permission bits, so the refusal can only be checked for other users.
    if (::geteuid() != 0) {
        EXPECT_THROW(writeLines(home.root() / "ro" / "keep.txt", {"new"}), Error);
        EXPECT_EQ(home.readRaw("ro/keep.txt"), "old\r\n");
    }
}

TEST(TextFile, ListsSortedIgnoringCase)
{
    test::TempProgramFolder home;
    home.writeRaw("d/beta.srml", "");
    home.writeRaw("d/Alpha.srml", "");
    home.writeRaw("d/gamma.SRML", "");
    home.writeRaw("d/sub/x.srml", "");
    // Only the files of d are listed, in case-insensitive order. The file in sub is not reached,
    // and a missing folder lists as empty rather than failing.
    EXPECT_EQ(listFiles(home.root() / "d"),
              (std::vector<std::string>{"Alpha.srml", "beta.srml", "gamma.SRML"}));
    EXPECT_EQ(listFolders(home.root() / "d"), std::vector<std::string>{"sub"});
    EXPECT_TRUE(listFiles(home.root() / "none").empty());
}

TEST(TextFile, ListsNamesWithALeadingDotButNotTheSavePathsTemporaryFiles)
{
    test::TempProgramFolder home;
    home.writeRaw("d/.Hidden.srml", "");
    home.writeRaw("d/b.srml", "");
    writeLines(home.root() / "d" / "c.srml", {"x"});
    // A name in the save path's temporary form, starting with a dot and ending in .kestrava-tmp,
    // is hidden, while other dot names are listed.
    home.writeRaw("d/.c.srml.1-2.kestrava-tmp", "");
    home.writeRaw("d/.x/a", "");
    EXPECT_EQ(listFiles(home.root() / "d"),
              (std::vector<std::string>{".Hidden.srml", "b.srml", "c.srml"}));
    EXPECT_EQ(listFolders(home.root() / "d"), std::vector<std::string>{".x"});
}

// Each of these stands where a file is expected; none may be opened, as a
// FIFO would make the read wait for a writer and a device may act on an open.
struct NotAFileCase
{
    // The name of the instance, the step that puts something at the path, and the text the error
    // must contain.
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* why;
};

class GuardedRead : public ::testing::TestWithParam<NotAFileCase>
{
};

TEST_P(GuardedRead, RefusesWithoutOpeningAndNamesTheFile)
{
    test::TempProgramFolder home;
    const auto path = home.root() / "entry.srml";
    GetParam().make(path);
    // Should a read open a FIFO after all, a late writer lets it go on, so
    // the case fails instead of waiting for ever.
    std::thread release([&path] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        // Opening the write end non-blocking returns at once. If the read is stuck opening the
        // FIFO, this open lets it go on.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    });
    std::string message;
    try {
        readLines(path);
    } catch (const Error& error) {
        message = error.what();
    }
    release.join();
    // The message must name the path and say why it was refused.
    EXPECT_NE(message.find(path.string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().why), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    TextFile, GuardedRead,
    ::testing::Values(
        NotAFileCase{"Fifo", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                     "It is not a file."},
        NotAFileCase{"LinkToFifo",
                     [](const auto& p) {
                         const auto fifo = p.parent_path() / "pipe";
                         ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
                         std::filesystem::create_symlink(fifo, p);
                     },
                     "It is not a file."},
        NotAFileCase{"Device",
                     [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
                     "It is not a file."},
        NotAFileCase{"Folder", [](const auto& p) { std::filesystem::create_directory(p); },
                     "It is a folder."},
        NotAFileCase{"Missing", [](const auto&) {}, "No such file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFile, ReplaceAllDoesNotRescanInsertedText)
{
    // Replaced text is not searched again, so each #S becomes #S#S only once. Matching is
    // case-sensitive, so <BR /> stays.
    EXPECT_EQ(replaceAll("#S and #S", "#S", "#S#S"), "#S#S and #S#S");
    EXPECT_EQ(replaceAll("a<br /><br />b", "<br />", ""), "ab");
    EXPECT_EQ(replaceAll("A<BR />", "<br />", ""), "A<BR />");
}
