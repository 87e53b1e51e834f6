/*
 * Tests the pattern statistics. stalkerCards and cardPatterns flag single cards that fall more
 * often than chance allows, and cardPairs does the same for pairs. The file also tests the runs of
 * a card in three or more readings in a row, and the person and period filters, month figures and
 * streaks. Journals are built in memory: reading() makes one reading, Dealer deals from a seeded
 * mt19937 so every machine sees the same journals, and plant() forces chosen cards into every n-th
 * reading to make a pattern the tests expect to come first. p-values are compared with naiveTail,
 * an independent exact tail of the count under chance, multiplied by the Holm factor. Fair
 * journals bound how often nothing real is flagged.
 */
#include "core/stats/Patterns.h"

#include "core/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace kestrava::test {
namespace {

// The same fixed day, 5 March 2024, used as today by the period test.
constexpr DateTime kNow{2024, 3, 5, 14, 7, 0};

int day(int year, int month, int d)
{
    return dayNumber(year, month, d);
}

// A reading of these cards on a day (days since 1970), upright unless the
// card is given negative (then reversed); -100 stands for a position not laid.
CountedReading reading(int onDay, const std::vector<int>& cards, std::string person = "Anna",
                       Store store = Store::Database)
{
    CountedReading r;
    r.store = store;
    r.person = std::move(person);
    r.day = onDay;
    const DateTime date = dateOfDay(onDay);
    r.dateTime = formatDateTime("yyyy-mm-dd, hh-nn", date);
    // The entry name comes from the day, so two readings on the same day share a name.
    r.entry = "r" + std::to_string(onDay);
    for (const int card : cards) {
        // abs turns a reversed card back into its id, and -100 becomes the -1 that marks a
        // position not laid. Card 0 cannot be marked reversed, since -0 is 0.
        r.cards.push_back(card == -100 ? -1 : std::abs(card));
        r.reversed.push_back(card < 0 && card != -100);
    }
    return r;
}

// Draws without replacement from a seeded generator whose numbers are the
// same on every machine (the standard distributions are not).
class Dealer
{
public:
    explicit Dealer(std::uint32_t seed) : m_engine(seed) {}
    // Reduces the raw 32-bit output modulo n.
    int below(int n) { return static_cast<int>(m_engine() % static_cast<std::uint32_t>(n)); }
    // Partial Fisher–Yates: it lists the deck's cards from 1 to 78, so blanks are never dealt. It
    // swaps a random remaining card into each of the first k places and keeps those k. k must not
    // exceed the number of cards in the deck.
    std::vector<int> draw(int k, int deckSize = 78)
    {
        std::vector<int> deck;
        for (int c = 1; c <= 78; ++c) {
            if (inDeck(c, deckSize))
                deck.push_back(c);
        }
        for (int i = 0; i < k; ++i)
            std::swap(deck[static_cast<std::size_t>(i)],
                      deck[static_cast<std::size_t>(i + below(static_cast<int>(deck.size()) - i))]);
        deck.resize(static_cast<std::size_t>(k));
        return deck;
    }

private:
    std::mt19937 m_engine;
};

// A journal of `count` readings of `k` cards drawn fairly, one a day.
ReadingCollection fairJournal(std::uint32_t seed, int count, const std::vector<int>& sizes)
{
    Dealer dealer(seed);
    ReadingCollection journal;
    // Reading i falls i days after 1 January 2023 and takes the size sizes[i % sizes.size()], so
    // the sizes cycle.
    for (int i = 0; i < count; ++i)
        journal.readings.push_back(reading(
            day(2023, 1, 1) + i, dealer.draw(sizes[static_cast<std::size_t>(i) % sizes.size()])));
    return journal;
}

// Puts the cards into every `every`-th reading, each in place of a card that
// is not one of them.
void plant(ReadingCollection& journal, const std::vector<int>& cards, int every)
{
    // True for the cards being planted, which must never be overwritten by one another.
    const auto planted = [&](int card) {
        return std::find(cards.begin(), cards.end(), card) != cards.end();
    };
    // Visits readings 0, every, 2·every and so on: with 90 readings and every 3, that is 30
    // readings.
    for (std::size_t i = 0; i < journal.readings.size(); i += static_cast<std::size_t>(every)) {
        std::vector<int>& laid = journal.readings[i].cards;
        for (const int card : cards) {
            if (std::find(laid.begin(), laid.end(), card) != laid.end())
                continue;
            *std::find_if(laid.begin(), laid.end(), [&](int c) { return !planted(c); }) = card;
        }
    }
}

// P(X >= c) for the sum of independent trials with these chances, by the
// plain recurrence over the trials.
double naiveTail(const std::vector<double>& chances, int c)
{
    // pmf[j] is the chance of exactly j hits so far. Each trial moves mass from j to j (a miss)
    // and to j+1 (a hit), O(n²) over all trials.
    std::vector<double> pmf{1.0};
    for (const double p : chances) {
        std::vector<double> next(pmf.size() + 1, 0.0);
        for (std::size_t j = 0; j < pmf.size(); ++j) {
            next[j] += pmf[j] * (1 - p);
            next[j + 1] += pmf[j] * p;
        }
        pmf = next;
    }
    double tail = 0;
    // The tail sums the chances of c hits or more.
    for (std::size_t j = static_cast<std::size_t>(c); j < pmf.size(); ++j)
        tail += pmf[j];
    return tail;
}

TEST(StalkerCards, ACardPlantedInAThirdOfTheReadingsComesBack)
{
    struct Case
    {
        int readings;
        std::vector<int> sizes;
        int deckSize;
        int card;
    };
    // In every case the card goes into every third reading from index 0, so its count is at least
    // readings / 3, for example 30 of 90, on top of any chance falls.
    const Case cases[] = {
        {90, {3}, 78, 17},
        {60, {1, 3, 5, 10}, 78, 78},
        {120, {3}, 22, 13},
        {45, {3, 5}, 56, 40},
    };
    for (const Case& c : cases) {
        ReadingCollection journal;
        // The same seed for every case, so each journal can be reproduced on its own.
        Dealer dealer(7);
        for (int i = 0; i < c.readings; ++i)
            journal.readings.push_back(reading(
                day(2024, 1, 1) + i,
                dealer.draw(c.sizes[static_cast<std::size_t>(i) % c.sizes.size()], c.deckSize)));
        plant(journal, {c.card}, 3);
        // The deck size limits which cards are tested, so tested equals the deck's size.
        const StalkerReport report = stalkerCards(journal, {}, c.deckSize);
        EXPECT_EQ(report.readings, c.readings);
        EXPECT_EQ(report.tested, c.deckSize);
        ASSERT_FALSE(report.cards.empty()) << c.card;
        const CardPattern& first = report.cards.front();
        EXPECT_EQ(first.card, c.card);
        EXPECT_GE(first.count, c.readings / 3);
        // The planted card's corrected p must be below kPatternLevel to be reported.
        EXPECT_LT(first.p, kPatternLevel);
        EXPECT_GT(first.count, first.expected);
        // readings holds the index in the journal of each reading that contains the card, one per
        // count.
        EXPECT_EQ(first.readings.size(), static_cast<std::size_t>(first.count));
        for (const std::size_t at : first.readings) {
            const auto& cards = journal.readings[at].cards;
            EXPECT_NE(std::find(cards.begin(), cards.end(), c.card), cards.end());
        }
    }
}

TEST(StalkerCards, FairJournalsShowAtMostAChanceFew)
{
    // Holm keeps the chance of any false card at 5 % per journal: over 20
    // fair journals of 200 readings one or two may show one, not more.
    int journalsWithCards = 0;
    int journalsWithPairs = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const ReadingCollection journal = fairJournal(seed, 200, {1, 3, 5, 10});
        const StalkerReport cards = stalkerCards(journal, {}, 78);
        // At most one card or pair flagged by chance in each fair journal.
        EXPECT_LE(cards.cards.size(), 1u) << seed;
        journalsWithCards += cards.cards.empty() ? 0 : 1;
        const PairReport pairs = cardPairs(journal, {}, 78);
        EXPECT_LE(pairs.pairs.size(), 1u) << seed;
        journalsWithPairs += pairs.pairs.empty() ? 0 : 1;
        // The p-values of all cards, reported or not, stay within 0 to 1.
        for (const CardPattern& pattern : cardPatterns(journal, {}, 78)) {
            EXPECT_GE(pattern.p, 0.0);
            EXPECT_LE(pattern.p, 1.0);
        }
    }
    EXPECT_LE(journalsWithCards, 3);
    EXPECT_LE(journalsWithPairs, 3);
}

