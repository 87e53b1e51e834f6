#pragma once

#include "core/diary/StoreFilter.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace kestrava {

struct IndexedReading;

// What My Readings' filter finds. Plain text finds, as before, the entries
// whose name, person, spread, date or question holds it; and also those where
// every word of it is in the person, the question or the comments, and those
// in which the card of that title fell ("The Tower").
//
// "card:" (or "карта:") asks for a card: the card's number 1..78 or a title of
// the set in use, then, after commas, "reversed" or "upright" ("перевёрнута",
// "прямая") and "position N" ("позиция N"). Text before "card:" is searched
// as above as well:
//   card: 16
//   card: The Tower, reversed, position 3
//   work card: the tower
// A card text that names no card, or a part that is none of these, finds
// nothing.
class ReadingSearch
{
public:
    ReadingSearch(const QString& text, const std::vector<std::string>& titles);

    bool empty() const { return m_empty; }
    bool matches(const IndexedReading& entry) const;
    // The card asked for with "card:", when it names one.
    const std::optional<CardQuery>& card() const { return m_card; }

private:
    bool wordsMatch(const IndexedReading& entry) const;

    bool m_empty = true;
    bool m_nothing = false;
    FilterText m_text{""};
    WordQuery m_words{""};
    std::optional<CardQuery> m_card;
    // The plain text names a card by its title.
    std::optional<int> m_titled;
};

} // namespace kestrava
