/*
 * Tests the deal command, which shuffles a deck, lays a saved spread and writes the reading as
 * SRML. The reading goes to stdout, to an --out file, or with --save into the database folder. The
 * fixture makes decks of 78, 22 and 77 cards and spreads of 3 and 23 positions, and deal prefixes
 * --home. Sections are read back with findSection, and the cards are checked against the shuffle
 * command run with the same seed.
 */
#include "CliRunner.h"
#include "core/TextFile.h"
#include "core/app/Preferences.h"
#include "core/app/SettingsFile.h"
#include "core/cards/Card.h"
#include "core/srml/SectionReader.h"
#include "core/srml/SpreadDocument.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace kestrava::test {
namespace {

class DealCommand : public ::testing::Test
{
protected:
    DealCommand()
    {
        home.makeDeck("Full", 78);
        home.makeDeck("Majors", 22);
        // The 77-card deck fits neither size and is refused in RefusalsAreErrors.
        home.makeDeck("Odd", 77);
        std::filesystem::create_directories(home.folder().spreads());
        addSpread("Three", 3);
        addSpread("Big", 23);
    }

    void addSpread(const std::string& title, int cards)
    {
        SpreadDraft spread;
        spread.title = title;
        spread.description = {"About " + title};
        for (int j = 0; j < cards; ++j) {
            spread.meanings.push_back("Meaning " + std::to_string(j + 1));
            // Ten places to a row, 40 apart across and 60 down. For example, j = 12 gives (5 + 80,
            // 5 + 60) = (85, 65).
            spread.positions.push_back({5 + 40 * (j % 10), 5 + 60 * (j / 10)});
        }
        saveSpread(home.folder(), spread);
    }

    CliResult deal(const std::string& arguments) const
    {
        return runCli("--home " + shellQuote(home.root().string()) + " deal " + arguments);
    }

