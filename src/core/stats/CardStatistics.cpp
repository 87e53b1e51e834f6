/*
 * Turns saved reading documents into card statistics. countReading checks a document's [CARDS],
 * [FORTUNE] and [MIRRORS] sections and extracts a CountedReading. collectReadings gathers these
 * into one ReadingCollection through a StoreIndex per store, and every later function only reads
 * that collection. A StatsFilter, whose days applyPeriod sets, decides through counts() which
 * readings take part in computeStatistics, occurrencesOf, spreadNames and spreadPositions. Person
 * names are matched through foldLetters, a byte-level case fold for ASCII and some two-byte UTF-8
 * letters.
 */
#include "core/stats/CardStatistics.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "core/app/Preferences.h"
#include "core/cards/Card.h"
#include "core/diary/StoreIndex.h"
#include "core/srml/SectionReader.h"
#include "core/srml/SpreadDocument.h"

#include <algorithm>
#include <map>

namespace kestrava {

namespace {

// The sections the statistics read, found as the section reader finds them
// (the last start tag and the last end tag after it), in one pass.
enum Section {
    kSpread,
    kPerson,
    kDateTime,
    kCards,
    kMeanings,
    kFortune,
    kMirrors,
    kQuestion,
    kComments,
    kSectionCount
};
// Must list the names in the same order as the Section enumerators, because Sections indexes its
// spans by Section value.
constexpr std::string_view kSectionNames[kSectionCount] = {"SPREAD",  "PERSON",   "DATETIME",
                                                           "CARDS",   "MEANINGS", "FORTUNE",
                                                           "MIRRORS", "QUESTION", "COMMENTS"};

struct Sections
{
    // Holds one span per name, in kSectionNames order, so has and range can index it directly by
    // Section.
    std::vector<SectionSpan> spans;

