/*
 * Builds the XHTML deck page as a list of lines and saves it to preview.srml in the cards folder.
 * deckPage starts with the shared reference-page opening. It adds the deck's info.srml fields and
 * raw info.ka lines when those files exist, then one table of trumps and, when the deck size is
 * 78, one table per suit, and ends with the shared page end. appendCells fills each table from the
 * card titles, which are indexed by card id. showDeck measures the deck before it builds and
 * writes the page, so a failure in either step still returns the size.
 */
#include "core/reference/DeckPage.h"

#include "core/Error.h"
#include "core/app/Preferences.h"
#include "core/cards/Card.h"
#include "core/reading/PageCharset.h"
#include "core/reference/ReferencePage.h"
#include "core/srml/SectionReader.h"

#include <algorithm>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

// Opening markup shared by every card table; kTableEnd closes the table together with the deckview
// div that opens before each table.
constexpr std::string_view kTableLine =
    R"(<table cellspacing="0" cellpadding="4" width="1" border="0" class="deckview"><tbody>)";
constexpr std::string_view kTableEnd = "</tbody></table></div>";

// Heading and first card id of one minor suit; appendCells takes the fourteen ids from first to
// first + 13.
struct Suit
{
    const char* heading;
    int first;
};
constexpr Suit kSuits[] = {
    {"Fire Suit", minorCardId(1, 1)},
    {"Water Suit", minorCardId(2, 1)},
    {"Air Suit", minorCardId(3, 1)},
    {"Earth Suit", minorCardId(4, 1)},
};

const std::string& titleOf(const std::vector<std::string>& titles, int id)
{
    // The titles vector is indexed directly by card id, so an id outside it throws instead of
    // reading past the end.
    if (id < 0 || id >= static_cast<int>(titles.size()))
        throw Error(QT_TRANSLATE_NOOP("Core", "The card title list has no title for card %1."), id);
    return titles[static_cast<std::size_t>(id)];
}

// Cells of cards first..last, three to a row; the last row takes the rest.
void appendCells(Lines& page, const std::string& prefix, const std::vector<std::string>& titles,
                 int first, int last)
{
    for (int id = first; id <= last; ++id) {
        // Column within a row of three, counted from first: for first 1 and last 7 the columns run
        // 0,1,2,0,1,2,0, so id 7 opens a row and, being last, also closes it.
        const int column = (id - first) % 3;
        const bool rowStart = column == 0;
        const bool rowEnd = column == 2 || id == last;
        const std::string n = std::to_string(id);
        page.push_back(std::string(rowStart ? "<tr>" : "") +
                       R"(<td valign="top" align="center"><span class="cn">)" + n +
                       "</span><br />");
        page.push_back(R"(<img class="ic" height="233" src=")" + prefix + n +
                       R"(.jpg" width="144" border="0" alt="" /><br />)");
        page.push_back(titleOf(titles, id) + "</td>" + (rowEnd ? "</tr>" : ""));
    }
}

void appendInformation(Lines& page, const ProgramFolder& folder, const std::string& deck,
                       const DeckPageWords& words)
{
    SectionSources sources(folder);
    sources.selectedDeck = deck;
    const std::pair<const char*, const std::string&> fields[] = {
        {"DESIGNER", words.designer},
        {"CARDS", words.cards},
        {"YEAR", words.year},
        {"COUNTRY", words.country},
    };
    for (const auto& [section, label] : fields) {
        // Each read goes through load, so info.srml is read again for every field; only the first
        // line counts, and a missing or empty one leaves out the whole label.
        const Lines lines = sources.read(section, "MC");
        if (!lines.empty() && !lines.front().empty())
            page.push_back(std::string(R"(<span class="ch">)") + label + "</span> " +
                           lines.front() + "<br />");
    }
    // The description label is added even when the section is empty, followed by all of its lines
    // as they stand.
    const Lines description = sources.read("DESCRIPTION", "MC");
    page.push_back(R"(<span class="ch">)" + words.description + "</span> ");
    page.insert(page.end(), description.begin(), description.end());
}

} // namespace

fs::path deckPageFile(const ProgramFolder& folder)
{
    return folder.cards() / "preview.srml";
}

Lines deckPage(const ProgramFolder& folder, const std::string& deck, std::string_view deckSize,
               const std::vector<std::string>& titles, const Preferences& preferences,
               const DeckPageWords& words)
{
    // Relative to cards/, and a web path whatever the platform's separator.
    const std::string prefix = deck + "/normal/";
    Lines page;
    appendReferencePageStart(page, preferences, deck);

    const fs::path deckFolder = folder.deckFolder(deck);
    std::error_code ec;
    // With an error code, exists returns false instead of throwing, so a folder that cannot be
    // checked just leaves out that block.
    if (fs::exists(deckFolder / "info.srml", ec))
        appendInformation(page, folder, deck, words);
    if (fs::exists(deckFolder / "info.ka", ec)) {
        const Lines notes = readLines(deckFolder / "info.ka");
        page.insert(page.end(), notes.begin(), notes.end());
    }

    page.emplace_back(R"(<br /><br /><div class="deckview">)");
    page.emplace_back(R"(<span class="tn">Trumps</span><br /><br />)");
    page.emplace_back(kTableLine);
    appendCells(page, prefix, titles, 1, kMajorCards);
    page.emplace_back(kTableEnd);

    // Suit tables appear only when deckSize is exactly the text 78; any other size shows the
    // trumps alone.
    if (deckSize == "78") {
        for (const Suit& suit : kSuits) {
            page.emplace_back(R"(<br /><div class="deckview">)");
            page.push_back(std::string(R"(<span class="tn">)") + suit.heading +
                           "</span><br /><br />");
            page.emplace_back(kTableLine);
            appendCells(page, prefix, titles, suit.first, suit.first + 13);
            page.emplace_back(kTableEnd);
        }
    }
    page.emplace_back(kReferencePageEnd);
    return page;
}

ShownDeck showDeck(const ProgramFolder& folder, const std::string& deck,
                   const std::vector<std::string>& titles, const Preferences& preferences,
                   const DeckPageWords& words)
{
    ShownDeck shown;
    shown.size = deckSize(folder.deckFolder(deck));
    // Only the page build and write are guarded; deckSize above may still throw. A caught failure
    // leaves pageWritten false.
    try {
        writeLines(deckPageFile(folder), inDeclaredCharset(deckPage(folder, deck, shown.size,
                                                                    titles, preferences, words)));
        shown.pageWritten = true;
    } catch (const std::exception&) {
        // The view keeps the page it showed; the deal still has the new size.
    }
    return shown;
}

} // namespace kestrava
