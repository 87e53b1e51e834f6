/*
 * Runs the command-line program's render subcommand end to end against a temporary program folder,
 * then checks each file it writes and each way it fails. The fixture builds a fresh folder for
 * every test: a titles file, a description for card 5, saved preferences that pick the deck Deck,
 * grey JPEG pictures of card 5 in two decks, and a one-card reading. render() runs the CLI with
 * that home and reading, plus whatever output flags a test adds. When KESTRAVA_HAVE_PDF is
 * defined, the printed PDF is read back through external poppler tools; otherwise only the refusal
 * of --pdf is checked.
 */
#include "CliRunner.h"
#include "core/TextFile.h"
#include "core/app/Preferences.h"
#include "core/app/SettingsFile.h"
#include "core/cards/Card.h"
#include "core/jpeg/JpegFile.h"
#include "core/srml/SpreadDocument.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace kestrava::test {
namespace {

class RenderCommand : public ::testing::Test
{
protected:
    // Every test gets its own fixture, so a test may delete or overwrite these files without
    // affecting the others.
    RenderCommand()
    {
        // Numbered titles T0 upward; the PDF test expects card 5 to be printed with the name T5.
        Lines titles;
        for (int i = 0; i < 42; ++i)
            titles.push_back("T" + std::to_string(i));
        home.writeLines("titles/default.srml", titles);
        // Card 5's description; the report and PDF tests look for its Will. line.
        home.writeLines("descriptions/Full.srml",
                        {"[NAME]", "Full Texts", "[/NAME]", R"([CARD ID="5" TYPE="NORMAL"])",
                         "Will.<br />", R"([/CARD ID="5" TYPE="NORMAL"])"});
        // With Deck selected here, render reads pictures from Deck unless --deck names another
        // deck.
        Preferences prefs;
        prefs.selectedDeck.emplace("Deck");
        prefs.sourceChecks = {true};
        prefs.addName = true;
        // The deck and xfiles folders are created before the settings are saved, so the program
        // folder has the layout the CLI reads.
        std::filesystem::create_directories(home.folder().cards() / "Deck");
        std::filesystem::create_directories(home.folder().xfiles());
        saveSettings(home.folder(), prefs);
        // The same picture in two decks lets the failure test delete Deck's copy and still render
        // successfully with --deck Other.
        writePicture("Deck", "normal", "5");
        writePicture("Other", "normal", "5");
        // The path is kept so render() can pass it; the many-card PDF test replaces it with a
        // reading of its own.
        reading = home.writeLines("reading.srml", {R"([SRML VERSION="1.0" CONTENT-TYPE="DIARY"])",
                                                   "[SPREAD]",
                                                   "One",
                                                   "[/SPREAD]",
                                                   "[CARDS]",
                                                   "1",
                                                   "[/CARDS]",
                                                   "[PERSON]",
                                                   "Anna",
                                                   "[/PERSON]",
                                                   "[DATETIME]",
                                                   "2024-03-05, 14-07",
                                                   "[/DATETIME]",
                                                   "[MEANINGS]",
                                                   "The heart",
                                                   "[/MEANINGS]",
                                                   "[POSITIONS]",
                                                   "5,5",
                                                   "[/POSITIONS]",
                                                   "[FORTUNE]",
                                                   "5",
                                                   "[/FORTUNE]",
                                                   "[MIRRORS]",
                                                   "normal",
                                                   "[/MIRRORS]",
                                                   "[/SRML]"});
    }

    // Writes a uniform grey JPEG at the path the program looks up for a deck, orientation word and
    // card id, creating any missing folders first.
    void writePicture(const std::string& deck, const std::string& word, const std::string& id)
    {
        const auto path = cardPicturePath(home.folder().deckFolder(deck), word, id);
        std::filesystem::create_directories(path.parent_path());
        RgbImage image{144, 233, {}};
        // The buffer must hold width times height times three channels: 144 × 233 × 3 = 100,656
        // bytes, each set to 90.
        image.rgb.assign(144u * 233u * 3u, 90);
        encodeJpeg(path, image);
    }