    bool has(Section s) const { return spans[s].found; }
    // The lines of a section, empty when it is missing.
    std::pair<std::size_t, std::size_t> range(Section s) const
    {
        return {spans[s].first, spans[s].end};
    }
};

Sections findSections(const Lines& document)
{
    static const std::vector<std::string_view> kNames(std::begin(kSectionNames),
                                                      std::end(kSectionNames));
    // The qualified name calls the namespace-level findSections with all nine names, not this
    // overload, and wraps the spans it returns.
    return {kestrava::findSections(document, kNames)};
}

std::string firstLine(const Lines& document, const Sections& sections, Section s)
{
    const auto [first, end] = sections.range(s);
    // A missing or empty section gives an empty string instead of reading past its range.
    return first < end ? document[first] : std::string();
}

Lines plainSection(const Lines& document, const Sections& sections, Section s)
{
    const auto [first, end] = sections.range(s);
    Lines lines;
    for (std::size_t i = first; i < end; ++i)
        lines.push_back(plainLine(document[i]));
    return lines;
}

// Whether the reading is of the filter's person, or the filter has none.
bool ofPerson(const StatsFilter& filter, const CountedReading& reading)
{
    return !filter.person || withoutOuterBlanks(*filter.person).empty() ||
           samePerson(reading.person, *filter.person);
}

std::string sectionLabel(Section s)
{
    return "[" + std::string(kSectionNames[s]) + "]";
}

// The cards that fell with their counts, most first and ties in catalogue
// order, at most n of them.
template <typename CountOf>
std::vector<std::pair<int, int>> mostFrequentOf(const CountOf& countOf, std::size_t n)
{
    // Scans every identifier from 0, so the blank card can be ranked too; cards that never fell
    // are left out.
    std::vector<std::pair<int, int>> fallen;
    for (int id = 0; id < kCardIdentifiers; ++id) {
        if (const int count = countOf(static_cast<std::size_t>(id)); count > 0)
            fallen.emplace_back(id, count);
    }
    // The comparator already breaks ties by id, so the order is total and does not depend on the
    // order of fallen.
    std::stable_sort(fallen.begin(), fallen.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    if (fallen.size() > n)
        fallen.resize(n);
    return fallen;
}

} // namespace

CountedReading countReading(const Lines& document, Store store, std::string entry)
{
    const Sections sections = findSections(document);
    // Only these three sections are required. Spread, person, date, meanings, question and
    // comments may be missing and then come out empty.
    for (Section s : {kCards, kFortune, kMirrors}) {
        if (!sections.has(s))
            throw Error(QT_TRANSLATE_NOOP("Core", "it has no %1 section."), sectionLabel(s));
    }
    int n = 0;
    // The count must be a non-negative integer; 0 gives a reading with no cards.
    if (!tryToInteger(firstLine(document, sections, kCards), n) || n < 0)
        throw Error(QT_TRANSLATE_NOOP("Core", "its number of cards is not a number."));
    const auto [fortune, fortuneEnd] = sections.range(kFortune);
    const auto [mirrors, mirrorsEnd] = sections.range(kMirrors);
    const auto count = static_cast<std::size_t>(n);
    // Lines beyond the count in [FORTUNE] or [MIRRORS] are ignored, while fewer lines would make
    // the loop below read past the section.
    if (fortuneEnd - fortune < count)
        throw Error(QT_TRANSLATE_NOOP("Core", "it has %1 cards but fewer lines in [FORTUNE]."), n);
    if (mirrorsEnd - mirrors < count)
        throw Error(QT_TRANSLATE_NOOP("Core", "it has %1 cards but fewer lines in [MIRRORS]."), n);

    CountedReading reading;
    reading.store = store;
    reading.entry = std::move(entry);
    reading.spread = firstLine(document, sections, kSpread);
    reading.person = firstLine(document, sections, kPerson);
    reading.dateTime = firstLine(document, sections, kDateTime);
    reading.day = readingDay(reading.dateTime);
    reading.cards.reserve(count);
    reading.reversed.reserve(count);
    for (std::size_t j = 0; j < count; ++j) {
        const std::string& text = document[fortune + j];
        int id = -1;
        // An empty line keeps id at −1 (not laid). Any other text must parse to a value from
        // kBlankCard up to kCardIdentifiers − 1.
        if (!text.empty() && (!tryToInteger(text, id) || id < kBlankCard || id >= kCardIdentifiers))
            throw Error(
                QT_TRANSLATE_NOOP("Core", "the card of position %1, \"%2\", is not a card."), j + 1,
                text);
        reading.cards.push_back(id);
        // A card is reversed only when its [MIRRORS] line equals kReversed exactly. Blank and
        // unlaid positions are never reversed, whatever that line says.
        reading.reversed.push_back(id > kBlankCard && document[mirrors + j] == kReversed);
    }
    const auto [meanings, meaningsEnd] = sections.range(kMeanings);
    // Meanings are copied line for line, unlike question and comments, which go through
    // plainSection.
    reading.meanings.assign(document.begin() + static_cast<std::ptrdiff_t>(meanings),
                            document.begin() + static_cast<std::ptrdiff_t>(meaningsEnd));
    reading.question = plainSection(document, sections, kQuestion);
    reading.comments = plainSection(document, sections, kComments);
    return reading;
}

ReadingCollection collectReadings(const ProgramFolder& folder, const std::vector<Store>& stores)
{
    // Read as the index reads a store, so a sync tool's conflict copy counts
    // once with its reading here too.
    ReadingCollection collection;
    for (Store store : stores) {
        StoreIndex index(folder, store);
        // Each store gets its own index, which is refreshed before it collects into the shared
        // collection, so stores appear in the order given.
        index.refresh();
        index.collectInto(collection);
    }
    return collection;
}

std::optional<int> readingDay(std::string_view dateTime)
{
    // The day number uses only year, month and day; the time of day is dropped.
    if (const auto moment = readingMoment(dateTime))
        return dayNumber(moment->year, moment->month, moment->day);
    return std::nullopt;
}

std::optional<DateTime> readingMoment(std::string_view dateTime)
{
    const std::string text = trimmed(dateTime);
    // Tries the patterns in the order kDateTimeFormats lists them, and the first one that parses
    // wins.
    for (std::string_view pattern : Preferences::kDateTimeFormats) {
        if (auto moment = parseDateTime(pattern, text))
            return moment;
    }
    return std::nullopt;
}

std::string foldLetters(std::string_view text)
{
    std::string out(text);
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(out[i]);
    };
    const auto set = [&](std::size_t i, unsigned value) {
        out[i] = static_cast<char>(value);
    };
    // Advances one byte at a time; after a changed two-byte letter, the ++i at the bottom also
    // skips its second byte.
    for (std::size_t i = 0; i < out.size(); ++i) {
        const unsigned lead = byte(i);
        if (lead < 0x80) {
            out[i] = foldCase(out[i]);
            continue;
        }
        // Leads of two-byte letters are never continuation bytes, so a
        // byte of another sequence cannot be taken for one.
        if (i + 1 >= out.size() || (lead != 0xC3 && lead != 0xD0))
            continue;
        const unsigned next = byte(i + 1);
        // For example, "É" is C3 89 and becomes C3 A9, "é".
        if (lead == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {
            set(i + 1, next + 0x20); // À..Þ (not ×) to à..þ
        } else if (lead == 0xD0 && next >= 0x90 && next <= 0x9F) {
            set(i + 1, next + 0x20); // А..П to а..п
        } else if (lead == 0xD0 && next >= 0xA0 && next <= 0xAF) {
            set(i, 0xD1); // Р..Я to р..я
            set(i + 1, next - 0x20);
        } else if (lead == 0xD0 && next >= 0x80 && next <= 0x8F) {
            set(i, 0xD1); // Ѐ..Џ to ѐ..џ
            set(i + 1, next + 0x10);
        } else {
            // Other C3 or D0 pairs are left alone. Their second byte is a continuation byte, which
            // the next pass skips because it is neither ASCII nor C3 or D0.
            continue;
        }
        ++i;
    }
    return out;
}

std::string personKey(std::string_view name)
{
    return foldLetters(withoutOuterBlanks(name));
}

bool samePerson(std::string_view a, std::string_view b)
{
    a = withoutOuterBlanks(a);
    b = withoutOuterBlanks(b);
    // Folding only changes bytes in place and never the length, so names of unequal size cannot
    // match. Identical text skips the fold.
    return a.size() == b.size() && (a == b || foldLetters(a) == foldLetters(b));
}

std::vector<std::string> personNames(const ReadingCollection& collection, const StatsFilter& filter)
{
    // std::map keeps one name per key: the first spelling met in list order wins, and later
    // spellings with the same key are dropped.
    std::map<std::string, std::string> byKey;
    for (const CountedReading& reading : collection.readings) {
        if (!filter.includes(reading.store))
            continue;
        std::string key = personKey(reading.person);
        if (!key.empty() && byKey.find(key) == byKey.end())
            byKey.emplace(std::move(key), std::string(withoutOuterBlanks(reading.person)));
    }
    std::vector<std::string> names;
    for (auto& [key, name] : byKey)
        names.push_back(std::move(name));
    // Sorts ignoring case, then by bytes among names equal ignoring case, so the order is strict
    // and repeatable.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return lessIgnoringCase(a, b) || (!lessIgnoringCase(b, a) && a < b);
    });
    return names;
}

