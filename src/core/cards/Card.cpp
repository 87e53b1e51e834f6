/*
 * Helpers for deck folders under the program's cards folder: a card's picture and back paths,
 * counting a deck's normal cards, and deciding from that count whether a spread can be dealt. The
 * count travels as the string deckSize returns, which checkCompatibility compares with "22" and
 * "78".
 */
#include "core/cards/Card.h"

#include "core/TextFile.h"

#include <algorithm>

namespace kestrava {

namespace fs = std::filesystem;

std::string upperCaseWord(std::string_view orientationWord)
{
    std::string word(orientationWord);
    // Only ASCII a to z change; every other byte, including parts of multi-byte UTF-8, passes
    // through unchanged.
    std::transform(word.begin(), word.end(), word.begin(), [](char c) {
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return word;
}

fs::path cardPicturePath(const fs::path& deckFolder, std::string_view orientationWord,
                         std::string_view identifier)
{
    return deckFolder / std::string(orientationWord) / (std::string(identifier) + ".jpg");
}

fs::path cardBackPath(const ProgramFolder& folder, const fs::path& deckFolder)
{
    const fs::path own = deckFolder / "back.jpg";
    std::error_code ec;
    // The deck's own back.jpg is used first. An error from exists counts as absent, so the shared
    // back in the cards folder is used.
    if (fs::exists(own, ec))
        return own;
    return folder.cards() / "back.jpg";
}

std::string deckSize(const fs::path& deckFolder)
{
    int count = 0;
    std::error_code ec;
    // Counts entries of normal/ that are not folders. A missing folder or an iteration error ends
    // the count, so a deck without normal/ gives "0".
    for (fs::directory_iterator it(deckFolder / "normal", ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_directory(typeEc))
            ++count;
    }
    return std::to_string(count);
}

Compatibility checkCompatibility(std::string_view deckSize, int spreadCards)
{
    // Any other count, such as "77", is NotADeck.
    if (deckSize == "22")
        return spreadCards > kMajorCards ? Compatibility::TooFewCards
                                         : Compatibility::DealMajorsOnly;
    if (deckSize == "78")
        return Compatibility::Deal;
    return Compatibility::NotADeck;
}

std::string notADeckMessage(std::string_view deck, std::string_view deckSize)
{
    return "The deck \"" + std::string(deck) + "\" holds " + std::string(deckSize) +
           " normal cards; only decks of 22 or 78 cards can be dealt from.";
}

bool isImportWorkFolder(std::string_view name)
{
    // Folders with these prefixes are import work folders, so listDecks leaves them out.
    return name.starts_with(".import-") || name.starts_with(".replaced-");
}

std::vector<std::string> listDecks(const ProgramFolder& folder)
{
    std::vector<std::string> decks = listFolders(folder.cards());
    std::erase_if(decks, [](const std::string& name) { return isImportWorkFolder(name); });
    return decks;
}

int deckSizeOf(CardSet cardSet)
{
    switch (cardSet) {
    case CardSet::Majors22:
        return kMajorCards;
    case CardSet::Minors56:
        // Minors56 is the difference of the two constants. All78, and any value outside the
        // switch, falls through to kAllCards.
        return kAllCards - kMajorCards;
    case CardSet::All78:
        break;
    }
    return kAllCards;
}

} // namespace kestrava
