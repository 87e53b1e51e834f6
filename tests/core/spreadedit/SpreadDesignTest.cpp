/*
 * Exercises the spread editor's model functions one rule at a time: coordinate snapping, the fresh
 * marker layout, count validation, title cleaning, and the document a design is turned into.
 * Loading goes through SectionSources pointed at one file in the spreads folder and fills a
 * SpreadDesign in place, so the failure tests check what an aborted load left in the design.
 * Saving, listing and deleting work on a TempProgramFolder and answer questions through a
 * ScriptedPrompter, whose recorded questions and messages show which prompts each step raised.
 */
#include "core/spreadedit/SpreadDesign.h"

#include "core/Error.h"
#include "core/srml/SectionReader.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace kestrava;

namespace {

using test::ScriptedPrompter;

// Loads a spread file from the home's spreads folder into a default SpreadDesign. The LoadReport
// is copied out only when the caller passes somewhere to put it, and any Error from loadDesign
// reaches the test.
SpreadDesign loaded(const test::TempProgramFolder& home, const std::string& file,
                    LoadReport* report = nullptr)
{
    SectionSources sources(home.folder());
    sources.spreadEditorFile = home.folder().spreads() / file;
    SpreadDesign design;
    const LoadReport r = loadDesign(sources, design);
    if (report)
        *report = r;
    return design;
}

} // namespace

TEST(SpreadDesign, DigitRuleSnapsEveryLastDigit)
{
    // Each pair is an input and its expected result. For non-negative values, a last digit of 0 to
    // 2 goes down to the ten, 3 to 7 goes to the five, and 8 or 9 goes up to the next ten, so 57
    // gives 55 and 398 gives 400. Negative inputs are pinned case by case, such as -3 giving -1.
    const std::vector<std::pair<int, int>> cases = {
        {0, 0},  {1, 0},   {2, 0},     {3, 5},     {4, 5},   {5, 5},   {6, 5},   {7, 5},    {8, 10},
        {9, 10}, {57, 55}, {123, 125}, {398, 400}, {-3, -1}, {-7, -9}, {-5, -5}, {-12, -14}};
    for (const auto& [value, snapped] : cases)
        EXPECT_EQ(snapCoordinate(value), snapped) << value;
    // snapPosition snaps each axis on its own: the left 123 becomes 125 and the top 57 becomes 55.
    const DesignPosition dragged = snapPosition({123, 57});
    EXPECT_EQ(dragged.left, 125);
    EXPECT_EQ(dragged.top, 55);
}

TEST(SpreadDesign, FreshLayoutIsThreeRowsOfTen)
{
    const auto layout = freshLayout();
    // The checked corners place the first row at top 5 from left 5 to left 365. The eleventh
    // marker goes back to left 5 one row down at top 65, and the thirtieth ends the third row at
    // top 125.
    EXPECT_EQ(layout[0], (DesignPosition{5, 5}));
    EXPECT_EQ(layout[9], (DesignPosition{365, 5}));
    EXPECT_EQ(layout[10], (DesignPosition{5, 65}));
    EXPECT_EQ(layout[29], (DesignPosition{365, 125}));
    // Every fresh position must already lie on the snapping grid, so snapping one changes nothing.
    for (const auto& p : layout)
        EXPECT_EQ(snapPosition(p), p);
}

TEST(SpreadDesign, OnlyOneToThirtyWithoutLeadingZeroIsACount)
{
    // A count is accepted only as plain decimal digits from 1 to 30. Zero, 31, a leading zero,
    // surrounding blanks, a sign or any other character all fail.
    const std::vector<std::tuple<std::string, bool>> cases = {
        {"1", true},   {"9", true},   {"10", true}, {"30", true},  {"0", false},
        {"31", false}, {"05", false}, {"", false},  {" 5", false}, {"5 ", false},
        {"+5", false}, {"-1", false}, {"x", false}, {"300", false}};
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(isValidCount(text), valid) << '"' << text << '"';
    // appliedCount returns the typed number when it is valid and the second argument otherwise, so
    // an invalid entry leaves the current count of 7 in place.
    EXPECT_EQ(appliedCount("31", 7), 7);
    EXPECT_EQ(appliedCount("05", 7), 7);
    EXPECT_EQ(appliedCount("12", 7), 12);
}

