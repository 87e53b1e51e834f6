#include "core/Error.h"
#include "core/TextFile.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace kestrava;
namespace fs = std::filesystem;

namespace {

// A file made in pieces lands whole, and a maker that fails part way leaves
// the old file and no temporary file behind.
TEST(StreamingSavePath, PiecesLandWholeAndAFailingMakerReplacesNothing)
{
    test::TempProgramFolder home;
    const fs::path target = home.writeRaw("diary/archive.zip", "the old archive");
    writeFileAtomically(target, [](const ByteSink& sink) {
        sink("first ");
        sink("");
        sink(std::string(100000, 'x'));
    });
    EXPECT_EQ(readFile(target), "first " + std::string(100000, 'x'));

    EXPECT_THROW(writeFileAtomically(target,
                                     [](const ByteSink& sink) {
                                         sink("half of a new archive");
                                         throw Error("a file to pack cannot be read");
                                     }),
                 Error);
    EXPECT_EQ(readFile(target), "first " + std::string(100000, 'x'));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(target.parent_path()))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

} // namespace
