/*
 * Tests import-deck, which maps picture files in a folder to cards by their names and writes a
 * deck under cards. The fixture writes 42 title lines, T0 to T41, into titles/default.srml and
 * makes the incoming source folder inside the temporary home. run passes both folders to
 * import-deck; runAt runs any other command on the home. Pictures are drawn with Qt as PNG or
 * built with the JPEG helpers. The tests cover dry runs, --force, names that may not be used,
 * print colour forms, damaged files, and progress and Ctrl-C on a pseudo terminal.
 */
#include "CliRunner.h"
#include "core/TextFile.h"
#include "core/cards/Card.h"
#include "core/jpeg/JpegFile.h"
#include "support/PictureFixtures.h"
#include "support/TempFolder.h"

#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QUrl>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kestrava::test {
namespace {

namespace fs = std::filesystem;

class ImportDeckCommand : public ::testing::Test
{
protected:
    ImportDeckCommand()
    {
        Lines titles;
        for (int i = 0; i < 42; ++i)
            titles.push_back("T" + std::to_string(i));
        home.writeLines("titles/default.srml", titles);
        fs::create_directories(source);
    }
    CliResult run(const std::string& arguments) const
    {
        return runCli("--home " + shellQuote(home.root().string()) + " import-deck " +
                      shellQuote(source.string()) + " " + arguments);
    }
    CliResult runAt(const std::string& arguments) const
    {
        return runCli("--home " + shellQuote(home.root().string()) + " " + arguments);
    }
    void trumps(int width, int height) const
    {
        // Pictures 1.png to 22.png: one per card of a 22-card deck.
        for (int n = 1; n <= 22; ++n)
            png(std::to_string(n) + ".png", width, height);
    }
    std::vector<std::string> cardsEntries() const
    {
        std::vector<std::string> entries;
        std::error_code ec;
        // The error_code form means a missing cards folder gives an empty list instead of
        // throwing; the loop stops at the first error.
        for (fs::directory_iterator it(home.folder().cards(), ec), end; !ec && it != end;
             it.increment(ec))
            entries.push_back(it->path().filename().string());
        // Sorting makes the comparison with literal lists independent of directory order.
        std::sort(entries.begin(), entries.end());
        return entries;
    }
    void png(const std::string& name, int width, int height) const
    {
        QImage picture(width, height, QImage::Format_ARGB32);
        picture.fill(qRgba(10, 120, 200, 255));
        // An ASSERT in a void helper returns only from png; the test goes on.
        ASSERT_TRUE(picture.save(QString::fromStdString((source / name).string()), "PNG"));
    }

    TempProgramFolder home;
    fs::path source = home.root() / "incoming";
};

TEST_F(ImportDeckCommand, DryRunPrintsTheMappingAndWritesNothing)
{
    // 78 files named 00 to 77, plus one whose name holds no card.
    for (int n = 0; n <= 77; ++n)
        png((n < 10 ? "0" : "") + std::to_string(n) + ".png", 6, 10);
    png("publisher logo.png", 6, 10);
    const CliResult result = run("--name Scans --dry-run");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Under the 00-77 numbering with the Fool as 00, file 00 maps to card 21 and file 36 to card
    // 37. The card's titles follow each number.
    EXPECT_NE(result.out.find("normal 21 T21 <- 00.png\n"), std::string::npos);
    EXPECT_NE(result.out.find("normal 37 T27 T41 T24 <- 36.png\n"), std::string::npos);
    EXPECT_NE(result.out.find("not placed: publisher logo.png (its name names no card)\n"),
              std::string::npos);
    EXPECT_NE(result.out.find("numbering: 00-77, the Fool as 00\n"), std::string::npos);
    EXPECT_NE(result.out.find("deck of 78 cards; 78 reversed"), std::string::npos);
    // A dry run does not even create the cards folder.
    EXPECT_FALSE(fs::exists(home.folder().cards()));
}

TEST_F(ImportDeckCommand, ImportsPngPicturesAndReplacesOnlyWithForce)
{
    for (int n = 1; n <= 22; ++n)
        png(std::to_string(n) + ".png", 600, 1000);
    const CliResult first = run("--name Mine --designer Ann --year 2024");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.out.find(home.folder().deckFolder("Mine").string() + "\n"), std::string::npos);
    EXPECT_EQ(deckSize(home.folder().deckFolder("Mine")), "22");
    // Each 600 by 1000 picture is written at 144 by 233, reversed as well as normal. rgb[2] is the
    // first pixel's blue, near the fill's 200.
    const RgbImage card = decodeJpeg(home.folder().deckFolder("Mine") / "reversed" / "22.jpg");
    EXPECT_EQ(card.width, 144);
    EXPECT_EQ(card.height, 233);
    EXPECT_NEAR(card.rgb[2], 200, 4);
    // Not on a terminal: nothing but the mapping and the deck's folder.
    EXPECT_EQ(first.err, "");
    // The sections come in the order designer, cards, year. The forced import below has neither
    // designer nor year, so only CARDS is left.
    EXPECT_EQ(home.readRaw("cards/Mine/info.srml"),
              "[DESIGNER]\r\nAnn\r\n[/DESIGNER]\r\n[CARDS]\r\n22\r\n[/CARDS]\r\n[YEAR]\r\n2024\r\n"
              "[/YEAR]\r\n");

