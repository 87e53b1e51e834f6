/*
 * Holds one diary reading while it is edited. open loads and checks a saved reading, and
 * startFromSpread lays out an empty one from a spread; both fill m_entry, the card count and the
 * deck folder. Positions are 1-based and read from parallel line lists: FORTUNE holds the card
 * number and MIRRORS its orientation, so a position counts as set only when both lines hold
 * something. The user selects a position, then set writes both lines together. Saving needs every
 * shown position set, and saveChanges compares the file on disk with m_fileLines, the copy kept at
 * open or at the last write, to tell whether another program changed it.
 */
#include "core/diary/ReadingEditor.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "core/ReplaceQuestion.h"
#include "core/cards/Card.h"
#include "core/diary/ReadingStore.h"
#include "core/srml/SectionReader.h"
#include "core/srml/SpreadDocument.h"

#include <cmath>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

// The first line inside the named section, or an empty string when the section has no lines.
std::string firstLine(const Lines& document, std::string_view name)
{
    const Lines lines = findSection(document, name);
    return lines.empty() ? std::string() : lines.front();
}

// Maps a 1-based position to its line. With three lines, position 3 gives index 2, while 0, a
// negative number or 4 give nullptr, so callers treat a short section as an unset position rather
// than reading past its end.
const std::string* lineAt(const Lines& lines, int position)
{
    if (position < 1 || position > static_cast<int>(lines.size()))
        return nullptr;
    return &lines[static_cast<std::size_t>(position - 1)];
}

} // namespace

// Only the exact text "22" gets the smaller chooser; "78" or any unexpected size gets every card.
// Each count is one above its constant, the extra entry being the blank card the header names.
int chooserCardCount(std::string_view deckSize)
{
    return deckSize == "22" ? kMajorCards + 1 : kAllCards + 1;
}

// Scales design units to editor units: "10,20" gives left lround(44) − 5 = 39 and top 100 − 5 =
// 95. Only x is scaled by a fraction, so only it needs rounding to the nearest whole unit.
CardPlace editorPlace(std::string_view coordinates)
{
    const PositionText text = splitPosition(coordinates);
    const int x = toInteger(text.left);
    const int y = toInteger(text.top);
    return {static_cast<int>(std::lround(x * 4.4)) - 5, y * 5 - 5};
}

void ReadingEditor::open(const fs::path& file, const Lines& document, const fs::path& deckFolder)
{
    // Validation comes first and throws before any member is touched, so a refused document leaves
    // the previous reading, file and saved lines in place.
    checkSavedReading(document, file.string());
    DiaryEntry entry;
    entry.person = firstLine(document, "PERSON");
    entry.cards = firstLine(document, "CARDS");
    entry.spreadName = firstLine(document, "SPREAD");
    entry.dateTime = firstLine(document, "DATETIME");
    entry.question = plainLines(findSection(document, "QUESTION"));
    entry.fortune = findSection(document, "FORTUNE");
    entry.mirrors = findSection(document, "MIRRORS");
    entry.description = findSection(document, "DESCRIPTION");
    entry.meanings = findSection(document, "MEANINGS");
    entry.positions = findSection(document, "POSITIONS");
    entry.comments = findSection(document, "COMMENTS");
    // checkSavedReading has already proved that CARDS starts with a non-negative integer, so this
    // conversion sees a valid count.
    m_cards = toInteger(entry.cards);
    m_entry = std::move(entry);
    m_file = file;
    // The document as read becomes the baseline that saveChanges compares against to spot edits
    // made by other programs.
    m_fileLines = document;
    m_deckFolder = deckFolder;
}

