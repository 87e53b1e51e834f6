/*
 * Computes pattern statistics over the readings a filter counts: which cards and which pairs of
 * cards fall more often than chance, runs of a card over consecutive dated readings, monthly card
 * counts and streaks of days. countedReadings first reduces each counted reading to a bit set of
 * its distinct in-deck cards and their number k. The card and pair tests group readings by k,
 * build the exact null distribution of a count with SumOfTrials, take its upper tail and correct
 * it with holm. runsOf orders the same counted readings by date and time. The month and streak
 * figures read the collection directly.
 */
#include "core/stats/Patterns.h"

#include "core/cards/Card.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <tuple>

namespace kestrava {

namespace {

// The cards of one reading, a bit each, walked in catalogue order.
class CardSetBits
{
public:
    // Two 64-bit words cover identifiers 0..127: card / 64 picks the word and card % 64 the bit,
    // so a card set twice still leaves one bit.
    void set(int card) { m_words[card / 64] |= std::uint64_t{1} << (card % 64); }
    bool test(int card) const { return (m_words[card / 64] >> (card % 64)) & 1u; }
    int count() const { return std::popcount(m_words[0]) + std::popcount(m_words[1]); }
    template <typename Visit> void forEach(const Visit& visit) const
    {
        for (int w = 0; w < 2; ++w) {
            // bits &= bits - 1 clears the lowest set bit, so each card is visited once, in
            // ascending order, through its trailing-zero count.
            for (std::uint64_t bits = m_words[w]; bits != 0; bits &= bits - 1)
                visit(w * 64 + std::countr_zero(bits));
        }
    }

private:
    std::uint64_t m_words[2] = {0, 0};
};

// The readings a filter counts, each with the distinct cards of the deck that
// fell in it.
struct Counted
{
    std::size_t index = 0;
    CardSetBits cards;
    // Stored beside the bits so grouping by k needs no recount.
    int k = 0; // cards.count()
};

std::vector<Counted> countedReadings(const ReadingCollection& collection, const StatsFilter& filter,
                                     int deckSize, int* blanks)
{
    std::vector<Counted> counted;
    counted.reserve(collection.readings.size());
    for (std::size_t i = 0; i < collection.readings.size(); ++i) {
        const CountedReading& reading = collection.readings[i];
        if (!filter.counts(reading))
            continue;
        Counted one;
        one.index = i;
        for (const int card : reading.cards) {
            // Blank cards are tallied only when a counter is given, and before the deck test,
            // which excludes them.
            if (card == kBlankCard && blanks)
                ++*blanks;
            if (inDeck(card, deckSize))
                one.cards.set(card);
        }
        one.k = one.cards.count();
        counted.push_back(one);
    }
    return counted;
}

// The distribution of a sum of independent trials, reading r a success with
// chance p(k_r): the readings fall into groups of equal k, each group a
// binomial, and the sum is their convolution. Each binomial starts from its
// mode computed in log space (lgamma), so no factorial overflows at any
// count; what falls below 1e-300 is dropped from the ends, which keeps the
// convolution short. The upper tails are summed from the far end, so small
// tails keep their precision.
class SumOfTrials
{
    // Terms below this are dropped: tails that small print as 0 anyway, and
    // arithmetic on denormal numbers is slow.
    static constexpr double kTiny = 1e-300;

public:
    SumOfTrials(const std::map<int, int>& readingsOfK, const std::function<double(int)>& chance)
    {
        // Starts from the distribution of an empty sum, P(X = 0) = 1.
        m_pmf = {1.0};
        for (const auto& [k, m] : readingsOfK) {
            const double p = chance(k);
            // A group whose readings can never succeed adds nothing.
            if (m <= 0 || p <= 0.0)
                continue;
            // A group that always succeeds adds exactly m to every outcome, so it moves the offset
            // instead of being convolved.
            if (p >= 1.0) {
                m_offset += m;
                continue;
            }
            std::size_t first = 0;
            const std::vector<double> binomial = binomialPmf(m, p, first);
            convolve(binomial, first);
        }
        // m_tail has one extra zero slot, so the backward sum can read m_tail[j + 1] at the last
        // term and upperTail can index one past the last outcome.
        m_tail.assign(m_pmf.size() + 1, 0.0);
        for (std::size_t j = m_pmf.size(); j-- > 0;)
            m_tail[j] = m_tail[j + 1] + m_pmf[j];
    }

