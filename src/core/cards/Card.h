#pragma once

#include "core/Message.h"
#include "core/ProgramFolder.h"
#include "core/cards/CardSet.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

constexpr int kBlankCard = 0;
constexpr int kMajorCards = 22;
constexpr int kAllCards = 78;

// How many cards the card set deals from: 22, 56 or 78.
int deckSizeOf(CardSet cardSet);

inline constexpr std::string_view kNormal = "normal";
inline constexpr std::string_view kReversed = "reversed";
inline constexpr std::string_view kBlank = "blank";

// Minor card of suit 1..4 and rank 1..14.
constexpr int minorCardId(int suit, int rank)
{
    return 23 + 14 * (suit - 1) + (rank - 1);
}

// "NORMAL", "REVERSED", "BLANK": the word as description sections spell it.
std::string upperCaseWord(std::string_view orientationWord);

// Deck folder + word + "/" + identifier + ".jpg".
std::filesystem::path cardPicturePath(const std::filesystem::path& deckFolder,
                                      std::string_view orientationWord,
                                      std::string_view identifier);
// The decks: the folders of cards/, in list order, without the hidden work
// folders of an import under way or killed (".import-…", ".replaced-…").
std::vector<std::string> listDecks(const ProgramFolder& folder);
bool isImportWorkFolder(std::string_view name);

// The deck's own back.jpg when it exists, otherwise cards/back.jpg.
std::filesystem::path cardBackPath(const ProgramFolder& folder,
                                   const std::filesystem::path& deckFolder);

// The number of files in the deck's normal/ folder, as decimal text. Only "22"
// and "78" make a deck one that can be dealt from.
std::string deckSize(const std::filesystem::path& deckFolder);

enum class Compatibility {
    Deal,           // a full deck: deal with the preferences as they stand
    DealMajorsOnly, // a deck of the majors: switch the card set to the 22 majors, then deal
    TooFewCards,    // show kTooFewCardsMessage, deal nothing
    NotADeck,       // neither kind: say so with notADeckMessage, deal nothing
};

inline constexpr std::string_view kTooFewCardsMessage = QT_TRANSLATE_NOOP(
    "Core",
    "Please, Select another Tarot Deck for this spread. Because There're only 22 cards in the "
    "Deck You selected, but the Spread requires more cards.");

inline constexpr std::string_view kNoDeckMessage =
    QT_TRANSLATE_NOOP("Core", "Please add a deck to the cards folder.");

Compatibility checkCompatibility(std::string_view deckSize, int spreadCards);

// Why a deck of neither kind cannot be dealt from: how many normal cards it
// holds, and which counts can be dealt.
std::string notADeckMessage(std::string_view deck, std::string_view deckSize);

} // namespace kestrava
