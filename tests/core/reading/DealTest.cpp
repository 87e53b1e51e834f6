/*
 * Tests deal, which composes a saved reading from a spread, a request and the drawn cards,
 * suggests a file name for it, and renders and writes the report and preview pages. The fixture
 * saves a two-position spread, adds two card pictures and fills a request with three draws. Each
 * test changes one input, calls runDeal and checks result. The failure tests show the order of the
 * work: the reading is composed first, rendering follows, and the pages are written last. After
 * any failure, the lines composed so far are still in result.
 */
#include "core/reading/Deal.h"

#include "ReadingFixture.h"
#include "core/Error.h"
#include "core/cards/Card.h"
#include "core/srml/SectionReader.h"
#include "core/srml/SpreadDocument.h"
#include "support/CharsetDecoding.h"

#include <gtest/gtest.h>

namespace kestrava::test {
namespace {

class Deal : public ReadingFolder
{
protected:
    // There are three draws but only two positions. The reading takes only the first two draws (21
    // normal, 3 reversed), and only those two have pictures, so card 9 is never needed.
    Deal()
    {
        SpreadDraft spread;
        spread.title = "Two Cards";
        spread.description = {"Past and future"};
        spread.comments = {"Look twice"};
        spread.meanings = {"Past", "Future"};
        spread.positions = {{5, 5}, {45, 5}};
        std::filesystem::create_directories(temp.folder().spreads());
        saveSpread(temp.folder(), spread);
        std::filesystem::create_directories(temp.folder().xfiles());
        addPicture("normal", "21");
        addPicture("reversed", "3");
        request.spreadName = "Two Cards";
        // The blanks around the person are kept on purpose: the PERSON section holds "Anna", while
        // the suggested name keeps the blanks.
        request.person = "  Anna ";
        request.question = {"Will it rain?", "When?"};
        request.deck = "Test";
        // Seconds are given, but the reading's date and time stop at minutes, as in "2009-01-20,
        // 22-41".
        request.now = {2009, 1, 20, 22, 41, 7};
        request.ids = {"21", "3", "9"};
        request.orientations = {"normal", "reversed", "normal"};
    }

    // result is filled while deal runs, so tests that expect a throw can still read what was set
    // before it.
    void runDeal() { deal(temp.folder(), prefs, request, sources, titles, canvas, result); }

