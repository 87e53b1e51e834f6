/*
 * Manages one folder of saved readings, the database or the diary, chosen when the store is
 * constructed. Entry names are file names with ".srml" removed. fileOf and entryPath turn a name
 * back into a file for read, details, save, remove and trash, and each call looks at the folder
 * afresh. Removal tries the desktop trash through a callback the caller supplies, asks once before
 * deleting files that cannot be trashed, and treats copies a sync tool made of a reading as going
 * with it. Free functions check that a document is a complete reading and that the selected deck
 * can show it.
 */
#include "core/diary/ReadingStore.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "core/ReplaceQuestion.h"
#include "core/cards/Card.h"
#include "core/diary/SyncNames.h"
#include "core/srml/ReadingDocument.h"
#include "core/srml/SectionReader.h"
#include "core/srml/SpreadDocument.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

std::string inQuotes(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Both tags of the section stand in the document, the end after the start.
bool hasSection(const Lines& document, std::string_view name)
{
    // Uses the last start tag and the last end tag found, and needs the end strictly after the
    // start. "[A]" at index 2 with "[/A]" at index 0 is no section, while a later "[/A]" makes
    // one.
    const std::string startTag = "[" + std::string(name) + "]";
    const std::string endTag = "[/" + std::string(name) + "]";
    std::optional<std::size_t> start;
    std::optional<std::size_t> end;
    for (std::size_t i = 0; i < document.size(); ++i) {
        if (document[i] == startTag)
            start = i;
        if (document[i] == endTag)
            end = i;
    }
    return start && end && *end > *start;
}

// Every refusal of a document uses this one message, with the label quoted and the reason after
// the colon.
Error notAReading(std::string_view label, const std::string& why)
{
    return Error(QT_TRANSLATE_NOOP("Core", "%1 is not a reading the program can open: %2"),
                 inQuotes(label), why);
}

} // namespace

std::string_view sourceCode(Store store)
{
    return store == Store::Diary ? "DIARY" : "DB";
}

Store storeOfSetting(int value)
{
    // Any value other than 2, including 0 or a value the settings file never wrote, means the
    // database.
    return value == 2 ? Store::Diary : Store::Database;
}

int settingOfStore(Store store)
{
    return store == Store::Diary ? 2 : 1;
}

// The folder is fixed here from the store kind, so every later call reads and writes that one
// folder.
ReadingStore::ReadingStore(const ProgramFolder& folder, Store store)
    : m_store(store), m_programFolder(folder),
      m_folder(store == Store::Diary ? folder.diary() : folder.database())
{
}

std::vector<std::string> ReadingStore::list() const
{
    // listFiles leaves out sub-folders and the save path's temporary files,
    // and sorts; removing ".srml" keeps that order. A sync tool's own
    // temporary and lock files are no entries.
    std::vector<std::string> names;
    // replaceAll removes every ".srml", not only a trailing one. "a.srml.srml" and "a.srml" both
    // list as "a", and fileOf then prefers the exact entryPath.
    for (std::string& name : listOwnFiles(m_folder))
        names.push_back(replaceAll(std::move(name), ".srml", ""));
    return names;
}

fs::path ReadingStore::entryPath(std::string_view entry) const
{
    return m_folder / (std::string(entry) + ".srml");
}

fs::path ReadingStore::fileOf(std::string_view entry) const
{
    fs::path path = entryPath(entry);
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link or a folder at entryPath still
    // counts as present and is returned.
    if (fs::symlink_status(path, ec).type() != fs::file_type::not_found)
        return path;
    // A file that is not named as a reading: looked for only then.
    for (const std::string& name : listOwnFiles(m_folder)) {
        // The first listed file whose stripped name equals the entry wins; list order decides
        // between several.
        if (replaceAll(name, ".srml", "") == entry)
            return m_folder / name;
    }
    return path;
}