    TempProgramFolder home;
};

TEST_F(DealCommand, WritesTheReadingOfTheSeededShuffle)
{
    const auto question = home.writeLines("question.txt", {"Will it rain?", "When?"});
    // --now fixes the time so the output repeats. The spaces around the person's name are trimmed
    // in PERSON.
    const auto result = deal("Three --deck Full --seed 9 --now \"2009-01-20 22:41\" --person "
                             "\"  Anna \" --question " +
                             shellQuote(question.string()));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Lines reading = splitLines(result.out);
    // Joining the split lines rebuilds the text only if every line ended in CR LF.
    EXPECT_EQ(result.out, joinLines(reading)); // CR LF after every line
    EXPECT_EQ(reading.front(), R"([SRML VERSION="1.0" CONTENT-TYPE="SAVEDSPREAD"])");
    EXPECT_EQ(findSection(reading, "SPREAD"), Lines{"Three"});
    EXPECT_EQ(findSection(reading, "PERSON"), Lines{"Anna"});
    // The date is followed by a comma, and the time's colon becomes a hyphen: 22:41 is written
    // 22-41.
    EXPECT_EQ(findSection(reading, "DATETIME"), Lines{"2009-01-20, 22-41"});
    EXPECT_EQ(findSection(reading, "QUESTION"), (Lines{"Will it rain?<br />", "When?<br />"}));
    EXPECT_EQ(findSection(reading, "CARDS"), Lines{"3"});

    const Lines draws =
        splitLines(runCli("--home " + shellQuote(home.root().string()) + " shuffle --seed 9").out);
    ASSERT_GE(draws.size(), 3u);
    for (std::size_t j = 0; j < 3; ++j) {
        // For each position, the FORTUNE id and MIRRORS word joined by a space equal that line of
        // shuffle --seed 9. The deal takes the first cards of the same shuffle.
        EXPECT_EQ(findSection(reading, "FORTUNE").at(j) + " " +
                      findSection(reading, "MIRRORS").at(j),
                  draws[j]);
    }
    // The same arguments give byte-identical output.
    EXPECT_EQ(deal("Three --deck Full --seed 9 --now \"2009-01-20 22:41\" --person \"  Anna \" "
                   "--question " +
                   shellQuote(question.string()))
                  .out,
              result.out);
}

TEST_F(DealCommand, SavesUnderTheSuggestedNameAndReplacesOnlyWithForce)
{
    const std::string args = "Three --deck Full --seed 1 --now \"2024-03-05 14:07\" --person Anna "
                             "--save";
    const auto first = deal(args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // The file name joins person, spread, date and time, again with a hyphen for the colon. stdout
    // then holds the path with a plain newline.
    const auto saved = home.root() / "database" / "Anna, Three, 2024-03-05, 14-07.srml";
    EXPECT_EQ(first.out, saved.string() + "\n");
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(readLines(saved).back(), "[/SRML]");

    // A second save under the same name is refused, and --force replaces the file.
    const auto again = deal(args);
    EXPECT_NE(again.exitCode, 0);
    EXPECT_TRUE(again.err.starts_with("kestrava-cli: ")) << again.err;
    EXPECT_EQ(deal(args + " --force").exitCode, 0);
}

TEST_F(DealCommand, TwoSavesOfOneNameAtOnceNeverLoseAReading)
{
    // Two programs save a reading of the same name at the same moment, round
    // after round: one of them takes the name, the other is refused, and
    // every save that said it saved is there.
    const int rounds = 25;
    // m is the round number padded to two digits, so each round saves under its own minute. Output
    // is discarded; only exit statuses reach the loop.
    const std::string save = shellQuote(KESTRAVA_CLI) + " --home " +
                             shellQuote(home.root().string()) +
                             " deal Three --deck Full --person Anna --save --now \"2024-03-05 "
                             "14:$m\" >/dev/null 2>&1";
    const CliResult raced =
        runProgram("for i in $(seq 1 " + std::to_string(rounds) + "); do m=$(printf %02d $i); " +
                   save + " --seed 1 & a=$!; " + save +
                   " --seed 2 & b=$!; wait $a; ra=$?; wait $b; rb=$?; " + "echo \"$ra $rb\"; done");
    ASSERT_EQ(raced.exitCode, 0) << raced.err;
    int saved = 0;
    for (const std::string& round : splitLines(raced.out)) {
        // One zero status per round counts 1, two count 2 and fail the check, and anything else
        // counts 0.
        const int said = (round == "0 1" || round == "1 0") ? 1 : round == "0 0" ? 2 : 0;
        EXPECT_EQ(said, 1) << "exit statuses: " << round;
        saved += said;
    }
    EXPECT_EQ(splitLines(raced.out).size(), static_cast<std::size_t>(rounds));
    // The database must hold exactly as many files as saves that returned 0.
    EXPECT_EQ(listFiles(home.folder().database()).size(), static_cast<std::size_t>(saved));
}

TEST_F(DealCommand, WritesToTheOutputFileInsteadOfStandardOutput)
{
    const auto out = home.root() / "reading.srml";
    const auto result = deal("Three --deck Full --seed 3 --out " + shellQuote(out.string()));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // With --out, stdout stays empty.
    EXPECT_TRUE(result.out.empty());
    EXPECT_EQ(findSection(readLines(out), "CARDS"), Lines{"3"});
}

TEST_F(DealCommand, DeckOfTheMajorsDealsOnlyMajorCards)
{
    const auto result = deal("Three --deck Majors --seed 5");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    for (const auto& id : findSection(splitLines(result.out), "FORTUNE")) {
        const int value = std::stoi(id);
        // The Majors deck holds ids 1 to 22 only.
        EXPECT_TRUE(value >= 1 && value <= 22) << id;
    }
}

TEST_F(DealCommand, TakesTheDeckOfTheSettings)
{
    std::filesystem::create_directories(home.folder().xfiles());
    Lines settings = settingsLines(Preferences());
    settings[2] = "Majors";
    home.writeLines("xfiles/ka-9.1.21.dll", settings);
    const auto result = deal("Big --seed 5");
    EXPECT_NE(result.exitCode, 0);
    EXPECT_EQ(result.err, "kestrava-cli: " + std::string(kTooFewCardsMessage) + "\n");
}

TEST_F(DealCommand, WithoutADeckInTheSettingsTheFirstDeckDeals)
{
    const auto result = deal("Three --seed 5");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(findSection(splitLines(result.out), "FORTUNE").size(), 3u);

    std::filesystem::remove_all(home.folder().cards());
    // With the cards folder gone, no deck is left to fall back to.
    const auto none = deal("Three --seed 5");
    EXPECT_NE(none.exitCode, 0);
    EXPECT_EQ(none.err, "kestrava-cli: " + std::string(kNoDeckMessage) + "\n");
}

TEST_F(DealCommand, RefusalsAreErrors)
{
    // In order: too few cards, a deck of 77, an unknown deck, an unknown spread, no spread, a date
    // without a time, month 13, --force without --save, and two spreads.
    const std::vector<std::string> bad = {"Big --deck Majors",
                                          "Three --deck Odd",
                                          "Three --deck Missing",
                                          "Missing --deck Full",
                                          "--deck Full",
                                          "Three --deck Full --now 2024-03-05",
                                          "Three --deck Full --now \"2024-13-05 14:07\"",
                                          "Three --deck Full --force",
                                          "Three Four --deck Full"};
    for (const auto& args : bad) {
        const auto result = deal(args);
        EXPECT_NE(result.exitCode, 0) << args;
        EXPECT_TRUE(result.err.starts_with("kestrava-cli: ")) << args << ": " << result.err;
        // Each refusal writes nothing to stdout.
        EXPECT_TRUE(result.out.empty()) << args;
    }
}

TEST_F(DealCommand, HelpDescribesTheCommand)
{
    const auto result = deal("--help");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.starts_with("usage: kestrava-cli [--home DIR] deal SPREAD"));
}

} // namespace
} // namespace kestrava::test
