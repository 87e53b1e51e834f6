#pragma once

#include "core/Message.h"
#include "core/ProgramFolder.h"
#include "core/Prompter.h"
#include "core/TextFile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// The two folders of saved readings.
enum class Store { Database, Diary };

// The section source code that names the selected entry of a store.
std::string_view sourceCode(Store store); // "DB" or "DIARY"
// The shown store as the settings file keeps it: 1 the database, 2 the diary.
Store storeOfSetting(int value);
int settingOfStore(Store store);

inline constexpr std::string_view kSaveSuccess =
    QT_TRANSLATE_NOOP("Core", "Success!              ");
inline constexpr std::string_view kDatabaseOverwriteQuestion = QT_TRANSLATE_NOOP(
    "Core",
    "Spread with same name already exists in DataBase.\nOverwrite existing spread with new one?");

// Moves a file to the desktop's trash, where the file manager can restore
// it; false when there is no trash for it.
using MoveToTrash = std::function<bool(const std::filesystem::path& file)>;

// The words of the question asked when files have no trash to go to.
struct RemovalWords
{
    std::string noTrashOne = "There is no trash to move this saved reading to:";
    std::string noTrashMany = "There is no trash to move these saved readings to:";
    std::string deleteOne = "Delete it for good? No keeps it.";
    std::string deleteMany = "Delete them for good? No keeps them.";
    // Closes a long list of files; "%1" is the count of those not shown.
    std::string andMore = "... and %1 more.";
    // Before a reading goes with its versions: "%1" is the reading, "%2" how
    // many versions a sync tool made of it; their names follow, then the question.
    std::string withVersions = "The reading %1 has %2 other versions that a sync tool made:";
    std::string removeVersions =
        "Remove the reading with all its versions? They go to the trash together. No keeps "
        "them all.";
};

// What Remove or Remove All did with the entries it was given.
struct Removal
{
    std::vector<std::string> trashed; // in the trash
    std::vector<std::string> deleted; // no trash: deleted for good, the user said Yes
    std::vector<std::string> kept;    // no trash: kept, the user did not say Yes
    // The files that could not go, one line each (see throwRemovalFailures).
    std::vector<std::string> failures;

    bool removedAny() const { return !trashed.empty() || !deleted.empty(); }
};

// An error naming the failures of a removal, when it has any.
void throwRemovalFailures(const Removal& removal);

// The four facts My Readings shows of an entry; the question as plain lines.
struct ReadingDetails
{
    std::string spread;
    std::string person;
    std::string dateTime;
    Lines question;
};

// One store folder. Whatever regular files lie in it are the store; nothing
// is cached, every call looks at the folder afresh.
class ReadingStore
{
public:
    ReadingStore(const ProgramFolder& folder, Store store);

    Store store() const { return m_store; }
    const std::filesystem::path& folder() const { return m_folder; }

    // The entry names: every regular file, in file-name order ignoring case,
    // with every ".srml" removed. Names starting with "." (the save path's
    // temporary files) are not entries.
    std::vector<std::string> list() const;
    // The file an entry is saved as: folder / (entry + ".srml").
    std::filesystem::path entryPath(std::string_view entry) const;
    // The file a listed entry stands for: entryPath when anything lies there;
    // otherwise the listed file whose name gives the entry ("notes.txt",
    // "a.srml.srml" for "a"); entryPath again when none does.
    std::filesystem::path fileOf(std::string_view entry) const;

    // The entry's document, whole; an error naming the entry when it cannot be read.
    Lines read(std::string_view entry) const;
    // The entry's document, checked to be a complete reading (checkSavedReading).
    Lines readReading(std::string_view entry) const;
    // SPREAD, PERSON, DATETIME and QUESTION of the entry, read through the
    // store's section source code.
    ReadingDetails details(std::string_view entry) const;

    // Writes the document as entry `name` (outer blanks removed). When the file
    // exists the question is asked first; anything but Yes writes nothing and
    // returns false. Returns the file written through `written` when given.
    bool save(std::string_view name, const Lines& document, Prompter& prompter,
              std::string_view overwriteQuestion, std::filesystem::path* written = nullptr) const;

    // The copies a sync tool made of `reading`, in list order. Of a copy whose
    // reading is gone (which stands for it), the other copies of that reading.
    std::vector<std::string> versionsOf(std::string_view reading) const;

    // Remove: moves the entry's file to the trash, and with it its versions
    // when the user says so after they are named (anything but Yes keeps them
    // all). Where it has no trash the
    // user is asked, naming the file, before it is deleted for good; anything
    // but Yes keeps it. A missing file, a folder, or a file that cannot be
    // deleted is an error.
    Removal trash(std::string_view entry, const MoveToTrash& moveToTrash, Prompter& prompter,
                  const RemovalWords& words = {}) const;
    // Remove All: the same for every entry, with one question for all the
    // files that have no trash. Files already gone are passed over; those that
    // cannot go are the removal's failures.
    Removal trashAll(const std::vector<std::string>& entries, const MoveToTrash& moveToTrash,
                     Prompter& prompter, const RemovalWords& words = {}) const;

    // Deletes the entry's file; a file that is missing or cannot be deleted is an error.
    void remove(std::string_view entry) const;

private:
    Store m_store;
    ProgramFolder m_programFolder;
    std::filesystem::path m_folder;
};

// Throws an error naming `label` unless the document carries every section a
// reading is shown and edited from: SPREAD, PERSON, DATETIME, CARDS with a
// card count, and at least that many lines of MEANINGS, POSITIONS (each a
// left,top pair of whole numbers), FORTUNE (each a card identifier) and MIRRORS.
void checkSavedReading(const Lines& document, std::string_view label);

// SPREAD, PERSON, DATETIME and QUESTION of a document read whole; an error
// naming `label` when a section is missing.
ReadingDetails detailsOf(const Lines& document, std::string_view label);

// What Load and Edit do with a reading on the selected deck.
enum class DeckVerdict {
    Fits,        // display or edit it
    TooFewCards, // show kTooFewCardsMessage, nothing else
    NotADeck,    // a deck of neither 22 nor 78 cards: nothing happens
};
DeckVerdict checkDeckForReading(std::string_view deckSize, const Lines& reading);
// The check as Load and Edit make it: too few cards tells the message, a
// deck of neither kind says nothing; returns whether the reading may be shown.
bool deckFitsReading(std::string_view deckSize, const Lines& reading, Prompter& prompter);

} // namespace kestrava