    // P(X >= count).
    double upperTail(int count) const
    {
        // at turns count into an index into m_pmf; counts at or below the offset are certain.
        const long at = static_cast<long>(count) - static_cast<long>(m_offset);
        if (at <= 0)
            return 1.0;
        if (static_cast<std::size_t>(at) >= m_tail.size())
            return 0.0;
        // Rounding in the sums can push a tail slightly above 1, hence the cap.
        return std::min(1.0, m_tail[static_cast<std::size_t>(at)]);
    }

private:
    // The binomial from its mode outwards: the mode's term in log space
    // (lgamma), each neighbour by the ratio of consecutive terms, until the
    // terms fall below kTiny.
    static std::vector<double> binomialPmf(int m, double p, std::size_t& first)
    {
        const double q = 1.0 - p;
        // The binomial mode floor((m + 1) p), capped at m; e.g. m = 10, p = 0.3 gives 3.
        const int mode = std::min(m, static_cast<int>((m + 1) * p));
        const double atMode =
            std::exp(std::lgamma(m + 1.0) - std::lgamma(mode + 1.0) - std::lgamma(m - mode + 1.0) +
                     mode * std::log(p) + (m - mode) * std::log1p(-p));
        std::vector<double> below; // mode - 1, mode - 2, ...
        double term = atMode;
        for (int j = mode; j > 0 && term >= kTiny; --j) {
            // The ratio P(j-1)/P(j) = j / (m - j + 1) * q / p walks down from the mode; the first
            // term below kTiny is still pushed, and the loop after trims it.
            term *= (j / (m - j + 1.0)) * (q / p);
            below.push_back(term);
        }
        while (!below.empty() && below.back() < kTiny)
            below.pop_back();
        // below was built from the mode downwards, so it is reversed to run from the lowest
        // outcome up to the mode's term.
        std::vector<double> pmf(below.rbegin(), below.rend());
        pmf.push_back(atMode);
        term = atMode;
        // Upwards the ratio is P(j+1)/P(j) = (m - j) / (j + 1) * p / q; the first term below kTiny
        // ends the walk and is not kept.
        for (int j = mode; j < m && term >= kTiny; ++j) {
            term *= ((m - j) / (j + 1.0)) * (p / q);
            if (term >= kTiny)
                pmf.push_back(term);
        }
        // first is the outcome of pmf[0]: the mode minus the terms kept below it, e.g. mode 3 with
        // two kept below gives 1.
        first = static_cast<std::size_t>(mode) - below.size();
        return pmf;
    }

    void convolve(const std::vector<double>& other, std::size_t otherFirst)
    {
        // Full discrete convolution: out[i + j] gathers every way the two parts sum to that index.
        std::vector<double> out(m_pmf.size() + other.size() - 1, 0.0);
        for (std::size_t i = 0; i < m_pmf.size(); ++i) {
            const double a = m_pmf[i];
            if (a == 0.0)
                continue;
            for (std::size_t j = 0; j < other.size(); ++j)
                out[i + j] += a * other[j];
        }
        // The offsets add: index 0 of the result stands for m_offset + otherFirst successes.
        m_offset += otherFirst;
        std::size_t end = out.size();
        // Tiny terms are trimmed from both ends, always keeping one term; each term trimmed from
        // the front moves the offset by one outcome.
        while (end > 1 && out[end - 1] < kTiny)
            --end;
        std::size_t first = 0;
        while (first + 1 < end && out[first] < kTiny)
            ++first;
        m_offset += first;
        m_pmf.assign(out.begin() + static_cast<std::ptrdiff_t>(first),
                     out.begin() + static_cast<std::ptrdiff_t>(end));
    }

