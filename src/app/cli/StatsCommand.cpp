#include "Command.h"
#include "core/Clock.h"
#include "core/Error.h"
#include "core/app/Preferences.h"
#include "core/app/StoredSettings.h"
#include "core/srml/TitleSet.h"
#include "core/stats/CardStatistics.h"
#include "core/stats/Patterns.h"
#include "core/stats/StatsReport.h"

#include <cstdio>
#include <ostream>

namespace kestrava::cli {

namespace {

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

int takeDay(const std::string& option, const std::string& text)
{
    const auto day = parseDateTime("yyyy-mm-dd", text);
    if (!day)
        throw Error(option + " needs a date written YYYY-MM-DD, not \"" + text + "\"");
    return dayNumber(day->year, day->month, day->day);
}

int takeDeck(std::vector<std::string>& args, CardSet cardSet)
{
    std::string value;
    if (!takeOption(args, "--deck", value))
        return deckSizeOf(cardSet);
    if (value == "78" || value == "56" || value == "22")
        return std::stoi(value);
    throw Error("--deck needs 78, 56 or 22, not \"" + value + "\"");
}

std::string number(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string pText(double p)
{
    return number("%.3g", p);
}

std::string csvText(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string titleOf(const std::vector<std::string>& titles, int card)
{
    return static_cast<std::size_t>(card) < titles.size() ? titles[static_cast<std::size_t>(card)]
                                                          : std::to_string(card);
}

enum class Figure { Counts, Stalkers, Pairs, ByMonth };

Figure takeFigure(std::vector<std::string>& args)
{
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

Lines stalkerLines(const StalkerReport& report, const std::vector<std::string>& titles, bool csv)
{
    Lines lines;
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
                            "," + std::to_string(card.count) + "," + expected + "," +
                            pText(card.p));
        else
            lines.push_back("  " + titleOf(titles, card.card) + ": " + std::to_string(card.count) +
                            " times, " + expected + " by chance, p = " + pText(card.p));
    }
    if (csv)
        return lines;
    lines.push_back("Cards that came back in 3 or more readings in a row: " +
                    std::to_string(report.runs.size()) + " (chance alone gives about " +
                    number("%.1f", report.expectedRuns) + ")");
    constexpr std::size_t kRunsShown = 10;
    for (std::size_t i = 0; i < report.runs.size() && i < kRunsShown; ++i)
        lines.push_back("  " + titleOf(titles, report.runs[i].card) + ": " +
                        std::to_string(report.runs[i].readings.size()) + " readings");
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
        if (csv)
            lines.push_back(std::to_string(pair.a) + "," + std::to_string(pair.b) + "," +
                            std::to_string(pair.count) + "," + expected + "," + pText(pair.p));
        else
            lines.push_back("  " + titleOf(titles, pair.a) + " + " + titleOf(titles, pair.b) +
                            ": " + std::to_string(pair.count) + " times, " + expected +
                            " by chance, p = " + pText(pair.p));
    }
    return lines;
}

Lines monthLines(const std::vector<MonthFigures>& months, bool csv)
{
    Lines lines;
    const char* separator = csv ? "," : "  ";
    lines.push_back(csv ? "month,readings,majors,wands,cups,swords,pentacles,reversed"
                        : "month    readings  majors  wands  cups  swords  pentacles  reversed");
    for (const MonthFigures& m : months) {
        if (csv) {
            std::string line = m.label();
            for (const int count :
                 {m.readings, m.majors, m.wands, m.cups, m.swords, m.pentacles, m.reversed})
                line += separator + std::to_string(count);
            lines.push_back(line);
        } else {
            char text[96];
            std::snprintf(text, sizeof text, "%s  %8d  %6d  %5d  %4d  %6d  %9d  %8d",
                          m.label().c_str(), m.readings, m.majors, m.wands, m.cups, m.swords,
                          m.pentacles, m.reversed);
            lines.push_back(text);
        }
    }
    return lines;
}

int runStats(Invocation& in)
{
    if (takeFlag(in.args, "--help")) {
        in.out << "usage: kestrava-cli [--home DIR] stats [--store database|diary|both]\n"
                  "    [--since YYYY-MM-DD] [--until YYYY-MM-DD] [--person NAME]\n"
                  "    [--stalkers | --pairs | --by-month] [--deck 78|56|22] [--csv]\n\n"
                  "Counts how often each card fell in the saved readings of database/, diary/\n"
                  "or both (the default): the share of majors, of each suit, of reversed and\n"
                  "blank cards, the five most frequent cards and every card's count.\n"
                  "--since and --until keep the readings dated on or after, and on or before,\n"
                  "that day (a date that none of the three date-time patterns reads is left\n"
                  "out then). --person keeps the readings of that person (letter case and\n"
                  "outer blanks do not matter) in every figure. --csv prints the table\n"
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
                  "            majors, wands, cups, swords, pentacles and reversed cards fell;\n"
                  "            --csv: month,readings,majors,wands,cups,swords,pentacles,reversed\n"
                  "            with month as YYYY-MM.\n"
                  "A card passes when its corrected p is below 0.05. --deck gives n (78, 56\n"
                  "minors or 22 majors; default: the card set of the preferences); blank\n"
                  "cards and cards outside the deck are not tested.\n"
                  "A saved reading that cannot be read is named on stderr and not counted.\n";
        return 0;
    }
    StatsFilter filter;
    const std::vector<Store> stores = takeStores(in.args);
    filter.database = filter.diary = false;
    for (Store store : stores)
        (store == Store::Diary ? filter.diary : filter.database) = true;
    std::string day;
    if (takeOption(in.args, "--since", day))
        filter.sinceDay = takeDay("--since", day);
    if (takeOption(in.args, "--until", day))
        filter.untilDay = takeDay("--until", day);
    std::string person;
    if (takeOption(in.args, "--person", person))
        filter.person = person;
    const Figure figure = takeFigure(in.args);
    const bool csv = takeFlag(in.args, "--csv");

    const Preferences preferences = readStoredPreferences(in.home).preferences;
    const int deckSize = takeDeck(in.args, preferences.cardSet);
    expectNoMoreArguments(in.args);
    TitleSet titleSet;
    loadTitleSet(in.home, preferences.defaultTitles, titleSet);
    const std::vector<std::string> titles = composeTitleList(titleSet);
    std::vector<std::string> suits;
    for (int s = 0; s < 4; ++s)
        suits.push_back(titleSet.suit(s));

    const ReadingCollection collection = collectReadings(in.home, stores);
    const CardStatistics stats = computeStatistics(collection, filter);
    Lines lines;
    switch (figure) {
    case Figure::Counts:
        lines = csv ? statisticsCsv(stats, titles) : statisticsText(stats, titles, suits);
        break;
    case Figure::Stalkers:
        lines = stalkerLines(stalkerCards(collection, filter, deckSize), titles, csv);
        break;
    case Figure::Pairs:
        lines = pairLines(cardPairs(collection, filter, deckSize), titles, csv);
        break;
    case Figure::ByMonth:
        lines = monthLines(withEmptyMonths(monthFigures(collection, filter)), csv);
        break;
    }
    for (const auto& line : lines)
        in.out << line << "\n";
    if (stats.undated > 0) {
        const std::string undatedNote =
            std::to_string(stats.undated) +
            (stats.undated == 1 ? " reading has" : " readings have") +
            " a date that none of the date-time patterns reads" +
            (filter.dated() || figure == Figure::ByMonth ? "; left out." : "; counted.");
        (csv ? in.err : in.out) << (csv ? "kestrava-cli: " : "") << undatedNote << "\n";
    }
    const Lines note = malformedNote(stats.malformed);
    for (std::size_t i = 0; i < note.size(); ++i)
        in.err << (i == 0 ? "kestrava-cli: " : "") << note[i] << "\n";
    return 0;
}

const CommandRegistration registration{
    {"stats", "count how often each card fell in the saved readings", runStats}};

} // namespace

} // namespace kestrava::cli
