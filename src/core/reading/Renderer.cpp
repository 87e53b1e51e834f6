/*
 * Renders one reading document into an HTML report, a card-table picture drawn on a canvas, an
 * HTML preview page and a rich-text preview. renderReading builds a Pass, which holds references
 * to the input, the canvas and the result together with the sections it has read. run writes the
 * report heading, then computes the layout from POSITIONS and sets up the description cache. It
 * then draws each card while appending its box to the report, adds meanings and reading blocks,
 * and finally produces the preview and the rich text. Description blocks are read lazily through
 * description() and cached per card and source, so all three outputs share one read. Every failure
 * throws at the step where it happens; only comments() swallows its error.
 */
#include "core/reading/Renderer.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "core/app/Preferences.h"
#include "core/app/Product.h"
#include "core/cards/Card.h"
#include "core/reading/DescriptionReader.h"
#include "core/reading/PageFrame.h"
#include "core/srml/DescriptionSources.h"
#include "core/srml/SectionReader.h"
#include "core/srml/SpreadDocument.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kestrava {

namespace {

// Design units beyond this are refused: they could only come from a damaged
// document, and they would overflow the pixel arithmetic.
constexpr int kMaxDesignUnits = 100000;
// Text size of every line drawn on the picture.
constexpr int kPictureTextSize = 9;
// Header band heights, chosen by screenshotHeader. The band is added to each card's y on the
// picture and to the picture height.
constexpr int kHeaderBandWith = 65;
constexpr int kHeaderBandWithout = 15;

// An empty section gives an empty string rather than an error, so a blank SPREAD or PERSON only
// leaves the text blank.
std::string firstLine(const Lines& lines)
{
    return lines.empty() ? std::string() : lines.front();
}

// Parses one coordinate of a POSITIONS line, where `what` names the coordinate in the message.
// Values beyond ±100000 are refused, so "150000" throws even though it parses.
int positionValue(const std::string& text, int position, const char* what)
{
    int value = 0;
    if (!tryToInteger(text, value))
        throw Error(
            QT_TRANSLATE_NOOP(
                "Core",
                "The %1 of position %2 of the reading, '%3', is not a valid integer value."),
            Message(what), position, text);
    if (value < -kMaxDesignUnits || value > kMaxDesignUnits)
        throw Error(
            QT_TRANSLATE_NOOP(
                "Core", "The %1 of position %2 of the reading, %3, lies far outside the layout."),
            Message(what), position, text);
    return value;
}

// One pass: the working data of a rendering and the steps that use it.
class Pass
{
public:
    // Only references are stored: input, canvas and result must outlive the pass, which
    // renderReading keeps to a single temporary.
    Pass(const RenderInput& input, Canvas& canvas, RenderResult& result)
        : m_in(input), m_prefs(input.preferences), m_words(input.words), m_canvas(canvas),
          m_out(result)
    {
    }

    void run();

private:
    // Each call searches the reading again; nothing is cached between calls.
    Lines section(std::string_view name) const { return findSection(m_in.reading, name); }
    Lines comments() const;
    // Returns line j, counted from 1, of a section, or throws naming that section and the card
    // count.
    const std::string& entry(const Lines& lines, int j, const char* sectionName) const;
    const std::string& id(int j) const { return entry(m_fortune, j, "FORTUNE"); }
    const std::string& word(int j) const { return entry(m_mirrors, j, "MIRRORS"); }
    const std::string& meaning(int j) const { return entry(m_meanings, j, "MEANINGS"); }
    // Reads the labels that computeLayout stores in the result. The error still names MIRRORS
    // because there is one label per MIRRORS line.
    const std::string& label(int j) const { return entry(m_out.labels, j, "MIRRORS"); }
    const std::string& titleOf(const std::string& idText) const;
    std::string picturePath(int j) const;
    std::string labelInParentheses(int j) const;
    // Not const, because the first call for a card and source reads the file and fills the cache.
    const DescriptionBlock& description(int j, std::size_t source);

    void appendHeading(Lines& page, bool withQuestion) const;
    void computeLayout();
    void prepareDescriptions();
    void createPicture();
    void drawCard(int j);
    void finishPicture();
    void appendCardBox(int j);
    void appendMeanings(Lines& page);
    std::string positionLine(int j);
    std::string titleLine(int j);
    void appendReadingBlock(int j);
    void appendDescriptions(Lines& page, int j, const char* cssClass);
    void producePreview();
    void produceRichText();