TEST(SpreadDesign, TitleLosesEveryRestrictedSymbol)
{
    // Every character found in the symbol set is dropped wherever it stands, and a title made only
    // of such symbols becomes empty. Commas, blanks and ampersands survive.
    EXPECT_EQ(cleanTitle("Wh/at|i\\s^t:h*e<p?a>t\"h?", kRestrictedSymbols), "Whatisthepath");
    EXPECT_EQ(cleanTitle("???", kRestrictedSymbols), "");
    EXPECT_EQ(cleanTitle("Past, Present & Future", kRestrictedSymbols), "Past, Present & Future");
    // The symbols come from the field that shows them.
    EXPECT_EQ(cleanTitle("a?b!c", "!"), "a?bc");
}

TEST(SpreadDesign, DocumentHoldsTheCommittedCount)
{
    SpreadDesign design;
    design.title = "Two";
    design.description = {"First line", "Second line"};
    design.comments = {"Note"};
    design.meanings[0] = "Now";
    design.meanings[1] = "";
    design.meanings[2] = "Hidden, not written";
    design.markers[1] = {125, 55};
    // Only the first count entries of meanings and markers are written, so the third meaning does
    // not appear. The first marker was never set and is written from the design's default of 5,5.
    design.count = 2;
    // The document opens with an SRML header line and closes with [/SRML]. Description and comment
    // lines each get <br /> appended while meanings are written bare, and an empty meaning still
    // takes its own line.
    EXPECT_EQ(designDocument(design), (Lines{"[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SPREAD\"]",
                                             "[SPREAD]",
                                             "Two",
                                             "[/SPREAD]",
                                             "[CARDS]",
                                             "2",
                                             "[/CARDS]",
                                             "[DESCRIPTION]",
                                             "First line<br />",
                                             "Second line<br />",
                                             "[/DESCRIPTION]",
                                             "[MEANINGS]",
                                             "Now",
                                             "",
                                             "[/MEANINGS]",
                                             "[POSITIONS]",
                                             "5,5",
                                             "125,55",
                                             "[/POSITIONS]",
                                             "[COMMENTS]",
                                             "Note<br />",
                                             "[/COMMENTS]",
                                             "[/SRML]"}));
}

TEST(SpreadDesign, SavedDesignLoadsBackUnchanged)
{
    test::TempProgramFolder home;
    std::filesystem::create_directories(home.folder().spreads());
    ScriptedPrompter prompter;
    SpreadDesign design;
    design.title = "Cross & Staff";
    design.description = {"Two lines", "of description"};
    design.comments = {"", "after an empty line"};
    // Meaning 4 is left empty and every marker differs, so the round trip shows that empty lines
    // and each coordinate survive in their own slots.
    for (int k = 0; k < 10; ++k) {
        design.meanings[static_cast<std::size_t>(k)] = k == 4 ? "" : "Meaning " + std::to_string(k);
        design.markers[static_cast<std::size_t>(k)] = {5 * k, 600 - 5 * k};
    }
    design.count = 10;
    // An empty list of existing names means no overwrite question is raised. The file is named
    // after the title with .srml added.
    ASSERT_EQ(saveDesign(home.folder(), prompter, design, {}), SaveOutcome::Saved);
    const std::string bytes = home.readRaw("spreads/Cross & Staff.srml");

    LoadReport report;
    SpreadDesign back = loaded(home, "Cross & Staff.srml", &report);
    EXPECT_EQ(report.positionLines, 10);
    EXPECT_FALSE(report.truncated);
    EXPECT_EQ(back, design);
    // Saving the reloaded design again must give the same bytes, which shows that loading and
    // writing agree exactly.
    ASSERT_EQ(saveDesign(home.folder(), prompter, back, {}), SaveOutcome::Saved);
    EXPECT_EQ(home.readRaw("spreads/Cross & Staff.srml"), bytes);
}

TEST(SpreadDesign, LoadCountsPositionLinesNotCards)
{
    test::TempProgramFolder home;
    // The CARDS section says 3, but the count comes from the eight position lines that follow.
    Lines doc{"[SPREAD]", "Eight", "[/SPREAD]", "[CARDS]", "3", "[/CARDS]", "[POSITIONS]"};
    for (int i = 0; i < 8; ++i)
        doc.push_back(std::to_string(10 * i) + "," + std::to_string(5 * i));
    doc.insert(doc.end(), {"[/POSITIONS]", "[/SRML]"});
    home.writeLines("spreads/Eight.srml", doc);
    const SpreadDesign design = loaded(home, "Eight.srml");
    EXPECT_EQ(design.count, 8);
    EXPECT_EQ(design.markers[7], (DesignPosition{70, 35}));
    // Markers beyond the spread keep the fresh layout.
    EXPECT_EQ(design.markers[8], freshPosition(8));
}

