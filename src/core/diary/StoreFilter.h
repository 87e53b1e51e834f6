#pragma once

#include "core/diary/ReadingStore.h"
#include "core/stats/CardStatistics.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// An entry with the facts the filter looks at; no details when its file is
// not a readable reading (the name alone can still match).
struct IndexedEntry
{
    std::string name;
    std::optional<ReadingDetails> details;
};

// Reads the details of every entry once, so typing into the filter needs no
// file at all.
std::vector<IndexedEntry> indexEntries(const ReadingStore& store,
                                       const std::vector<std::string>& entries);

// Whether the name, person, spread, date or a line of the question contains
// the text, ignoring case; every entry matches an empty text.
bool matchesFilter(const IndexedEntry& entry, std::string_view text);

// A filter text folded once, for matching many entries in turn.
class FilterText
{
public:
    explicit FilterText(std::string_view text);
    bool empty() const { return m_needle.empty(); }
    bool matches(const IndexedEntry& entry) const;

private:
    std::string m_needle;
};

// The names of the matching entries, in the order of the index.
std::vector<std::string> filterEntries(const std::vector<IndexedEntry>& index,
                                       std::string_view text);

struct IndexedReading;

// Which entries of an index a filter keeps; an empty one keeps every entry.
using EntryFilter = std::function<bool(const IndexedReading&)>;

// A search for the readings a card fell in, with its orientation and its
// position when asked.
struct CardQuery
{
    int card = 0;                 // 0 the blank card, 1..78
    std::optional<bool> reversed; // none: either orientation
    std::optional<int> position;  // from 1; none: any position
};

// The card a text names: a number 1..78, or a title of `titles` (the card
// title list, index = card identifier) compared ignoring case and outer
// blanks, a minor card's suit also by another of the suit's names ("Ace of
// Pentacles" for "Ace of Coins"); none when the text names no card.
std::optional<int> parseCard(std::string_view text, const std::vector<std::string>& titles);
// A query for that card in any orientation and position; none when the text
// names no card.
std::optional<CardQuery> parseCardQuery(std::string_view text,
                                        const std::vector<std::string>& titles);

// Whether the card fell in the reading as the query asks.
bool matchesCard(const CountedReading& reading, const CardQuery& query);
// The same for an index entry; false when its file is no countable reading.
bool matchesCard(const IndexedReading& entry, const CardQuery& query);

// Words searched for in the question, the comments and the person: a reading
// matches when every word (split at blanks) is found in one of them, ignoring
// letter case as foldLetters does. No words match every reading.
class WordQuery
{
public:
    explicit WordQuery(std::string_view words);
    bool empty() const { return m_words.empty(); }
    bool matches(const CountedReading& reading) const;
    // False when the entry's file is no countable reading (unless empty).
    bool matches(const IndexedReading& entry) const;

private:
    std::vector<std::string> m_words; // folded
};

} // namespace kestrava