    const RenderInput& m_in;
    const Preferences& m_prefs;
    const ReportWords& m_words;
    Canvas& m_canvas;
    RenderResult& m_out;

    std::string m_title;
    std::string m_date;
    std::string m_person;
    Lines m_question;
    Lines m_fortune;
    Lines m_mirrors;
    Lines m_meanings;
    // Card count from the CARDS section, set by computeLayout. It stays 0 until then, so the loops
    // before it do nothing.
    int m_n = 0;
    // Positions of the checked description sources, in list order.
    std::vector<std::size_t> m_checkedSources;
    // Each card's block of each checked source, read once per pass when first
    // needed: a block is read only after the lines before it were appended, so
    // a source that cannot be read stops the pass right at its block.
    std::vector<std::vector<std::optional<DescriptionBlock>>> m_descriptions;
};

// Called separately by the report, the preview and the rich text, so the section is read up to
// three times.
Lines Pass::comments() const
{
    // Reading the comments is the one read whose failure the pass ignores.
    try {
        return section("COMMENTS");
    } catch (const std::exception&) {
        return {};
    }
}

// For example, with 3 cards and a FORTUNE section of 2 lines, j = 3 throws "The reading has 3
// cards, but its FORTUNE section has only 2 lines".
const std::string& Pass::entry(const Lines& lines, int j, const char* sectionName) const
{
    if (j < 1 || j > static_cast<int>(lines.size()))
        throw Error(QT_TRANSLATE_NOOP(
                        "Core", "The reading has %1 cards, but its %2 section has only %3 lines."),
                    m_n, sectionName, lines.size());
    return lines[static_cast<std::size_t>(j - 1)];
}

// The identifier must parse, lie between 0 and kAllCards, and also index the supplied title list.
// A shorter list therefore rejects identifiers it lacks.
const std::string& Pass::titleOf(const std::string& idText) const
{
    int value = -1;
    if (!tryToInteger(idText, value) || value < 0 || value > kAllCards ||
        value >= static_cast<int>(m_in.titles.size()))
        throw Error(QT_TRANSLATE_NOOP("Core", "'%1' is not a card identifier (0 to 78)."), idText);
    return m_in.titles[static_cast<std::size_t>(value)];
}

std::string Pass::picturePath(int j) const
{
    // Both texts become parts of a file path: only an identifier and one of the
    // three words keep that path inside the deck folder.
    const std::string& idText = id(j);
    int value = -1;
    if (!tryToInteger(idText, value) || value < 0 || value > kAllCards)
        throw Error(QT_TRANSLATE_NOOP("Core", "The card of position %1 of the reading, '%2', is "
                                              "not a card identifier (0 to 78)."),
                    j, idText);
    const std::string& wordText = word(j);
    if (wordText != kNormal && wordText != kReversed && wordText != kBlank)
        throw Error(QT_TRANSLATE_NOOP("Core",
                                      "The orientation of position %1 of the reading, '%2', is not "
                                      "\"normal\", \"reversed\" or \"blank\"."),
                    j, wordText);
    // Both parts are checked above before the path is built.
    return cardPicturePath(m_in.deckFolder, wordText, idText).string();
}

// An empty label stays empty, so no bare "()" appears after a title.
std::string Pass::labelInParentheses(int j) const
{
    const std::string& text = label(j);
    return text.empty() ? text : "(" + text + ")";
}

// `source` indexes m_checkedSources, not descriptionSources. The slot exists only after
// prepareDescriptions has sized the cache for this pass. The block read is the card section named
// from the card's identifier and orientation.
const DescriptionBlock& Pass::description(int j, std::size_t source)
{
    auto& slot = m_descriptions[static_cast<std::size_t>(j - 1)][source];
    if (!slot) {
        const std::string& name = m_in.descriptionSources[m_checkedSources[source]];
        slot = readDescriptionBlock(m_in.folder.descriptionFile(name), name,
                                    cardSectionName(id(j), word(j)));
    }
    return *slot;
}

// The report passes addQuestion as withQuestion, while the preview always passes true. The person
// line is left out when the name is empty, even with addName set.
void Pass::appendHeading(Lines& page, bool withQuestion) const
{
    page.push_back(R"(<body class="b"><a id="top" name="top"></a><span class="style5">)" + m_title +
                   "</span><br />");
    if (m_prefs.addDateTime)
        page.push_back("<br /><b>" + m_words.dateCaption + ": </b>" + m_date + "<br />");
    if (m_prefs.addName && !m_person.empty())
        page.push_back("<br /><b>" + m_words.nameCaption + ": " + m_person + "</b><br />");
    if (withQuestion && !m_question.empty()) {
        page.push_back("<br /><b>" + m_words.questionCaption +
                       R"(:</b><br /><br /><div class="que">)");
        page.insert(page.end(), m_question.begin(), m_question.end());
        page.emplace_back("</div>");
    }
}

// The labels are stored before the card count is checked. A count of zero or less throws before
// POSITIONS is read.
void Pass::computeLayout()
{
    m_fortune = section("FORTUNE");
    m_mirrors = section("MIRRORS");
    m_out.labels = orientationLabels(m_mirrors, m_prefs);
    m_n = cardCount(section("CARDS"));
    if (m_n <= 0)
        throw Error(QT_TRANSLATE_NOOP(
                        "Core", "The reading has %1 cards: a reading needs at least one card."),
                    m_n);
    const Lines positions = section("POSITIONS");

    Layout layout;
    // Only the first n lines give places. For example, left 10 and top 20 give x = lround(44) - 5
    // = 39 and y = 100 - 5 = 95.
    for (int j = 1; j <= m_n; ++j) {
        const PositionText text = splitPosition(entry(positions, j, "POSITIONS"));
        const int left = positionValue(text.left, j, QT_TRANSLATE_NOOP("Core", "left"));
        const int top = positionValue(text.top, j, QT_TRANSLATE_NOOP("Core", "top"));
        layout.places.push_back({static_cast<int>(std::lround(left * 4.4)) - 5, top * 5 - 5});
    }
    // The maxima cover every POSITIONS line, including any beyond n, and errors there are numbered
    // by line. Both maxima start at 0, so negative values never lower them.
    int k = 0;
    for (const auto& line : positions) {
        const PositionText text = splitPosition(line);
        ++k;
        layout.maxLeft = std::max(layout.maxLeft,
                                  positionValue(text.left, k, QT_TRANSLATE_NOOP("Core", "left")));
        layout.maxTop =
            std::max(layout.maxTop, positionValue(text.top, k, QT_TRANSLATE_NOOP("Core", "top")));
    }
    // For example, maxLeft 10 and maxTop 20 give choiceRangeY 170, choiceRangeX 110, height 390,
    // pictureWidth floor(44) + 180 = 224, and pictureHeight 455 with the header (405 without).
    layout.choiceRangeY = layout.maxTop * 2 + 130;
    layout.choiceRangeX = layout.maxLeft * 2 + 90;
    layout.height = layout.maxTop * 5 + 290;
    layout.headerBand = m_prefs.screenshotHeader ? kHeaderBandWith : kHeaderBandWithout;
    layout.pictureWidth = static_cast<int>(std::floor(layout.maxLeft * 4.4)) + 180;
    layout.pictureHeight = layout.height + layout.headerBand;
    m_out.layout = std::move(layout);
}

// Checks and sources are paired by index up to the shorter list, so three checks and two sources
// consider only the first two. The cache is rebuilt empty on every pass.
void Pass::prepareDescriptions()
{
    m_checkedSources.clear();
    const std::size_t count = std::min(m_prefs.sourceChecks.size(), m_in.descriptionSources.size());
    for (std::size_t k = 0; k < count; ++k) {
        if (m_prefs.sourceChecks[k])
            m_checkedSources.push_back(k);
    }
    m_descriptions.assign(static_cast<std::size_t>(std::max(m_n, 0)),
                          std::vector<std::optional<DescriptionBlock>>(m_checkedSources.size()));
}

// The flag is set as soon as the canvas exists, so a card that fails to draw later still leaves it
// true.
void Pass::createPicture()
{
    const Layout& layout = m_out.layout;
    m_canvas.create(layout.pictureWidth, layout.pictureHeight);
    m_out.pictureCreated = true;
    if (m_prefs.screenshotFrame)
        m_canvas.drawRectangle({0, 0, layout.pictureWidth, layout.pictureHeight}, true);
}

// Cards sit lower on the picture than on the report, by the header band. The outline lies one
// pixel outside the card, the number sits 20 pixels above it and the title 239 pixels below its
// top.
void Pass::drawCard(int j)
{
    const CardPlace place = m_out.layout.places[static_cast<std::size_t>(j - 1)];
    const int x = place.x;
    const int y = place.y + m_out.layout.headerBand;
    m_canvas.drawJpeg(picturePath(j), x, y);
    m_canvas.drawRectangle({x - 1, y - 1, x + kCardWidth + 1, y + kCardHeight + 1}, false);
    if (m_prefs.screenshotCardNumbers)
        m_canvas.drawText(x + 70, y - 20, std::to_string(j), kPictureTextSize,
                          TextBackground::Transparent);
    if (m_prefs.screenshotCardTitles)
        m_canvas.drawText(x + 35, y + 239, titleOf(id(j)), kPictureTextSize,
                          TextBackground::Transparent);
}

// Drawn after all cards, so the two footer lines on a white background cover anything beneath them
// near the bottom edge.
void Pass::finishPicture()
{
    const int height = m_out.layout.pictureHeight;
    if (m_prefs.screenshotHeader) {
        m_canvas.drawText(10, 10, m_title, kPictureTextSize, TextBackground::Transparent);
        m_canvas.drawText(10, 25, m_words.pictureDate + m_date, kPictureTextSize,
                          TextBackground::Transparent);
        m_canvas.drawText(10, 40, m_words.picturePerson + m_person, kPictureTextSize,
                          TextBackground::Transparent);
    }
    m_canvas.drawText(10, height - 35, kGeneratedIn, kPictureTextSize, TextBackground::White);
    m_canvas.drawText(10, height - 20, kProductAddress, kPictureTextSize, TextBackground::White);
}

// The report box uses the unshifted place, because the page has no header band. Its link targets
// the anchor aN that positionLine writes.
void Pass::appendCardBox(int j)
{
    Lines& page = m_out.report;
    const CardPlace place = m_out.layout.places[static_cast<std::size_t>(j - 1)];
    const std::string number = std::to_string(j);
    page.push_back(R"(<div id="C" align="center" style="left:)" + std::to_string(place.x) +
                   "px; top:" + std::to_string(place.y) + R"(px">)");
    if (m_prefs.showPositionNumbers)
        page.push_back(R"(<span class="cp">)" + number + "</span><br />");
    page.push_back(R"(<a href="#a)" + number + R"(">)");
    page.push_back(R"(<img class="ic" src=")" + picturePath(j) + R"(" width=")" +
                   std::to_string(kCardWidth) + R"(" height=")" + std::to_string(kCardHeight) +
                   R"(" border="0" alt="" /></a>)");
    if (m_prefs.showCardTitles)
        page.push_back(R"(<span class="cn">)" + titleOf(id(j)) +
                       R"(</span><br /><span class="cpos">)" + label(j) + "</span>");
    page.emplace_back("</div>");
}