TEST(SpreadDesign, MoreThanThirtyPositionsLoadTheFirstThirty)
{
    test::TempProgramFolder home;
    Lines doc{"[SPREAD]", "Big", "[/SPREAD]", "[MEANINGS]"};
    // Thirty-three meanings and position lines, three past the limit of thirty, so the load must
    // cut both lists short and flag it.
    for (int i = 0; i < 33; ++i)
        doc.push_back("m" + std::to_string(i));
    doc.emplace_back("[/MEANINGS]");
    doc.emplace_back("[POSITIONS]");
    for (int i = 0; i < 33; ++i)
        doc.push_back(std::to_string(i) + ",5");
    doc.emplace_back("[/POSITIONS]");
    home.writeLines("spreads/Big.srml", doc);
    LoadReport report;
    const SpreadDesign design = loaded(home, "Big.srml", &report);
    EXPECT_TRUE(report.truncated);
    EXPECT_EQ(report.positionLines, 33);
    EXPECT_EQ(design.count, 30);
    EXPECT_EQ(design.meanings[29], "m29");
    EXPECT_EQ(design.markers[29].left, 29);
    // Writing the truncated design back yields exactly thirty position lines.
    EXPECT_EQ(findSection(designDocument(design), "POSITIONS").size(), 30u);
}

TEST(SpreadDesign, LoadCleansTheTitleAndSplitsAtTheLastComma)
{
    test::TempProgramFolder home;
    // The question mark is a restricted symbol and is removed from the loaded title. The position
    // line holds two commas.
    home.writeLines("spreads/odd.srml", {"[SPREAD]", "What? Now", "[/SPREAD]", "[POSITIONS]",
                                         "1,2,35", "[/POSITIONS]"});
    SectionSources sources(home.folder());
    sources.spreadEditorFile = home.folder().spreads() / "odd.srml";
    SpreadDesign design;
    // "1,2" is not a number: the top is applied, the left stops the load.
    EXPECT_THROW(loadDesign(sources, design), Error);
    EXPECT_EQ(design.title, "What Now");
    // The top 35, taken from after the last comma, was applied before the left failed, so the left
    // keeps the value the default design had.
    EXPECT_EQ(design.markers[0], (DesignPosition{5, 35}));
    EXPECT_EQ(design.count, 1);
}

TEST(SpreadDesign, FailedLoadKeepsWhatCameBefore)
{
    test::TempProgramFolder home;
    home.writeLines("spreads/bad.srml",
                    {"[SPREAD]", "Bad", "[/SPREAD]", "[DESCRIPTION]", "Said<br />",
                     "[/DESCRIPTION]", "[POSITIONS]", "10,20", "x,30", "50,60", "[/POSITIONS]"});
    SectionSources sources(home.folder());
    sources.spreadEditorFile = home.folder().spreads() / "bad.srml";
    SpreadDesign design;
    // The count is set before the load. The file has no CARDS section and the load fails, so the
    // count must stay 5.
    design.count = 5;
    EXPECT_THROW(loadDesign(sources, design), Error);
    // The description section was read before the bad position line, with its trailing <br />
    // removed.
    EXPECT_EQ(design.description, Lines{"Said"});
    EXPECT_EQ(design.markers[0], (DesignPosition{10, 20}));
    // The line x,30 applied its top 30 and then failed on the left, leaving the left at 45 as it
    // was. The third marker was never reached.
    EXPECT_EQ(design.markers[1], (DesignPosition{45, 30}));
    EXPECT_EQ(design.markers[2], freshPosition(2));
    EXPECT_EQ(design.count, 5);

    sources.spreadEditorFile = home.folder().spreads() / "missing.srml";
    // A file that does not exist also fails the load with an Error.
    EXPECT_THROW(loadDesign(sources, design), Error);
}