TEST(StalkerCards, RunsInFairJournalsAreAsManyAsChanceGives)
{
    double runs = 0;
    double expected = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const StalkerReport report = stalkerCards(fairJournal(seed, 200, {10, 7}), {}, 78);
        runs += static_cast<double>(report.runs.size());
        expected += report.expectedRuns;
    }
    // Summed over 20 journals of alternating 10- and 7-card readings, the expected number of runs
    // must exceed 100, and the runs found must lie within 15 % of it.
    EXPECT_GT(expected, 100.0);
    EXPECT_NEAR(runs / expected, 1.0, 0.15) << runs << " runs, " << expected << " expected";
}

TEST(StalkerCards, PValuesAreTheExactTailCorrectedByHolm)
{
    // Readings of 1, 3 and 10 cards: the chances differ per reading.
    ReadingCollection journal;
    std::vector<double> chances;
    const std::vector<int> sizes = {1, 3, 10};
    Dealer dealer(3);
    for (int i = 0; i < 30; ++i) {
        const int k = sizes[static_cast<std::size_t>(i) % 3];
        std::vector<int> cards = dealer.draw(k);
        // Even readings are forced to hold card 5, so it falls at least 15 times in 30. The chance
        // used for its tail stays k/78 per reading.
        if (i % 2 == 0 && std::find(cards.begin(), cards.end(), 5) == cards.end())
            cards[0] = 5;
        journal.readings.push_back(reading(day(2024, 1, 1) + i, cards));
        chances.push_back(k / 78.0);
    }
    const std::vector<CardPattern> all = cardPatterns(journal, {}, 78);
    ASSERT_EQ(all.size(), 78u);
    // cardPatterns lists every tested card, so index 4 is expected to be card 5.
    const CardPattern& five = all[4];
    ASSERT_EQ(five.card, 5);
    const auto holds = [](const CountedReading& r) {
        return std::find(r.cards.begin(), r.cards.end(), 5) != r.cards.end();
    };
    const int count =
        static_cast<int>(std::count_if(journal.readings.begin(), journal.readings.end(), holds));
    EXPECT_GE(count, 15);
    EXPECT_EQ(five.count, count);
    // expected sums k/78 over the readings: ten cycles of 1, 3 and 10 cards give 10·14/78, about
    // 1.79.
    EXPECT_NEAR(five.expected, 10 * (1 + 3 + 10) / 78.0, 1e-12);
    // The smallest raw p of 78 is multiplied by 78.
    EXPECT_NEAR(five.p, std::min(1.0, 78 * naiveTail(chances, count)), 1e-12);
    // A card that did not fall is certain under chance.
    for (const CardPattern& pattern : all) {
        if (pattern.count == 0) {
            // With no falls, the chance of at least zero falls is 1.
            EXPECT_EQ(pattern.p, 1.0);
        }
    }
}