Lines ReadingStore::read(std::string_view entry) const
{
    // The guarded read refuses a FIFO or a device in the entry's place unopened.
    try {
        // A read error is thrown again with the entry's name in front of the original message.
        return readLines(fileOf(entry));
    } catch (const Error& error) {
        throw Error(QT_TRANSLATE_NOOP("Core", "The saved reading %1 cannot be read. %2"),
                    inQuotes(entry), Error::of(error));
    }
}

Lines ReadingStore::readReading(std::string_view entry) const
{
    Lines document = read(entry);
    // The check is labelled with the file path rather than the entry name, so the message shows
    // where the file lies.
    checkSavedReading(document, fileOf(entry).string());
    return document;
}

ReadingDetails ReadingStore::details(std::string_view entry) const
{
    return detailsOf(read(entry), fileOf(entry).string());
}

ReadingDetails detailsOf(const Lines& document, std::string_view label)
{
    // One pass over the document for the four sections, found as the section
    // reader finds them: the last start tag and the last end tag.
    static const std::vector<std::string_view> kNames = {"SPREAD", "PERSON", "DATETIME",
                                                         "QUESTION"};
    // spans runs parallel to kNames, and sections[k] receives the lines between the tags of
    // kNames[k]; index 3 is QUESTION.
    const std::vector<SectionSpan> spans = findSections(document, kNames);
    Lines sections[4];
    for (std::size_t k = 0; k < kNames.size(); ++k) {
        // The first missing section, in kNames order, is the one named in the error.
        if (!spans[k].found)
            throw notAReading(label, "it has no [" + std::string(kNames[k]) + "] section.");
        sections[k].assign(document.begin() + static_cast<std::ptrdiff_t>(spans[k].first),
                           document.begin() + static_cast<std::ptrdiff_t>(spans[k].end));
    }
    const auto first = [](const Lines& lines) {
        return lines.empty() ? std::string() : lines.front();
    };
    // Each single-line field is the first line of its section, or empty; only the question keeps
    // all its lines.
    return {first(sections[0]), first(sections[1]), first(sections[2]), plainLines(sections[3])};
}

bool ReadingStore::save(std::string_view name, const Lines& document, Prompter& prompter,
                        std::string_view overwriteQuestion, fs::path* written) const
{
    // Outer blanks are removed first, so "  " counts as no name and " Monday " is saved as
    // Monday.srml.
    const std::string saveName = trimmed(name);
    if (saveName.empty())
        throw Error(QT_TRANSLATE_NOOP("Core", "A reading needs a name to be saved under."));
    // A slash is refused so the name cannot point into another folder.
    if (saveName.find('/') != std::string::npos)
        throw Error(QT_TRANSLATE_NOOP("Core", "The name of a saved reading cannot hold \"/\"."));
    const fs::path target = entryPath(saveName);
    std::error_code ec;
    // taken uses symlink_status, so a dangling link at the target also brings up the overwrite
    // question.
    const bool taken = fs::exists(fs::symlink_status(target, ec));
    // Declining here returns before the folder is created or anything is written.
    if (taken && prompter.ask(overwriteQuestion) != Answer::Yes)
        return false;
    fs::create_directories(m_folder, ec);
    // Unlike the check above, a folder that cannot be created stops the save with an error naming
    // the folder and the system's reason.
    if (ec)
        throw Error(QT_TRANSLATE_NOOP("Core", "Cannot create the folder %1. %2."),
                    inQuotes(m_folder.string()), ec.message());
    // A name found taken was answered above; a name another program takes
    // between that look and the write is asked about now.
    bool asked = taken;
    // The callback runs when the name turns out taken at write time. asked starts true when the
    // user already said Yes above, so the callback agrees without a second question; when the name
    // was free at the first check, it asks the overwrite question then.
    if (!saveNewOrAsk(target, document, [&] {
            const bool yes = asked || prompter.ask(overwriteQuestion) == Answer::Yes;
            asked = true;
            return yes;
        }))
        return false;
    if (written)
        *written = target;
    return true;
}

