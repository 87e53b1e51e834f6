/*
 * Turns card statistics into report text: plain lines for reading, CSV rows for export, and a note
 * on saved readings that could not be read. The helpers in the anonymous namespace do the quoting,
 * the title lookup and the count wording. shareLines computes the percentage lines once, and
 * statisticsText prints them. Titles and suit names come in as plain vectors; any missing entry
 * gives an empty title or a generic suit name, so a short list still yields a full report.
 */
#include "core/stats/StatsReport.h"

#include <cstdio>

namespace kestrava {

namespace {

std::string csvField(const std::string& text)
{
    // Only a field containing a comma or a double quote is quoted, and each quote inside it is
    // doubled: a"b becomes "a""b"; plain text is returned as it is.
    if (text.find_first_of(",\"") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

std::string titleOf(const std::vector<std::string>& titles, int id)
{
    // A negative id, cast to size_t, becomes a huge value, so it fails this test and gives an
    // empty title, just as an id past the end does.
    return static_cast<std::size_t>(id) < titles.size() ? titles[static_cast<std::size_t>(id)]
                                                        : std::string();
}

std::string storeFolderName(Store store)
{
    // Any store other than Diary is named "database".
    return store == Store::Diary ? "diary" : "database";
}

std::string timesText(const CardCount& card)
{
    return std::to_string(card.count) + " (" + std::to_string(card.reversed) + " reversed)";
}

} // namespace

std::string shareText(int part, int whole)
{
    char text[32];
    // A whole of zero or less prints 0.0% rather than dividing by it; for example, 7 of 30 gives
    // 23.333…, which prints as 23.3%.
    std::snprintf(text, sizeof text, "%.1f%%", whole > 0 ? 100.0 * part / whole : 0.0);
    return text;
}

std::string pValueText(double p)
{
    // Below this, a double cannot be told apart from 0, so a fixed text replaces the digits.
    if (p < 1e-300)
        return "< 1e-300";
    char text[32];
    // With %.3g, 0.012345 prints as 0.0123 and 1.5e-12 as 1.5e-12.
    std::snprintf(text, sizeof text, "%.3g", p);
    return text;
}

std::vector<ShareLine> shareLines(const CardStatistics& stats,
                                  const std::vector<std::string>& suitNames)
{
    // Majors come first, then suits 0 to 3, then Reversed and Blank; statisticsText prints them in
    // this order.
    std::vector<ShareLine> lines{{"Majors", stats.majors(), stats.falls}};
    for (int s = 0; s < 4; ++s) {
        // Missing suit names fall back to "Suit 1" through "Suit 4".
        const std::string name = static_cast<std::size_t>(s) < suitNames.size()
                                     ? suitNames[static_cast<std::size_t>(s)]
                                     : "Suit " + std::to_string(s + 1);
        lines.push_back({name, stats.suit(s), stats.falls});
    }
    // A blank card cannot lie reversed, so the reversed share is taken out of the falls minus the
    // blanks.
    lines.push_back({"Reversed", stats.reversedCards(), stats.falls - stats.blanks()});
    lines.push_back({"Blank", stats.blanks(), stats.falls});
    return lines;
}

Lines statisticsText(const CardStatistics& stats, const std::vector<std::string>& titles,
                     const std::vector<std::string>& suitNames)
{
    char fair[32];
    std::snprintf(fair, sizeof fair, "%.2f", stats.fairCount());
    Lines text{"Readings: " + std::to_string(stats.readings),
               "Cards that fell: " + std::to_string(stats.falls),
               std::string("A fair shuffle would give each card: ") + fair};
    for (const ShareLine& share : shareLines(stats, suitNames))
        text.push_back(share.name + ": " + std::to_string(share.count) + " (" +
                       shareText(share.count, share.whole) + ")");
    text.emplace_back("Most frequent cards:");
    int rank = 0;
    // The rank starts at 1, and it counts only the ids mostFrequent returns, which may be fewer
    // than 5.
    for (int id : stats.mostFrequent(5))
        text.push_back("  " + std::to_string(++rank) + ". " + titleOf(titles, id) + ": " +
                       timesText(stats.cards[static_cast<std::size_t>(id)]));
    text.emplace_back("Every card (identifier, title, count):");
    // stats.cards is indexed by id here, so it must hold at least kCardIdentifiers entries.
    for (int id = 0; id < kCardIdentifiers; ++id)
        text.push_back("  " + std::to_string(id) + " " + titleOf(titles, id) + ": " +
                       timesText(stats.cards[static_cast<std::size_t>(id)]));
    return text;
}

Lines statisticsCsv(const CardStatistics& stats, const std::vector<std::string>& titles)
{
    Lines csv{"card,title,count,reversed"};
    for (int id = 0; id < kCardIdentifiers; ++id) {
        const CardCount& card = stats.cards[static_cast<std::size_t>(id)];
        csv.push_back(std::to_string(id) + "," + csvField(titleOf(titles, id)) + "," +
                      std::to_string(card.count) + "," + std::to_string(card.reversed));
    }
    return csv;
}

Lines malformedNote(const std::vector<MalformedReading>& malformed)
{
    if (malformed.empty())
        return {};
    // One bad reading takes the singular wording and any other count the plural; an empty list was
    // already answered with no lines.
    Lines note{malformed.size() == 1
                   ? std::string("1 saved reading could not be read and was not counted:")
                   : std::to_string(malformed.size()) +
                         " saved readings could not be read and were not counted:"};
    for (const MalformedReading& bad : malformed)
        note.push_back("  " + storeFolderName(bad.store) + "/" + bad.entry + ": " + bad.reason);
    return note;
}

} // namespace kestrava