TEST(StalkerCards, TenThousandReadingsStayFiniteAndOrdered)
{
    // 10,000 readings of 10 cards. Card 1 goes into every second reading and card 2 into every
    // fourth, so 1 should rank above 2, and every p-value must stay finite and non-negative at
    // this size.
    ReadingCollection journal = fairJournal(11, 10000, {10});
    plant(journal, {1}, 2);
    plant(journal, {2}, 4);
    const StalkerReport report = stalkerCards(journal, {}, 78);
    ASSERT_GE(report.cards.size(), 2u);
    EXPECT_EQ(report.cards[0].card, 1);
    EXPECT_EQ(report.cards[1].card, 2);
    for (const CardPattern& pattern : report.cards) {
        EXPECT_FALSE(std::isnan(pattern.p));
        EXPECT_GE(pattern.p, 0.0);
        // Each card's expected count is 10,000 · 10/78, about 1282.
        EXPECT_NEAR(pattern.expected, 10000 * 10 / 78.0, 1e-6);
    }
    const PairReport pairs = cardPairs(journal, {}, 78);
    ASSERT_FALSE(pairs.pairs.empty());
    // Every fourth reading holds both planted cards, which makes 1 and 2 the top pair.
    EXPECT_EQ(pairs.pairs[0].a, 1);
    EXPECT_EQ(pairs.pairs[0].b, 2);
    // A given pair lies together in a 10-card reading with chance 10·9/(78·77), about 0.015; over
    // 10,000 readings that is about 150.
    EXPECT_NEAR(pairs.expected, 10000 * 90 / (78.0 * 77), 1e-6);
}