namespace {

enum class EntryFile { Missing, Folder, Other };

// The link itself is examined, so a symbolic link to a folder is Other and only a real folder is
// Folder; an error while looking reads as Missing.
EntryFile entryFile(const fs::path& path)
{
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (!fs::exists(status))
        return EntryFile::Missing;
    return fs::is_directory(status) ? EntryFile::Folder : EntryFile::Other;
}

// unlink, not remove: an empty folder of that name must never go. The reason
// it failed, or nothing.
std::optional<std::string> unlinkFile(const fs::path& path)
{
    // errno is read right after the failing unlink, before any other call can change it.
    if (::unlink(path.c_str()) == 0)
        return std::nullopt;
    return std::string(std::strerror(errno));
}

Error cannotRemove(std::string_view entry, const std::string& why)
{
    return Error(QT_TRANSLATE_NOOP("Core", "Cannot remove the saved reading %1: %2"),
                 inQuotes(entry), why);
}

// A missing file and a folder (which would go whole) are refused.
void checkRemovable(std::string_view entry, const fs::path& path)
{
    switch (entryFile(path)) {
    case EntryFile::Missing:
        throw cannotRemove(entry, "there is no file " + inQuotes(path.string()) + ".");
    case EntryFile::Folder:
        throw cannotRemove(entry, inQuotes(path.string()) + " is a folder.");
    case EntryFile::Other:
        break;
    }
}

// At most this many names are listed in a message; the rest become one "... and N more." line.
constexpr std::size_t kListed = 10;

// With 12 failures, the message lists the first 10 and then "... and 2 more."; the heading is
// singular or plural according to the full count.
Error failuresError(const std::vector<std::string>& failures)
{
    std::string listed;
    for (std::size_t i = 0; i < failures.size() && i < kListed; ++i)
        listed += "\n" + failures[i];
    Message message = Message(
        "%1%2",
        Message::counted(static_cast<long long>(failures.size()),
                         "One saved reading could not be removed:",
                         QT_TRANSLATE_N_NOOP("Core", "%n saved readings could not be removed:")),
        listed);
    if (failures.size() > kListed)
        message = Message(
            "%1\n%2", message,
            Message(QT_TRANSLATE_NOOP("Core", "... and %1 more."), failures.size() - kListed));
    return Error(message);
}

// Only the first "%1" in andMore is replaced. One file gets the singular opening and closing; any
// other count gets the plural.
std::string noTrashQuestion(const std::vector<fs::path>& files, const RemovalWords& words)
{
    const bool one = files.size() == 1;
    std::string question = one ? words.noTrashOne : words.noTrashMany;
    for (std::size_t i = 0; i < files.size() && i < kListed; ++i)
        question += "\n" + files[i].string();
    if (files.size() > kListed) {
        std::string more = words.andMore;
        const std::size_t at = more.find("%1");
        if (at != std::string::npos)
            more.replace(at, 2, std::to_string(files.size() - kListed));
        question += "\n" + more;
    }
    return question + "\n" + (one ? words.deleteOne : words.deleteMany);
}

} // namespace

void throwRemovalFailures(const Removal& removal)
{
    if (!removal.failures.empty())
        throw failuresError(removal.failures);
}

void ReadingStore::remove(std::string_view entry) const
{
    // The resolved file must exist and not be a folder before unlink is tried; when deleting
    // fails, the system's reason goes into the error.
    const fs::path path = fileOf(entry);
    checkRemovable(entry, path);
    if (const std::optional<std::string> why = unlinkFile(path))
        throw cannotRemove(entry, "the file " + inQuotes(path.string()) + " cannot be deleted. " +
                                      *why + ".");
}