bool StatsFilter::counts(const CountedReading& reading) const
{
    if (!includes(reading.store))
        return false;
    if (!ofPerson(*this, reading))
        return false;
    // Without days, every reading of the store and person counts, dated or not. With days, an
    // undated reading never counts.
    if (!dated())
        return true;
    if (!reading.day)
        return false;
    // Both bounds are inclusive, and a missing bound leaves that side open.
    return (!sinceDay || *reading.day >= *sinceDay) && (!untilDay || *reading.day <= *untilDay);
}

void applyPeriod(StatsFilter& filter, Period period, const DateTime& now)
{
    const int today = dayNumber(now.year, now.month, now.day);
    switch (period) {
    case Period::All:
        filter.sinceDay.reset();
        filter.untilDay.reset();
        return;
    case Period::Last7Days:
        // With today = 100, Last7Days admits days 93 to 100, eight day numbers in all.
        filter.sinceDay = today - 7;
        break;
    case Period::Last30Days:
        filter.sinceDay = today - 30;
        break;
    case Period::Last90Days:
        filter.sinceDay = today - 90;
        break;
    case Period::ThisYear:
        filter.sinceDay = dayNumber(now.year, 1, 1);
        break;
    case Period::Last12Months:
        // The day is clamped to the length of that month a year back, so dayNumber gets a day that
        // month has.
        filter.sinceDay = dayNumber(now.year - 1, now.month,
                                    std::min(now.day, daysInMonth(now.year - 1, now.month)));
        break;
    }
    // Every period but All ends on today, so readings dated after now are left out.
    filter.untilDay = today;
}

int CardStatistics::majors() const
{
    int sum = 0;
    for (int id = 1; id <= kMajorCards; ++id)
        sum += cards[static_cast<std::size_t>(id)].count;
    return sum;
}

int CardStatistics::suit(int s) const
{
    int sum = 0;
    // minorCardId takes a suit counted from 1, hence s + 1.
    for (int rank = 1; rank <= 14; ++rank)
        sum += cards[static_cast<std::size_t>(minorCardId(s + 1, rank))].count;
    return sum;
}

int CardStatistics::blanks() const
{
    return cards[kBlankCard].count;
}

int CardStatistics::reversedCards() const
{
    int sum = 0;
    for (const CardCount& card : cards)
        sum += card.reversed;
    return sum;
}

double CardStatistics::fairCount() const
{
    // Blanks are taken off before dividing: 160 falls with 4 blanks give 156 / 78 = 2.0 per card.
    return static_cast<double>(falls - blanks()) / kAllCards;
}

