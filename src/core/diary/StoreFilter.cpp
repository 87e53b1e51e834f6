/*
 * Matches diary entries against three kinds of search: a free filter text, a card, and a set of
 * words. The filter text is folded once and compared, character by character through foldCase,
 * against an entry's name and, when its details could be read, its person, spread, date-time and
 * question lines. indexEntries gathers those details up front, so matching reads no file.
 * parseCard turns a number or a card title into a card identifier, falling back to other names of
 * a minor card's suit, and matchesCard scans a counted reading's cards. WordQuery splits text at
 * blanks and needs every word somewhere in the person, question or comments.
 */
#include "core/diary/StoreFilter.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "core/cards/Card.h"
#include "core/diary/StoreIndex.h"
#include "core/srml/TitleSet.h"

#include <algorithm>
#include <array>

namespace kestrava {

namespace {

std::string foldedText(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), foldCase);
    return out;
}

// `needle` is already folded.
bool containsFolded(std::string_view haystack, std::string_view needle)
{
    // Only the haystack is folded here, one character at a time, so a needle that was not folded
    // first could never match its upper-case letters.
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                       [](char a, char b) { return foldCase(a) == b; }) != haystack.end();
}

bool matchesFolded(const IndexedEntry& entry, std::string_view needle)
{
    // The name is tried before the details, so an entry whose file is not a reading can still be
    // found by its name.
    if (needle.empty() || containsFolded(entry.name, needle))
        return true;
    if (!entry.details)
        return false;
    const ReadingDetails& details = *entry.details;
    if (containsFolded(details.person, needle) || containsFolded(details.spread, needle) ||
        containsFolded(details.dateTime, needle))
        return true;
    // Each question line is searched on its own, so a needle that spans a line break is not found.
    return std::any_of(details.question.begin(), details.question.end(),
                       [&](const std::string& line) { return containsFolded(line, needle); });
}

} // namespace

std::vector<IndexedEntry> indexEntries(const ReadingStore& store,
                                       const std::vector<std::string>& entries)
{
    std::vector<IndexedEntry> index;
    index.reserve(entries.size());
    for (const auto& name : entries) {
        IndexedEntry entry{name, std::nullopt};
        try {
            // The entry is kept even when this throws, so the index still holds one entry per
            // name, in the order of `entries`.
            entry.details = store.details(name);
        } catch (const Error&) {
            // Not a reading: only its name can match.
        }
        index.push_back(std::move(entry));
    }
    return index;
}

bool matchesFilter(const IndexedEntry& entry, std::string_view text)
{
    // Folds the text again on every call; FilterText and filterEntries fold it once for many
    // entries.
    return matchesFolded(entry, foldedText(text));
}

FilterText::FilterText(std::string_view text) : m_needle(foldedText(text)) {}

bool FilterText::matches(const IndexedEntry& entry) const
{
    return matchesFolded(entry, m_needle);
}

std::vector<std::string> filterEntries(const std::vector<IndexedEntry>& index,
                                       std::string_view text)
{
    const std::string needle = foldedText(text);
    std::vector<std::string> names;
    for (const auto& entry : index) {
        if (matchesFolded(entry, needle))
            names.push_back(entry.name);
    }
    return names;
}

} // namespace kestrava

namespace kestrava {

namespace {

// `word` is already folded by foldLetters.
bool containsWord(std::string_view text, std::string_view word)
{
    // The whole text is folded again for each word, so the cost grows with the number of words
    // times the text's length.
    return foldLetters(text).find(word) != std::string::npos;
}

bool anyLineContains(const Lines& lines, std::string_view word)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return containsWord(line, word); });
}

// The names each suit goes by, as the titles editor offers them, without a
// name offered for two suits.
const std::array<std::vector<std::string>, 4>& suitNames()
{
    // Built once, on the first call. Slot s takes the suggestions of field s, and
    // sameCardOtherSuitName picks the slot by dividing a minor card's offset by 14, so this field
    // order must follow the order of the suits in the card numbering.
    static const std::array<std::vector<std::string>, 4> names = [] {
        const char* fields[] = {"EditWands", "EditCups", "EditSwords", "EditCoins"};
        std::array<std::vector<std::string>, 4> found;
        // If a field occurs more than once in the suggestions, its last list wins.
        for (const auto& [field, suggested] : titleSuggestions()) {
            for (int s = 0; s < 4; ++s) {
                if (field == fields[s])
                    found[static_cast<std::size_t>(s)] = suggested;
            }
        }
        for (auto& suit : found) {
            std::erase_if(suit, [&](const std::string& name) {
                return std::count_if(found.begin(), found.end(), [&](const auto& other) {
                           return std::find(other.begin(), other.end(), name) != other.end();
                       }) > 1;
            });
        }
        return found;
    }();
    return names;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() &&
           equalsIgnoringCase(text.substr(text.size() - end.size()), end);
}