// Needs m_meanings, which run loads just before its first call.
void Pass::appendMeanings(Lines& page)
{
    page.push_back("<br /><strong>" + m_words.spreadHeading +
                   R"(:</strong><br /><br /><span class="cp0">)");
    for (int j = 1; j <= m_n; ++j) {
        const std::string number = std::to_string(j);
        page.push_back(R"(<a href="#a)" + number + R"(" class="CL">)" + m_words.cardWord + " " +
                       number + "</a>: " + meaning(j) + "<br />");
    }
    page.emplace_back("</span>");
}

// Writes the anchor aN that the card box and the meaning list link to.
std::string Pass::positionLine(int j)
{
    const std::string number = std::to_string(j);
    return R"(<span class="cp"><a id="a)" + number + R"(" name="a)" + number + R"("></a>)" +
           m_words.cardWord + " " + number + ": " + meaning(j) + "</span>";
}

std::string Pass::titleLine(int j)
{
    return R"(<span class="tn">)" + titleOf(id(j)) + R"(<span class="cpos"> )" +
           labelInParentheses(j) + "</span></span>";
}

// Opens one div per checked source before its block is read. A source that cannot be read
// therefore stops the pass with that div already appended.
void Pass::appendDescriptions(Lines& page, int j, const char* cssClass)
{
    for (std::size_t source = 0; source < m_checkedSources.size(); ++source) {
        page.push_back(R"(<div class=")" + std::string(cssClass) +
                       R"(" style="margin-bottom:5px">)");
        const DescriptionBlock& block = description(j, source);
        page.push_back(R"(<div style="margin-top:5px; font-weight:bold; color:#666666">)" +
                       block.heading + ":</div><br />");
        page.insert(page.end(), block.body.begin(), block.body.end());
        page.emplace_back("</div>");
    }
}

