/*
 * Runs the built command-line program against a temporary home folder and checks its list, stats
 * and export commands on readings written straight into the database and diary stores. Each test
 * first lays down readings through the fixture's write, which turns a Facts value into a composed
 * .srml file, and then calls run, which starts the program under a chosen locale and returns
 * stdout, stderr and the exit code for comparison. writePlantedJournal writes 30 readings with
 * known card frequencies, so the statistics have exact expected counts. The fixture's constructor
 * writes the title set before any test runs, so every command can name cards. The export test also
 * needs python3 on the path.
 */
#include "CliRunner.h"
#include "core/Clock.h"
#include "core/TextFile.h"
#include "core/diary/ReadingStore.h"
#include "core/srml/ReadingDocument.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace kestrava::test {
namespace {

// The locales every command must work under.
const char* const kLocales[] = {"C", "C.UTF-8"};

// A reading as these commands look at it: cards (negative: reversed), its
// date, person, question and comments.
struct Facts
{
    // Card numbers in spread order. write uses the absolute value as the card and the sign as its
    // orientation, so card 0 can only come out normal.
    std::vector<int> cards;
    std::string dateTime = "2024-03-05, 14-07";
    std::string person = "Anna";
    Lines question = {"What comes?"};
    Lines comments;
};

class PatternsCommand : public ::testing::Test
{
protected:
    // Writes 42 title lines named T0 to T41 by their index, so an expected output shows which
    // title entry the program used for a card. Only entries 16 and 17 get real titles, which
    // --card and the expected outputs look up.
    PatternsCommand()
    {
        Lines titles;
        for (int i = 0; i < 42; ++i)
            titles.push_back("T" + std::to_string(i));
        titles[16] = "The Tower";
        titles[17] = "The Star";
        home.writeLines("titles/default.srml", titles);
    }

    // Every reading is composed in diary form. The store decides only the header and the folder:
    // database files get kReadingHeader in place of the first composed line.
    void write(Store store, const std::string& name, const Facts& facts) const
    {
        DiaryEntry entry;
        // The spread name holds a comma and quotes, so the export test checks CSV and JSON quoting
        // on a field that every reading carries.
        entry.spreadName = "Three, \"Cards\"";
        // The cards field holds the count as text, so a Facts with two cards declares two.
        entry.cards = std::to_string(facts.cards.size());
        entry.person = facts.person;
        entry.dateTime = facts.dateTime;
        entry.question = facts.question;
        entry.comments = facts.comments;
        // Each card gets one meaning, position, fortune and mirror. Meanings are numbered from 1,
        // and the export outputs check them as Meaning 1 and Meaning 2.
        for (std::size_t j = 0; j < facts.cards.size(); ++j) {
            entry.meanings.push_back("Meaning " + std::to_string(j + 1));
            entry.positions.push_back("5,5");
            entry.fortune.push_back(std::to_string(std::abs(facts.cards[j])));
            entry.mirrors.emplace_back(facts.cards[j] < 0 ? "reversed" : "normal");
        }
        Lines document = composeDiary(entry);
        if (store == Store::Database)
            document.front() = std::string(kReadingHeader);
        home.writeLines((store == Store::Diary ? "diary/" : "database/") + name + ".srml",
                        document);
    }

    // Only LC_ALL is set. It defaults to the C locale, and tests that loop over kLocales compare
    // the same expected output under C.UTF-8 too.
    CliResult run(const std::string& arguments, const char* locale = "C") const
    {
        return runProgram(std::string("LC_ALL=") + locale + " " + shellQuote(KESTRAVA_CLI) +
                          " --home " + shellQuote(home.root().string()) + " " + arguments);
    }