TEST(StalkerCards, TheDeckDecidesWhatIsTestedAndBlanksCountApart)
{
    ReadingCollection journal;
    // Card 0 is a blank: it is counted in blanks (3 here), but it is never tested and adds nothing
    // to k.
    journal.readings.push_back(reading(day(2024, 1, 1), {0, 3, 40}));
    journal.readings.push_back(reading(day(2024, 1, 2), {0, 0, 3}));
    struct Case
    {
        int deckSize;
        int tested;
        double expected; // per card: k/n summed, k counting the deck's cards only
    };
    // Worked for any tested card: the whole deck sees 2 then 1 cards, the majors see only card 3
    // each time, and the minors see only card 40 in the first reading.
    const Case cases[] = {
        {78, 78, (2 + 1) / 78.0},
        {22, 22, (1 + 1) / 22.0},
        {56, 56, (1 + 0) / 56.0},
        {0, 78, (2 + 1) / 78.0}, // no deck of its own: the whole deck
    };
    for (const Case& c : cases) {
        const StalkerReport report = stalkerCards(journal, {}, c.deckSize);
        EXPECT_EQ(report.tested, c.tested);
        EXPECT_EQ(report.deckSize, c.tested);
        // pairsInDeck is n(n-1)/2: 3003 for 78 cards, 231 for 22 and 1540 for 56.
        EXPECT_EQ(cardPairs(journal, {}, c.deckSize).pairsInDeck,
                  static_cast<std::size_t>(c.tested * (c.tested - 1) / 2));
        EXPECT_EQ(report.blanks, 3);
        const std::vector<CardPattern> all = cardPatterns(journal, {}, c.deckSize);
        ASSERT_EQ(all.size(), static_cast<std::size_t>(c.tested));
        EXPECT_NEAR(all[0].expected, c.expected, 1e-12) << c.deckSize;
        // No tested card lies outside the deck.
        EXPECT_TRUE(std::none_of(all.begin(), all.end(),
                                 [&](const CardPattern& p) { return !inDeck(p.card, c.tested); }));
    }
    EXPECT_EQ(deckSizeOf(CardSet::All78), 78);
    EXPECT_EQ(deckSizeOf(CardSet::Majors22), 22);
    EXPECT_EQ(deckSizeOf(CardSet::Minors56), 56);
}