// The picture path is checked again here. The description blocks come from the cache filled when
// they were first needed.
void Pass::appendReadingBlock(int j)
{
    Lines& page = m_out.report;
    page.emplace_back(
        R"(<div class="border"><table width="99%" border="0" cellspacing="0" cellpadding="4">)");
    page.push_back(R"(<tr><td colspan="2">)" + positionLine(j) + "</td></tr>");
    page.push_back(R"(<tr><td colspan="2">)" + titleLine(j) + "</td></tr>");
    page.push_back(R"(<tr><td width=")" + std::to_string(kCardWidth) + R"(" valign="top">)" +
                   R"(<img class="ic" src=")" + picturePath(j) + R"(" width=")" +
                   std::to_string(kCardWidth) + R"(" height=")" + std::to_string(kCardHeight) +
                   R"(" border="0" alt="" />)" + R"(</td><td valign="top" width="100%">)");
    appendDescriptions(page, j, "des");
    page.push_back(R"(</td></tr><tr><td class="v"><a href="#top">)" + m_words.backLink +
                   "</a></td><td></td></tr></table></div><br />");
}

// Unlike the report, the preview ignores showMeanings and showTexts. It always lists the meanings,
// every reading block with its descriptions, and the comments.
void Pass::producePreview()
{
    Lines& page = m_out.preview;
    page.clear();
    appendReadingPageFrame(page, m_prefs.codePageName(), m_title, m_prefs.showFrames);
    appendHeading(page, true);
    appendMeanings(page);
    page.push_back("<p><strong>" + m_words.readingHeading + ":</strong></p>");
    for (int j = 1; j <= m_n; ++j) {
        page.emplace_back(
            R"(<div class="border"><table width="99%" border="0" cellspacing="0" cellpadding="4">)");
        page.push_back(R"(<tr><td colspan="2">)" + positionLine(j) + "</td></tr>");
        page.push_back(R"(<tr><td colspan="2">)" + titleLine(j) + "</td></tr><tr>");
        page.emplace_back(R"(<td valign="top" width="100%">)");
        appendDescriptions(page, j, "desPREVIEW");
        page.emplace_back("</td></tr></table></div><br />");
    }
    const Lines commentLines = comments();
    page.insert(page.end(), commentLines.begin(), commentLines.end());
    page.emplace_back("---------<br />");
    page.emplace_back(kGeneratedIn);
    const std::string address(kProductAddress);
    page.push_back(R"(<br /><a href=")" + address + R"(" target="_blank">)" + address + "</a>");
    page.emplace_back("<br /></body></html>");
}