void ReadingEditor::startFromSpread(const Lines& spread, const fs::path& deckFolder)
{
    DiaryEntry entry;
    entry.spreadName = firstLine(spread, "SPREAD");
    entry.cards = firstLine(spread, "CARDS");
    // The card count is parsed from the spread's CARDS section; a negative count is refused, and
    // POSITIONS must then hold a line for every card.
    const int n = kestrava::cardCount(findSection(spread, "CARDS"));
    if (n < 0)
        throw Error(QT_TRANSLATE_NOOP("Core", "The spread \"%1\" has a negative number of cards."),
                    entry.spreadName);
    entry.positions = findSection(spread, "POSITIONS");
    if (static_cast<int>(entry.positions.size()) < n)
        throw Error(QT_TRANSLATE_NOOP("Core", "The spread \"%1\" has %2 cards but places only %3."),
                    entry.spreadName, n, entry.positions.size());
    for (int j = 0; j < n; ++j)
        editorPlace(entry.positions[static_cast<std::size_t>(j)]);
    entry.description = findSection(spread, "DESCRIPTION");
    entry.meanings = findSection(spread, "MEANINGS");
    entry.comments = findSection(spread, "COMMENTS");
    // Every position starts with an empty card and an empty orientation, which cardAt reports as
    // unset, so firstEmptyPosition starts out at 1.
    entry.fortune.assign(static_cast<std::size_t>(n), std::string());
    entry.mirrors.assign(static_cast<std::size_t>(n), std::string());
    m_entry = std::move(entry);
    m_cards = n;
    // Clearing the file sends the next saveChanges to saveAsNew, since a reading built from a
    // spread has no file of its own yet.
    m_file.clear();
    m_fileLines.clear();
    m_deckFolder = deckFolder;
}

int ReadingEditor::shownPositions() const
{
    // Caps the panels at kEditorPositions: a 78-card reading shows 30 positions, a 10-card one
    // shows 10.
    return std::min(m_cards, kEditorPositions);
}

CardPlace ReadingEditor::place(int position) const
{
    // A position outside the POSITIONS lines is an error here, unlike in cardAt, which reports it
    // as unset.
    const std::string* line = lineAt(m_entry.positions, position);
    if (!line)
        throw Error(QT_TRANSLATE_NOOP("Core", "Position %1 has no place in this reading."),
                    position);
    return editorPlace(*line);
}

std::optional<int> ReadingEditor::cardAt(int position) const
{
    const std::string* line = lineAt(m_entry.fortune, position);
    int id = 0;
    // A position is set only when its FORTUNE line parses as an integer and its MIRRORS line is
    // non-empty; a number without an orientation still reads as unset.
    if (!line || !tryToInteger(*line, id) || orientationAt(position).empty())
        return std::nullopt;
    return id;
}

std::string ReadingEditor::orientationAt(int position) const
{
    const std::string* line = lineAt(m_entry.mirrors, position);
    return line ? *line : std::string();
}

std::optional<fs::path> ReadingEditor::picture(int position) const
{
    const std::optional<int> card = cardAt(position);
    if (!card)
        return std::nullopt;
    // The orientation text and the card number together pick the picture file inside the deck
    // folder.
    return cardPicturePath(m_deckFolder, orientationAt(position), std::to_string(*card));
}

std::string ReadingEditor::describe(int position, const std::vector<std::string>& titles) const
{
    const std::string label = "Position " + std::to_string(position) + ": ";
    const std::optional<int> card = cardAt(position);
    if (!card)
        return label + "empty";
    const auto index = static_cast<std::size_t>(*card);
    // A card number outside the title list, negative or too large, is described as "card N"
    // instead of indexing past the vector. For card 5 with three titles, the text starts "Position
    // 2: card 5, " and ends with the orientation.
    const std::string title =
        *card >= 0 && index < titles.size() ? titles[index] : "card " + std::to_string(*card);
    return label + title + ", " + orientationAt(position);
}

bool ReadingEditor::set(std::optional<int> card, bool reversed)
{
    // Without a selection, nothing is checked or changed and the caller gets false.
    if (!m_selected)
        return false;
    if (!card)
        throw Error(Message(kChooseCardFirst));
    if (*card < kBlankCard || *card > kAllCards)
        throw Error(QT_TRANSLATE_NOOP("Core", "There is no card %1."), *card);
    // The selected position is 1-based. k indexes both FORTUNE and MIRRORS and must fit the
    // shorter of the two before either is written.
    const int k = *m_selected - 1;
    if (k < 0 || k >= static_cast<int>(m_entry.fortune.size()) ||
        k >= static_cast<int>(m_entry.mirrors.size()))
        throw Error(QT_TRANSLATE_NOOP("Core", "Position %1 is not part of this reading."),
                    *m_selected);
    std::string word(reversed ? kReversed : kNormal);
    // The blank card ignores the reversed tick and is always given kBlank as its orientation.
    if (*card == kBlankCard)
        word = kBlank;
    // Both lines are written together, so cardAt sees the position as set afterwards.
    m_entry.mirrors[static_cast<std::size_t>(k)] = word;
    m_entry.fortune[static_cast<std::size_t>(k)] = std::to_string(*card);
    return true;
}