    DealRequest request;
    DealResult result;
};

TEST_F(Deal, ComposesTheReadingSuggestsItsNameAndWritesBothPages)
{
    runDeal();
    // Question, description and comment lines end in <br />; meanings, positions, card ids and
    // orientations do not. CARDS holds the spread's number of positions, 2, not the three draws.
    const Lines expected = {
        R"([SRML VERSION="1.0" CONTENT-TYPE="SAVEDSPREAD"])",
        "[SPREAD]",
        "Two Cards",
        "[/SPREAD]",
        "[PERSON]",
        "Anna",
        "[/PERSON]",
        "[DATETIME]",
        "2009-01-20, 22-41",
        "[/DATETIME]",
        "[QUESTION]",
        "Will it rain?<br />",
        "When?<br />",
        "[/QUESTION]",
        "[CARDS]",
        "2",
        "[/CARDS]",
        "[DESCRIPTION]",
        "Past and future<br />",
        "[/DESCRIPTION]",
        "[MEANINGS]",
        "Past",
        "Future",
        "[/MEANINGS]",
        "[POSITIONS]",
        "5,5",
        "45,5",
        "[/POSITIONS]",
        "[FORTUNE]",
        "21",
        "3",
        "[/FORTUNE]",
        "[MIRRORS]",
        "normal",
        "reversed",
        "[/MIRRORS]",
        "[COMMENTS]",
        "Look twice<br />",
        "[/COMMENTS]",
        "[/SRML]",
    };
    EXPECT_EQ(result.reading, expected);
    // The name goes in after the trim, so its own blanks stay (saving trims them).
    EXPECT_EQ(result.suggestedName, "  Anna , Two Cards, 2009-01-20, 22-41");
    EXPECT_EQ(result.deckFolder, temp.folder().deckFolder("Test"));
    EXPECT_TRUE(result.pagesWritten);
    EXPECT_EQ(readLines(reportPagePath(temp.folder())), result.render.report);
    EXPECT_EQ(readLines(previewPagePath(temp.folder())), result.render.preview);
    // The report page is the file xfiles/newSpread-0001.html, and it matches the joined report
    // lines byte for byte.
    EXPECT_EQ(temp.readRaw("xfiles/newSpread-0001.html"), joinLines(result.render.report));
    EXPECT_EQ(canvas.ofKind(CanvasCall::Jpeg).size(), 2u);
}

TEST_F(Deal, ReportAndPreviewAreWrittenInTheCharsetTheyDeclare)
{
    // Cyrillic, accented Latin, and a sun that no 8-bit charset has.
    request.person = "Анна Éva ☉";
    // With addName set, the person's name must appear in both pages.
    prefs.addName = true;
    // Runs the whole deal once for each offered code page. Each page file must declare its charset
    // and decode back to exactly the lines rendered, including the sun, which an 8-bit charset can
    // only hold as a character reference.
    for (int codePage = 0; codePage < static_cast<int>(Preferences::kCodePages.size());
         ++codePage) {
        prefs.codePage = codePage;
        const std::string charset(prefs.codePageName());
        SCOPED_TRACE(charset);
        runDeal();
        ASSERT_TRUE(result.pagesWritten);
        for (const auto& [file, page] :
             {std::pair{reportPagePath(temp.folder()), result.render.report},
              std::pair{previewPagePath(temp.folder()), result.render.preview}}) {
            const std::string bytes = readFile(file);
            EXPECT_NE(bytes.find("charset=" + charset), std::string::npos);
            EXPECT_EQ(decodedPage(bytes, charset), joinLines(page));
            EXPECT_NE(joinLines(page).find("Анна Éva ☉"), std::string::npos);
        }
    }
}

TEST_F(Deal, NameDropsRestrictedSymbolsOfThePerson)
{
    request.person = "Who?";
    prefs.fileNameTemplate = "#N #S";
    // generateFileName on its own keeps "Who?" (see the FileNameTemplate cases), so the "?" is
    // dropped here by the deal before the template is filled.
    runDeal();
    EXPECT_EQ(result.suggestedName, "Who Two Cards");
}

TEST_F(Deal, FailedRenderKeepsThePreviousPages)
{
    temp.writeRaw("xfiles/newSpread-0001.html", "old report\r\n");
    temp.writeRaw("xfiles/export.html", "old preview\r\n");
    // Without the reversed card's picture the reading is still composed in full, but rendering
    // throws before any page is written, so both old files must survive.
    std::filesystem::remove(cardPicturePath(deckFolder(), "reversed", "3"));
    EXPECT_THROW(runDeal(), Error);
    EXPECT_FALSE(result.pagesWritten);
    EXPECT_EQ(temp.readRaw("xfiles/newSpread-0001.html"), "old report\r\n");
    EXPECT_EQ(temp.readRaw("xfiles/export.html"), "old preview\r\n");
    EXPECT_EQ(result.reading.back(), "[/SRML]");
}

TEST_F(Deal, TooFewDrawsStopsComposingAndRendersNothing)
{
    // One draw for two positions: composing stops right after the first card id, and nothing is
    // named, drawn or written.
    request.ids = {"21"};
    EXPECT_THROW(runDeal(), Error);
    EXPECT_EQ(result.reading.back(), "21");
    EXPECT_TRUE(result.suggestedName.empty());
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_FALSE(std::filesystem::exists(reportPagePath(temp.folder())));
}

TEST_F(Deal, UnreadableSpreadStopsAtTheCardCountKeepingTheLinesBefore)
{
    std::filesystem::remove(temp.folder().spreadFile("Two Cards"));
    try {
        runDeal();
        FAIL() << "the deal went on without its spread";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("Two Cards"), std::string::npos) << error.what();
    }
    // The fifteen lines run from the header through "[CARDS]", the line whose count needs the
    // spread file.
    ASSERT_EQ(result.reading.size(), 15u);
    EXPECT_EQ(result.reading[13], "[/QUESTION]");
    EXPECT_EQ(result.reading.back(), "[CARDS]");
    EXPECT_TRUE(result.suggestedName.empty());
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(Deal, MissingXfilesFolderIsAnErrorAfterRendering)
{
    std::filesystem::remove_all(temp.folder().xfiles());
    EXPECT_THROW(runDeal(), Error);
    EXPECT_FALSE(result.pagesWritten);
    // The report is complete, ending in its closing markup, yet writing fails because xfiles is
    // gone.
    EXPECT_EQ(result.render.report.back(), "<br /></body></html>");
}

TEST_F(Deal, NoSelectedDeckIsAnError)
{
    request.deck.reset();
    EXPECT_THROW(runDeal(), Error);
    // Without a deck, not a single line is composed.
    EXPECT_TRUE(result.reading.empty());
}

TEST_F(Deal, EmptyQuestionAndBlankPerson)
{
    request.question.clear();
    request.person = "   ";
    runDeal();
    EXPECT_EQ(findSection(result.reading, "QUESTION"), Lines{});
    // A blank person trims to a single empty line, while an empty question gives an empty section.
    EXPECT_EQ(findSection(result.reading, "PERSON"), Lines{""});
}

} // namespace
} // namespace kestrava::test