// Starts at size 15 for the heading lines and switches to 13 for the spread and reading parts. The
// question goes in whenever it is present, regardless of addQuestion, and every HTML line passes
// through plainLine.
void Pass::produceRichText()
{
    RichText& text = m_out.richText;
    text.clear();
    text.setSize(15);
    text.addBold();
    text.appendLine(m_title);
    text.appendLine("");
    if (m_prefs.addDateTime) {
        text.appendLine(m_words.dateCaption + ": " + m_date);
        text.appendLine("");
    }
    if (m_prefs.addName && !m_person.empty()) {
        text.appendLine(m_words.nameCaption + ": " + m_person);
        text.appendLine("");
    }
    if (!m_question.empty()) {
        text.appendLine(m_words.questionCaption + ":");
        text.appendLine("");
        for (const auto& line : m_question)
            text.appendLine(plainLine(line));
        text.appendLine("");
    }
    text.setSize(13);
    text.appendLine(m_words.spreadHeading + ":");
    text.appendLine("");
    for (int j = 1; j <= m_n; ++j) {
        text.addBold();
        text.appendLine(m_words.cardWord + " " + std::to_string(j) + ": " + meaning(j));
    }
    text.appendLine("");
    text.setSize(13);
    text.appendLine(m_words.readingHeading + ":");
    for (int j = 1; j <= m_n; ++j) {
        text.addBold();
        text.appendLine("");
        text.appendLine(m_words.cardWord + " " + std::to_string(j) + ": " + meaning(j));
        text.appendLine("");
        text.addBold();
        text.addUnderline();
        text.appendLine(titleOf(id(j)) + " " + labelInParentheses(j));
        text.appendLine("");
        for (std::size_t source = 0; source < m_checkedSources.size(); ++source) {
            text.addUnderline();
            const DescriptionBlock& block = description(j, source);
            text.appendLine(block.heading + ":");
            for (const auto& line : block.body)
                text.appendLine(plainLine(line));
        }
    }
    for (const auto& line : comments())
        text.appendLine(plainLine(line));
    text.appendLine("");
    text.appendLine("---------");
    text.appendLine(kGeneratedIn);
    text.appendLine(kProductAddress);
}