TEST(SpreadDesign, SaveAsksOnlyForAnExactName)
{
    test::TempProgramFolder home;
    home.writeRaw("spreads/Celtic.srml", "old");
    ScriptedPrompter prompter;
    SpreadDesign design;
    design.title = "";
    // An empty title stops the save before any file is touched, and the only prompt is the message
    // asking for a name.
    EXPECT_EQ(saveDesign(home.folder(), prompter, design, {}), SaveOutcome::NoTitle);
    EXPECT_EQ(prompter.messages, std::vector<std::string>{std::string(kNameThisSpreadMessage)});

    design.title = "Celtic";
    // The existing names are passed in, and the overwrite question is raised when the title's file
    // name appears among them exactly.
    const std::vector<std::string> listed = listSpreadFiles(home.folder());
    // Both No and Cancel count as declining, and neither may change the old file.
    for (const Answer answer : {Answer::No, Answer::Cancel}) {
        prompter.answers = {answer};
        EXPECT_EQ(saveDesign(home.folder(), prompter, design, listed), SaveOutcome::Declined);
        EXPECT_EQ(home.readRaw("spreads/Celtic.srml"), "old");
    }
    prompter.answers = {Answer::Yes};
    EXPECT_EQ(saveDesign(home.folder(), prompter, design, listed), SaveOutcome::Saved);
    EXPECT_EQ(readLines(home.folder().spreadFile("Celtic")), designDocument(design));
    // Three questions in all: one for each of the two declined attempts and one for the accepted
    // one.
    EXPECT_EQ(prompter.questions.size(), 3u);
    EXPECT_EQ(prompter.questions.back(), kOverwriteSpreadQuestion);

    // A name differing in letter case alone is not asked about.
    design.title = "celtic";
    // celtic differs from Celtic only in letter case, so it is saved without a question and the
    // count stays at three.
    EXPECT_EQ(saveDesign(home.folder(), prompter, design, listed), SaveOutcome::Saved);
    EXPECT_EQ(prompter.questions.size(), 3u);
}

TEST(SpreadDesign, SaveThatCannotWriteThrows)
{
    test::TempProgramFolder home;
    // A folder in the file's place cannot be replaced by a document.
    std::filesystem::create_directories(home.folder().spreads() / "Taken.srml");
    ScriptedPrompter prompter;
    SpreadDesign design;
    design.title = "Taken";
    // The write fails on the folder, and saveDesign passes the Error on instead of returning an
    // outcome.
    EXPECT_THROW(saveDesign(home.folder(), prompter, design, {}), Error);
}

TEST(SpreadDesign, ListsSrmlFilesWithTheirExtension)
{
    test::TempProgramFolder home;
    home.writeRaw("spreads/b.srml", "");
    home.writeRaw("spreads/A.SRML", "");
    home.writeRaw("spreads/notes.txt", "");
    std::filesystem::create_directories(home.folder().spreads() / "folder.srml");
    // Only regular files ending in .srml, in any letter case, are listed, with their extension and
    // in case-insensitive order. notes.txt and the folder named folder.srml are left out.
    EXPECT_EQ(listSpreadFiles(home.folder()), (std::vector<std::string>{"A.SRML", "b.srml"}));
}

TEST(SpreadDesign, DeleteAsksAndSaysWhenItCannot)
{
    test::TempProgramFolder home;
    home.writeRaw("spreads/a.srml", "");
    home.writeRaw("spreads/b.srml", "");
    ScriptedPrompter prompter;
    prompter.answers = {Answer::No};
    // A No answer makes the delete return false and keep the file, while Yes returns true and
    // removes it.
    EXPECT_FALSE(deleteSpreadFile(home.folder(), prompter, "a.srml"));
    EXPECT_TRUE(std::filesystem::exists(home.folder().spreads() / "a.srml"));
    prompter.answers = {Answer::Yes};
    EXPECT_TRUE(deleteSpreadFile(home.folder(), prompter, "a.srml"));
    EXPECT_EQ(listSpreadFiles(home.folder()), std::vector<std::string>{"b.srml"});
    EXPECT_EQ(prompter.questions.back(), kDeleteSpreadQuestion);

    // A non-empty folder that took the name cannot go.
    home.writeRaw("spreads/c.srml/inside", "");
    prompter.answers = {Answer::Yes};
    try {
        // The Error names the entry it could not remove, and the folder and its content stay.
        deleteSpreadFile(home.folder(), prompter, "c.srml");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("c.srml"), std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::exists(home.folder().spreads() / "c.srml" / "inside"));
}

TEST(SpreadDesign, SelectionAfterDeleteIsTheFollowingEntry)
{
    // The selection stays on the given index when that index is below the second argument and
    // becomes -1 otherwise, including when nothing is left.
    EXPECT_EQ(selectionAfterDelete(1, 3), 1);
    EXPECT_EQ(selectionAfterDelete(2, 2), -1);
    EXPECT_EQ(selectionAfterDelete(0, 0), -1);
}