std::vector<std::string> ReadingStore::versionsOf(std::string_view reading) const
{
    // When the reading is itself a sync copy whose original file is gone, the copy stands for that
    // original, and the search looks for the original's other copies instead.
    std::string original = std::string(reading) + ".srml";
    const StoreFileName self = classifyStoreFile(original);
    std::error_code ec;
    if (self.kind == StoreFileKind::ConflictCopy &&
        !fs::exists(fs::symlink_status(m_folder / self.original, ec)))
        original = self.original;
    std::vector<std::string> versions;
    for (const std::string& name : listOwnFiles(m_folder)) {
        const StoreFileName file = classifyStoreFile(name);
        // Only conflict copies of the same original that end in ".srml" count, and the reading
        // itself is left out of its own versions.
        if (file.kind != StoreFileKind::ConflictCopy || file.original != original ||
            !name.ends_with(".srml"))
            continue;
        // Drops the trailing ".srml", five characters, from the file name.
        std::string version = name.substr(0, name.size() - 5);
        if (version != reading)
            versions.push_back(std::move(version));
    }
    return versions;
}

Removal ReadingStore::trash(std::string_view entry, const MoveToTrash& moveToTrash,
                            Prompter& prompter, const RemovalWords& words) const
{
    const fs::path path = fileOf(entry);
    // The entry is checked to be present and not a folder before anything is asked or moved.
    checkRemovable(entry, path);
    if (const std::vector<std::string> versions = versionsOf(entry); !versions.empty()) {
        // A reading and its versions go together or stay together: a version
        // left behind would stand for the reading on every computer.
        std::string question = replaceAll(replaceAll(words.withVersions, "%1", inQuotes(entry)),
                                          "%2", std::to_string(versions.size()));
        // The question names the reading and the number of versions, then lists up to kListed of
        // them.
        for (std::size_t i = 0; i < versions.size() && i < kListed; ++i)
            question += "\n" + versions[i];
        if (versions.size() > kListed)
            question +=
                "\n" + replaceAll(words.andMore, "%1", std::to_string(versions.size() - kListed));
        // The reading comes first and its versions follow, so a No reports them all as kept.
        std::vector<std::string> all{std::string(entry)};
        all.insert(all.end(), versions.begin(), versions.end());
        if (prompter.ask(question + "\n" + words.removeVersions) != Answer::Yes) {
            Removal removal;
            removal.kept = all;
            return removal;
        }
        // After a Yes, the reading and its versions go through trashAll, which asks once more, for
        // all of them together, if any cannot be trashed.
        return trashAll(all, moveToTrash, prompter, words);
    }
    Removal removal;
    // A single file with no versions is trashed when the callback succeeds. Otherwise only an
    // explicit Yes deletes it, through remove, which throws when deleting fails.
    if (moveToTrash(path))
        removal.trashed.emplace_back(entry);
    else if (prompter.ask(noTrashQuestion({path}, words)) != Answer::Yes)
        removal.kept.emplace_back(entry);
    else {
        remove(entry);
        removal.deleted.emplace_back(entry);
    }
    return removal;
}

Removal ReadingStore::trashAll(const std::vector<std::string>& entries,
                               const MoveToTrash& moveToTrash, Prompter& prompter,
                               const RemovalWords& words) const
{
    Removal removal;
    std::vector<std::string> untrashed;
    std::vector<fs::path> untrashedFiles;
    // Each entry is resolved on its own. A file already gone is skipped without a failure, and a
    // folder is recorded as a failure and left in place.
    for (const auto& entry : entries) {
        const fs::path path = fileOf(entry);
        const EntryFile file = entryFile(path);
        if (file == EntryFile::Folder)
            removal.failures.push_back(inQuotes(path.string()) + " is a folder.");
        if (file != EntryFile::Other)
            continue;
        if (moveToTrash(path))
            removal.trashed.push_back(entry);
        else {
            untrashed.push_back(entry);
            untrashedFiles.push_back(path);
        }
    }
    // When every file reached the trash, no question is asked.
    if (untrashed.empty())
        return removal;
    // One question covers every file that could not be trashed; anything but Yes keeps them all.
    if (prompter.ask(noTrashQuestion(untrashedFiles, words)) != Answer::Yes) {
        removal.kept = untrashed;
        return removal;
    }
    for (std::size_t i = 0; i < untrashed.size(); ++i) {
        // Deletion failures are collected with the file and the reason rather than thrown, so the
        // remaining files are still tried; the caller decides through throwRemovalFailures.
        if (const std::optional<std::string> why = unlinkFile(untrashedFiles[i]))
            removal.failures.push_back(inQuotes(untrashedFiles[i].string()) + ": " + *why + ".");
        else
            removal.deleted.push_back(untrashed[i]);
    }
    return removal;
}