    const CliResult again = run("--name Mine");
    // Without --force an existing deck is refused with exit status 1 and left in place.
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.err.find("--force replaces it"), std::string::npos);
    EXPECT_TRUE(fs::exists(home.folder().deckFolder("Mine") / "info.srml"));
    const CliResult forced = run("--name Mine --force");
    ASSERT_EQ(forced.exitCode, 0) << forced.err;
    EXPECT_EQ(home.readRaw("cards/Mine/info.srml"), "[CARDS]\r\n22\r\n[/CARDS]\r\n");
}

TEST_F(ImportDeckCommand, AFolderThatMakesNoDeckIsAnError)
{
    // Only two cards are found, from the words in the names. The mapping is still printed, the
    // missing cards are listed, and no deck is written.
    png("cups-ace.png", 6, 10);
    png("the-fool.png", 6, 10);
    const CliResult result = run("--name Few");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find("normal 21 T21 <- the-fool.png\n"), std::string::npos);
    EXPECT_NE(result.out.find("normal 37 T27 T41 T24 <- cups-ace.png\n"), std::string::npos);
    EXPECT_NE(result.out.find("no deck: 76 cards missing: 1 2 3"), std::string::npos);
    EXPECT_NE(result.err.find("22 or 78 cards"), std::string::npos);
    EXPECT_FALSE(fs::exists(home.folder().cards()));
    // With no arguments besides the folder, or with an unknown numbering, the command also exits
    // with 1.
    EXPECT_EQ(run("").exitCode, 1);
    EXPECT_EQ(run("--name Few --numbering sideways").exitCode, 1);
}

TEST_F(ImportDeckCommand, TheProgramsOwnFilesAndTheUsersFilesAreNeverReplaced)
{
    trumps(6, 10);
    home.writeRaw("cards/back.jpg", "the common back");
    home.writeRaw("cards/preview.srml", "the deck page");
    home.writeRaw("cards/notes.txt", "a user's notes");
    // Each pair is a name already in cards and the reason quoted when a deck of that name is
    // refused.
    const std::string why[][2] = {
        {"back.jpg", "the program's own file: the card back of every deck without its own"},
        {"preview.srml", "the program's own file: the page My Decks shows"},
        {"notes.txt", "it is not a deck: it is kept"},
    };
    for (const auto& [name, reason] : why) {
        SCOPED_TRACE(name);
        const CliResult result = run("--name " + name + " --force");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(reason), std::string::npos) << result.err;
    }
    EXPECT_EQ(home.readRaw("cards/back.jpg"), "the common back");
    EXPECT_EQ(home.readRaw("cards/preview.srml"), "the deck page");
    EXPECT_EQ(home.readRaw("cards/notes.txt"), "a user's notes");
    // Even with --force, no deck folder is made and the three files are unchanged.
    EXPECT_EQ(cardsEntries(), (std::vector<std::string>{"back.jpg", "notes.txt", "preview.srml"}));
}