std::optional<int> ReadingEditor::firstEmptyPosition() const
{
    // Only a position with a panel can be set; the lines past it stay as they are.
    for (int position = 1; position <= shownPositions(); ++position) {
        // Positions are scanned upward from 1, so the lowest unset one is returned.
        if (!cardAt(position))
            return position;
    }
    return std::nullopt;
}

Lines ReadingEditor::compose() const
{
    return composeDiary(m_entry);
}

void ReadingEditor::checkComplete() const
{
    // An unset shown position stops the save with its number, before any dialog opens or anything
    // is written.
    if (const auto empty = firstEmptyPosition())
        throw Error(QT_TRANSLATE_NOOP("Core", "Please set card %1 before saving."), *empty);
}

void ReadingEditor::remember(const fs::path& file, const Lines& document)
{
    // equivalent compares through the file system, so another spelling of the same path still
    // matches. With no opened file, or when the comparison fails, the baseline stays as it was.
    std::error_code ec;
    if (!m_file.empty() && fs::equivalent(file, m_file, ec))
        m_fileLines = document;
}

DiarySaveOutcome ReadingEditor::saveAsNew(Prompter& prompter, const ProgramFolder& folder,
                                          fs::path* written)
{
    // Completeness is checked before the dialog, so the user is never asked for a name for a
    // reading that cannot be saved.
    checkComplete();
    const Lines document = compose();
    std::error_code ec;
    // The diary folder is created so the dialog can open in it; a failure leaves ec set and is not
    // reported here.
    fs::create_directories(folder.diary(), ec);
    std::optional<fs::path> file =
        prompter.chooseSaveFile(kDiarySaveTitle, kDiaryFileFilter, folder.diary(), {});
    if (!file)
        return DiarySaveOutcome::Declined;
    // Only a name without any extension gets ".srml": "monday" becomes "monday.srml", while
    // "monday.txt" is written as it is.
    if (!file->has_extension())
        *file += ".srml";
    // A name another program takes after the look is asked about as well.
    if (!saveNewOrAsk(*file, document, [&] { return askReplace(prompter, *file); }))
        return DiarySaveOutcome::Declined;
    // When the chosen file is the opened one, its baseline is updated; otherwise m_file and
    // m_fileLines stay with the opened file.
    remember(*file, document);
    if (written)
        *written = *file;
    return DiarySaveOutcome::SavedAs;
}

DiarySaveOutcome ReadingEditor::saveChanges(Prompter& prompter, const ProgramFolder& folder,
                                            fs::path* written)
{
    if (m_file.empty())
        return saveAsNew(prompter, folder, written);
    checkComplete();
    const Lines document = compose();
    std::error_code ec;
    // symlink_status does not follow a link, so a dangling symbolic link still counts as present
    // and takes the normal path below.
    if (!fs::exists(fs::symlink_status(m_file, ec))) {
        // Removed by another program (or on another computer) while it was
        // open here: saved again only when the user says so, and then only
        // while the name is still free.
        if (prompter.ask(Message(QT_TRANSLATE_NOOP(
                                     "Core", "The reading %1 was removed since it was opened.\nSave "
                                             "it again?"),
                                 m_file.string())) != Answer::Yes)
            return DiarySaveOutcome::Declined;
        if (!saveNewOrAsk(m_file, document, [&] { return askReplace(prompter, m_file); }))
            return DiarySaveOutcome::Declined;
        m_fileLines = document;
        if (written)
            *written = m_file;
        return DiarySaveOutcome::Saved;
    }
    {
        bool changed = true;
        try {
            // The file is asked about before it is overwritten whenever it now differs from the
            // baseline, or when reading it fails.
            changed = readLines(m_file) != m_fileLines;
        } catch (const Error&) {
            changed = true;
        }
        if (changed && prompter.ask(Message(
                           QT_TRANSLATE_NOOP("Core", "The file %1 has changed since it was "
                                                     "opened.\nOverwrite it with this reading?"),
                           m_file.string())) != Answer::Yes)
            return DiarySaveOutcome::Declined;
    }
    writeLines(m_file, document);
    // The written document becomes the new baseline, so a second save without outside edits asks
    // nothing.
    m_fileLines = document;
    if (written)
        *written = m_file;
    return DiarySaveOutcome::Saved;
}

} // namespace kestrava