    // Home and reading are shell-quoted, but the arguments are pasted in raw, so callers quote
    // their own paths through out().
    CliResult render(const std::string& arguments) const
    {
        return runCli("--home " + shellQuote(home.root().string()) + " render " +
                      shellQuote(reading.string()) + " " + arguments);
    }

    // Gives the quoted path of a file directly inside the temporary home, so the outputs disappear
    // together with the fixture.
    std::string out(const std::string& name) const
    {
        return shellQuote((home.root() / name).string());
    }

    TempProgramFolder home;
    std::filesystem::path reading;
};

// Asks for all four outputs in one run; a successful run prints nothing to either stream.
TEST_F(RenderCommand, WritesEveryRequestedOutput)
{
    const auto result = render("--report " + out("r.html") + " --preview " + out("p.html") +
                               " --rtf " + out("r.rtf") + " --jpeg " + out("t.jpg"));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.out.empty());
    EXPECT_TRUE(result.err.empty()) << result.err;

    // front() and back() need a non-empty file; the first line is the generator banner and the
    // last closes the body.
    const Lines report = readLines(home.root() / "r.html");
    EXPECT_EQ(report.front(), "<!-- THIS DOCUMENT GENERATED IN KESTRAVA 9.1.21 -->");
    EXPECT_EQ(report.back(), "<br /></body></html>");
    // Matches whole lines only, so the same text with extra markup on its line would not count.
    const auto has = [](const Lines& lines, const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    EXPECT_TRUE(has(report, "Will.<br />"));
    // The card's positioned block, with the offsets this test expects for the reading's single
    // position.
    EXPECT_TRUE(has(report, R"(<div id="C" align="center" style="left:17px; top:20px">)"));
    EXPECT_TRUE(has(readLines(home.root() / "p.html"), "Generated in Kestrava 9.1.21"));
    EXPECT_TRUE(home.readRaw("r.rtf").starts_with("{\\rtf1"));
    // The JPEG is decoded only to check its pixel size, not its content.
    const RgbImage picture = decodeJpeg(home.root() / "t.jpg");
    EXPECT_EQ(picture.width, 202);
    EXPECT_EQ(picture.height, 380);
}

// With no output flag, the report goes to standard output with CRLF line ends.
TEST_F(RenderCommand, WithoutOutputsPrintsTheReport)
{
    const auto result = render("");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.out.ends_with("<br /></body></html>\r\n"));
}

// Once the selected deck's picture is gone, the run fails before writing any requested file, and
// its error names the missing picture.
TEST_F(RenderCommand, FailedPassWritesNothing)
{
    std::filesystem::remove(cardPicturePath(home.folder().deckFolder("Deck"), "normal", "5"));
    const auto result = render("--report " + out("r.html") + " --jpeg " + out("t.jpg"));
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.err.find("5.jpg"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(home.root() / "r.html"));
    EXPECT_FALSE(std::filesystem::exists(home.root() / "t.jpg"));
    // Another deck has the picture.
    EXPECT_EQ(render("--deck Other --report " + out("r.html")).exitCode, 0);
}

// The reading path names a file that does not exist; the error begins with the program's name
// prefix.
TEST_F(RenderCommand, MissingReadingIsAnError)
{
    const auto result =
        runCli("--home " + shellQuote(home.root().string()) + " render " + out("none.srml"));
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(result.err.starts_with("kestrava-cli: "));
}

#ifdef KESTRAVA_HAVE_PDF

// The printed page as a PDF reader sees it: its text, its paper and its pictures.
struct PdfReading
{
    // Output of pdftotext in layout mode.
    std::string text;
    // Output of pdfinfo, where the page size is read.
    std::string info;
    // Table from pdfimages -list: header lines, then one line per image.
    std::string images;
};

// If any of the three tools fails, this records a non-fatal failure but still returns what was
// captured, so the later expectations show what they saw.
PdfReading readPdf(const std::filesystem::path& pdf)
{
    const std::string file = shellQuote(pdf.string());
    const auto text = runProgram("pdftotext -layout " + file + " -");
    const auto info = runProgram("pdfinfo " + file);
    const auto images = runProgram("pdfimages -list " + file);
    if (text.exitCode != 0 || info.exitCode != 0 || images.exitCode != 0)
        ADD_FAILURE() << "poppler-utils (scripts/setup --tests) cannot read " << pdf << ": "
                      << text.err << info.err << images.err;
    return {text.out, info.out, images.out};
}

