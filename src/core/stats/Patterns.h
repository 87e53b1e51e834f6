#pragma once

#include "core/app/Preferences.h"
#include "core/cards/Card.h"
#include "core/stats/CardStatistics.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace kestrava {

// Patterns over the readings a filter counts, for a deck of n cards: the
// cards that fall more often than chance, the cards that fall together, the
// months and the runs of days with a reading. Every figure works on the
// collection in memory; readings are named by their index in
// collection.readings.
//
// The deck: 78 (every card), 22 (the majors 1..22) or 56 (the minors 23..78).
// A card outside the deck (a major in a reading of a 56-card deck laid before
// the deck changed) and the blank card are not tested and not counted among a
// reading's k cards; blank cards are counted apart. A card laid twice in one
// reading counts once there. Any other deck size is taken as 78. The deck of
// a card set is deckSizeOf (core/cards/Card.h).
bool inDeck(int card, int deckSize);

// The significance level of every test, after the correction.
constexpr double kPatternLevel = 0.05;

// One card tested against chance: in a reading of k cards of the deck, a card
// falls with the chance k/n. The count is compared with the exact
// distribution of the sum of those chances (Poisson-binomial upper tail
// P(X >= count)); p is corrected by Holm's step-down over the n cards tested.
// A tail too small for a double (below about 1e-300) is 0.
struct CardPattern
{
    int card = 0;
    int count = 0;
    double expected = 0.0;
    double p = 1.0; // corrected
    std::vector<std::size_t> readings;
};

// A card that fell in `readings.size()` (3 or more) consecutive readings of
// the period, readings ordered by date and time (readings without a date
// are not in any run).
struct CardRun
{
    int card = 0;
    std::vector<std::size_t> readings;
};

struct StalkerReport
{
    int deckSize = 78;
    int readings = 0; // counted by the filter
    int blanks = 0;   // blank cards that fell, apart from the test
    int tested = 0;   // cards tested (the deck size)
    // The cards whose corrected p is below kPatternLevel, most significant
    // first (smaller p, then larger count, then catalogue order).
    std::vector<CardPattern> cards;
    // Every run of 3 or more, longest first, then earliest, then card order.
    std::vector<CardRun> runs;
    // How many such runs chance alone would give (readings of many cards make
    // many): the sum over the cards and the dated readings in order of the
    // chance that a run starts there, (1 - p[t-1]) p[t] p[t+1] p[t+2] with
    // p = k/n.
    double expectedRuns = 0.0;
};

StalkerReport stalkerCards(const ReadingCollection& collection, const StatsFilter& filter,
                           int deckSize);

// Every card of the deck with its count, expectation and corrected p, in
// catalogue order, passing or not (for a table of all cards).
std::vector<CardPattern> cardPatterns(const ReadingCollection& collection,
                                      const StatsFilter& filter, int deckSize);

// Two cards, a < b, that fell in the same reading. Under chance a given pair
// falls in a reading of k cards with k(k-1)/(n(n-1)); expected is the sum of
// that over the readings, and the count is tested against the exact
// distribution of that sum. Pairs below the minimum count are not tested;
// p is corrected by Holm's step-down over every pair of the deck (3,003 for
// 78 cards, 231 for 22, 1,540 for 56), tested or not.
struct PairPattern
{
    int a = 0;
    int b = 0;
    int count = 0;
    double expected = 0.0;
    double p = 1.0; // corrected
    std::vector<std::size_t> readings;
};

struct PairOptions
{
    int minimumCount = 3;
    // At most this many pairs (0: no limit).
    std::size_t top = 20;
    // Only the pairs whose corrected p is below kPatternLevel; otherwise the
    // top pairs by p whatever it is.
    bool significantOnly = true;

    bool operator==(const PairOptions&) const = default;
};

struct PairReport
{
    int deckSize = 78;
    int readings = 0;
    double expected = 0.0;       // of any one pair
    std::size_t pairsInDeck = 0; // n(n-1)/2, the size of the correction
    std::size_t pairsTested = 0; // at or above the minimum count
    // Most significant first (smaller p, larger count, then a, then b).
    std::vector<PairPattern> pairs;
};

PairReport cardPairs(const ReadingCollection& collection, const StatsFilter& filter, int deckSize,
                     const PairOptions& options = {});

// The cards of the readings of one month, as counts: the share of majors and
// of each suit is over `cards`, the share of reversed over cards - blanks.
struct MonthFigures
{
    int year = 0;
    int month = 0; // 1..12
    int readings = 0;
    int cards = 0;  // every card that fell, blank ones included
    int blanks = 0; // blank cards
    int majors = 0;
    int wands = 0; // the four suits in the title set's order
    int cups = 0;
    int swords = 0;
    int coins = 0;
    int reversed = 0; // of the cards that are not blank

    // "YYYY-MM"
    std::string label() const;
};

// Per month with at least one dated reading the filter counts, oldest first.
// Readings without a date are in no month.
std::vector<MonthFigures> monthFigures(const ReadingCollection& collection,
                                       const StatsFilter& filter);
// The same months with the empty months between the first and the last
// added (for a chart whose axis runs month by month).
std::vector<MonthFigures> withEmptyMonths(const std::vector<MonthFigures>& months);

// Days in a row with at least one reading, by each reading's own date. The
// current run is the one that ends today or, when nothing is dated today
// yet, yesterday: a day without a reading breaks it only once it is over.
// Readings dated after today are not counted.
struct Streaks
{
    int current = 0;
    std::optional<int> currentFrom; // days since 1970, when current > 0
    int longest = 0;
    std::optional<int> longestFrom; // the latest of the longest runs
    std::optional<int> longestTo;
};

// From the days of the readings (days since 1970, any order, repeats allowed).
Streaks streaksOf(std::vector<int> days, int today);
// From the dated readings the filter counts.
Streaks streaksOf(const ReadingCollection& collection, const StatsFilter& filter, int today);

} // namespace kestrava
