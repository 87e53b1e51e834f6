/*
 * Checks the layering of the sources by reading each .h and .cpp file under the checked folders of
 * src, one line at a time, and testing every include line. One test forbids src/core from naming
 * gui, raster or app headers, or any header whose name starts with Q or qt. Another keeps web, pdf
 * and raster from including the folders listed above each of them. Both parsers skip blanks before
 * and after the hash. Two more tests pin the parsers on sample lines, so a scan cannot pass by
 * matching nothing. KESTRAVA_SOURCE_DIR must name the source tree.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folder an include names ("web" for "web/WebView.h"), or nothing for a
// header outside any folder or a line that is no include.
std::string includedFolder(const std::string& line)
{
    // A line counts only if its first non-blank character is '#', so a commented-out include such
    // as "// #include ..." gives an empty result.
    const auto hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line.compare(hash, 1, "#") != 0)
        return {};
    const auto word = line.find_first_not_of(" \t", hash + 1);
    if (word == std::string::npos || line.compare(word, 7, "include") != 0)
        return {};
    // The name begins after the first quote or angle bracket, so both spellings of include are
    // read the same way.
    const auto open = line.find_first_of("\"<", word + 7);
    if (open == std::string::npos)
        return {};
    const auto close = line.find_first_of("\">", open + 1);
    const auto slash = line.find('/', open + 1);
    // The slash must fall inside the name. In '#include "A.h" // x/y' the slash lies after the
    // closing quote, so the result is empty. For '#include "pdf/PdfFile.h"' the substring between
    // the quote and the slash is "pdf".
    if (slash == std::string::npos || close == std::string::npos || slash > close)
        return {};
    return line.substr(open + 1, slash - open - 1);
}

// What the core must never include: the layers above it and Qt itself.
bool includesAnUpperLayer(const std::string& line)
{
    const auto hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line.compare(hash, 1, "#") != 0)
        return false;
    const auto word = line.find_first_not_of(" \t", hash + 1);
    if (word == std::string::npos || line.compare(word, 7, "include") != 0)
        return false;
    const auto open = line.find_first_of("\"<", word + 7);
    if (open == std::string::npos)
        return false;
    // Only the start of the name is tested, and the closing quote or bracket left in it does no
    // harm. So "core/gui_free.h" passes, while "QString" and "qtextstream.h" match.
    const std::string name = line.substr(open + 1);
    return name.starts_with("gui/") || name.starts_with("raster/") || name.starts_with("app/") ||
           name.starts_with("Q") || name.starts_with("qt");
}

} // namespace

TEST(Layers, CoreIncludesNoGuiRasterOrQtHeader)
{
    const fs::path core = fs::path(KESTRAVA_SOURCE_DIR) / "src" / "core";
    ASSERT_TRUE(fs::is_directory(core)) << core;
    std::vector<std::string> offenders;
    int files = 0;
    // Walks every subfolder of src/core; directories and files of other kinds are skipped.
    for (const auto& entry : fs::recursive_directory_iterator(core)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (includesAnUpperLayer(line))
                offenders.push_back(entry.path().string() + ":" + std::to_string(number) + ": " +
                                    line);
        }
    }
    // Requiring more than ten files shows the walk really found the tree. Without it, an empty
    // offenders list from a near-empty scan would pass.
    EXPECT_GT(files, 10);
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

TEST(Layers, TheCheckSeesEveryFormOfInclude)
{
    for (const char* line :
         {"#include \"gui/shell/MainWindow.h\"", "#include <raster/RasterCanvas.h>",
          "  #  include <QString>", "#include \"app/desktop/x.h\"", "#include <qtextstream.h>"})
        EXPECT_TRUE(includesAnUpperLayer(line)) << line;
    for (const char* line : {"#include \"core/app/Preferences.h\"", "#include <filesystem>",
                             "// #include \"gui/x.h\"", "#include \"core/gui_free.h\""})
        EXPECT_FALSE(includesAnUpperLayer(line)) << line;
}

// Below the desktop program the folders stand one on another: the pages'
// printing (pdf) above the browser engine's module (web) above raster and
// core. None includes a folder above it.
TEST(Layers, NoFolderBelowTheDesktopProgramIncludesOneAboveIt)
{
    // Each folder is paired with the folders it must not include; core is left out because the
    // test above covers it. The match is on the whole first part of the path, so
    // "core/app/Preferences.h" gives "core" and is not taken for "app".
    const std::vector<std::pair<std::string, std::vector<std::string>>> below = {
        {"web", {"pdf", "gui", "app"}},
        {"pdf", {"gui", "app"}},
        {"raster", {"web", "pdf", "gui", "app"}}};
    std::vector<std::string> offenders;
    for (const auto& [folder, above] : below) {
        const fs::path root = fs::path(KESTRAVA_SOURCE_DIR) / "src" / folder;
        ASSERT_TRUE(fs::is_directory(root)) << root;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::string included = includedFolder(line);
                for (const auto& upper : above)
                    if (included == upper)
                        offenders.push_back(entry.path().string() + ":" + std::to_string(number) +
                                            ": " + line);
            }
        }
    }
    // Each offender is reported as path:line: text, so the failure message points at the include
    // itself.
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

TEST(Layers, TheFolderOfAnIncludeIsItsFirstPart)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"#include \"pdf/PdfFile.h\"", "pdf"}, {"  #  include \"gui/common/HtmlView.h\"", "gui"},
        {"#include \"Command.h\"", ""},        {"#include <QWebEnginePage>", ""},
        {"#include <web/WebView.h>", "web"},   {"// #include \"pdf/x.h\"", ""}};
    for (const auto& [line, folder] : cases)
        EXPECT_EQ(includedFolder(line), folder) << line;
}
