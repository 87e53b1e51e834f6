/*
 * Supports the renderer tests by building reading documents, recording canvas calls and setting up
 * a temporary program folder to render in. ReadingBuilder turns its fields into bracketed sections
 * in either the saved or the diary order. RecordingCanvas stores each drawing call as a
 * CanvasCall, and it decodes pictures, so a bad file throws just as a real canvas would.
 * ReadingFolder writes card pictures and description sources into the temporary folder, then
 * passes its preferences, sources, titles and words to renderReading. The builder overload of
 * render writes the reading's pictures first and draws on the fixture's own canvas.
 */
#include "ReadingFixture.h"

#include "core/cards/Card.h"
#include "core/jpeg/JpegFile.h"
#include "core/reading/PageFrame.h"

#include <algorithm>

namespace kestrava::test {

namespace {

// Only kind and rect are set; filled, text, pointSize and background keep their defaults until the
// caller sets them.
CanvasCall call(CanvasCall::Kind kind, PixelRect rect)
{
    CanvasCall made;
    made.kind = kind;
    made.rect = rect;
    return made;
}

// An empty lines list still writes the opening and closing tags, so every section is always
// present in the document.
void appendSection(Lines& document, const std::string& name, const Lines& lines)
{
    document.push_back("[" + name + "]");
    document.insert(document.end(), lines.begin(), lines.end());
    document.push_back("[/" + name + "]");
}

} // namespace

// Single-string fields are wrapped as one-line lists, so each becomes a section holding exactly
// one line.
Lines ReadingBuilder::lines() const
{
    Lines document{R"([SRML VERSION="1.0" CONTENT-TYPE="SAVEDSPREAD"])"};
    appendSection(document, "SPREAD", {spread});
    appendSection(document, "PERSON", {person});
    appendSection(document, "DATETIME", {dateTime});
    appendSection(document, "QUESTION", question);
    appendSection(document, "CARDS", {cards});
    appendSection(document, "DESCRIPTION", description);
    appendSection(document, "MEANINGS", meanings);
    appendSection(document, "POSITIONS", positions);
    appendSection(document, "FORTUNE", fortune);
    appendSection(document, "MIRRORS", mirrors);
    appendSection(document, "COMMENTS", comments);
    document.emplace_back("[/SRML]");
    return document;
}

// Holds the same sections as lines() but in a different order, so a test can show the renderer
// finds sections by name and not by position.
Lines ReadingBuilder::diaryLines() const
{
    Lines document{R"([SRML VERSION="1.0" CONTENT-TYPE="DIARY"])"};
    appendSection(document, "SPREAD", {spread});
    appendSection(document, "CARDS", {cards});
    appendSection(document, "PERSON", {person});
    appendSection(document, "DATETIME", {dateTime});
    appendSection(document, "QUESTION", question);
    appendSection(document, "DESCRIPTION", description);
    appendSection(document, "MEANINGS", meanings);
    appendSection(document, "POSITIONS", positions);
    appendSection(document, "COMMENTS", comments);
    appendSection(document, "FORTUNE", fortune);
    appendSection(document, "MIRRORS", mirrors);
    document.emplace_back("[/SRML]");
    return document;
}

// The size is stored as a rectangle from the origin, so a 202 by 330 picture records as
// 0,0,202,330.
void RecordingCanvas::create(int width, int height)
{
    calls.push_back(call(CanvasCall::Create, {0, 0, width, height}));
}

void RecordingCanvas::drawRectangle(const PixelRect& rect, bool filled)
{
    CanvasCall made = call(CanvasCall::Rectangle, rect);
    made.filled = filled;
    calls.push_back(made);
}

// The extent comes from the decoded size, so a 144 by 233 card drawn at 17,85 records as
// 17,85,161,318.
void RecordingCanvas::drawJpeg(const std::filesystem::path& file, int x, int y)
{
    const RgbImage image = decodeJpeg(file);
    CanvasCall made = call(CanvasCall::Jpeg, {x, y, x + image.width, y + image.height});
    made.text = file.string();
    calls.push_back(made);
}

// A text has no measured extent, so its rectangle collapses to the anchor point and only left and
// top are meaningful.
void RecordingCanvas::drawText(int x, int y, std::string_view text, int pointSize,
                               TextBackground background)
{
    CanvasCall made = call(CanvasCall::Text, {x, y, x, y});
    made.text = text;
    made.pointSize = pointSize;
    made.background = background;
    calls.push_back(made);
}

// The matching calls keep the order in which they were recorded, so tests can index them by
// drawing order.
std::vector<CanvasCall> RecordingCanvas::ofKind(CanvasCall::Kind kind) const
{
    std::vector<CanvasCall> result;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(result),
                 [&](const CanvasCall& call) { return call.kind == kind; });
    return result;
}