    // 30 readings of three cards (the title set names 30 "T34 T41 T23" and 40
    // "T30 T41 T24"), one a day from 1 January 2024: 30 and 40
    // in every second, the Star (17) in every third, the rest fillers that
    // fall about once each. Every third is Anna's, the others Boris's.
    void writePlantedJournal() const
    {
        // Fillers run from 50 to 78 and then wrap back to 50. There are 50 slots to fill (90 cards
        // less 15 + 15 + 10 planted), and 29 filler cards cover them, so each filler falls once or
        // twice.
        int filler = 50;
        for (int i = 0; i < 30; ++i) {
            Facts facts;
            // Even days, 15 of the 30, carry both 30 and 40. Days 0, 6, 12, 18 and 24 also carry
            // the Star, which gives the pair counts of 5 for 17,30 and 17,40.
            if (i % 2 == 0)
                facts.cards = {30, 40};
            if (i % 3 == 0)
                facts.cards.push_back(17);
            while (facts.cards.size() < 3) {
                facts.cards.push_back(filler);
                filler = filler == 78 ? 50 : filler + 1;
            }
            facts.dateTime =
                formatDateTime("yyyy-mm-dd, 10-00", dateOfDay(dayNumber(2024, 1, 1) + i));
            // Anna's ten readings are spelled " anna " on days divisible by 6 and "ANNA" on the
            // other multiples of three. --person therefore has to trim and fold case to find all
            // ten. Boris has the remaining 20.
            facts.person = i % 3 == 0 ? (i % 2 == 0 ? " anna " : "ANNA") : "Boris";
            write(Store::Database, "r" + std::to_string(100 + i), facts);
        }
    }

    TempProgramFolder home;
};

// Splits on every comma with no quote handling, so it suits only rows whose fields contain no
// comma. n commas give n + 1 fields, and a line with no comma comes back whole.
std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t comma; (comma = line.find(',', at)) != std::string::npos; at = comma + 1)
        out.push_back(line.substr(at, comma - at));
    out.push_back(line.substr(at));
    return out;
}

TEST_F(PatternsCommand, ListFindsReadingsByCardAndByWords)
{
    // Readings a, b and c sit in the database and d in the diary, so d appears only with --store
    // diary. a's person and c's comments give --text something besides the question to match.
    write(
        Store::Database, "a",
        {{16, 1, -5}, "2024-03-01, 10-00", "Anna", {"Will the job last?"}, {"swords everywhere"}});
    write(Store::Database, "b", {{2, -16, 3}, "2024-03-02, 10-00", "Boris", {"Move?"}, {}});
    write(Store::Database, "c",
          {{4, 5, 16},
           "2024-03-03, 10-00",
           " anna ",
           {"Love"},
           {"a new flat", "\xd0\xa2\xd0\xb0\xd1\x80\xd0\xbe"}});
    write(Store::Diary, "d", {{16}, "2024-03-03, 10-00", "Dora", {}, {}});
    struct Case
    {
        const char* arguments;
        const char* out;
    };
    // A plain list prints only the database readings. A title matches with case and outer spaces
    // ignored. --text needs every word and searches person, question and comments, so 'anna flat'
    // finds only c and 'job flat' finds nothing. The two cases after 'anna flat' check non-ASCII
    // matching under both locales.
    const Case cases[] = {
        {"--card 16", "a\nb\nc\n"},
        {"--card 'the tower'", "a\nb\nc\n"},
        {"--card ' The Tower ' --reversed", "b\n"},
        {"--card 16 --upright", "a\nc\n"},
        {"--card 16 --position 3", "c\n"},
        {"--card 16 --position 1 --reversed", ""},
        {"--card 5 --reversed --position 3", "a\n"},
        {"--card 5 --upright", "c\n"},
        {"--text job", "a\n"},
        {"--text ANNA", "a\nc\n"},
        {"--text 'anna flat'", "c\n"},
        {"--text '\xd0\xa2\xd0\xb0\xd1\x80\xd0\xbe'", "c\n"},
        {"--text 'ТАРО'", "c\n"},
        {"--text 'job flat'", ""},
        {"--card 16 --text anna", "a\nc\n"},
        {"--store diary --card 16", "d\n"},
        {"--card 16 --date 2024-03-02", "b\n"},
        {"", "a\nb\nc\n"},
    };
    for (const char* locale : kLocales) {
        for (const Case& c : cases) {
            const CliResult result = run(std::string("list ") + c.arguments, locale);
            EXPECT_EQ(result.exitCode, 0) << c.arguments << ": " << result.err;
            EXPECT_EQ(result.out, c.out) << c.arguments << " under " << locale;
        }
    }
    // Each of these is refused with an empty stdout: cards 0 and 79, a partial title, an
    // orientation or position without --card, a position that is not a positive number, both
    // orientations at once, and --card with no value.
    for (const char* arguments :
         {"--card 0", "--card 79", "--card Tower", "--reversed", "--position 2",
          "--card 16 --position x", "--card 16 --position 0", "--card 16 --reversed --upright",
          "--card"}) {
        const CliResult result = run(std::string("list ") + arguments);
        EXPECT_NE(result.exitCode, 0) << arguments;
        EXPECT_TRUE(result.out.empty()) << arguments;
        EXPECT_NE(result.err.find("kestrava-cli: "), std::string::npos) << arguments;
    }
}

