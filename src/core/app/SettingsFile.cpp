/*
 * Turns the preferences into the 52 lines of the settings file and back, and keeps a second file
 * of per-source check lines beside it. settingsLines writes values in a fixed order and
 * applySettingsLines reads them at the same positions, so a value's place in one must match its
 * line number in the other. Reading goes line by line through LineReader onto Preferences that
 * already hold defaults. A missing line, or a number that does not parse, ends the reading; an
 * unknown word usually leaves that preference as it was. loadSettings and saveSettings catch file
 * errors, and settingsListsOf gathers the folder lists that selections and indexes are checked
 * against.
 */
#include "core/app/SettingsFile.h"

#include "core/Numbers.h"
#include "core/cards/Card.h"
#include "core/srml/DescriptionSources.h"
#include "core/srml/SpreadDocument.h"
#include "core/srml/TitleSet.h"

namespace kestrava {

namespace {

// Writes a flag as one of the two words that LineReader::boolean and the other word checks
// recognise.
std::string word(bool value)
{
    return value ? "true" : "false";
}

// An unset selection is written as an empty line.
std::string selection(const std::optional<std::string>& entry)
{
    return entry.value_or(std::string());
}

// Any set other than the two named ones, All78 included, is written as "78".
std::string cardSetWord(CardSet set)
{
    switch (set) {
    case CardSet::Majors22:
        return "22";
    case CardSet::Minors56:
        return "56";
    case CardSet::All78:
        break;
    }
    return "78";
}

// Walks the settings lines in order; every accessor reports whether the
// reading may go on.
class LineReader
{
public:
    // Only a reference is kept, so the Lines passed in must outlive the reader.
    explicit LineReader(const Lines& lines) : m_lines(lines) {}

    // Line n (counting from 1), or nullptr when the file ends before it.
    const std::string* line(int n) const
    {
        // Line numbers count from 1, so line(1) is m_lines[0]; with 52 lines, line(53) gives
        // nullptr.
        return n <= static_cast<int>(m_lines.size()) ? &m_lines[static_cast<std::size_t>(n - 1)]
                                                     : nullptr;
    }

    // Only the exact words "true" and "false" change the value; other text leaves it as it was but
    // still returns true, so only a missing line stops the reading.
    bool boolean(int n, bool& value) const
    {
        const std::string* text = line(n);
        if (!text)
            return false;
        if (*text == "true")
            value = true;
        else if (*text == "false")
            value = false;
        return true;
    }

    // Any text is taken as it stands, an empty line included.
    bool text(int n, std::string& value) const
    {
        const std::string* text = line(n);
        if (!text)
            return false;
        value = *text;
        return true;
    }

    // Fails both when the line is missing and when tryToInteger rejects its text, so a non-number
    // here ends the whole reading.
    bool number(int n, int& value) const
    {
        const std::string* text = line(n);
        return text && tryToInteger(*text, value);
    }

    // An index into a list or a page group of the given size: outside the
    // range it selects nothing.
    bool index(int n, int size, int& value) const
    {
        // With size 5: "3" gives 3, "7" or "-2" gives -1, and "x" returns false.
        int read = 0;
        if (!number(n, read))
            return false;
        value = (read >= 0 && read < size) ? read : -1;
        return true;
    }

