/*
 * Enforces a floor order inside src/gui. Each subfolder has a number in one table, and an include
 * of another gui folder may only go to the same floor or a lower one. guiArrows scans the headers
 * and sources below src/gui and turns each include of a different gui folder into an Arrow. Both
 * the floor test and the cycle test use these arrows. Folders on the same floor may include each
 * other, so the cycle test adds that those arrows must not form a loop. The first test checks that
 * each folder on disk has a row in the table.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The floors of src/gui, from the bottom: the widget helpers, the models the
// pages share, the pages, and the shell that composes them. A folder includes
// its own floor and the floors below, never one above.
const std::map<std::string, int>& floors()
{
    // The page folders all share floor 2, so includes among them pass the floor test and are left
    // to the cycle test.
    static const std::map<std::string, int> floors = {
        {"common", 0},     {"models", 1},      {"app", 2},     {"cards", 2},
        {"diary", 2},      {"preferences", 2}, {"reading", 2}, {"reference", 2},
        {"spreadedit", 2}, {"stats", 2},       {"table", 2},   {"shell", 3},
    };
    return floors;
}

// The folder of src/gui that an include line names, if it names one.
std::optional<std::string> includedGuiFolder(const std::string& line)
{
    const auto hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line.compare(hash, 1, "#") != 0)
        return std::nullopt;
    const auto word = line.find_first_not_of(" \t", hash + 1);
    if (word == std::string::npos || line.compare(word, 7, "include") != 0)
        return std::nullopt;
    const auto open = line.find_first_of("\"<", word + 7);
    // Only names that begin with gui/ right after the quote or bracket count. The folder is the
    // part up to the next slash, so "gui/Top.h", which has no second slash, gives nothing.
    if (open == std::string::npos || line.compare(open + 1, 4, "gui/") != 0)
        return std::nullopt;
    const auto slash = line.find('/', open + 5);
    if (slash == std::string::npos)
        return std::nullopt;
    return line.substr(open + 5, slash - open - 5);
}

// One include from one gui folder into another: the folder that includes, the folder included, and
// where = relative path:line for the failure message.
struct Arrow
{
    std::string from;
    std::string to;
    std::string where;
};

std::vector<Arrow> guiArrows()
{
    const fs::path gui = fs::path(KESTRAVA_SOURCE_DIR) / "src" / "gui";
    std::vector<Arrow> arrows;
    for (const auto& entry : fs::recursive_directory_iterator(gui)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        const fs::path relative = fs::relative(entry.path(), gui);
        // A path with a single part is a file lying directly in src/gui and belongs to no floor.
        if (relative.begin() == relative.end() || std::next(relative.begin()) == relative.end())
            continue; // a file of src/gui itself
        const std::string from = relative.begin()->string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            // Includes within a folder are dropped, so no arrow points back at its own folder.
            if (const auto to = includedGuiFolder(line); to && *to != from)
                arrows.push_back({from, *to, relative.string() + ":" + std::to_string(number)});
        }
    }
    return arrows;
}

} // namespace

TEST(GuiFloors, EveryFolderHasItsFloor)
{
    const fs::path gui = fs::path(KESTRAVA_SOURCE_DIR) / "src" / "gui";
    ASSERT_TRUE(fs::is_directory(gui)) << gui;
    for (const auto& entry : fs::directory_iterator(gui)) {
        if (!entry.is_directory())
            continue;
        EXPECT_TRUE(floors().contains(entry.path().filename().string())) << entry.path().filename();
    }
}

TEST(GuiFloors, NoFolderIncludesAFloorAboveIt)
{
    const std::vector<Arrow> arrows = guiArrows();
    // More than 50 arrows shows the scan reached the tree, rather than passing on an empty list.
    EXPECT_GT(arrows.size(), 50u);
    std::vector<std::string> upward;
    for (const Arrow& arrow : arrows) {
        const auto from = floors().find(arrow.from);
        const auto to = floors().find(arrow.to);
        // A folder missing from the table at either end is reported as well, not skipped.
        if (from == floors().end() || to == floors().end() || to->second > from->second)
            upward.push_back(arrow.where + ": " + arrow.from + " -> " + arrow.to);
    }
    EXPECT_TRUE(upward.empty()) << ::testing::PrintToString(upward);
}

TEST(GuiFloors, TheArrowsBetweenPagesRunOneWay)
{
    // next maps each folder to the set of gui folders it includes.
    std::map<std::string, std::set<std::string>> next;
    for (const Arrow& arrow : guiArrows())
        next[arrow.from].insert(arrow.to);
    // A folder that reaches itself again lies on a cycle.
    std::vector<std::string> cycles;
    for (const auto& [start, ignored] : floors()) {
        std::set<std::string> seen;
        // Depth-first search from start; seen keeps it from entering any folder twice, so a loop
        // that does not pass through start still ends. Example: if cards includes diary and diary
        // includes cards, the search from cards enters diary, finds cards among diary's targets
        // and records cards. The search from diary then records diary the same way.
        std::function<bool(const std::string&)> reaches = [&](const std::string& folder) {
            for (const std::string& to : next[folder]) {
                if (to == start)
                    return true;
                if (seen.insert(to).second && reaches(to))
                    return true;
            }
            return false;
        };
        if (reaches(start))
            cycles.push_back(start);
    }
    EXPECT_TRUE(cycles.empty()) << ::testing::PrintToString(cycles);
}

TEST(GuiFloors, TheCheckReadsTheFolderOfAnInclude)
{
    EXPECT_EQ(includedGuiFolder("#include \"gui/shell/MainWindow.h\""), "shell");
    EXPECT_EQ(includedGuiFolder("  #  include <gui/models/AppState.h>"), "models");
    // None of these names a gui subfolder: a core header, a comment, a Qt header, and a file lying
    // directly in gui.
    for (const char* line : {"#include \"core/app/Preferences.h\"", "// #include \"gui/x/y.h\"",
                             "#include <QWidget>", "#include \"gui/Top.h\""})
        EXPECT_EQ(includedGuiFolder(line), std::nullopt) << line;
}