TEST_F(PatternsCommand, StalkersArePlantedCardsMostSignificantFirst)
{
    writePlantedJournal();
    struct Case
    {
        const char* arguments;
        std::vector<std::string> cards; // card,title,count,expected of each line
    };
    // Expected equals readings × 3 / 78. That gives 30 × 3 / 78 = 1.15 overall, 10 × 3 / 78 = 0.38
    // for Anna and 20 × 3 / 78 = 0.77 for Boris. The ten days from 21 January hold five even days,
    // so 30 and 40 count 5 there.
    const Case cases[] = {
        {"", {"30,T34 T41 T23,15,1.15", "40,T30 T41 T24,15,1.15", "17,The Star,10,1.15"}},
        {"--person ' Anna'",
         {"17,The Star,10,0.38", "30,T34 T41 T23,5,0.38", "40,T30 T41 T24,5,0.38"}},
        {"--person boris", {"30,T34 T41 T23,10,0.77", "40,T30 T41 T24,10,0.77"}},
        {"--person nobody", {}},
        {"--since 2024-01-21 --until 2024-01-30",
         {"30,T34 T41 T23,5,0.38", "40,T30 T41 T24,5,0.38"}},
        {"--deck 22", {"17,The Star,10,0.45"}}, // the Star is the only major that fell
    };
    for (const Case& c : cases) {
        const CliResult result = run(std::string("stats --stalkers --csv ") + c.arguments);
        ASSERT_EQ(result.exitCode, 0) << c.arguments << ": " << result.err;
        const Lines lines = splitLines(result.out);
        // One header line plus one line per card, so a case with no cards expects the header
        // alone.
        ASSERT_EQ(lines.size(), c.cards.size() + 1) << c.arguments << "\n" << result.out;
        EXPECT_EQ(lines[0], "card,title,count,expected,p");
        double last = 0;
        for (std::size_t i = 0; i < c.cards.size(); ++i) {
            const std::vector<std::string> row = fields(lines[i + 1]);
            ASSERT_EQ(row.size(), 5u) << lines[i + 1];
            EXPECT_EQ(row[0] + "," + row[1] + "," + row[2] + "," + row[3], c.cards[i])
                << c.arguments;
            const double p = std::strtod(row[4].c_str(), nullptr);
            EXPECT_LT(p, 0.05) << lines[i + 1];
            // Rows must come in ascending p, which is what most significant first means here. Each
            // p must also stay below 0.05.
            EXPECT_GE(p, last) << lines[i + 1];
            last = p;
        }
    }
    // The same Anna query without --csv prints the text form, which adds the streak report checked
    // below.
    const CliResult text = run("stats --stalkers --person anna");
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("  The Star: 10 times, 0.38 by chance, p = "), std::string::npos)
        << text.out;
    // Anna's readings are every third day: the Star fell in ten in a row.
    EXPECT_NE(text.out.find("in a row: 1 (chance alone gives about 0.0)\n  The Star: 10 readings, "
                            "from 2024-01-01, 10-00 to 2024-01-28, 10-00\n"),
              std::string::npos)
        << text.out;
}