    std::vector<double> m_pmf;  // P(X = m_offset + j)
    std::vector<double> m_tail; // P(X >= m_offset + j)
    std::size_t m_offset = 0;
};

// Holm's step-down: the p values of the `family` hypotheses, sorted, each
// multiplied by the number of hypotheses not yet rejected before it, kept
// from falling and capped at 1. Hypotheses not in `raw` (not tested) count
// in the family with p = 1, so they sort last and change nothing before them.
void holm(std::vector<double*>& raw, std::size_t family)
{
    // A stable sort, so hypotheses with equal p keep their input order.
    std::stable_sort(raw.begin(), raw.end(),
                     [](const double* a, const double* b) { return *a < *b; });
    double running = 0.0;
    for (std::size_t j = 0; j < raw.size(); ++j) {
        // The smallest p is multiplied by the whole family, the next by one less; e.g. family 3
        // with p 0.01, 0.02, 0.04 gives 0.03, 0.04, 0.04, the running maximum keeping each value
        // from falling below the one before.
        const double adjusted = std::min(1.0, static_cast<double>(family - j) * *raw[j]);
        running = std::max(running, adjusted);
        *raw[j] = running;
    }
}

std::map<int, int> readingsOfK(const std::vector<Counted>& counted)
{
    std::map<int, int> groups;
    for (const Counted& one : counted)
        ++groups[one.k];
    return groups;
}

// Smaller p first; at equal p the larger count comes first.
bool moreSignificant(double pa, int ca, double pb, int cb)
{
    if (pa != pb)
        return pa < pb;
    return ca > cb;
}

std::vector<CardPattern> testCards(const std::vector<Counted>& counted, int deckSize)
{
    const std::map<int, int> groups = readingsOfK(counted);
    const double n = deckSize;
    double expected = 0.0;
    // Every card has the same chance k/n in a reading of k cards, so one expectation serves all;
    // e.g. 10 readings of 3 cards in a 78-card deck give 30/78, about 0.38.
    for (const auto& [k, m] : groups)
        expected += m * (k / n);
    std::array<int, kCardIdentifiers> counts{};
    for (const Counted& one : counted)
        one.cards.forEach([&](int card) { ++counts[static_cast<std::size_t>(card)]; });
    // One null distribution serves every card, as the chance depends only on k.
    const SumOfTrials null(groups, [n](int k) { return k / n; });
    std::vector<CardPattern> cards;
    // Identifier 0 is skipped and only cards inside the deck are tested, in catalogue order.
    for (int card = 1; card < kCardIdentifiers; ++card) {
        if (!inDeck(card, deckSize))
            continue;
        CardPattern pattern;
        pattern.card = card;
        pattern.count = counts[static_cast<std::size_t>(card)];
        pattern.expected = expected;
        // A card that never fell gets p = 1 without a tail being computed.
        pattern.p = pattern.count > 0 ? null.upperTail(pattern.count) : 1.0;
        cards.push_back(pattern);
    }
    std::vector<double*> raw;
    for (CardPattern& pattern : cards)
        raw.push_back(&pattern.p);
    // The family is the number of cards tested, which is the deck size.
    holm(raw, cards.size());
    return cards;
}

void fillReadings(std::vector<CardPattern>& cards, const std::vector<Counted>& counted)
{
    for (CardPattern& pattern : cards) {
        for (const Counted& one : counted) {
            if (one.cards.test(pattern.card))
                pattern.readings.push_back(one.index);
        }
    }
}

// Minutes since 1970 of a reading's date and time, for ordering readings.
long long minuteOf(const CountedReading& reading)
{
    // Without a readable time the reading sits at minute 0 of its day; reading.day must be set,
    // and runsOf passes only dated readings.
    const auto moment = readingMoment(reading.dateTime);
    if (!moment)
        return static_cast<long long>(*reading.day) * 1440;
    return static_cast<long long>(*reading.day) * 1440 + moment->hour * 60 + moment->minute;
}

std::vector<CardRun> runsOf(const ReadingCollection& collection, int deckSize, double& expected,
                            const std::vector<Counted>& counted)
{
    std::vector<std::pair<long long, const Counted*>> dated;
    for (const Counted& one : counted) {
        if (collection.readings[one.index].day)
            dated.emplace_back(minuteOf(collection.readings[one.index]), &one);
    }
    // A stable sort, so readings at the same minute keep collection order.
    std::stable_sort(dated.begin(), dated.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    expected = 0.0;
    // A given card starts a run of 3 or more at t when it is absent at t-1 (nothing precedes the
    // first reading) and present at t, t+1 and t+2; every card has the same chance k/n per
    // reading, so the sum over t times deckSize covers all cards.
    for (std::size_t t = 0; t + 2 < dated.size(); ++t) {
        const auto chance = [&](std::size_t at) {
            return static_cast<double>(dated[at].second->k) / deckSize;
        };
        expected +=
            (t == 0 ? 1.0 : 1.0 - chance(t - 1)) * chance(t) * chance(t + 1) * chance(t + 2);
    }
    expected *= deckSize;
    std::vector<CardRun> runs;
    std::array<std::vector<std::size_t>, kCardIdentifiers> open;
    std::array<std::size_t, kCardIdentifiers> last{};
    // Ends a card's current run, keeping it only when it spans 3 or more readings.
    const auto close = [&](int card) {
        auto& run = open[static_cast<std::size_t>(card)];
        if (run.size() >= 3)
            runs.push_back({card, run});
        run.clear();
    };
    for (std::size_t t = 0; t < dated.size(); ++t) {
        const Counted& one = *dated[t].second;
        one.cards.forEach([&](int card) {
            const auto c = static_cast<std::size_t>(card);
            // A card continues its run only when it was last seen in the directly preceding dated
            // reading; otherwise the old run closes and a new one starts here.
            if (open[c].empty() || last[c] + 1 != t)
                close(card);
            open[c].push_back(one.index);
            last[c] = t;
        });
    }
    // Runs still open after the last reading are closed too.
    for (int card = 1; card < kCardIdentifiers; ++card)
        close(card);
    // Longest first, then the one that began earliest, then card order.
    std::vector<std::size_t> order(collection.readings.size(), 0);
    // order maps a reading's collection index to its place in date order, so runs compare by when
    // they began.
    for (std::size_t t = 0; t < dated.size(); ++t)
        order[dated[t].second->index] = t;
    std::stable_sort(runs.begin(), runs.end(), [&](const CardRun& a, const CardRun& b) {
        if (a.readings.size() != b.readings.size())
            return a.readings.size() > b.readings.size();
        const std::size_t sa = order[a.readings.front()];
        const std::size_t sb = order[b.readings.front()];
        return sa != sb ? sa < sb : a.card < b.card;
    });
    return runs;
}

// A deck of 22 or 56 cards, or else the whole deck.
int knownDeck(int deckSize)
{
    // 22 and 56 are kept; every other size becomes the whole deck.
    return deckSize == kMajorCards || deckSize == kAllCards - kMajorCards ? deckSize : kAllCards;
}

} // namespace

bool inDeck(int card, int deckSize)
{
    // The blank card, anything below it and anything past the whole deck are never in a deck.
    if (card <= kBlankCard || card > kAllCards)
        return false;
    if (deckSize == kMajorCards)
        return card <= kMajorCards;
    if (deckSize == kAllCards - kMajorCards)
        return card > kMajorCards;
    return true;
}

std::vector<CardPattern> cardPatterns(const ReadingCollection& collection,
                                      const StatsFilter& filter, int deckSize)
{
    deckSize = knownDeck(deckSize);
    return testCards(countedReadings(collection, filter, deckSize, nullptr), deckSize);
}

StalkerReport stalkerCards(const ReadingCollection& collection, const StatsFilter& filter,
                           int deckSize)
{
    deckSize = knownDeck(deckSize);
    StalkerReport report;
    report.deckSize = deckSize;
    const std::vector<Counted> counted =
        countedReadings(collection, filter, deckSize, &report.blanks);
    report.readings = static_cast<int>(counted.size());
    std::vector<CardPattern> cards = testCards(counted, deckSize);
    report.tested = static_cast<int>(cards.size());
    for (CardPattern& pattern : cards) {
        // Only cards both significant after correction and above their expectation are kept; a
        // card falling far less often than expected is left out.
        if (pattern.p < kPatternLevel && pattern.count > pattern.expected)
            report.cards.push_back(std::move(pattern));
    }
    std::stable_sort(report.cards.begin(), report.cards.end(),
                     [](const CardPattern& a, const CardPattern& b) {
                         return moreSignificant(a.p, a.count, b.p, b.count);
                     });
    // Reading lists are filled only for the reported cards.
    fillReadings(report.cards, counted);
    report.runs = runsOf(collection, deckSize, report.expectedRuns, counted);
    return report;
}

PairReport cardPairs(const ReadingCollection& collection, const StatsFilter& filter, int deckSize,
                     const PairOptions& options)
{
    deckSize = knownDeck(deckSize);
    PairReport report;
    report.deckSize = deckSize;
    const std::vector<Counted> counted = countedReadings(collection, filter, deckSize, nullptr);
    report.readings = static_cast<int>(counted.size());
    const auto n = static_cast<std::size_t>(deckSize);
    // For 78 cards this gives 3,003 pairs.
    report.pairsInDeck = n * (n - 1) / 2;
    // Ordered pairs: a reading of k cards holds k(k-1) of the n(n-1), so one pair falls with
    // k(k-1)/(n(n-1)); e.g. k = 3, n = 78 gives 6/6006.
    const double pairs = deckSize * (deckSize - 1.0);
    const std::map<int, int> groups = readingsOfK(counted);
    for (const auto& [k, m] : groups)
        report.expected += m * (k * (k - 1.0) / pairs);

    // Counts over the upper triangle; each reading's cards listed once.
    std::vector<int> together(kCardIdentifiers * kCardIdentifiers, 0);
    std::vector<int> cards;
    for (const Counted& one : counted) {
        cards.clear();
        one.cards.forEach([&](int card) { cards.push_back(card); });
        // forEach lists cards in ascending order, so cards[i] < cards[j] and only the a < b
        // triangle is filled.
        for (std::size_t i = 0; i < cards.size(); ++i) {
            for (std::size_t j = i + 1; j < cards.size(); ++j)
                ++together[static_cast<std::size_t>(cards[i] * kCardIdentifiers + cards[j])];
        }
    }
    const SumOfTrials null(groups, [pairs](int k) { return k * (k - 1.0) / pairs; });
    std::vector<PairPattern> tested;
    for (int a = 1; a < kCardIdentifiers; ++a) {
        for (int b = a + 1; b < kCardIdentifiers; ++b) {
            const int count = together[static_cast<std::size_t>(a * kCardIdentifiers + b)];
            // A minimum below 1 is raised to 1, so pairs that never fell together are never
            // tested.
            if (count < std::max(1, options.minimumCount))
                continue;
            tested.push_back({a, b, count, report.expected, null.upperTail(count), {}});
        }
    }
    report.pairsTested = tested.size();
    std::vector<double*> raw;
    for (PairPattern& pair : tested)
        raw.push_back(&pair.p);
    // The family is at least every pair of the deck, so skipping pairs below the minimum count
    // does not shrink the multiplier.
    holm(raw, std::max(report.pairsInDeck, tested.size()));
    std::stable_sort(tested.begin(), tested.end(), [](const PairPattern& x, const PairPattern& y) {
        // Pairs tied in both p and count fall back to a, then b.
        if (x.p != y.p || x.count != y.count)
            return moreSignificant(x.p, x.count, y.p, y.count);
        return std::tie(x.a, x.b) < std::tie(y.a, y.b);
    });
    for (PairPattern& pair : tested) {
        // top 0 means no limit.
        if (options.top > 0 && report.pairs.size() >= options.top)
            break;
        // The list is sorted by p, so when only significant pairs are wanted the first pair
        // failing the test ends it.
        if (options.significantOnly && !(pair.p < kPatternLevel && pair.count > pair.expected))
            break;
        report.pairs.push_back(std::move(pair));
    }
    // Readings are listed only for the pairs reported.
    for (PairPattern& pair : report.pairs) {
        for (const Counted& one : counted) {
            if (one.cards.test(pair.a) && one.cards.test(pair.b))
                pair.readings.push_back(one.index);
        }
    }
    return report;
}

std::string MonthFigures::label() const
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d", year, month);
    return text;
}

std::vector<MonthFigures> monthFigures(const ReadingCollection& collection,
                                       const StatsFilter& filter)
{
    std::map<int, MonthFigures> months;
    for (const CountedReading& reading : collection.readings) {
        if (!reading.day || !filter.counts(reading))
            continue;
        const DateTime date = dateOfDay(*reading.day);
        // The key year * 12 + month - 1 keeps the map in chronological order.
        MonthFigures& month = months[date.year * 12 + date.month - 1];
        month.year = date.year;
        month.month = date.month;
        ++month.readings;
        for (std::size_t j = 0; j < reading.cards.size(); ++j) {
            const int card = reading.cards[j];
            // A negative identifier is a position without a card and is not counted.
            if (card < 0)
                continue;
            ++month.cards;
            if (card == kBlankCard) {
                ++month.blanks;
                continue;
            }
            // Reversals are counted for every card that is not blank, majors included.
            if (reading.reversed[j])
                ++month.reversed;
            if (card <= kMajorCards) {
                ++month.majors;
                continue;
            }
            int* suits[] = {&month.wands, &month.cups, &month.swords, &month.coins};
            // The minors follow the majors in blocks of 14, and the block number picks the suit;
            // the first minor after the majors is in block 0, wands.
            ++*suits[(card - kMajorCards - 1) / 14];
        }
    }
    std::vector<MonthFigures> out;
    out.reserve(months.size());
    for (const auto& [key, month] : months)
        out.push_back(month);
    return out;
}

std::vector<MonthFigures> withEmptyMonths(const std::vector<MonthFigures>& months)
{
    std::vector<MonthFigures> out;
    for (const MonthFigures& month : months) {
        if (!out.empty()) {
            // key starts at the month after the previous one; e.g. month 11 followed by month 2 of
            // the next year adds months 12 and 1.
            int key = out.back().year * 12 + out.back().month;
            const int to = month.year * 12 + month.month - 1;
            for (; key < to; ++key) {
                MonthFigures empty;
                empty.year = key / 12;
                empty.month = key % 12 + 1;
                out.push_back(empty);
            }
        }
        out.push_back(month);
    }
    return out;
}

Streaks streaksOf(std::vector<int> days, int today)
{
    std::sort(days.begin(), days.end());
    // Repeated days collapse, then days after today are dropped, before any run is measured.
    days.erase(std::unique(days.begin(), days.end()), days.end());
    days.erase(std::upper_bound(days.begin(), days.end(), today), days.end());
    Streaks streaks;
    std::size_t start = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        // A gap between days starts a new run at i.
        if (i > 0 && days[i] != days[i - 1] + 1)
            start = i;
        const int length = static_cast<int>(i - start + 1);
        // >= lets a later run of equal length replace an earlier one, so the latest of the longest
        // runs is kept.
        if (length >= streaks.longest) {
            streaks.longest = length;
            streaks.longestFrom = days[start];
            streaks.longestTo = days[i];
        }
        // Only the run holding the last day can be current, and only when that day is today or
        // yesterday; e.g. days 3, 4, 5, 7 with today 8 give current 1 from day 7 and longest 3,
        // from 3 to 5.
        if (i + 1 == days.size() && days[i] >= today - 1) {
            streaks.current = length;
            streaks.currentFrom = days[start];
        }
    }
    return streaks;
}

Streaks streaksOf(const ReadingCollection& collection, const StatsFilter& filter, int today)
{
    std::vector<int> days;
    for (const CountedReading& reading : collection.readings) {
        if (reading.day && filter.counts(reading))
            days.push_back(*reading.day);
    }
    return streaksOf(std::move(days), today);
}

} // namespace kestrava