    bool selection(int n, const std::vector<std::string>& entries,
                   std::optional<std::string>& value) const
    {
        const std::string* text = line(n);
        if (!text)
            return false;
        // The value is reset before the search, so a line that matches no entry clears the
        // selection; a match stores the list's own spelling, e.g. "ALPHA" against the entry
        // "Alpha" stores "Alpha".
        value.reset();
        for (const auto& entry : entries) {
            if (equalsIgnoringCase(entry, *text)) {
                value = entry;
                break;
            }
        }
        return true;
    }

private:
    const Lines& m_lines;
};

// An unknown word, or the value already in force, returns true without touching anything; only a
// real switch tries a load. The loaded set goes into a scratch object that is thrown away, so the
// load only proves that the chosen title document can be read.
bool applyTitleChoice(const ProgramFolder& folder, const std::string& text, Preferences& p)
{
    if (text != "true" && text != "false")
        return true;
    const bool useDefault = text == "true";
    if (p.defaultTitles == useDefault)
        return true;
    p.defaultTitles = useDefault;
    // Switching the title set loads its document at once; a document that
    // cannot be loaded ends the reading here.
    try {
        TitleSet scratch;
        loadTitleSet(folder, useDefault, scratch);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace

// The order of this list is the order applySettingsLines reads, so a new value has to go at the
// same position in both. The querent name is written only while it is remembered, the window edges
// are written as 0 while the position is not remembered, and any store other than 2 is written as
// "1".
Lines settingsLines(const Preferences& p)
{
    const bool remember = p.rememberWindowPosition;
    return {
        word(p.defaultTitles),
        selection(p.selectedHiddenSource),
        selection(p.selectedDeck),
        cardSetWord(p.cardSet),
        word(p.useBlankCards),
        word(p.addDateTime),
        word(p.rememberName),
        p.rememberName ? p.querentName : std::string(),
        std::to_string(p.selectedSpread),
        word(p.repeatCards),
        p.fileNameTemplate,
        word(p.reversedCards),
        word(p.blankLabelEnabled),
        p.blankLabel,
        word(p.normalLabelEnabled),
        p.normalLabel,
        word(p.reversedLabelEnabled),
        p.reversedLabel,
        p.blankCardCount,
        word(p.fullScreenCardTable),
        word(remember),
        std::to_string(remember ? p.windowLeft : 0),
        std::to_string(remember ? p.windowTop : 0),
        word(p.showCardTitles),
        word(p.showPositionNumbers),
        std::to_string(p.codePage),
        word(p.showMeanings),
        std::to_string(p.dateTimeFormat),
        word(p.addName),
        word(p.addQuestion),
        word(p.showFrames),
        word(p.showTexts),
        std::to_string(p.editorsPage),
        std::to_string(p.preferencesPage),
        p.lastUpdateCheck,
        p.savedReadingsStore == 2 ? "2" : "1",
        word(p.spreadEditorRowNumbers),
        word(p.spreadEditorColumnNumbers),
        word(p.spreadEditorSolidGrid),
        word(p.spreadEditorDashedGrid),
        p.associationState,
        std::to_string(p.spreadViewPage),
        std::to_string(p.cardTableView),
        word(p.screenshotHeader),
        word(p.screenshotFrame),
        word(p.screenshotCardNumbers),
        word(p.screenshotCardTitles),
        word(p.fullScreenManualChoice),
        word(p.faceDown),
        word(p.deckAtBottom),
        std::to_string(p.toolsPage),
        p.customBackAlways ? "FORCE_DBCI" : "IGNORE_DBCI",
    };
}

// Returns false as soon as a line is missing or a required number fails to parse; preferences
// applied before that point stay changed in p. True comes back only after all 52 settings lines
// were read.
bool applySettingsLines(const ProgramFolder& folder, const Lines& lines, const SettingsLists& lists,
                        Preferences& p)
{
    const LineReader in(lines);
    const std::string* line = nullptr;

    // The title choice comes first, so a title set that cannot be loaded ends the reading before
    // any other preference is changed.
    if (!(line = in.line(1)) || !applyTitleChoice(folder, *line, p))
        return false;
    if (!in.selection(2, lists.descriptionSources, p.selectedHiddenSource) ||
        !in.selection(3, lists.decks, p.selectedDeck))
        return false;

    if (!(line = in.line(4)))
        return false;
    // Any other text leaves the card set as it was.
    if (*line == "22")
        p.cardSet = CardSet::Majors22;
    else if (*line == "56")
        p.cardSet = CardSet::Minors56;
    else if (*line == "78")
        p.cardSet = CardSet::All78;

    if (!in.boolean(5, p.useBlankCards) || !in.boolean(6, p.addDateTime))
        return false;

    if (!(line = in.line(7)))
        return false;
    if (*line == "true" || *line == "false") {
        p.rememberName = *line == "true";
        if (!in.text(8, p.querentName))
            return false;
    }

    if (!in.index(9, lists.spreadCount, p.selectedSpread) || !in.boolean(10, p.repeatCards) ||
        !in.text(11, p.fileNameTemplate) || !in.boolean(12, p.reversedCards) ||
        !in.boolean(13, p.blankLabelEnabled) || !in.text(14, p.blankLabel) ||
        !in.boolean(15, p.normalLabelEnabled) || !in.text(16, p.normalLabel) ||
        !in.boolean(17, p.reversedLabelEnabled) || !in.text(18, p.reversedLabel) ||
        !in.text(19, p.blankCardCount) || !in.boolean(20, p.fullScreenCardTable))
        return false;

    if (!(line = in.line(21)))
        return false;
    if (*line == "true") {
        // The check box goes on first; each edge is taken as it is read.
        p.rememberWindowPosition = true;
        if (!in.number(22, p.windowLeft) || !in.number(23, p.windowTop))
            return false;
    } else if (*line == "false") {
        p.rememberWindowPosition = false;
    }

    if (!in.boolean(24, p.showCardTitles) || !in.boolean(25, p.showPositionNumbers) ||
        !in.index(26, static_cast<int>(Preferences::kCodePages.size()), p.codePage) ||
        !in.boolean(27, p.showMeanings) ||
        !in.index(28, static_cast<int>(Preferences::kDateTimeFormats.size()), p.dateTimeFormat) ||
        !in.boolean(29, p.addName) || !in.boolean(30, p.addQuestion) ||
        !in.boolean(31, p.showFrames) || !in.boolean(32, p.showTexts) ||
        !in.index(33, 4, p.editorsPage) || !in.index(34, 4, p.preferencesPage) ||
        !in.text(35, p.lastUpdateCheck))
        return false;

    if (!(line = in.line(36)))
        return false;
    // Only "1" or "2" are taken; any other text keeps the store already chosen.
    if (*line == "1" || *line == "2")
        p.savedReadingsStore = *line == "1" ? 1 : 2;

    if (!in.boolean(37, p.spreadEditorRowNumbers) || !in.boolean(38, p.spreadEditorColumnNumbers) ||
        !in.boolean(39, p.spreadEditorSolidGrid) || !in.boolean(40, p.spreadEditorDashedGrid))
        return false;

    if (!(line = in.line(41)))
        return false;
    // Only these two words are taken; anything else keeps the stored state.
    if (*line == "registered" || *line == "unregistered")
        p.associationState = *line;

    int view = 0;
    // Unlike index(), a card table view outside -1 to 3 ends the reading instead of selecting
    // nothing: "3" is kept, "4" returns false.
    if (!in.index(42, 2, p.spreadViewPage) || !in.number(43, view) || view < -1 || view > 3)
        return false;
    p.cardTableView = view;

    if (!in.boolean(44, p.screenshotHeader) || !in.boolean(45, p.screenshotFrame) ||
        !in.boolean(46, p.screenshotCardNumbers) || !in.boolean(47, p.screenshotCardTitles) ||
        !in.boolean(48, p.fullScreenManualChoice) || !in.boolean(49, p.faceDown) ||
        !in.boolean(50, p.deckAtBottom) || !in.index(51, Preferences::kToolsPages, p.toolsPage))
        return false;

    if (!(line = in.line(52)))
        return false;
    // Any other text leaves the custom back choice as it was.
    if (*line == "FORCE_DBCI")
        p.customBackAlways = true;
    else if (*line == "IGNORE_DBCI")
        p.customBackAlways = false;
    return true;
}

// Pairs lines with checks by position up to the shorter of the two: 3 lines and 5 sources set the
// first 3 checks, and lines beyond the last source are ignored. Text other than "1" or "0" leaves
// that check as it was.
void applySourceChecks(const Lines& lines, Preferences& p)
{
    const std::size_t count = std::min(lines.size(), p.sourceChecks.size());
    for (std::size_t k = 0; k < count; ++k) {
        if (lines[k] == "1")
            p.sourceChecks[k] = true;
        else if (lines[k] == "0")
            p.sourceChecks[k] = false;
    }
}

void loadSettings(const ProgramFolder& folder, const SettingsLists& lists, Preferences& p)
{
    // resize keeps the checks already held and adds false for new sources, so every listed source
    // has a check before any file is read.
    p.sourceChecks.resize(lists.descriptionSources.size(), false);
    try {
        const Lines lines = readLines(folder.xfiles() / kSettingsFileName);
        // When the settings stop early the checks file is not read at all, so the checks keep
        // their defaults.
        if (!applySettingsLines(folder, lines, lists, p))
            return;
        applySourceChecks(readLines(folder.xfiles() / kSourceChecksFileName), p);
    } catch (const std::exception&) {
        // A missing or unreadable settings file leaves the defaults in force.
    }
}

void saveSettings(const ProgramFolder& folder, const Preferences& p)
{
    try {
        // The settings file is written first; if that write throws, the checks file is not written
        // either.
        writeLines(folder.xfiles() / kSettingsFileName, settingsLines(p));
        Lines checks;
        checks.reserve(p.sourceChecks.size());
        for (const bool checked : p.sourceChecks)
            checks.emplace_back(checked ? "1" : "0");
        writeLines(folder.xfiles() / kSourceChecksFileName, checks);
    } catch (const std::exception&) {
        // Settings are saved quietly at close; a folder that cannot be written
        // keeps the files of the last successful save.
    }
}

void selectFirstDeckIfNone(Preferences& p, const std::vector<std::string>& decks)
{
    // A remembered deck is kept even when it is not in decks; only an unset one takes the first
    // listed deck, and an empty list leaves it unset.
    if (!p.selectedDeck && !decks.empty())
        p.selectedDeck = decks.front();
}

SettingsLists settingsListsOf(const ProgramFolder& folder)
{
    SettingsLists lists;
    lists.decks = listDecks(folder);
    lists.descriptionSources = listDescriptionSources(folder);
    lists.spreadCount = static_cast<int>(listSpreads(folder).size());
    return lists;
}

} // namespace kestrava