TEST_F(PatternsCommand, APlantedPairComesFirst)
{
    writePlantedJournal();
    const CliResult result = run("stats --pairs --csv");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Lines lines = splitLines(result.out);
    ASSERT_GE(lines.size(), 4u) << result.out;
    EXPECT_EQ(lines[0], "card_a,card_b,count,expected,p");
    // Comparing only up to the last comma drops p, which this test just bounds. Expected 0.03 is
    // 30 readings × 3 pairs each / 3003 pairs of 78 cards.
    EXPECT_EQ(lines[1].substr(0, lines[1].rfind(',')), "30,40,15,0.03");
    EXPECT_EQ(lines[2].substr(0, lines[2].rfind(',')), "17,30,5,0.03");
    EXPECT_EQ(lines[3].substr(0, lines[3].rfind(',')), "17,40,5,0.03");
    // Every listed pair is ordered with the lower card first, fell at least three times and has p
    // below 0.05.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> row = fields(lines[i]);
        ASSERT_EQ(row.size(), 5u);
        EXPECT_LT(std::stoi(row[0]), std::stoi(row[1])) << lines[i];
        EXPECT_GE(std::stoi(row[2]), 3) << lines[i];
        EXPECT_LT(std::strtod(row[4].c_str(), nullptr), 0.05) << lines[i];
    }
    // Boris's 20 readings hold 30 and 40 together on ten days, and that is his only pair row.
    const CliResult boris = run("stats --pairs --csv --person BORIS");
    ASSERT_EQ(boris.exitCode, 0) << boris.err;
    EXPECT_EQ(splitLines(boris.out).size(), 2u) << boris.out;
    EXPECT_EQ(splitLines(boris.out)[1].substr(0, 11), "30,40,10,0.");
}

TEST_F(PatternsCommand, MonthsAcrossAYearBoundary)
{
    // a and b give December 2023 five cards, one in each column, and -23 and -37 make the reversed
    // count 2. Later lines use the dates "01-01-2024" and "2024-03-01", which are read, and
    // "someday", which no pattern reads.
    write(Store::Database, "a", {{1, -23, 78}, "2023-12-30, 10-00", "Anna", {}, {}});
    write(Store::Database, "b", {{-37, 51}, "2023-12-31, 23-59", "Boris", {}, {}});
    write(Store::Diary, "c", {{22, 65, -66}, "01-01-2024", "anna", {}, {}});
    write(Store::Diary, "d", {{36}, "2024-03-01", "Anna", {}, {}});
    write(Store::Diary, "e", {{1}, "someday", "Anna", {}, {}});
    struct Case
    {
        const char* arguments;
        Lines rows;
        bool undated = true; // "e" is among the chosen readings but in no month
    };
    // February 2024 has no reading but still gets a row of zeros between January and March.
    // --store database drops every diary reading, the undated e included, so that case expects no
    // warning. --since 2025-01-01 keeps e, yet no month remains.
    const Case cases[] = {
        {"",
         {"2023-12,2,1,1,1,1,1,2", "2024-01,1,1,0,0,0,2,1", "2024-02,0,0,0,0,0,0,0",
          "2024-03,1,0,1,0,0,0,0"}},
        {"--person anna",
         {"2023-12,1,1,1,0,0,1,1", "2024-01,1,1,0,0,0,2,1", "2024-02,0,0,0,0,0,0,0",
          "2024-03,1,0,1,0,0,0,0"}},
        {"--store database", {"2023-12,2,1,1,1,1,1,2"}, false},
        {"--since 2024-01-01 --until 2024-01-31", {"2024-01,1,1,0,0,0,2,1"}},
        {"--since 2025-01-01", {}},
    };
    for (const Case& c : cases) {
        const CliResult result = run(std::string("stats --by-month --csv ") + c.arguments);
        ASSERT_EQ(result.exitCode, 0) << c.arguments << ": " << result.err;
        Lines expected{"month,readings,majors,wands,cups,swords,coins,reversed"};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(splitLines(result.out), expected) << c.arguments;
        // The undated warning must appear exactly when e is among the chosen readings.
        EXPECT_EQ(result.err.find("1 reading has a date that none of the date-time patterns "
                                  "reads; left out.") != std::string::npos,
                  c.undated)
            << c.arguments << ": " << result.err;
    }
}