// The first picture a page shows, as a file: its src resolved against the page's
// own address, the way the program's browser finds it.
std::string firstPicture(const fs::path& page)
{
    const std::string text = readFile(page);
    // Matches the first img tag and captures its double-quoted src.
    static const QRegularExpression image(QStringLiteral(R"re(<img[^>]* src="([^"]*)")re"));
    const QRegularExpressionMatch found = image.match(QString::fromStdString(text));
    if (!found.hasMatch())
        return "(no picture)";
    const QUrl base = QUrl::fromLocalFile(QString::fromStdString(page.string()));
    // The src is resolved against the page's file URL, so a relative path resolves from the page's
    // folder.
    const QUrl picture = base.resolved(QUrl(found.captured(1)));
    // A result with a query or fragment, or one that is not local, comes back as a marker string,
    // so EXPECT_EQ prints it against the wanted path.
    if (!picture.isLocalFile() || picture.hasQuery() || picture.hasFragment())
        return "(not a file: " + picture.toString().toStdString() + ")";
    return picture.toLocalFile().toStdString();
}

TEST_F(ImportDeckCommand, DeckNamesThatThePagesCarryAndThoseTheyCannot)
{
    trumps(6, 10);
    fs::create_directories(home.folder().xfiles());
    // Names with spaces, quotes, punctuation, symbols and Cyrillic letters. For each, both the
    // deck page and the comparison page must point their first picture at the deck's normal/1.jpg.
    for (const std::string name : {"Deck 2", "Tarot d'Or (1760)", "Ten, Eleven; Twelve!",
                                   "a+b=c $5 @home ~x", "{braces} `tick` ^*", "Таро ёлка"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(run("--name " + shellQuote(name)).exitCode, 0);
        const std::string wanted = (home.folder().deckFolder(name) / "normal" / "1.jpg").string();
        const CliResult page = runAt("deck-page --deck " + shellQuote(name));
        ASSERT_EQ(page.exitCode, 0) << page.err;
        EXPECT_EQ(firstPicture(home.folder().cards() / "preview.srml"), wanted);
        const CliResult compared = runAt("compare 1 --deck " + shellQuote(name));
        ASSERT_EQ(compared.exitCode, 0) << compared.err;
        EXPECT_EQ(firstPicture(home.folder().xfiles() / "cc.srml"), wanted);
    }
    const std::vector<std::string> before = cardsEntries();
    // Each name carries a character the pages cannot hold, paired with the quoted characters the
    // error must name. None of them may change cards.
    const std::string refused[][2] = {
        {"Deck #2", "\"#\""},
        {"a:b", "\":\""},
        {"What?", "\"?\""},
        {"100%", "\"%\""},
        {"A&B <i>", "\"&\", \"<\" or \">\""},
        {"Say \"hi\"", "\"\"\""},
    };
    for (const auto& [name, named] : refused) {
        SCOPED_TRACE(name);
        const CliResult result = run("--name " + shellQuote(name));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find("cannot hold " + named + ":"), std::string::npos) << result.err;
    }
    EXPECT_EQ(cardsEntries(), before);
}

RgbImage plain(int width, int height, std::vector<unsigned char> colour)
{
    // The colour is copied once per pixel, so rgb ends with width × height × colour.size() bytes.
    RgbImage picture{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        picture.rgb.insert(picture.rgb.end(), colour.begin(), colour.end());
    return picture;
}

TEST_F(ImportDeckCommand, PrintPicturesAndSquaresImportAndADamagedPictureStopsIt)
{
    // Cards 4 to 22 are small PNGs. Cards 1 to 3 are the same orange written in three print ink
    // forms, each of which must come out orange.
    for (int n = 4; n <= 22; ++n)
        png(std::to_string(n) + ".png", 60, 97);
    const RgbImage orange = plain(120, 194, {230, 120, 20});
    writeFileAtomically(source / "1.jpg", inkJpegBytes(orange, InkForm::Cmyk));
    writeFileAtomically(source / "2.jpg", inkJpegBytes(orange, InkForm::AdobeCmyk));
    writeFileAtomically(source / "3.jpg", inkJpegBytes(orange, InkForm::AdobeYcck));
    // A square, white with a dark frame: the card keeps it square, framed above and below.
    RgbImage square = plain(200, 200, {250, 250, 250});
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            // A 10-pixel frame of value 30 around a square of 250.
            if (x < 10 || y < 10 || x >= 190 || y >= 190)
                std::fill_n(square.rgb.begin() + (y * 200 + x) * 3, 3, 30);
        }
    }
    // Card 5's PNG is removed so the card comes only from the JPEG square.
    fs::remove(source / "5.png");
    encodeJpeg(source / "5.jpg", square);

    const CliResult made = run("--name Print");
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const fs::path deck = home.folder().deckFolder("Print");
    for (const char* card : {"1.jpg", "2.jpg", "3.jpg"}) {
        SCOPED_TRACE(card);
        const RgbImage written = decodeJpeg(deck / "normal" / card);
        // (72,116) is the centre of a 144 by 233 card; each channel may differ by up to 16.
        expectColour(written, 72, 116, {230, 120, 20}, 16);
    }
    const RgbImage framed = decodeJpeg(deck / "normal" / "5.jpg");
    ASSERT_EQ(framed.height, 233);
    // Rows 44 to 188 hold the square; above and below, its frame's colour.
    expectColour(framed, 72, 20, {30, 30, 30}, 16);
    expectColour(framed, 72, 116, {250, 250, 250}, 16);
    expectColour(framed, 72, 215, {30, 30, 30}, 16);
    // Column 2 at mid height lies in the left frame.
    expectColour(framed, 2, 116, {30, 30, 30}, 16);

    const std::string good = encodeJpegBytes(detailedPicture(144, 233), 90);
    fs::remove(source / "7.png");
    // The first third of a good JPEG plus an end marker: the file ends properly but its picture
    // data is cut short.
    writeFileAtomically(source / "7.jpg", good.substr(0, good.size() / 3) + "\xFF\xD9");
    const CliResult damaged = run("--name Damaged");
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_NE(damaged.err.find((source / "7.jpg").string() + " is damaged"), std::string::npos)
        << damaged.err;
    // The failed import leaves no Damaged folder; Print is the only entry.
    EXPECT_EQ(cardsEntries(), (std::vector<std::string>{"Print"}));
}

struct TerminalRun
{
    int exitCode = -1;
    std::string shown; // stdout and stderr as the terminal got them
};

// Runs the command on a pseudo terminal, as a user at a terminal does; once
// interruptAt has shown, sends what Ctrl-C sends.
TerminalRun runOnTerminal(std::vector<std::string> args, const std::string& interruptAt = {})
{
    // execv needs writable char pointers. args is taken by value so these pointers stay valid
    // until the exec.
    std::string program = KESTRAVA_CLI;
    std::vector<char*> argv{program.data()};
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int terminal = -1;
    // forkpty gives the child a new terminal as its standard input, output and error; the parent
    // reads that terminal through terminal.
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    TerminalRun run;
    if (child < 0)
        return run;
    // An empty interruptAt means the run is never interrupted.
    bool interrupted = interruptAt.empty();
    char buffer[4096];
    // The read fails once the child has closed the terminal.
    for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;) {
        run.shown.append(buffer, static_cast<std::size_t>(n));
        // The whole text so far is searched, since the marker may be split across reads. SIGINT is
        // sent only once.
        if (!interrupted && run.shown.find(interruptAt) != std::string::npos) {
            ::kill(child, SIGINT);
            interrupted = true;
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(terminal);
    // A child ended by a signal reports -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST_F(ImportDeckCommand, OnATerminalItCountsThePicturesAndCtrlCLeavesNothing)
{
    trumps(1200, 2000);
    const std::vector<std::string> common = {"--home", home.root().string(), "import-deck",
                                             source.string(), "--name"};
    std::vector<std::string> args = common;
    args.push_back("Counted");
    const TerminalRun counted = runOnTerminal(args);
    ASSERT_EQ(counted.exitCode, 0) << counted.shown;
    // Each progress line starts with a carriage return so the count rewrites one line. Both the
    // first count and the last are checked.
    EXPECT_NE(counted.shown.find("\rimporting: 0 of 23 pictures written"), std::string::npos)
        << counted.shown;
    EXPECT_NE(counted.shown.find("\rimporting: 23 of 23 pictures written"), std::string::npos);
    EXPECT_EQ(deckSize(home.folder().deckFolder("Counted")), "22");

    args = common;
    args.push_back("Stopped");
    // The interrupt comes as soon as the first count shows. The import exits with 1, says nothing
    // was written, and leaves no Stopped folder.
    const TerminalRun stopped = runOnTerminal(args, "importing: 0 of 23");
    EXPECT_EQ(stopped.exitCode, 1) << stopped.shown;
    EXPECT_NE(stopped.shown.find("The import was stopped; nothing was written."), std::string::npos)
        << stopped.shown;
    EXPECT_EQ(cardsEntries(), (std::vector<std::string>{"Counted"}));
}

} // namespace
} // namespace kestrava::test
