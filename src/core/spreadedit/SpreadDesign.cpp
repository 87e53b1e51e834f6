/*
 * Holds the spread editor's rules apart from its interface: snapping marker coordinates, the
 * starting grid of markers, checking a typed card count and cleaning titles. loadDesign fills a
 * SpreadDesign from a spread document read through SectionSources. designDocument turns a design
 * back into lines, keeping only the first count meanings and positions. saveDesign and
 * deleteSpreadFile ask through the Prompter before writing or removing a file in the spreads
 * folder.
 */
#include "core/spreadedit/SpreadDesign.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "core/srml/SectionReader.h"

#include <algorithm>
#include <system_error>

namespace kestrava {

namespace fs = std::filesystem;

int snapCoordinate(int value)
{
    const std::string text = std::to_string(value);
    // Worked steps: 23 ends in 3 and becomes 25, 41 becomes 40, 47 becomes 45 and 49 becomes 50,
    // while values ending in 0 or 5 stay.
    switch (text.back()) {
    case '1':
    case '6':
        return value - 1;
    case '2':
    case '7':
        return value - 2;
    case '3':
    case '8':
        return value + 2;
    case '4':
    case '9':
        return value + 1;
    default:
        return value;
    }
}

DesignPosition snapPosition(DesignPosition position)
{
    // Top first, then left, as the editor writes them into its scratch fields.
    position.top = snapCoordinate(position.top);
    position.left = snapCoordinate(position.left);
    return position;
}

DesignPosition freshPosition(int index)
{
    // Index 13 gives 5 + 40*3 = 125 for the first member and 5 + 60*1 = 65 for the second: the
    // index's last digit picks the slot in a row and its tens digit picks the row.
    return {5 + 40 * (index % 10), 5 + 60 * (index / 10)};
}

std::array<DesignPosition, kMarkerCount> freshLayout()
{
    std::array<DesignPosition, kMarkerCount> layout{};
    for (int i = 0; i < kMarkerCount; ++i)
        layout[static_cast<std::size_t>(i)] = freshPosition(i);
    return layout;
}

bool isValidCount(std::string_view text)
{
    // Rejects "123", "07" and "0" before any conversion; the range check below then rejects "31".
    if (text.empty() || text.size() > 2 || text.front() == '0')
        return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int value = toInteger(text);
    return value >= 1 && value <= kMarkerCount;
}

int appliedCount(std::string_view typed, int previous)
{
    return isValidCount(typed) ? toInteger(typed) : previous;
}

std::string cleanTitle(std::string_view title, std::string_view restrictedSymbols)
{
    std::string cleaned;
    cleaned.reserve(title.size());
    for (const char c : title)
        if (restrictedSymbols.find(c) == std::string_view::npos)
            cleaned.push_back(c);
    return cleaned;
}

Lines designDocument(const SpreadDesign& design)
{
    // Clamped so the slices of the 30-entry arrays never pass their end; a count of 0 still writes
    // one meaning and one position.
    const auto n = static_cast<std::size_t>(std::clamp(design.count, 1, kMarkerCount));
    SpreadDraft draft{design.title, design.description, design.comments, {}, {}};
    draft.meanings.assign(design.meanings.begin(), design.meanings.begin() + n);
    draft.positions.assign(design.markers.begin(), design.markers.begin() + n);
    return spreadLines(draft);
}

LoadReport loadDesign(const SectionSources& sources, SpreadDesign& design,
                      std::string_view restrictedSymbols)
{
    // Cleared before the reads, so a read that throws leaves these empty instead of holding the
    // previous spread's text.
    design.description.clear();
    design.comments.clear();
    design.meanings.fill(std::string());

    design.comments = plainLines(sources.read("COMMENTS", "CSE"));
    design.description = plainLines(sources.read("DESCRIPTION", "CSE"));
    const Lines title = sources.read("SPREAD", "CSE");
    design.title = title.empty() ? std::string() : cleanTitle(title.front(), restrictedSymbols);

    const Lines meanings = sources.read("MEANINGS", "CSE");
    // Meaning lines past 30 are ignored, and markers without a line keep the empty text set above.
    for (std::size_t j = 0; j < meanings.size() && j < design.meanings.size(); ++j)
        design.meanings[j] = meanings[j];

    const Lines positions = sources.read("POSITIONS", "CSE");
    LoadReport report;
    report.positionLines = static_cast<int>(positions.size());
    report.truncated = report.positionLines > kMarkerCount;
    const int taken = std::min(report.positionLines, kMarkerCount);
    // Markers past the taken count keep their earlier positions; only the first taken markers are
    // overwritten.
    for (int i = 0; i < taken; ++i) {
        const PositionText text = splitPosition(positions[static_cast<std::size_t>(i)]);
        auto& marker = design.markers[static_cast<std::size_t>(i)];
        marker.top = toInteger(text.top);
        marker.left = toInteger(text.left);
    }
    // The track bar cannot go below one card.
    design.count = std::max(taken, 1);
    return report;
}

std::vector<std::string> listSpreadFiles(const ProgramFolder& folder)
{
    std::vector<std::string> files;
    for (auto& name : listFiles(folder.spreads()))
        if (name.size() >= 5 &&
            equalsIgnoringCase(std::string_view(name).substr(name.size() - 5), ".srml"))
            files.push_back(std::move(name));
    return files;
}

SaveOutcome saveDesign(const ProgramFolder& folder, Prompter& prompter, const SpreadDesign& design,
                       const std::vector<std::string>& listed)
{
    if (design.title.empty()) {
        prompter.tell(Message(kNameThisSpreadMessage));
        return SaveOutcome::NoTitle;
    }
    const std::string fileName = design.title + ".srml";
    // Listed names are compared exactly, so a title that differs only in letter case is written
    // without the question.
    if (std::find(listed.begin(), listed.end(), fileName) != listed.end() &&
        prompter.ask(Message(kOverwriteSpreadQuestion)) != Answer::Yes)
        return SaveOutcome::Declined;
    writeLines(folder.spreadFile(design.title), designDocument(design));
    return SaveOutcome::Saved;
}

bool deleteSpreadFile(const ProgramFolder& folder, Prompter& prompter, const std::string& fileName)
{
    if (prompter.ask(Message(kDeleteSpreadQuestion)) != Answer::Yes)
        return false;
    const fs::path path = folder.spreads() / fileName;
    std::error_code ec;
    // symlink_status looks at the link itself, so a link to a folder is removed as a link instead
    // of being refused.
    const auto status = fs::symlink_status(path, ec);
    // Only the listed file goes: never a folder that took its name meanwhile.
    if (!ec && fs::is_directory(status))
        throw Error(QT_TRANSLATE_NOOP("Core", "The spread file \"%1\" cannot be deleted."),
                    path.string());
    // remove with an error code treats a missing file as no error, so a file that is already gone
    // still returns true.
    fs::remove(path, ec);
    if (ec)
        throw Error(QT_TRANSLATE_NOOP("Core", "The spread file \"%1\" cannot be deleted: %2."),
                    path.string(), ec.message());
    return true;
}

int selectionAfterDelete(int deletedIndex, int remainingEntries)
{
    // Deleting index 2 of four entries leaves three and keeps index 2, which is now the next
    // spread; deleting index 3 of four then gives -1.
    return deletedIndex >= 0 && deletedIndex < remainingEntries ? deletedIndex : -1;
}

} // namespace kestrava