TEST_F(PatternsCommand, AnEmptyAnswerSaysWhy)
{
    writePlantedJournal();
    // Dated after the day taken as today.
    write(Store::Database, "later", {{16, 17, 18}, "2024-02-10, 10-00", "Anna", {}, {}});
    const std::string now = " --now '2024-02-01 12:00'";
    struct Case
    {
        std::string arguments;
        bool onStderr; // beside a CSV, and where nothing else is printed
        std::string says;
    };
    // Text output carries the explanation on stdout. With --csv, and for list, it goes to stderr
    // so that stdout holds only data, and the exit code stays 0 in every case.
    const Case cases[] = {
        {"stats --person Nobody", false, "Readings: 0\n"},
        {"stats --person Nobody", false, "\nNo saved reading is of the person \"Nobody\".\n"},
        {"stats --person Nobody --csv", true,
         "kestrava-cli: No saved reading is of the person \"Nobody\".\n"},
        {"stats --since 2025-06-01", false,
         "No saved reading is dated within the period from 2025-06-01."},
        {"stats --since 2023-01-01 --until 2023-12-31 --person boris --by-month", false,
         "No saved reading of \"boris\" is dated within the period 2023-01-01 to 2023-12-31."},
        {"stats --store diary --stalkers", false, "No saved readings to count."},
        {"stats" + now, false, "1 reading is dated after today (2024-02-01); counted."},
        {"stats --pairs --csv" + now, true, "kestrava-cli: 1 reading is dated after today"},
        {"list --card 'The Tower' --position 40", true,
         "kestrava-cli: no saved reading of database/ has a position 40; its spreads have at "
         "most 3."},
    };
    for (const Case& c : cases) {
        const CliResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 0) << c.arguments << ": " << result.err;
        EXPECT_NE((c.onStderr ? result.err : result.out).find(c.says), std::string::npos)
            << c.arguments << "\n"
            << result.out << result.err;
    }
    // Readings counted today and before: no word of later ones.
    EXPECT_EQ(run("stats --now '2024-03-01 12:00'").out.find("after today"), std::string::npos);

    // A period that ends before it starts is refused.
    for (const char* figure : {"", " --stalkers", " --by-month --csv"}) {
        // The reversed period is refused the same way for the summary, the stalkers and the CSV
        // month table, with nothing on stdout.
        const CliResult result =
            run(std::string("stats --since 2026-06-01 --until 2025-06-01") + figure);
        EXPECT_NE(result.exitCode, 0) << figure;
        EXPECT_TRUE(result.out.empty()) << figure;
        EXPECT_NE(result.err.find("kestrava-cli: --until 2025-06-01 is before --since 2026-06-01: "
                                  "the period ends before it starts."),
                  std::string::npos)
            << figure << result.err;
    }
}

TEST_F(PatternsCommand, OneNameForTheSuitOutAndEitherIn)
{
    // Retitles entries 26, 27 and 41 so card 65 reads as Ace of Coins. The month header then takes
    // Coins from entry 26, next to T23 to T25.
    Lines titles = readLines(home.root() / "titles/default.srml");
    titles[26] = "Coins";
    titles[27] = "Ace";
    titles[41] = "of";
    home.writeLines("titles/default.srml", titles);
    write(Store::Database, "coins", {{65, 2}, "2024-03-05, 14-07", "Anna", {}, {}});
    write(Store::Database, "other", {{64, 2}, "2024-03-06, 14-07", "Anna", {}, {}});
    // The title-set name, two other suit names and the number each find card 65 alone, never its
    // neighbour 64.
    for (const char* card : {"'Ace of Coins'", "'ace of pentacles'", "' ACE OF DISKS '", "65"}) {
        const CliResult result = run(std::string("list --card ") + card);
        EXPECT_EQ(result.exitCode, 0) << card << ": " << result.err;
        EXPECT_EQ(result.out, "coins\n") << card;
    }
    // Another suit's name is no name of this one.
    EXPECT_NE(run("list --card 'ace of swords'").exitCode, 0);

    const CliResult months = run("stats --by-month");
    ASSERT_EQ(months.exitCode, 0) << months.err;
    // Card 2 in both readings counts as 2 majors, and cards 64 and 65 fall into the T25 and Coins
    // columns.
    EXPECT_EQ(splitLines(months.out).front(),
              "month    readings  majors  T23  T24  T25  Coins  reversed");
    EXPECT_EQ(splitLines(months.out).at(1),
              "2024-03         2       2    0    0    1      1         0");
    // The other suit names are accepted on input but never printed, whether in the table, the CSV,
    // the summary or the help.
    for (const char* arguments :
         {"stats --by-month", "stats --by-month --csv", "stats", "stats --help"}) {
        const CliResult result = run(arguments);
        EXPECT_EQ(result.out.find("entacle"), std::string::npos) << arguments << "\n" << result.out;
    }
}