TEST(StalkerCards, ACardInThreeOrMoreReadingsInARowByDate)
{
    // Listed out of date order; same-day readings ordered by their time.
    ReadingCollection journal;
    // Places a reading on a May 2024 day with a time of day; the time orders readings that share a
    // day.
    auto at = [](int d, const char* time, std::vector<int> cards) {
        CountedReading r = reading(day(2024, 5, d), cards);
        r.dateTime = formatDateTime("yyyy-mm-dd", dateOfDay(*r.day)) + ", " + time;
        return r;
    };
    journal.readings = {
        at(3, "09-00", {7, 8}),  // 0
        at(1, "10-00", {7, 9}),  // 1
        at(2, "10-00", {-7, 9}), // 2
        at(2, "08-00", {1, 2}),  // 3: breaks 7 and 9 before the 10:00 one
        at(4, "10-00", {7, 8}),  // 4
        at(5, "10-00", {7, 8}),  // 5
        at(6, "10-00", {3}),     // 6
    };
    CountedReading undated = reading(day(2024, 5, 4), {7, 8});
    undated.day.reset();
    journal.readings.push_back(undated); // in no run
    const StalkerReport report = stalkerCards(journal, {}, 78);
    // Date order: 1 (May 1), 3, 2 (May 2 08:00, 10:00), 0, 4, 5.
    ASSERT_EQ(report.runs.size(), 2u);
    // Card 9 is in readings 1 and 2 as well, but reading 3 comes between them by date, so card 9
    // has no run.
    EXPECT_EQ(report.runs[0].card, 7);
    // Card 7 is in reading 1, missing from 3, then present in 2 (reversed counts), 0, 4 and 5. The
    // run is those last four, given as indexes into the journal in date order.
    EXPECT_EQ(report.runs[0].readings, (std::vector<std::size_t>{2, 0, 4, 5}));
    EXPECT_EQ(report.runs[1].card, 8);
    EXPECT_EQ(report.runs[1].readings, (std::vector<std::size_t>{0, 4, 5}));
    // Chance alone: 2 of 78 cards a reading but the last (1 of 78).
    const double a = 2 / 78.0;
    const double b = 1 / 78.0;
    // expectedRuns counts, for each card, the chance that a run of three or more starts at a given
    // reading. A run starts at the first reading if the first three all hold the card (a³). It
    // starts at readings 2, 3 or 4 if the one before lacks it and the next three hold it, (1−a)a³
    // each. It starts at reading 5 in the same way, except that its third reading is the 1-card
    // one, giving (1−a)a²b. The sum is then multiplied by 78 cards.
    EXPECT_NEAR(report.expectedRuns,
                78 * (a * a * a + 3 * (1 - a) * a * a * a + (1 - a) * a * a * b), 1e-15);

    // The period cuts the run: May 3 to 5 keeps 7 and 8 for three readings.
    StatsFilter filter;
    // From May 3 the readings are 0, 4, 5 and 6, which leaves three in a row for both 7 and 8.
    filter.sinceDay = day(2024, 5, 3);
    const StalkerReport cut = stalkerCards(journal, filter, 78);
    ASSERT_EQ(cut.runs.size(), 2u);
    EXPECT_EQ(cut.runs[0].card, 7);
    EXPECT_EQ(cut.runs[0].readings.size(), 3u);
    filter.sinceDay = day(2024, 5, 4);
    // From May 4 only readings 4, 5 and 6 remain, and 6 holds neither card.
    EXPECT_TRUE(stalkerCards(journal, filter, 78).runs.empty());
}

TEST(CardPairs, APlantedPairComesFirst)
{
    struct Case
    {
        std::vector<int> sizes;
        int a;
        int b;
        int every;
    };
    const Case cases[] = {
        {{5}, 13, 16, 10},
        {{3, 10}, 1, 78, 8},
        {{2, 7}, 30, 31, 6},
    };
    for (const Case& c : cases) {
        ReadingCollection journal = fairJournal(5, 200, c.sizes);
        // The pair is planted larger card first; the report still lists it with the smaller card
        // as a.
        plant(journal, {c.b, c.a}, c.every);
        const PairReport report = cardPairs(journal, {}, 78);
        EXPECT_EQ(report.pairsInDeck, 3003u);
        ASSERT_FALSE(report.pairs.empty()) << c.a << "+" << c.b;
        const PairPattern& first = report.pairs.front();
        EXPECT_EQ(first.a, c.a);
        EXPECT_EQ(first.b, c.b);
        // Every c.every-th reading from index 0 holds the pair, so it appears at least 200 / every
        // times.
        EXPECT_GE(first.count, 200 / c.every);
        EXPECT_EQ(first.readings.size(), static_cast<std::size_t>(first.count));
        EXPECT_LT(first.p, kPatternLevel);
    }
}

