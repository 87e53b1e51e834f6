/*
 * Tests readStoredPreferences and readStoredSettings. Both read a program folder's remembered
 * preferences and the lists of what the folder holds; readStoredSettings also loads the title set
 * the preferences choose. makeHome builds the folder: the decks, default and custom title
 * documents that differ only at the first major, and a settings file only when preferences are
 * given. The parameter tables then check which deck ends up selected and which titles are loaded.
 */
#include "core/app/StoredSettings.h"

#include "core/Error.h"
#include "core/srml/TitleSet.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

using namespace kestrava;

namespace {

// A title document whose first major has the given title.
Lines titleLines(const std::string& firstMajor)
{
    // Every line is "x" except the first major, so the two title documents can be told apart by
    // that one line.
    Lines lines(TitleSet::kCount, "x");
    lines[TitleSet::kFirstMajor] = firstMajor;
    return lines;
}

// A program folder with the given decks, its title documents, and settings
// files where there are preferences to remember.
void makeHome(const test::TempProgramFolder& home, const std::vector<std::string>& decks,
              const std::optional<Preferences>& remembered)
{
    for (const auto& deck : decks)
        home.makeDeck(deck, 1);
    home.writeLines("titles/default.srml", titleLines("The Magician"));
    home.writeLines("titles/custom.srml", titleLines("The Mage"));
    std::filesystem::create_directories(home.folder().xfiles());
    // The settings file is written only when preferences are given, so the cases without them read
    // a folder with no settings.
    if (remembered)
        saveSettings(home.folder(), *remembered);
}

struct DeckCase
{
    const char* name;
    std::vector<std::string> decks;
    std::optional<std::string> remembered;
    std::optional<std::string> selected;
};

class StoredDeck : public ::testing::TestWithParam<DeckCase>
{
};

TEST_P(StoredDeck, IsTheRememberedOneElseTheFirstOfTheList)
{
    const DeckCase& c = GetParam();
    test::TempProgramFolder home;
    std::optional<Preferences> remembered;
    if (c.remembered) {
        remembered.emplace();
        remembered->selectedDeck = c.remembered;
        // A remembered name is set as well, so the test can see that the rest of the file is read.
        remembered->querentName = "Anna";
        remembered->rememberName = true;
    }
    makeHome(home, c.decks, remembered);

    const StoredPreferences stored = readStoredPreferences(home.folder());
    EXPECT_EQ(stored.preferences.selectedDeck, c.selected);
    // The lists must equal what settingsListsOf reports for the same folder.
    EXPECT_EQ(stored.lists.decks, settingsListsOf(home.folder()).decks);
    // The rest of the settings file is read as well.
    EXPECT_EQ(stored.preferences.querentName, c.remembered ? "Anna" : "");
}

// Classic is expected as the first of the list even though Majors is made first, so the list's
// order is not the order of creation. A remembered deck that no longer exists falls back to that
// first entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredDeck,
    ::testing::Values(
        DeckCase{"NoDeckNoSettings", {}, std::nullopt, std::nullopt},
        DeckCase{"FirstDeckWhenNoneRemembered", {"Majors", "Classic"}, std::nullopt, "Classic"},
        DeckCase{"RememberedDeckKept", {"Majors", "Classic"}, "Majors", "Majors"},
        DeckCase{"FirstDeckWhenTheRememberedIsGone", {"Majors", "Classic"}, "Gone", "Classic"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TitlesCase
{
    const char* name;
    bool defaultTitles;
    const char* firstMajor;
};

class StoredTitles : public ::testing::TestWithParam<TitlesCase>
{
};

TEST_P(StoredTitles, ComeFromTheTitleSetTheSettingsName)
{
    const TitlesCase& c = GetParam();
    test::TempProgramFolder home;
    Preferences remembered;
    remembered.defaultTitles = c.defaultTitles;
    makeHome(home, {"Classic"}, remembered);

    const StoredSettings settings = readStoredSettings(home.folder());
    EXPECT_EQ(settings.preferences.defaultTitles, c.defaultTitles);
    EXPECT_EQ(settings.preferences.selectedDeck, std::optional<std::string>("Classic"));
    // 79 titles are loaded, and entry 1 must hold the first major of the document the flag chose.
    ASSERT_EQ(settings.titles.size(), 79u);
    EXPECT_EQ(settings.titles[1], c.firstMajor);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredTitles,
                         ::testing::Values(TitlesCase{"Default", true, "The Magician"},
                                           TitlesCase{"Custom", false, "The Mage"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoredSettings, AMissingTitleDocumentStopsWithAnError)
{
    test::TempProgramFolder home;
    // Preferences can be read from an empty folder, but the full settings need the title documents
    // and throw without them.
    EXPECT_NO_THROW(readStoredPreferences(home.folder()));
    EXPECT_THROW(readStoredSettings(home.folder()), Error);
}

} // namespace