TEST_F(PatternsCommand, APValueBelowWhatADoubleHoldsIsSaidSo)
{
    // The Star in each of 300 readings of three cards: p is far below 1e-300.
    for (int i = 0; i < 300; ++i)
        write(Store::Database, "r" + std::to_string(i),
              {{17, 1 + i % 16, 23 + i % 50},
               formatDateTime("yyyy-mm-dd, 10-00", dateOfDay(dayNumber(2020, 1, 1) + i)),
               "Anna",
               {},
               {}});
    // Expected 11.54 is 300 × 3 / 78. The second card stays within 1 to 16 and the third within 23
    // to 72, so 17 falls exactly once in each reading.
    const CliResult text = run("stats --stalkers");
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("  The Star: 300 times, 11.54 by chance, p < 1e-300\n"),
              std::string::npos)
        << text.out;
    // A p that underflows a double must never print as zero.
    EXPECT_EQ(text.out.find("p = 0\n"), std::string::npos) << text.out;
}

TEST_F(PatternsCommand, WrongStatsOptionsAreRefused)
{
    // Refused: two figures at once, a month of 13, options with their value missing, and a --deck
    // of 40.
    for (const char* arguments :
         {"--stalkers --pairs", "--by-month --stalkers --csv", "--until 2024-13-01", "--until",
          "--person", "--deck 40", "--stalkers --deck"}) {
        const CliResult result = run(std::string("stats ") + arguments);
        EXPECT_NE(result.exitCode, 0) << arguments;
        EXPECT_TRUE(result.out.empty()) << arguments;
        EXPECT_NE(result.err.find("kestrava-cli: "), std::string::npos) << arguments;
    }
    const CliResult help = run("stats --help");
    EXPECT_NE(help.out.find("--stalkers"), std::string::npos);
    EXPECT_NE(run("list --help").out.find("--card CARD"), std::string::npos);
    EXPECT_NE(run("export --help").out.find("--json FILE"), std::string::npos);
}