// A minor card's title with its suit called by another of the suit's names:
// "Ace of Pentacles" for "Ace of Coins".
bool sameCardOtherSuitName(std::string_view title, int card, std::string_view wanted)
{
    // Only identifiers above kMajorCards, up to kAllCards, have a suit here; any other card never
    // matches by another suit name.
    if (card <= kMajorCards || card > kAllCards)
        return false;
    // The first 14 minor identifiers go to slot 0, the next 14 to slot 1, and so on; for example,
    // kMajorCards + 15 gives 14 / 14 = 1.
    const auto& names = suitNames()[static_cast<std::size_t>((card - kMajorCards - 1) / 14)];
    for (const std::string& shown : names) {
        if (!endsWithIgnoringCase(title, shown))
            continue;
        // For example, if "Pentacles" is one of the coins names, the title "Ace of Coins" leaves
        // the 7-character stem "Ace of ", and "ace of pentacles" matches because 16 = 7 + 9, its
        // start equals the stem, and it ends with that name.
        const std::string_view stem = title.substr(0, title.size() - shown.size());
        for (const std::string& asked : names) {
            if (wanted.size() == stem.size() + asked.size() &&
                equalsIgnoringCase(wanted.substr(0, stem.size()), stem) &&
                endsWithIgnoringCase(wanted, asked))
                return true;
        }
    }
    return false;
}

} // namespace

std::optional<int> parseCard(std::string_view text, const std::vector<std::string>& titles)
{
    const std::string_view wanted = withoutOuterBlanks(text);
    if (wanted.empty())
        return std::nullopt;
    int number = 0;
    // A text that reads as an integer is only ever taken as a number, so out-of-range values such
    // as 0 or 99 give none and are never compared with titles.
    if (tryToInteger(wanted, number))
        return number >= 1 && number <= kAllCards ? std::optional<int>(number) : std::nullopt;
    // The index is the card identifier, so titles past kAllCards are ignored. Exact titles are
    // tried in a pass of their own, so they win over any other-suit-name match in the second pass.
    for (std::size_t id = 0; id < titles.size() && id <= static_cast<std::size_t>(kAllCards);
         ++id) {
        if (equalsIgnoringCase(withoutOuterBlanks(titles[id]), wanted))
            return static_cast<int>(id);
    }
    for (std::size_t id = 0; id < titles.size() && id <= static_cast<std::size_t>(kAllCards);
         ++id) {
        if (sameCardOtherSuitName(withoutOuterBlanks(titles[id]), static_cast<int>(id), wanted))
            return static_cast<int>(id);
    }
    return std::nullopt;
}

std::optional<CardQuery> parseCardQuery(std::string_view text,
                                        const std::vector<std::string>& titles)
{
    const auto card = parseCard(text, titles);
    if (!card)
        return std::nullopt;
    CardQuery query;
    query.card = *card;
    return query;
}

bool matchesCard(const CountedReading& reading, const CardQuery& query)
{
    // j counts from 0 while a position counts from 1, and reversed is indexed in step with cards.
    // The card may fall more than once, and any one fall that meets every asked constraint is
    // enough.
    for (std::size_t j = 0; j < reading.cards.size(); ++j) {
        if (reading.cards[j] != query.card)
            continue;
        if (query.position && *query.position != static_cast<int>(j) + 1)
            continue;
        if (query.reversed && *query.reversed != reading.reversed[j])
            continue;
        return true;
    }
    return false;
}

bool matchesCard(const IndexedReading& entry, const CardQuery& query)
{
    // An entry whose file could not be counted never matches a card.
    return entry.counted && matchesCard(*entry.counted, query);
}

WordQuery::WordQuery(std::string_view words)
{
    std::size_t at = 0;
    while (at < words.size()) {
        // Only spaces, tabs, CR and LF split words, and runs of them make no empty words; "  sun
        // moon" gives the two words "sun" and "moon".
        const std::size_t start = words.find_first_not_of(" \t\r\n", at);
        if (start == std::string_view::npos)
            break;
        std::size_t end = words.find_first_of(" \t\r\n", start);
        if (end == std::string_view::npos)
            end = words.size();
        m_words.push_back(foldLetters(words.substr(start, end - start)));
        at = end;
    }
}

bool WordQuery::matches(const CountedReading& reading) const
{
    // Each word may be found in a different field; with no words at all, all_of gives true.
    return std::all_of(m_words.begin(), m_words.end(), [&](const std::string& word) {
        return containsWord(reading.person, word) || anyLineContains(reading.question, word) ||
               anyLineContains(reading.comments, word);
    });
}

bool WordQuery::matches(const IndexedReading& entry) const
{
    // Tested before `counted`, so an empty query also keeps entries with no countable reading.
    if (empty())
        return true;
    return entry.counted && matches(*entry.counted);
}

} // namespace kestrava