// Indices run from 0 through 78 inclusive, so titles[n] is "Title n" for every card id the tests
// use, including card 0.
ReadingFolder::ReadingFolder()
{
    for (int id = 0; id <= 78; ++id)
        titles.push_back("Title " + std::to_string(id));
}

// Writes a uniform image in which every byte is 40, with three bytes per pixel. Only its size
// matters to the renderer, and it sets the drawn extent to 144 by 233.
void ReadingFolder::addPicture(const std::string& word, const std::string& id) const
{
    const auto path = cardPicturePath(deckFolder(), word, id);
    std::filesystem::create_directories(path.parent_path());
    RgbImage image{kCardWidth, kCardHeight, {}};
    image.rgb.assign(static_cast<std::size_t>(kCardWidth) * kCardHeight * 3, 40);
    encodeJpeg(path, image);
}

// Pairs each fortune id with the orientation word at the same index and stops at the shorter of
// the two lists. A reading whose fortune list was shortened therefore gets no picture for the
// extra position.
void ReadingFolder::addPicturesOf(const ReadingBuilder& reading) const
{
    for (std::size_t j = 0; j < reading.fortune.size() && j < reading.mirrors.size(); ++j)
        addPicture(reading.mirrors[j], reading.fortune[j]);
}

// The NAME section comes first and the card sections follow in std::map key order. The name and
// its check flag are appended together, so sources[i] always pairs with prefs.sourceChecks[i].
void ReadingFolder::addSource(const std::string& name, const std::string& heading,
                              const std::map<std::string, Lines>& sections, bool checked)
{
    Lines document{"[NAME]", heading, "[/NAME]"};
    for (const auto& [section, lines] : sections)
        appendSection(document, section, lines);
    temp.writeLines("descriptions/" + name + ".srml", document);
    sources.push_back(name);
    prefs.sourceChecks.push_back(checked);
}

// The result is taken by reference, so anything the pass appended before throwing is still there
// for the caller to inspect.
void ReadingFolder::render(const Lines& reading, Canvas& target, RenderResult& result) const
{
    const auto deck = deckFolder();
    const RenderInput input{temp.folder(), reading, deck, prefs, sources, titles, words};
    renderReading(input, target, result);
}

// Calls are added to the fixture's canvas and are not cleared between renders; a test that renders
// twice must replace the canvas itself.
RenderResult ReadingFolder::render(const ReadingBuilder& reading)
{
    addPicturesOf(reading);
    RenderResult result;
    render(reading.lines(), canvas, result);
    return result;
}

// Builds the same path string the renderer puts in img tags and in its missing-picture error
// message.
std::string ReadingFolder::picture(const std::string& word, const std::string& id) const
{
    return cardPicturePath(deckFolder(), word, id).string();
}

// Returns the position of the first equal line only; later duplicates are ignored.
int indexOf(const Lines& lines, const std::string& text)
{
    const auto it = std::find(lines.begin(), lines.end(), text);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

bool contains(const Lines& lines, const std::string& text)
{
    return indexOf(lines, text) >= 0;
}

} // namespace kestrava::test