std::vector<int> CardStatistics::mostFrequent(std::size_t n) const
{
    std::vector<int> top;
    for (const auto& [id, count] :
         mostFrequentOf([this](std::size_t id) { return cards[id].count; }, n))
        top.push_back(id);
    return top;
}

CardStatistics computeStatistics(const ReadingCollection& collection, const StatsFilter& filter)
{
    CardStatistics stats;
    for (const CountedReading& reading : collection.readings) {
        // Undated readings are counted apart from counts(), by store and person only, so the
        // number is the same under every period.
        if (!reading.day && filter.includes(reading.store) && ofPerson(filter, reading))
            ++stats.undated;
        if (!filter.counts(reading))
            continue;
        ++stats.readings;
        for (std::size_t j = 0; j < reading.cards.size(); ++j) {
            const int id = reading.cards[j];
            // Unlaid positions (−1) are skipped, but blank cards still count as falls and in
            // cards[kBlankCard].
            if (id < 0)
                continue;
            CardCount& card = stats.cards[static_cast<std::size_t>(id)];
            ++card.count;
            if (reading.reversed[j])
                ++card.reversed;
            ++stats.falls;
        }
    }
    for (const MalformedReading& bad : collection.malformed) {
        // Only the store choice filters malformed files; days and person are not applied to them.
        if (filter.includes(bad.store))
            stats.malformed.push_back(bad);
    }
    return stats;
}

std::vector<CardOccurrence> occurrencesOf(const ReadingCollection& collection,
                                          const StatsFilter& filter, int card)
{
    std::vector<CardOccurrence> found;
    for (const CountedReading& reading : collection.readings) {
        if (!filter.counts(reading))
            continue;
        for (std::size_t j = 0; j < reading.cards.size(); ++j) {
            if (reading.cards[j] == card)
                found.push_back({reading.store, reading.entry, reading.dateTime,
                                 static_cast<int>(j) + 1, reading.reversed[j]});
        }
    }
    return found;
}

std::vector<std::string> spreadNames(const ReadingCollection& collection, const StatsFilter& filter)
{
    std::vector<std::string> names;
    for (const CountedReading& reading : collection.readings) {
        if (filter.counts(reading))
            names.push_back(reading.spread);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return lessIgnoringCase(a, b) || (!lessIgnoringCase(b, a) && a < b);
    });
    // unique removes only exact duplicates, which the sort has placed next to each other, so
    // spellings that differ in case both remain.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<PositionStatistics> spreadPositions(const ReadingCollection& collection,
                                                const StatsFilter& filter, std::string_view spread,
                                                std::size_t topCount)
{
    struct Tally
    {
        std::array<int, kCardIdentifiers> cards{};
        std::map<std::string, int> meanings;
        int laid = 0;
    };
    std::vector<Tally> tallies;
    for (const CountedReading& reading : collection.readings) {
        // Spread names must match exactly, case included.
        if (reading.spread != spread || !filter.counts(reading))
            continue;
        // Tallies grow to the length of the longest matching reading, so a position counts only
        // the readings that reach it.
        if (tallies.size() < reading.cards.size())
            tallies.resize(reading.cards.size());
        for (std::size_t j = 0; j < reading.cards.size(); ++j) {
            Tally& tally = tallies[j];
            // Meanings are tallied even where no card was laid, so laid can be lower than the
            // number of meaning votes.
            if (j < reading.meanings.size())
                ++tally.meanings[reading.meanings[j]];
            if (reading.cards[j] < 0)
                continue;
            ++tally.cards[static_cast<std::size_t>(reading.cards[j])];
            ++tally.laid;
        }
    }
    std::vector<PositionStatistics> positions;
    for (std::size_t j = 0; j < tallies.size(); ++j) {
        PositionStatistics position;
        position.position = static_cast<int>(j) + 1;
        position.laid = tallies[j].laid;
        int best = 0;
        for (const auto& [meaning, count] : tallies[j].meanings) {
            // Strict > keeps the first of tied meanings, and the map iterates in key order, so a
            // tie goes to the smallest string. With no meanings, the meaning stays empty.
            if (count > best) {
                best = count;
                position.meaning = meaning;
            }
        }
        // The lambda reads this position's counts by reference, and mostFrequentOf calls it once
        // for each card id.
        position.top = mostFrequentOf(
            [&cards = tallies[j].cards](std::size_t id) { return cards[id]; }, topCount);
        positions.push_back(std::move(position));
    }
    return positions;
}

} // namespace kestrava