// The order of steps matters. The layout must exist before the picture and the boxes, and MEANINGS
// is read only after the picture is finished. The report's closing line comes last, after the
// preview and the rich text, so a failure there leaves the report unclosed.
void Pass::run()
{
    m_title = firstLine(section("SPREAD"));
    // DATETIME is read only when the date is shown; otherwise the date stays empty.
    m_date = m_prefs.addDateTime ? firstLine(section("DATETIME")) : std::string();
    m_person = firstLine(section("PERSON"));
    m_question = section("QUESTION");

    Lines& page = m_out.report;
    page.clear();
    appendReadingPageFrame(page, m_prefs.codePageName(), m_title, m_prefs.showFrames);
    appendHeading(page, m_prefs.addQuestion);
    page.emplace_back("<br />");

    computeLayout();
    prepareDescriptions();
    createPicture();
    page.push_back(R"(<hr /><div id="B" style="height:)" + std::to_string(m_out.layout.height) +
                   R"(px;">)");
    for (int j = 1; j <= m_n; ++j) {
        drawCard(j);
        appendCardBox(j);
    }
    finishPicture();
    page.emplace_back("</div><hr />");

    m_meanings = section("MEANINGS");
    if (m_prefs.showMeanings)
        appendMeanings(page);
    if (m_prefs.showTexts) {
        page.push_back("<p><strong>" + m_words.readingHeading + ":</strong></p>");
        for (int j = 1; j <= m_n; ++j)
            appendReadingBlock(j);
        const Lines commentLines = comments();
        page.insert(page.end(), commentLines.begin(), commentLines.end());
    }

    producePreview();
    produceRichText();

    // These copies are made only when every step before them succeeded.
    m_out.fortune = m_fortune;
    m_out.mirrors = m_mirrors;
    page.emplace_back("<br /></body></html>");
}

} // namespace

// The order can chain replacements. With normal label "not reversed" and reversed label "R", the
// line "normal" becomes "not reversed" and then "not R".
Lines orientationLabels(const Lines& mirrors, const Preferences& preferences)
{
    Lines labels;
    labels.reserve(mirrors.size());
    for (const auto& line : mirrors) {
        std::string label = replaceAll(
            line, kBlank, preferences.blankLabelEnabled ? preferences.blankLabel : std::string());
        label =
            replaceAll(std::move(label), kNormal,
                       preferences.normalLabelEnabled ? preferences.normalLabel : std::string());
        label = replaceAll(std::move(label), kReversed,
                           preferences.reversedLabelEnabled ? preferences.reversedLabel
                                                            : std::string());
        labels.push_back(std::move(label));
    }
    return labels;
}

// The flag is cleared first, so a pass that fails before createPicture reports no picture.
void renderReading(const RenderInput& input, Canvas& canvas, RenderResult& result)
{
    result.pictureCreated = false;
    Pass(input, canvas, result).run();
}

} // namespace kestrava