void checkSavedReading(const Lines& document, std::string_view label)
{
    // All eight sections must be present before any of them is read, and the first missing one in
    // this order is named.
    for (const char* name :
         {"SPREAD", "PERSON", "DATETIME", "CARDS", "MEANINGS", "POSITIONS", "FORTUNE", "MIRRORS"}) {
        if (!hasSection(document, name))
            throw notAReading(label, std::string("it has no [") + name + "] section.");
    }
    const Lines cards = findSection(document, "CARDS");
    int n = 0;
    // CARDS must start with a non-negative integer; an empty section, text and a negative number
    // are refused alike.
    if (cards.empty() || !tryToInteger(cards.front(), n) || n < 0)
        throw notAReading(label, "its number of cards is not a number.");
    for (const char* name : {"MEANINGS", "POSITIONS", "FORTUNE", "MIRRORS"}) {
        // Each of these four sections needs at least n lines; lines beyond n are allowed.
        if (static_cast<int>(findSection(document, name).size()) < n)
            throw notAReading(label, "it has " + std::to_string(n) + " cards but fewer lines in [" +
                                         name + "].");
    }
    const Lines positions = findSection(document, "POSITIONS");
    // Only the first n positions must parse as two integers: "10,20" passes and "10,x" is refused.
    for (int j = 0; j < n; ++j) {
        const PositionText place = splitPosition(positions[static_cast<std::size_t>(j)]);
        int value = 0;
        if (!tryToInteger(place.left, value) || !tryToInteger(place.top, value))
            throw notAReading(label, "the place of position " + std::to_string(j + 1) +
                                         " is not a pair of numbers.");
    }
    const Lines fortune = findSection(document, "FORTUNE");
    // Every FORTUNE line is checked, including any beyond n: each must be a non-empty integer from
    // kBlankCard to kAllCards.
    for (std::size_t j = 0; j < fortune.size(); ++j) {
        int id = 0;
        if (fortune[j].empty())
            throw notAReading(label, "position " + std::to_string(j + 1) + " has no card.");
        if (!tryToInteger(fortune[j], id) || id < kBlankCard || id > kAllCards)
            throw notAReading(label, "the card of position " + std::to_string(j + 1) + ", " +
                                         inQuotes(fortune[j]) + ", is not a card.");
    }
}

DeckVerdict checkDeckForReading(std::string_view deckSize, const Lines& reading)
{
    // The required size is worked out from the reading before the deck size is looked at.
    const int required = requiredDeckSize(reading);
    // A 78-card deck shows any reading, and a 22-card deck is refused only when the reading needs
    // kAllCards; any other size text is not a deck.
    if (deckSize == "78")
        return DeckVerdict::Fits;
    if (deckSize == "22")
        return required == kAllCards ? DeckVerdict::TooFewCards : DeckVerdict::Fits;
    return DeckVerdict::NotADeck;
}

bool deckFitsReading(std::string_view deckSize, const Lines& reading, Prompter& prompter)
{
    // Only TooFewCards tells the user anything; NotADeck returns false without a message.
    switch (checkDeckForReading(deckSize, reading)) {
    case DeckVerdict::TooFewCards:
        prompter.tell(Message(kTooFewCardsMessage));
        return false;
    case DeckVerdict::NotADeck:
        return false;
    case DeckVerdict::Fits:
        break;
    }
    return true;
}

} // namespace kestrava
