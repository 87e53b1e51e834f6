#pragma once

#include "core/Message.h"
#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "core/jpeg/JpegFile.h"
#include "core/reference/PictureNames.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

class Prompter;

struct ImportOptions
{
    Numbering numbering = Numbering::Detect;
    // In the common numbering, trump 8 is Strength and 11 Justice; off for
    // decks that number Justice 8 and Strength 11.
    bool strengthIsEight = true;
};

// A picture offered for import: its file and the name shown for it.
struct SourcePicture
{
    std::filesystem::path file;
    std::string shownName; // relative to the folder imported, e.g. "reversed/5.jpg"
    bool inReversedFolder = false;
    bool inBlankFolder = false;
};

// The pictures of a folder (JPEG or PNG by extension, any letter case), and those of
// its sub-folders "normal", "reversed" and "blank" when it is laid out as a deck.
std::vector<SourcePicture> listImportPictures(const std::filesystem::path& folder);

struct PlacedPicture
{
    int card = 0;
    std::filesystem::path file;
    std::string shownName;
};

struct UnplacedPicture
{
    std::string shownName;
    std::string reason;
};

struct ImportPlan
{
    Numbering numbering = Numbering::Identifiers; // the one that was applied
    int deckSize = 0;                             // 78, 22, or 0 when no deck can be made
    std::vector<PlacedPicture> normal;            // by identifier
    std::vector<PlacedPicture> reversed;          // by identifier; the others are turned
    std::optional<PlacedPicture> back;
    std::optional<PlacedPicture> blank; // without one the blank card is plain white
    std::vector<UnplacedPicture> unplaced;
    std::vector<int> missing; // cards a deck of its kind still lacks

    bool complete() const { return deckSize != 0; }
    // How many reversed pictures are made by turning the normal ones.
    int turned() const;
};

ImportPlan planImport(const std::vector<SourcePicture>& pictures, const ImportOptions& options);

// What the deck page shows about the deck, written into its info.srml.
struct DeckInformation
{
    std::string designer;
    std::string year;
    std::string country;
    std::string description; // lines separated by line breaks
};

Lines deckInformationLines(const DeckInformation& information, int deckSize);

// A deck name the cards folder and the pages can hold: not empty, not
// starting with a dot, none of the characters that end a folder name or break
// a picture path in a page ("/", "#", "?", "%", ":", quotes, markup and the
// like), and none of the names of the program's own files in the cards
// folder. Spaces, letters of any script, digits and other punctuation pass.
// Throws an Error saying what is wrong; returns the name trimmed.
std::string checkedDeckName(std::string_view name);

// Decodes a picture file of any kind the caller supports.
using PictureDecoder = std::function<RgbImage(const std::filesystem::path&)>;

// A card picture as the import writes it: fitted inside 144 x 233 with its
// proportions kept, the margins coloured from its edges (see fitPicture).
RgbImage importedCardPicture(const RgbImage& picture);

// How far an import is, and the way to stop it.
struct ImportProgress
{
    // Told after each picture written: how many of how many are done.
    std::function<void(int done, int total)> advanced;
    // Read before each picture; once it holds true the import stops.
    const std::atomic<bool>* stop = nullptr;
};

enum class ImportOutcome {
    Made,    // the deck is in place
    Kept,    // a deck of that name exists and the prompter kept it
    Stopped, // the stop flag ended the import; nothing was written
};

// Builds the deck cards/<name>: normal/ and reversed/ at 144 x 233, blank/0.jpg,
// back.jpg when the plan has a back, info.srml. The deck is made in a hidden
// folder beside it and renamed at the end, so a failure or a stop leaves
// nothing behind. An existing deck of that name is replaced only when the
// prompter says Yes; anything else of that name in the cards folder is never
// replaced. Throws on an incomplete plan, a bad name, a name taken by a file
// and a picture that cannot be read.
ImportOutcome importDeck(const ProgramFolder& folder, const std::string& name,
                         const ImportPlan& plan, const DeckInformation& information,
                         const PictureDecoder& decode, Prompter& prompter,
                         const ImportProgress& progress = {});

// The question asked before an existing deck is replaced.
Message replaceDeckQuestion(const std::string& name);

// What imports killed part way left in the cards folder: a deck being built
// (".import-NAME-PID-N") is removed, and a deck being replaced
// (".replaced-NAME-PID-N") goes back to its name when nothing took it, once
// the process that made them no longer runs. Such folders are never listed
// as decks (listDecks) nor backed up.
void clearStaleImports(const std::filesystem::path& cards);

} // namespace kestrava
