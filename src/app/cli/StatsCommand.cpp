/*
 * Runs the stats command. It turns the store, period, person, now, figure, csv and deck options
 * into a StatsFilter and a few other values, loads the preferences, titles and suit names, and
 * collects the saved readings once. computeStatistics runs for every figure, because its undated
 * and malformed counts feed the notes at the end. The figure chosen then picks the lines printed:
 * the card counts, stalkers, pairs or months. After the lines come notes on empty results,
 * readings dated after today and undated readings; these go to stderr when --csv is given, so that
 * stdout holds only the CSV. Readings that cannot be read are always named on stderr.
 */
#include "Command.h"
#include "core/Clock.h"
#include "core/Error.h"
#include "core/app/Preferences.h"
#include "core/app/StoredSettings.h"
#include "core/srml/TitleSet.h"
#include "core/stats/CardStatistics.h"
#include "core/stats/EmptyAnswers.h"
#include "core/stats/Patterns.h"
#include "core/stats/StatsReport.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace kestrava::cli {

namespace {

// With no --store, or with "both", both stores are used, the database first.
std::vector<Store> takeStores(std::vector<std::string>& args)
{
    std::string value;
    if (!takeOption(args, "--store", value) || value == "both")
        return {Store::Database, Store::Diary};
    if (value == "database")
        return {Store::Database};
    if (value == "diary")
        return {Store::Diary};
    throw Error("--store needs \"database\", \"diary\" or \"both\", not \"" + value + "\"");
}

// The day is turned into a day number, so --since and --until compare as plain integers.
int takeDay(const std::string& option, const std::string& text)
{
    const auto day = parseDateTime("yyyy-mm-dd", text);
    if (!day)
        throw Error(option + " needs a date written YYYY-MM-DD, not \"" + text + "\"");
    return dayNumber(day->year, day->month, day->day);
}

// Without --deck the size comes from the preferences' card set. The value is checked against three
// literals before std::stoi, so the conversion cannot fail.
int takeDeck(std::vector<std::string>& args, CardSet cardSet)
{
    std::string value;
    if (!takeOption(args, "--deck", value))
        return deckSizeOf(cardSet);
    if (value == "78" || value == "56" || value == "22")
        return std::stoi(value);
    throw Error("--deck needs 78, 56 or 22, not \"" + value + "\"");
}

// Formats one double with a printf format into a 32-byte buffer. Longer text is cut to 31
// characters.
std::string number(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// In the CSV a p too small for a double stays the number it rounds to.
std::string pCsv(double p)
{
    return number("%.3g", p);
}

std::string pText(double p)
{
    // When pValueText returns a bound starting with '<', the result reads "p < ..."; otherwise it
    // reads "p = ...".
    const std::string text = pValueText(p);
    return text.front() == '<' ? "p " + text : "p = " + text;
}

std::string dayText(int day)
{
    // Writes the date of the day number as zero-padded YYYY-MM-DD, the same form --since and
    // --until take.
    const DateTime date = dateOfDay(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// Why the figures count no reading, in a line.
std::string noReadingsLine(NoReadings why, const StatsFilter& filter)
{
    // InvertedPeriod breaks out of the switch to the final return, and that return also covers any
    // value the cases do not list.
    switch (why) {
    case NoReadings::InvertedPeriod:
        break;
    case NoReadings::EmptyStores:
        return "No saved readings to count.";
    case NoReadings::UnknownPerson:
        return "No saved reading is of the person \"" + filter.person.value_or("") + "\".";
    case NoReadings::EmptyPeriod: {
        std::string period = "the period";
        // The wording follows which bounds are set: both bounds, only --since, only --until, or
        // neither, which leaves "the period".
        if (filter.sinceDay && filter.untilDay)
            period = "the period " + dayText(*filter.sinceDay) + " to " + dayText(*filter.untilDay);
        else if (filter.sinceDay)
            period = "the period from " + dayText(*filter.sinceDay);
        else if (filter.untilDay)
            period = "the period until " + dayText(*filter.untilDay);
        // The person is named only when --person was given.
        return "No saved reading" +
               std::string(filter.person ? " of \"" + *filter.person + "\"" : "") +
               " is dated within " + period + ".";
    }
    }
    return "The period ends before it starts.";
}

std::string csvText(const std::string& text)
{
    // A field that holds a comma, a quote, CR or LF is put in quotes with each inner quote
    // doubled: a"b becomes "a""b". Any other text is written unchanged.
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string titleOf(const std::vector<std::string>& titles, int card)
{
    // A card with no title falls back to its number. A negative card turns into a huge size_t when
    // cast, so it also falls back: -1 prints as "-1".
    return static_cast<std::size_t>(card) < titles.size() ? titles[static_cast<std::size_t>(card)]
                                                          : std::to_string(card);
}

// Which table stats prints: the plain counts or one of the three pattern figures.
enum class Figure { Counts, Stalkers, Pairs, ByMonth };

Figure takeFigure(std::vector<std::string>& args)
{
    // Every flag is taken even after one has matched, so all of them leave args before the count
    // is checked. Counts is the figure when none is given.
    Figure figure = Figure::Counts;
    int given = 0;
    for (const auto& [flag, which] :
         {std::pair{"--stalkers", Figure::Stalkers}, std::pair{"--pairs", Figure::Pairs},
          std::pair{"--by-month", Figure::ByMonth}}) {
        if (takeFlag(args, flag)) {
            figure = which;
            ++given;
        }
    }
    if (given > 1)
        throw Error("--stalkers, --pairs and --by-month cannot be given together.");
    return figure;
}

Lines stalkerLines(const StalkerReport& report, const ReadingCollection& collection,
                   const std::vector<std::string>& titles, bool csv)
{
    Lines lines;
    // The CSV gets a fixed header, while the text heading counts the cards found in the readings
    // for that deck size.
    if (csv)
        lines.push_back("card,title,count,expected,p");
    else
        lines.push_back("Cards that fell more often than chance in " +
                        std::to_string(report.readings) + " readings (deck of " +
                        std::to_string(report.deckSize) +
                        "): " + std::to_string(report.cards.size()));
    for (const CardPattern& card : report.cards) {
        const std::string expected = number("%.2f", card.expected);
        if (csv)
            lines.push_back(std::to_string(card.card) + "," + csvText(titleOf(titles, card.card)) +
                            "," + std::to_string(card.count) + "," + expected + "," + pCsv(card.p));
        else
            lines.push_back("  " + titleOf(titles, card.card) + ": " + std::to_string(card.count) +
                            " times, " + expected + " by chance, " + pText(card.p));
    }
    // The CSV ends after the card rows; the runs and the blank count appear only in the text.
    if (csv)
        return lines;
    lines.push_back("Cards that came back in 3 or more readings in a row: " +
                    std::to_string(report.runs.size()) + " (chance alone gives about " +
                    number("%.1f", report.expectedRuns) + ")");
    // At most ten runs are listed in full. With 13 runs, ten lines are followed by "... and 3
    // more".
    constexpr std::size_t kRunsShown = 10;
    // Run entries are indexes into collection.readings; an index outside it gives an empty date.
    const auto dateOf = [&](std::size_t reading) {
        return reading < collection.readings.size() ? collection.readings[reading].dateTime
                                                    : std::string();
    };
    // Two runs of one card tell apart by their dates.
    for (std::size_t i = 0; i < report.runs.size() && i < kRunsShown; ++i) {
        const CardRun& run = report.runs[i];
        lines.push_back("  " + titleOf(titles, run.card) + ": " +
                        std::to_string(run.readings.size()) + " readings, from " +
                        dateOf(run.readings.front()) + " to " + dateOf(run.readings.back()));
    }
    if (report.runs.size() > kRunsShown)
        lines.push_back("  ... and " + std::to_string(report.runs.size() - kRunsShown) + " more");
    if (report.blanks > 0)
        lines.push_back("Blank cards, not tested: " + std::to_string(report.blanks));
    return lines;
}

Lines pairLines(const PairReport& report, const std::vector<std::string>& titles, bool csv)
{
    Lines lines;
    if (csv)
        lines.push_back("card_a,card_b,count,expected,p");
    else
        lines.push_back("Pairs that fell together more often than chance in " +
                        std::to_string(report.readings) + " readings (deck of " +
                        std::to_string(report.deckSize) +
                        "): " + std::to_string(report.pairs.size()));
    for (const PairPattern& pair : report.pairs) {
        const std::string expected = number("%.2f", pair.expected);
        // The CSV names the two cards by number and the text names them by title.
        if (csv)
            lines.push_back(std::to_string(pair.a) + "," + std::to_string(pair.b) + "," +
                            std::to_string(pair.count) + "," + expected + "," + pCsv(pair.p));
        else
            lines.push_back("  " + titleOf(titles, pair.a) + " + " + titleOf(titles, pair.b) +
                            ": " + std::to_string(pair.count) + " times, " + expected +
                            " by chance, " + pText(pair.p));
    }
    return lines;
}

// The months as a table: the suits go by the title set's names in the text,
// and by the program's own in the CSV's header.
Lines monthLines(const std::vector<MonthFigures>& months, const std::vector<std::string>& suits,
                 bool csv)
{
    Lines lines;
    if (csv) {
        // The CSV columns have a fixed order that matches the counts written for each month.
        lines.push_back("month,readings,majors,wands,cups,swords,coins,reversed");
        for (const MonthFigures& m : months) {
            std::string line = m.label();
            for (const int count :
                 {m.readings, m.majors, m.wands, m.cups, m.swords, m.coins, m.reversed})
                line += "," + std::to_string(count);
            lines.push_back(line);
        }
        return lines;
    }
    std::vector<std::string> headings{"month", "readings", "majors"};
    // There are always four suit columns; a suit with no name, or an empty one, is headed "suit 1"
    // to "suit 4".
    for (std::size_t s = 0; s < 4; ++s)
        headings.push_back(s < suits.size() && !suits[s].empty() ? suits[s]
                                                                 : "suit " + std::to_string(s + 1));
    headings.emplace_back("reversed");
    // Each count right-aligned under its heading, the month as "YYYY-MM".
    std::string heading = "month  ";
    // "month  " is seven characters wide, like a "YYYY-MM" label. Each later heading is preceded
    // by two blanks, and each row pads its count on the left to the width of its heading: under
    // "readings" (8 wide), a count of 12 gets six blanks.
    for (std::size_t c = 1; c < headings.size(); ++c)
        heading += "  " + headings[c];
    lines.push_back(heading);
    for (const MonthFigures& m : months) {
        // The counts follow the headings from the second heading on, so column c shows counts[c -
        // 1]. A count wider than its heading pushes the rest of the row to the right.
        const int counts[] = {m.readings, m.majors, m.wands, m.cups, m.swords, m.coins, m.reversed};
        std::string line = m.label();
        for (std::size_t c = 1; c < headings.size(); ++c) {
            const std::string count = std::to_string(counts[c - 1]);
            const std::size_t width = std::max(headings[c].size(), count.size());
            line += "  " + std::string(width - count.size(), ' ') + count;
        }
        lines.push_back(line);
    }
    return lines;
}

int runStats(Invocation& in)
{
    if (takeFlag(in.args, "--help")) {
        in.out << "usage: kestrava-cli [--home DIR] stats [--store database|diary|both]\n"
                  "    [--since YYYY-MM-DD] [--until YYYY-MM-DD] [--person NAME]\n"
                  "    [--stalkers | --pairs | --by-month] [--deck 78|56|22] [--csv]\n"
                  "    [--now \"YYYY-MM-DD HH:MM\"]\n\n"
                  "Counts how often each card fell in the saved readings of database/, diary/\n"
                  "or both (the default): the share of majors, of each suit, of reversed and\n"
                  "blank cards, the five most frequent cards and every card's count.\n"
                  "--since and --until keep the readings dated on or after, and on or before,\n"
                  "that day (a date that none of the three date-time patterns reads is left\n"
                  "out then); a period that ends before it starts is refused. Readings dated\n"
                  "after today (the clock's, or --now's) are counted and said so. --person\n"
                  "keeps the readings of that person (letter case and outer blanks do not\n"
                  "matter) in every figure. --csv prints the table\n"
                  "card,title,count,reversed with one line per card identifier 0..78.\n\n"
                  "--stalkers  the cards that fell more often than chance, most significant\n"
                  "            first; --csv: card,title,count,expected,p. Chance for a card\n"
                  "            in a reading of k cards is k/n for a deck of n; the count is\n"
                  "            tested against the exact distribution of that sum, and p is\n"
                  "            corrected by Holm's method over the n cards. The text also\n"
                  "            names the cards that fell in 3 or more readings in a row\n"
                  "            (the longest ten), with how many runs chance alone gives.\n"
                  "--pairs     the pairs of cards that fell together more often than chance,\n"
                  "            most significant first; --csv: card_a,card_b,count,expected,p\n"
                  "            with card_a < card_b. Chance for a pair in a reading of k cards\n"
                  "            is k(k-1)/(n(n-1)); pairs that fell fewer than 3 times are not\n"
                  "            tested; p is corrected by Holm's method over every pair of the\n"
                  "            deck (3003 of 78 cards). At most 20 pairs.\n"
                  "--by-month  per month from the first to the last: readings and how many\n"
                  "            majors, wands, cups, swords, coins and reversed cards fell;\n"
                  "            --csv: month,readings,majors,wands,cups,swords,coins,reversed\n"
                  "            with month as YYYY-MM.\n"
                  "A card passes when its corrected p is below 0.05. --deck gives n (78, 56\n"
                  "minors or 22 majors; default: the card set of the preferences); blank\n"
                  "cards and cards outside the deck are not tested.\n"
                  "A p too small for a number (below 1e-300) is written \"p < 1e-300\" in the\n"
                  "text and 0 in the CSV. When no reading counts, a line says why.\n"
                  "A saved reading that cannot be read is named on stderr and not counted.\n";
        return 0;
    }
    StatsFilter filter;
    const std::vector<Store> stores = takeStores(in.args);
    // Both stores start off, and only the stores that takeStores returned are switched on.
    filter.database = filter.diary = false;
    for (Store store : stores)
        (store == Store::Diary ? filter.diary : filter.database) = true;
    std::string day;
    if (takeOption(in.args, "--since", day))
        filter.sinceDay = takeDay("--since", day);
    if (takeOption(in.args, "--until", day))
        filter.untilDay = takeDay("--until", day);
    // A period that ends before it starts is refused before any reading is collected.
    if (invertedPeriod(filter))
        throw Error("--until " + dayText(*filter.untilDay) + " is before --since " +
                    dayText(*filter.sinceDay) + ": the period ends before it starts.");
    std::string person;
    if (takeOption(in.args, "--person", person))
        filter.person = person;
    std::string nowText;
    // --now replaces the clock only as the "today" that readings dated after today are compared
    // with.
    const DateTime now =
        takeOption(in.args, "--now", nowText) ? parseNow(nowText) : SystemClock().now();
    const Figure figure = takeFigure(in.args);
    const bool csv = takeFlag(in.args, "--csv");

    const Preferences preferences = readStoredPreferences(in.home).preferences;
    // The deck option is parsed after the preferences, because its default comes from their card
    // set.
    const int deckSize = takeDeck(in.args, preferences.cardSet);
    expectNoMoreArguments(in.args);
    TitleSet titleSet;
    loadTitleSet(in.home, preferences.defaultTitles, titleSet);
    const std::vector<std::string> titles = composeTitleList(titleSet);
    std::vector<std::string> suits;
    // The four suit names from the title set label the suit columns in the text output.
    for (int s = 0; s < 4; ++s)
        suits.push_back(titleSet.suit(s));

    const ReadingCollection collection = collectReadings(in.home, stores);
    // The counts are computed for every figure, because stats.undated and stats.malformed drive
    // the notes below.
    const CardStatistics stats = computeStatistics(collection, filter);
    Lines lines;
    switch (figure) {
    case Figure::Counts:
        lines = csv ? statisticsCsv(stats, titles) : statisticsText(stats, titles, suits);
        break;
    case Figure::Stalkers:
        lines = stalkerLines(stalkerCards(collection, filter, deckSize), collection, titles, csv);
        break;
    case Figure::Pairs:
        lines = pairLines(cardPairs(collection, filter, deckSize), titles, csv);
        break;
    case Figure::ByMonth:
        lines = monthLines(withEmptyMonths(monthFigures(collection, filter)), suits, csv);
        break;
    }
    for (const auto& line : lines)
        in.out << line << "\n";
    // An empty answer says why; notes go to stderr beside a CSV.
    const auto note = [&](const std::string& text) {
        (csv ? in.err : in.out) << (csv ? "kestrava-cli: " : "") << text << "\n";
    };
    // whyNoReadings gives a reason only when no reading counts; the reason is then printed as a
    // single line.
    if (const auto why = whyNoReadings(collection, filter))
        note(noReadingsLine(*why, filter));
    // Today is the day number of --now or of the clock, compared with the readings' days.
    const int today = dayNumber(now.year, now.month, now.day);
    if (const int later = readingsAfterToday(collection, filter, today); later > 0)
        note(std::to_string(later) + (later == 1 ? " reading is" : " readings are") +
             " dated after today (" + dayText(today) + "); counted.");
    // Undated readings are left out when a period is set or the figure is by month, and counted
    // otherwise. The line goes to the same stream and carries the same prefix as the other notes.
    if (stats.undated > 0) {
        const std::string undatedNote =
            std::to_string(stats.undated) +
            (stats.undated == 1 ? " reading has" : " readings have") +
            " a date that none of the date-time patterns reads" +
            (filter.dated() || figure == Figure::ByMonth ? "; left out." : "; counted.");
        (csv ? in.err : in.out) << (csv ? "kestrava-cli: " : "") << undatedNote << "\n";
    }
    // Only the first line of the malformed note carries the program prefix; the following lines
    // continue it.
    const Lines malformed = malformedNote(stats.malformed);
    for (std::size_t i = 0; i < malformed.size(); ++i)
        in.err << (i == 0 ? "kestrava-cli: " : "") << malformed[i] << "\n";
    return 0;
}

const CommandRegistration registration{
    {"stats", "count how often each card fell in the saved readings", runStats}};

} // namespace

} // namespace kestrava::cli