TEST(CardPairs, MinimumCountTopAndCorrection)
{
    // Three readings that all hold 1 and 2, in a deck of 22: 231 pairs.
    ReadingCollection journal;
    // Readings {1,2,3}, {1,2,4} and {1,2,5}: the pair 1+2 appears three times, and every other
    // pair once.
    for (int i = 0; i < 3; ++i)
        journal.readings.push_back(reading(day(2024, 1, 1) + i, {1, 2, 3 + i}));
    struct Case
    {
        int minimum;
        std::size_t top;
        bool significantOnly;
        std::size_t pairs;
        std::size_t tested;
    };
    // pairsTested counts only pairs that reach minimumCount; top shortens the list of pairs
    // returned but not the tested count.
    const Case cases[] = {
        {3, 20, true, 1, 1},  // only 1+2 fell three times
        {4, 20, true, 0, 0},  // none four times
        {1, 20, false, 7, 7}, // 1+2, and 1+k, 2+k for k = 3, 4, 5
        {1, 2, false, 2, 7},
    };
    for (const Case& c : cases) {
        PairOptions options;
        options.minimumCount = c.minimum;
        options.top = c.top;
        options.significantOnly = c.significantOnly;
        const PairReport report = cardPairs(journal, {}, 22, options);
        EXPECT_EQ(report.pairsInDeck, 231u);
        EXPECT_EQ(report.pairsTested, c.tested) << c.minimum;
        ASSERT_EQ(report.pairs.size(), c.pairs) << c.minimum;
        if (c.pairs > 0) {
            EXPECT_EQ(report.pairs[0].a, 1);
            EXPECT_EQ(report.pairs[0].b, 2);
            EXPECT_EQ(report.pairs[0].count, 3);
            // The chance that a given pair lies in one 3-card reading from 22 cards is 3·2/(22·21)
            // = 1/77.
            const double chance = 3 * 2 / (22.0 * 21);
            EXPECT_NEAR(report.pairs[0].expected, 3 * chance, 1e-12);
            // The pair is in all three readings, a raw p of (1/77)³. That p is multiplied by all
            // 231 pairs of the deck, not by the pairs tested, even when minimumCount lets 7
            // through.
            EXPECT_NEAR(report.pairs[0].p, 231 * std::pow(chance, 3), 1e-12);
        }
    }
}

TEST(StatsFilters, PeriodsEndToday)
{
    struct Case
    {
        Period period;
        std::optional<int> since;
    };
    const int today = day(2024, 3, 5);
    const Case cases[] = {
        {Period::All, std::nullopt},         {Period::Last7Days, today - 7},
        {Period::Last30Days, today - 30},    {Period::Last90Days, today - 90},
        {Period::ThisYear, day(2024, 1, 1)}, {Period::Last12Months, day(2023, 3, 5)},
    };
    for (const Case& c : cases) {
        StatsFilter filter;
        // Preset so the test shows that applyPeriod overwrites sinceDay, and clears it for All.
        filter.sinceDay = 1;
        applyPeriod(filter, c.period, kNow);
        EXPECT_EQ(filter.sinceDay, c.since) << static_cast<int>(c.period);
        // Every period except All ends today, inclusive.
        EXPECT_EQ(filter.untilDay, c.period == Period::All ? std::nullopt : std::optional(today));
    }
}

TEST(StatsFilters, APersonIsMatchedIgnoringCaseAndOuterBlanks)
{
    ReadingCollection journal;
    journal.readings = {
        reading(day(2024, 1, 1), {1}, "Anna"),
        reading(day(2024, 1, 2), {2}, "  anna "),
        reading(day(2024, 1, 3), {3}, "Boris", Store::Diary),
        reading(day(2024, 1, 4), {4}, ""),
        reading(day(2024, 1, 5), {5}, "Ann"),
    };
    struct Case
    {
        std::optional<std::string> person;
        int readings;
    };
    // Matching trims and folds case but does not match prefixes, so "Ann" matches only "Ann". A
    // person made only of blanks means no filter, so all five readings count.
    const Case cases[] = {
        {std::nullopt, 5}, {"ANNA", 2}, {" anna\t", 2}, {"boris", 1},
        {"Ann", 1},        {"   ", 5},  {"Nobody", 0},
    };
    for (const Case& c : cases) {
        StatsFilter filter;
        filter.person = c.person;
        EXPECT_EQ(computeStatistics(journal, filter).readings, c.readings)
            << c.person.value_or("-");
        EXPECT_EQ(stalkerCards(journal, filter, 78).readings, c.readings);
        EXPECT_EQ(cardPairs(journal, filter, 78).readings, c.readings);
        int inMonths = 0;
        // monthFigures applies the same person filter, so its months add up to the same count.
        for (const MonthFigures& month : monthFigures(journal, filter))
            inMonths += month.readings;
        EXPECT_EQ(inMonths, c.readings);
    }
    // One name per person and no entry for a blank person; "Anna" and "  anna " merge into one.
    EXPECT_EQ(personNames(journal, {}), (std::vector<std::string>{"Ann", "Anna", "Boris"}));
    StatsFilter database;
    database.diary = false;
    database.person = "Ann"; // the persons list ignores the filter's person and days
    database.sinceDay = day(2030, 1, 1);
    // Boris is in the diary, so only the store part of the filter changes the list.
    EXPECT_EQ(personNames(journal, database), (std::vector<std::string>{"Ann", "Anna"}));
    // personKey trims outer blanks and folds letters, including accented Latin letters written in
    // UTF-8.
    EXPECT_EQ(personKey("  ÄBC Anna "), "äbc anna");
}

