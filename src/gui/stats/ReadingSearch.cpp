/*
 * Turns a filter text into an optional card query and plain words. The text from "card:" onward
 * gives the card, then comma-separated parts for orientation and position. Whatever comes before
 * "card:" is searched as words. matches requires the card query, when there is one, and then the
 * words. m_nothing makes a text that could not be read match no entry at all.
 */
#include "gui/stats/ReadingSearch.h"

#include "core/diary/StoreIndex.h"
#include "gui/common/Texts.h"

#include <QStringList>

namespace kestrava {

namespace {

// These keywords are searched case-insensitively. The other word lists are compared after toLower,
// so they are kept in lower case. Both spellings of the Russian word are listed.
const QString kCardWords[] = {QStringLiteral("card:"), QStringLiteral(u"карта:")};
const QString kReversedWords[] = {QStringLiteral("reversed"), QStringLiteral(u"перевёрнута"),
                                  QStringLiteral(u"перевернута")};
const QString kUprightWords[] = {QStringLiteral("upright"), QStringLiteral(u"прямая")};
const QString kPositionWords[] = {QStringLiteral("position"), QStringLiteral(u"позиция")};

template <std::size_t N> bool isOneOf(const QString& word, const QString (&words)[N])
{
    for (const QString& known : words) {
        if (word == known)
            return true;
    }
    return false;
}

// The orientation or position a part after the card asks for; false when it
// is neither.
bool applyPart(const QString& part, CardQuery& query)
{
    // Splitting on spaces and skipping empty parts lets "position   3" still read as two words.
    const QStringList words = part.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() == 1 && isOneOf(words[0], kReversedWords)) {
        query.reversed = true;
        return true;
    }
    if (words.size() == 1 && isOneOf(words[0], kUprightWords)) {
        query.reversed = false;
        return true;
    }
    if (words.size() == 2 && isOneOf(words[0], kPositionWords)) {
        bool number = false;
        const int position = words[1].toInt(&number);
        // The position must be a whole number of at least 1, so "position 0" and "position x" both
        // make the search find nothing.
        if (!number || position < 1)
            return false;
        query.position = position;
        return true;
    }
    return false;
}

} // namespace

ReadingSearch::ReadingSearch(const QString& text, const std::vector<std::string>& titles)
{
    QString words = text.trimmed();
    qsizetype at = -1;
    qsizetype keyword = 0;
    // The first keyword found, in array order, wins. at is where it starts and keyword is its
    // length.
    for (const QString& cardWord : kCardWords) {
        at = words.indexOf(cardWord, 0, Qt::CaseInsensitive);
        if (at >= 0) {
            keyword = cardWord.size();
            break;
        }
    }
    if (at >= 0) {
        // For example, "work card: the tower, reversed" leaves the words "work" and the parts "
        // the tower" and " reversed". The first part names the card.
        const QStringList parts = words.mid(at + keyword).split(QLatin1Char(','));
        words = words.left(at).trimmed();
        // Once "card:" appears the search is not empty, even when the card fails. A bad card text
        // then finds nothing instead of everything.
        m_empty = false;
        const std::optional<int> card = parseCard(toBytes(parts.front()), titles);
        if (!card) {
            m_nothing = true;
            return;
        }
        CardQuery query;
        query.card = *card;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            // Any part that is not an orientation or a position turns the whole search into one
            // that finds nothing.
            if (!applyPart(parts[i].trimmed(), query)) {
                m_nothing = true;
                return;
            }
        }
        m_card = query;
    }
    // With only a card query, no word filter is set, and wordsMatch lets every entry through.
    if (words.isEmpty())
        return;
    m_empty = false;
    const std::string bytes = toBytes(words);
    m_text = FilterText(bytes);
    m_words = WordQuery(bytes);
    // A number alone stays a text (a day, a year); a title is a card as well.
    bool number = false;
    // The parsed value is thrown away; the call only checks whether the whole text is a number.
    static_cast<void>(words.toInt(&number));
    // A title is looked up only without "card:", and never for a number alone. So plain "16" stays
    // a text search rather than becoming card 16.
    if (!m_card && !number)
        m_titled = parseCard(bytes, titles);
}

bool ReadingSearch::wordsMatch(const IndexedReading& entry) const
{
    // An empty m_text means there were no words, so every entry passes. Otherwise any one of these
    // is enough: the text match, all words found, or the titled card in any orientation and
    // position.
    return m_text.empty() || m_text.matches(entry) || m_words.matches(entry) ||
           (m_titled && matchesCard(entry, CardQuery{*m_titled, std::nullopt, std::nullopt}));
}

bool ReadingSearch::matches(const IndexedReading& entry) const
{
    if (m_nothing)
        return false;
    // A card query must hold on top of the words, not instead of them.
    if (m_card && !matchesCard(entry, *m_card))
        return false;
    return wordsMatch(entry);
}

} // namespace kestrava