TEST_F(PatternsCommand, ExportsReadBackWithCsvAndJsonReaders)
{
    // The readers below are Python's csv and json modules, so without python3 the test is skipped
    // rather than failed.
    if (std::system("python3 -c pass >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 is needed to read the exports back";
    // The entry name, person and question hold commas, quotes and a backslash. The comments hold a
    // lone \xe9 byte and a multibyte word, which both writers must carry through.
    write(Store::Database, "one, \"quoted\"",
          {{16, -17},
           "2024-03-05, 14-07",
           "Anna \"A\"",
           {"Line one,", "line \\two"},
           {"caf\xe9", "\xd0\xa2\xd0\xb0\xd1\x80\xd0\xbe"}});
    // A diary reading with card 0, an empty person and an unreadable date. Its date is exported as
    // written, and its orientation comes out empty.
    write(Store::Diary, "two", {{0}, "someday", "", {}, {}});
    const std::string csvFile = (home.root() / "out" / "journal.csv").string();
    const std::string jsonFile = (home.root() / "out" / "journal.json").string();
    std::filesystem::create_directories(home.root() / "out");

    // csv.reader opens the file with newline='' so quoted fields come back whole. PYTHONIOENCODING
    // lets print write UTF-8 even under the C locale.
    const std::string readCsv =
        "python3 -c \"import csv,sys\n"
        "for r in csv.reader(open(sys.argv[1], newline='', encoding='utf-8')): "
        "print('|'.join(r))\" ";
    const std::string readJson =
        "python3 -c \"import json,sys\n"
        "for r in json.load(open(sys.argv[1], encoding='utf-8')):\n"
        "  print('|'.join([r['entry'], r['store'], r['date'], r['person'], r['spread']] + "
        "r['question'] + r['comments']))\n"
        "  for c in r['cards']: print(' ', c['position'], c['meaning'], c['card'], c['title'], "
        "c['orientation'])\" ";
    // Both locales must give the same readers' output, line for line.
    for (const char* locale : kLocales) {
        const CliResult csv = run("export --csv " + shellQuote(csvFile), locale);
        ASSERT_EQ(csv.exitCode, 0) << csv.err;
        EXPECT_EQ(csv.out, csvFile + ": 2 readings\n");
        const CliResult rows =
            runProgram("PYTHONIOENCODING=utf-8 " + readCsv + shellQuote(csvFile));
        ASSERT_EQ(rows.exitCode, 0) << rows.err;
        // The CSV has one row per card and rewrites the date as "2024-03-05 14:07". It leaves out
        // the question and the comments.
        EXPECT_EQ(rows.out,
                  "entry|store|date|person|spread|position|meaning|card|title|orientation\n"
                  "one, \"quoted\"|database|2024-03-05 14:07|Anna \"A\"|Three, \"Cards\"|1|"
                  "Meaning 1|16|The Tower|upright\n"
                  "one, \"quoted\"|database|2024-03-05 14:07|Anna \"A\"|Three, \"Cards\"|2|"
                  "Meaning 2|17|The Star|reversed\n"
                  "two|diary|someday||Three, \"Cards\"|1|Meaning 1|0|T0|\n")
            << locale;

        const CliResult json = run("export --json " + shellQuote(jsonFile), locale);
        ASSERT_EQ(json.exitCode, 0) << json.err;
        const CliResult objects =
            runProgram("PYTHONIOENCODING=utf-8 " + readJson + shellQuote(jsonFile));
        ASSERT_EQ(objects.exitCode, 0) << objects.err;
        // The JSON keeps the question and comment lines and nests the cards. The lone \xe9 comes
        // back as the two bytes \xc3\xa9.
        EXPECT_EQ(objects.out,
                  "one, \"quoted\"|database|2024-03-05 14:07|Anna \"A\"|Three, \"Cards\"|"
                  "Line one,|line \\two|caf\xc3\xa9|\xd0\xa2\xd0\xb0\xd1\x80\xd0\xbe\n"
                  "  1 Meaning 1 16 The Tower upright\n"
                  "  2 Meaning 2 17 The Star reversed\n"
                  "two|diary|someday||Three, \"Cards\"\n"
                  "  1 Meaning 1 0 T0 \n")
            << locale;
    }
    // --person compares whole names after trimming and folding case, so "Anna \"A\"" is no match
    // for anna.
    const CliResult anna = run("export --csv " + shellQuote(csvFile) + " --person anna");
    EXPECT_EQ(anna.out, csvFile + ": 0 readings\n"); // "Anna \"A\"" is another name
    EXPECT_EQ(run("export --json " + shellQuote(jsonFile) + " --store diary").out,
              jsonFile + ": 1 reading\n");

    // Never into a store, where it would be listed as a reading; never half a file.
    const std::string intoStore = (home.root() / "database" / "journal.csv").string();
    // Refused: a target inside a store, --csv without a file, no format, both formats, an unknown
    // store and a folder as target.
    for (const std::string& arguments : {"--csv " + shellQuote(intoStore), std::string("--csv"),
                                         std::string(""), std::string("--csv a.csv --json b.json"),
                                         "--csv " + shellQuote(csvFile) + " --store attic",
                                         "--csv " + shellQuote((home.root() / "out").string())}) {
        const CliResult result = run("export " + arguments);
        EXPECT_NE(result.exitCode, 0) << arguments;
        EXPECT_NE(result.err.find("kestrava-cli: "), std::string::npos) << arguments;
    }
    EXPECT_FALSE(std::filesystem::exists(intoStore));
    // Nothing was written into the database store, so list still shows only the one database
    // reading.
    EXPECT_EQ(run("list").out, "one, \"quoted\"\n");
}

} // namespace
} // namespace kestrava::test