TEST(StatsFilters, LettersFoldInAsciiLatinOneAndCyrillic)
{
    struct Case
    {
        const char* text;
        const char* folded;
    };
    const Case cases[] = {
        {"ANNA Maria", "anna maria"},
        {"ÀÉÎÕÜÞ ×", "àéîõüþ ×"}, // the sign of multiplication is no letter
        {"АННА ПЕТРОВА", "анна петрова"},
        {"ЯЁЂЏ", "яёђџ"},
        {"\xe2\x82\xac"
         "A",
         "\xe2\x82\xac"
         "a"},                  // the euro sign's bytes stay, A after it folds
        {"caf\xc9", "caf\xc9"}, // a lone Latin-1 byte stays
        {"\xd0", "\xd0"},       // cut short
    };
    for (const Case& c : cases)
        EXPECT_EQ(foldLetters(c.text), c.folded) << c.text;
    // samePerson compares after trimming and folding; a different last letter still makes two
    // different people.
    EXPECT_TRUE(samePerson(" Анна ", "АННА"));
    EXPECT_FALSE(samePerson("Анна", "Анне"));

    ReadingCollection journal;
    journal.readings = {reading(dayNumber(2024, 1, 1), {1}, "Ёлка Ли"),
                        reading(dayNumber(2024, 1, 2), {2}, " ёЛКА ли")};
    StatsFilter filter;
    filter.person = "ЁЛКА ЛИ";
    EXPECT_EQ(computeStatistics(journal, filter).readings, 2);
    // The two spellings merge into a single listed name.
    EXPECT_EQ(personNames(journal, {}), (std::vector<std::string>{"Ёлка Ли"}));
}