// PDF and HTML are requested together, which shows that the PDF does not replace the report.
TEST_F(RenderCommand, PdfIsTheReportOnA4Paper)
{
    const auto result = render("--pdf " + out("r.pdf") + " --report " + out("r.html"));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.out.empty());
    // A headless run says nothing about its engine.
    EXPECT_TRUE(result.err.empty()) << result.err;

    const PdfReading pdf = readPdf(home.root() / "r.pdf");
    // Found by substring because layout mode pads the lines; the spread name is expected in upper
    // case.
    for (const char* shown : {"ONE", "Anna", "T5 (Normal)", "The heart", "Will."})
        EXPECT_NE(pdf.text.find(shown), std::string::npos) << shown << " in\n" << pdf.text;
    // A4 paper as pdfinfo reports it in points.
    EXPECT_NE(pdf.info.find("Page size:       594.96 x 841.92 pts (A4)"), std::string::npos)
        << pdf.info;
    // The card's picture is printed, not only its text: one image below the header lines.
    EXPECT_GE(std::count(pdf.images.begin(), pdf.images.end(), '\n'), 3) << pdf.images;
    // The other pages are written as ever beside the PDF.
    EXPECT_EQ(readLines(home.root() / "r.html").back(), "<br /></body></html>");
}

// Printed, a card's heading never stays at the foot of a page while its
// picture and lines start on the next; the report written beside it is the
// report as ever, with no print style in it.
TEST_F(RenderCommand, PdfKeepsEachCardsHeadingWithItsPictureAndLines)
{
    // Thirty-six cards make the report long enough to need at least four pages.
    constexpr int kCards = 36;
    Lines descriptions{"[NAME]", "Full Texts", "[/NAME]"};
    Lines document{R"([SRML VERSION="1.0" CONTENT-TYPE="DIARY"])",
                   "[SPREAD]",
                   "Many",
                   "[/SPREAD]",
                   "[CARDS]",
                   std::to_string(kCards),
                   "[/CARDS]",
                   "[MEANINGS]"};
    // Meaning names M1 to M36 make up each card's heading text, Card n: Mn.
    for (int card = 1; card <= kCards; ++card)
        document.push_back("M" + std::to_string(card));
    document.emplace_back("[/MEANINGS]");
    document.emplace_back("[POSITIONS]");
    // The x value cycles through 5 to 85 while y grows by 3 per card; card 12, for example, gives
    // 35,36.
    for (int card = 1; card <= kCards; ++card)
        document.push_back(std::to_string(card % 9 * 10 + 5) + "," + std::to_string(card * 3));
    document.emplace_back("[/POSITIONS]");
    document.emplace_back("[FORTUNE]");
    // Each card id goes into the fortune, gets its own picture in Deck and gets a description
    // block.
    for (int card = 1; card <= kCards; ++card) {
        const std::string id = std::to_string(card);
        document.push_back(id);
        writePicture("Deck", "normal", id);
        descriptions.push_back(R"([CARD ID=")" + id + R"(" TYPE="NORMAL"])");
        descriptions.push_back("Words for card " + id + ".<br />");
        // Blocks of many heights, so the pages end at every part of a block.
        for (int line = 0; line < card % 7 * 3; ++line)
            descriptions.emplace_back("More words.<br />");
        descriptions.push_back(R"([/CARD ID=")" + id + R"(" TYPE="NORMAL"])");
    }
    document.emplace_back("[/FORTUNE]");
    document.emplace_back("[MIRRORS]");
    for (int card = 1; card <= kCards; ++card)
        document.emplace_back("normal");
    document.emplace_back("[/MIRRORS]");
    document.emplace_back("[/SRML]");
    // Both overwrite what the fixture wrote, so render uses the many-card reading and its
    // descriptions.
    home.writeLines("descriptions/Full.srml", descriptions);
    reading = home.writeLines("many.srml", document);

    const auto result = render("--pdf " + out("r.pdf") + " --report " + out("r.html"));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Plain mode, not layout mode, so a heading line ends right after its text and the search with
    // a trailing newline can match it.
    const auto text = runProgram("pdftotext " + out("r.pdf") + " -");
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // The page of a text: pdftotext ends each page with a form feed.
    const auto pageAt = [&](std::size_t at) {
        return std::count(text.out.begin(), text.out.begin() + static_cast<std::ptrdiff_t>(at),
                          '\f');
    };
    // At least four form feeds means the blocks really span several page breaks.
    ASSERT_GE(pageAt(text.out.size()), 4) << text.out;
    for (int card = 1; card <= kCards; ++card) {
        SCOPED_TRACE(card);
        const std::string id = std::to_string(card);
        // The spread's list at the top names the card too; the block's heading comes last.
        const std::size_t heading = text.out.rfind("Card " + id + ": M" + id + "\n");
        // Searching from the heading finds this card's own words, not an earlier card's.
        const std::size_t words = text.out.find("Words for card " + id + ".", heading);
        ASSERT_NE(heading, std::string::npos) << text.out;
        ASSERT_NE(words, std::string::npos) << text.out;
        // Its title comes between them, on the same page.
        EXPECT_EQ(pageAt(heading), pageAt(words));
    }
    // Rendering the report alone and comparing bytes shows that the PDF run leaves no print
    // styling in the HTML.
    ASSERT_EQ(render("--report " + out("alone.html")).exitCode, 0);
    EXPECT_EQ(home.readRaw("r.html"), home.readRaw("alone.html"));
}

