/*
 * Builds the card tools' pages and answers: it checks a typed card number, fills the card pickers
 * from a title list, and makes the compare and read-card pages between appendReferencePageStart
 * and kReferencePageEnd. Decks and sources come as a list with a parallel vector of check flags,
 * so position k of one goes with position k of the other. Descriptions are read through one
 * SectionSources that holds the whole source list and is pointed at a source by
 * currentSourcePosition before each read.
 */
#include "core/reference/CardTools.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "core/cards/Card.h"
#include "core/reference/ReferencePage.h"
#include "core/srml/DescriptionSources.h"
#include "core/srml/SectionReader.h"

#include <algorithm>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

bool checked(const std::vector<bool>& checks, std::size_t k)
{
    // A flag vector shorter than the list counts every position past its end as unchecked, so such
    // a source is skipped rather than read out of range.
    return k < checks.size() && checks[k];
}

// The text of description lines without their markup, folded to lower case,
// one blank between lines so words of two lines do not run together.
std::string searchableText(const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        // inTag is reset for each line, so a tag left open at a line's end does not hide the next
        // line. A stray '>' outside a tag is dropped too: "<b>Sun</b> Rise" gives the folded
        // letters of "Sun Rise" and then a blank.
        bool inTag = false;
        for (const char c : line) {
            if (c == '<')
                inTag = true;
            else if (c == '>')
                inTag = false;
            else if (!inTag)
                text += foldCase(c);
        }
        text += ' ';
    }
    return text;
}

std::vector<std::string> queryWords(std::string_view query)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : query) {
        // Any run of blanks, tabs or line ends separates words, and empty words are never kept, so
        // "  Sun\t Moon " gives just two words.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += foldCase(c);
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

} // namespace

int toolCardFromText(std::string_view text)
{
    int card = 0;
    // The leading digit test refuses a sign or a leading blank before tryToInteger sees the text,
    // so "+5" and " 5" fail just as "0" does or a value above kAllCards.
    if (text.empty() || text.front() < '0' || text.front() > '9' || !tryToInteger(text, card) ||
        card < 1 || card > kAllCards)
        throw Error(QT_TRANSLATE_NOOP("Core", "A card is a number from 1 to 78, not \"%1\"."),
                    text);
    return card;
}

std::optional<std::vector<std::string>> cardPickerEntries(const std::vector<std::string>& titles,
                                                          std::string_view deckSize)
{
    int count = 0;
    if (deckSize == "78")
        count = kAllCards;
    else if (deckSize == "22")
        count = kMajorCards;
    else
        return std::nullopt;
    // Entry 0 of titles is skipped and the list may cut the entries short: with count 22 and 79
    // titles, last is 23 and the entries are titles[1] to titles[22]; with 10 titles they are
    // titles[1] to titles[9].
    const auto last = std::min<std::size_t>(static_cast<std::size_t>(count) + 1, titles.size());
    if (last <= 1)
        return std::vector<std::string>();
    return std::vector<std::string>(titles.begin() + 1,
                                    titles.begin() + static_cast<std::ptrdiff_t>(last));
}

bool toolButtonEnabled(bool cardSelected, const std::vector<bool>& checks)
{
    return cardSelected && std::find(checks.begin(), checks.end(), true) != checks.end();
}

fs::path comparePageFile(const ProgramFolder& folder)
{
    return folder.xfiles() / "cc.srml";
}

fs::path readCardPageFile(const ProgramFolder& folder)
{
    return folder.xfiles() / "rc.srml";
}

Lines comparePage(const ProgramFolder& folder, int card, const std::string& title,
                  const std::vector<std::string>& decks, const std::vector<bool>& checks,
                  const Preferences& preferences)
{
    Lines page;
    appendReferencePageStart(page, preferences, title);
    const fs::path cards = fs::absolute(folder.cards());
    for (std::size_t k = 0; k < decks.size(); ++k) {
        if (!checked(checks, k))
            continue;
        const fs::path picture = cardPicturePath(cards / decks[k], kNormal, std::to_string(card));
        // The error_code form keeps a filesystem failure from throwing, so an unreadable picture
        // is left out just like a deck that lacks the card, and no placeholder is shown.
        std::error_code ec;
        if (fs::is_regular_file(picture, ec))
            page.push_back(R"(<img src=")" + picture.string() +
                           R"(" class="ic" height="233" width="144" border="0" alt="" /> )");
    }
    page.emplace_back(kReferencePageEnd);
    return page;
}

Lines readCardPage(const ProgramFolder& folder, int card, const std::string& title,
                   const std::vector<std::string>& sources, const std::vector<bool>& checks,
                   const Preferences& preferences, std::string_view reversedCard)
{
    Lines page;
    appendReferencePageStart(page, preferences, title);
    SectionSources reader(folder);
    reader.descriptionSources = sources;
    const std::string normal = cardSectionName(card, kNormal);
    const std::string reversed = cardSectionName(card, kReversed);
    for (std::size_t k = 0; k < sources.size(); ++k) {
        if (!checked(checks, k))
            continue;
        reader.currentSourcePosition = static_cast<int>(k);
        page.push_back(R"(<div class="desPREVIEW" style="margin-bottom:5px"><div )"
                       R"(style="margin-top:5px; font-weight:bold; color:#666666">)" +
                       sources[k] + ":</div><br />");
        const Lines normalText = reader.read(normal, "CDS1");
        page.insert(page.end(), normalText.begin(), normalText.end());
        page.push_back(R"(<br /><br />")" + std::string(reversedCard) + R"(":<br /><br />)");
        const Lines reversedText = reader.read(reversed, "CDS1");
        page.insert(page.end(), reversedText.begin(), reversedText.end());
        page.emplace_back("</div><br />");
    }
    page.emplace_back(kReferencePageEnd);
    return page;
}

} // namespace kestrava

namespace kestrava {

std::vector<int> cardsDescribedBy(const ProgramFolder& folder, std::string_view query,
                                  const std::vector<std::string>& sources,
                                  const std::vector<bool>& checks, int lastCard)
{
    const std::vector<std::string> words = queryWords(query);
    if (words.empty())
        return {};
    SectionSources reader(folder);
    reader.descriptionSources = sources;
    // There is one text per card, indexed by card number, with slot 0 unused. The max with 0 keeps
    // a negative lastCard from wrapping the size, and then neither card loop runs.
    std::vector<std::string> texts(static_cast<std::size_t>(std::max(lastCard, 0)) + 1);
    for (std::size_t k = 0; k < sources.size(); ++k) {
        if (!checked(checks, k))
            continue;
        reader.currentSourcePosition = static_cast<int>(k);
        // Each checked source is loaded once and its sections are looked up per card. A card's
        // text grows by normal then reversed for each source in list order, and the trailing blank
        // keeps the words of two sections apart.
        const Lines document = reader.load("CDS1");
        for (int card = 1; card <= lastCard; ++card) {
            auto& text = texts[static_cast<std::size_t>(card)];
            text += searchableText(findSection(document, cardSectionName(card, kNormal)));
            text += searchableText(findSection(document, cardSectionName(card, kReversed)));
        }
    }
    std::vector<int> found;
    for (int card = 1; card <= lastCard; ++card) {
        const std::string& text = texts[static_cast<std::size_t>(card)];
        // Every word must occur somewhere in the text, in any order and even inside a longer word:
        // the query "sun moon" finds a card whose text holds "sunday" and "moonlight".
        if (std::all_of(words.begin(), words.end(), [&](const std::string& word) {
                return text.find(word) != std::string::npos;
            }))
            found.push_back(card);
    }
    return found;
}

} // namespace kestrava
