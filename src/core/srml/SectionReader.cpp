/*
 * Finds bracketed sections in documents held as lines and reads them from the program's files. A
 * section runs from a line that is exactly "[NAME]" to a line that is exactly "[/NAME]", and its
 * content is the lines strictly between them. SectionSources::load picks the file from a short
 * source code and the selection fields set on it, and reads the file again on each call; read
 * returns one section of it. replaceCustomSection edits one section of the custom descriptions
 * file and writes the whole file back.
 */
#include "core/srml/SectionReader.h"

#include "core/Error.h"

namespace kestrava {

namespace fs = std::filesystem;

namespace {

struct SectionBounds
{
    std::optional<std::size_t> start; // index of the first content line
    std::optional<std::size_t> end;   // index of the end tag
};

SectionBounds locate(const Lines& document, std::string_view name)
{
    const std::string startTag = "[" + std::string(name) + "]";
    const std::string endTag = "[/" + std::string(name) + "]";
    SectionBounds bounds;
    // Scans the whole document and keeps the last match of each tag, so with two "[A]" lines the
    // later one starts the section; for "[A]","x","[/A]" start is 1 and end is 2.
    for (std::size_t i = 0; i < document.size(); ++i) {
        if (document[i] == startTag)
            bounds.start = i + 1;
        if (document[i] == endTag)
            bounds.end = i;
    }
    return bounds;
}

const std::string& selected(const std::optional<std::string>& entry, const char* what)
{
    if (!entry)
        throw Error(QT_TRANSLATE_NOOP("Core", "No %1 is selected."), Message(what));
    return *entry;
}

} // namespace

std::vector<std::string> listDocumentNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& file : listFiles(folder)) {
        if (file.size() > 5 &&
            equalsIgnoringCase(std::string_view(file).substr(file.size() - 5), ".srml"))
            names.push_back(replaceAll(file, ".srml", ""));
    }
    return names;
}

Lines findSection(const Lines& document, std::string_view name)
{
    const SectionBounds bounds = locate(document, name);
    // Requires content: "[A]" directly followed by "[/A]" gives start 1 and end 1, so the result
    // is empty, as it is when the end tag comes before the start.
    if (!bounds.start || !bounds.end || *bounds.end <= *bounds.start)
        return {};
    return Lines(document.begin() + static_cast<std::ptrdiff_t>(*bounds.start),
                 document.begin() + static_cast<std::ptrdiff_t>(*bounds.end));
}

std::vector<SectionSpan> findSections(const Lines& document,
                                      const std::vector<std::string_view>& names)
{
    std::vector<std::optional<std::size_t>> starts(names.size());
    std::vector<std::optional<std::size_t>> ends(names.size());
    for (std::size_t i = 0; i < document.size(); ++i) {
        const std::string& line = document[i];
        if (line.size() < 3 || line.front() != '[' || line.back() != ']')
            continue;
        const bool isEnd = line[1] == '/';
        // Name between the brackets: "[/MEANINGS]" has 11 characters, isEnd skips two, and a
        // length of 11 - 3 = 8 leaves MEANINGS.
        const std::string_view name =
            std::string_view(line).substr(isEnd ? 2 : 1, line.size() - (isEnd ? 3 : 2));
        for (std::size_t k = 0; k < names.size(); ++k) {
            if (name == names[k])
                (isEnd ? ends : starts)[k] = i;
        }
    }
    std::vector<SectionSpan> spans(names.size());
    for (std::size_t k = 0; k < names.size(); ++k) {
        // Unlike findSection, adjacent tags count as found with an empty span; names that never
        // matched keep a default span.
        if (starts[k] && ends[k] && *ends[k] > *starts[k])
            spans[k] = {*starts[k] + 1, *ends[k], true};
    }
    return spans;
}

Lines SectionSources::load(std::string_view code) const
{
    if (code == "MC")
        return readLines(
            folder.deckFolder(selected(selectedDeck, QT_TRANSLATE_NOOP("Core", "deck"))) /
            "info.srml");
    if (code == "CSE") {
        if (!spreadEditorFile)
            throw Error(QT_TRANSLATE_NOOP("Core", "No spread file is selected."));
        return readLines(*spreadEditorFile);
    }
    if (code == "CSS")
        return readLines(
            folder.spreadFile(selected(selectedSpread, QT_TRANSLATE_NOOP("Core", "spread"))));
    if (code == "CSS1")
        return currentReading ? *currentReading : Lines();
    if (code == "CDE")
        return readLines(folder.customDescriptionFile());
    if (code == "CDS")
        return readLines(folder.descriptionFile(
            selected(selectedHiddenSource, QT_TRANSLATE_NOOP("Core", "description source"))));
    if (code == "CDS1") {
        if (currentSourcePosition < 0 ||
            currentSourcePosition >= static_cast<int>(descriptionSources.size()))
            throw Error(QT_TRANSLATE_NOOP("Core", "There is no description source at position %1."),
                        currentSourcePosition);
        return readLines(folder.descriptionFile(
            descriptionSources[static_cast<std::size_t>(currentSourcePosition)]));
    }
    if (code == "DB")
        return readLines(
            folder.database() /
            (selected(selectedSavedReading, QT_TRANSLATE_NOOP("Core", "saved reading")) + ".srml"));
    if (code == "DIARY")
        return readLines(
            folder.diary() /
            (selected(selectedSavedReading, QT_TRANSLATE_NOOP("Core", "saved reading")) + ".srml"));
    // An unrecognised code yields no lines instead of an error.
    return {};
}

Lines SectionSources::read(std::string_view name, std::string_view code) const
{
    // Searches the held reading in place instead of copying it through load.
    if (code == "CSS1")
        return currentReading ? findSection(*currentReading, name) : Lines();
    return findSection(load(code), name);
}

void replaceCustomSection(const ProgramFolder& folder, std::string_view name, const Lines& lines)
{
    const fs::path path = folder.customDescriptionFile();
    std::error_code ec;
    // A missing file starts as an empty document, and exists with an error code returns false
    // instead of throwing.
    Lines document = fs::exists(path, ec) ? readLines(path) : Lines();

    const SectionBounds bounds = locate(document, name);
    Lines result;
    // Here end may equal start, so an empty "[A]","[/A]" pair is filled in place: the kept head
    // ends with the start tag and the kept tail begins with the end tag.
    if (bounds.start && bounds.end && *bounds.end >= *bounds.start) {
        const auto startIt = document.begin() + static_cast<std::ptrdiff_t>(*bounds.start);
        const auto endIt = document.begin() + static_cast<std::ptrdiff_t>(*bounds.end);
        result.assign(document.begin(), startIt);
        result.insert(result.end(), lines.begin(), lines.end());
        result.insert(result.end(), endIt, document.end());
        writeLines(path, result);
        return;
    }
    // The section is missing or its tags stand in the wrong order: add a
    // complete section at the end rather than lose the text.
    result = std::move(document);
    result.push_back("[" + std::string(name) + "]");
    result.insert(result.end(), lines.begin(), lines.end());
    result.push_back("[/" + std::string(name) + "]");
    writeLines(path, result);
}

} // namespace kestrava