// Runs from the home's parent folder with --home as a bare folder name, so paths are relative; the
// image count shows the pictures are still found when printing.
TEST_F(RenderCommand, PdfFromARelativeProgramFolderShowsItsPictures)
{
    const auto result = runProgram("cd " + shellQuote(home.root().parent_path().string()) + " && " +
                                   shellQuote(KESTRAVA_CLI) + " --home " +
                                   shellQuote(home.root().filename().string()) + " render " +
                                   shellQuote(reading.string()) + " --pdf " + out("r.pdf"));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const PdfReading pdf = readPdf(home.root() / "r.pdf");
    EXPECT_GE(std::count(pdf.images.begin(), pdf.images.end(), '\n'), 3) << pdf.images;
}

// A directory takes the PDF's place; the run must fail with an error naming the file and leave the
// directory in place, still empty.
TEST_F(RenderCommand, PdfThatCannotBeWrittenIsAnError)
{
    // A folder in the file's place; root is refused as well.
    std::filesystem::create_directories(home.root() / "r.pdf");
    const auto result = render("--pdf " + out("r.pdf"));
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.err.find("r.pdf"), std::string::npos) << result.err;
    EXPECT_TRUE(std::filesystem::is_directory(home.root() / "r.pdf"));
    EXPECT_TRUE(std::filesystem::is_empty(home.root() / "r.pdf"));
}

// The engine prints through a module of its own; one that cannot be loaded
// ends the print with why, and writes nothing.
TEST_F(RenderCommand, PdfWithoutItsEngineModuleIsAnError)
{
    // A text file posing as the engine module; the environment variable makes the CLI load it
    // instead of its usual module.
    const std::filesystem::path module = home.root() / "kestrava-web.so";
    std::ofstream(module) << "not a module\n";
    ::setenv("KESTRAVA_WEB_MODULE", module.c_str(), 1);
    const auto result = render("--pdf " + out("r.pdf"));
    ::unsetenv("KESTRAVA_WEB_MODULE");
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.err.find("r.pdf: the page cannot be printed: "), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("kestrava-web.so"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(home.root() / "r.pdf"));
}

#else

// Builds without PDF support refuse --pdf and create no file.
TEST_F(RenderCommand, PdfNeedsTheDesktopBuild)
{
    const auto result = render("--pdf " + out("r.pdf"));
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.err.find("--pdf is not available"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(home.root() / "r.pdf"));
}

#endif

} // namespace
} // namespace kestrava::test