TEST(MonthFigures, CountsPerMonthAcrossAYearBoundary)
{
    ReadingCollection journal;
    journal.readings = {
        reading(day(2024, 1, 2), {1, -23, 37, 51, 65, 0}), // a major, one of each suit, a blank
        reading(day(2023, 12, 31), {22, -22 + 0, 78}),
        reading(day(2023, 12, 1), {-5, -100}),
        reading(day(2024, 3, 1), {36}),
    };
    CountedReading undated = reading(day(2024, 1, 3), {2});
    undated.day.reset();
    journal.readings.push_back(undated);
    // Months come in date order, and the undated reading is left out. A month with no readings
    // appears only after withEmptyMonths.
    const std::vector<MonthFigures> months = monthFigures(journal, {});
    ASSERT_EQ(months.size(), 3u);
    struct Expected
    {
        const char* label;
        int readings, cards, blanks, majors, wands, cups, swords, coins, reversed;
    };
    // December has 22, 22 reversed and 78 from the 31st, plus 5 reversed from the 1st, whose
    // unlaid position is dropped. That gives 4 cards, 3 majors, 1 coin and 2 reversed.
    const Expected expected[] = {
        {"2023-12", 2, 4, 0, 3, 0, 0, 0, 1, 2},
        {"2024-01", 1, 6, 1, 1, 1, 1, 1, 1, 1},
        {"2024-03", 1, 1, 0, 0, 1, 0, 0, 0, 0},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const MonthFigures& m = months[i];
        const Expected& e = expected[i];
        EXPECT_EQ(m.label(), e.label);
        EXPECT_EQ(m.readings, e.readings) << e.label;
        EXPECT_EQ(m.cards, e.cards) << e.label;
        EXPECT_EQ(m.blanks, e.blanks) << e.label;
        EXPECT_EQ(m.majors, e.majors) << e.label;
        EXPECT_EQ(m.wands, e.wands) << e.label;
        EXPECT_EQ(m.cups, e.cups) << e.label;
        EXPECT_EQ(m.swords, e.swords) << e.label;
        EXPECT_EQ(m.coins, e.coins) << e.label;
        EXPECT_EQ(m.reversed, e.reversed) << e.label;
    }
    // withEmptyMonths inserts zero-filled months between the first and the last month, here
    // February 2024.
    const std::vector<MonthFigures> filled = withEmptyMonths(months);
    std::vector<std::string> labels;
    for (const MonthFigures& m : filled)
        labels.push_back(m.label());
    EXPECT_EQ(labels, (std::vector<std::string>{"2023-12", "2024-01", "2024-02", "2024-03"}));
    EXPECT_EQ(filled[2].readings, 0);

    StatsFilter january;
    january.sinceDay = day(2024, 1, 1);
    january.untilDay = day(2024, 1, 31);
    // Day bounds limit the months too, so only January remains.
    ASSERT_EQ(monthFigures(journal, january).size(), 1u);
}

TEST(Streaks, DaysInARowAcrossAMonthEnd)
{
    // 31 January appears twice and counts as one day.
    const std::vector<int> days = {day(2024, 1, 20), day(2024, 1, 30), day(2024, 1, 31),
                                   day(2024, 1, 31), day(2024, 2, 1),  day(2024, 2, 10)};
    struct Case
    {
        int today;
        int current;
        std::optional<int> from;
        int longest;
    };
    const Case cases[] = {
        {day(2024, 2, 1), 3, day(2024, 1, 30), 3},  // read today
        {day(2024, 2, 2), 3, day(2024, 1, 30), 3},  // not yet today: yesterday's run holds
        {day(2024, 2, 3), 0, std::nullopt, 3},      // a whole day without one
        {day(2024, 1, 31), 2, day(2024, 1, 30), 2}, // later days do not count yet
        {day(2024, 2, 10), 1, day(2024, 2, 10), 3},
    };
    for (const Case& c : cases) {
        const Streaks streaks = streaksOf(days, c.today);
        EXPECT_EQ(streaks.current, c.current) << c.today;
        EXPECT_EQ(streaks.currentFrom, c.from) << c.today;
        EXPECT_EQ(streaks.longest, c.longest) << c.today;
    }
    // There are two runs of two days each, and the later one is reported as the longest.
    const Streaks latest = streaksOf(
        {day(2024, 1, 1), day(2024, 1, 2), day(2024, 1, 5), day(2024, 1, 6)}, day(2024, 3, 1));
    EXPECT_EQ(latest.longest, 2);
    EXPECT_EQ(latest.longestFrom, day(2024, 1, 5));
    EXPECT_EQ(latest.longestTo, day(2024, 1, 6));
    // No days means no streak.
    EXPECT_EQ(streaksOf({}, day(2024, 1, 1)).longest, 0);

    ReadingCollection journal;
    journal.readings = {reading(day(2024, 2, 28), {1}, "Anna"),
                        reading(day(2024, 2, 29), {1}, "Boris"),
                        reading(day(2024, 3, 1), {1}, "anna")};
    StatsFilter anna;
    anna.person = "Anna";
    // 28 and 29 February and 1 March, in a leap year, make three days in a row across all persons.
    EXPECT_EQ(streaksOf(journal, {}, day(2024, 3, 1)).current, 3);
    // Anna alone has no reading on 29 February, so her current streak is just 1 March.
    EXPECT_EQ(streaksOf(journal, anna, day(2024, 3, 1)).current, 1);
}

} // namespace
} // namespace kestrava::test
