/*
 * Turns a deal request into reading text, a suggested file name and two rendered pages.
 * prepareDeal reads the spread's card count, checks it against the deck's size and may change the
 * card set in the preferences. composeDeal builds the reading from the request and the spread
 * file. deal chains composing, rendering on the canvas and writing the report and preview pages,
 * and sets rendered and pagesWritten as each stage completes, so a caller that catches an error
 * can tell which outputs exist.
 */
#include "core/reading/Deal.h"

#include "core/Error.h"
#include "core/app/Preferences.h"
#include "core/reading/FileNameTemplate.h"
#include "core/reading/PageCharset.h"
#include "core/srml/ReadingDocument.h"
#include "core/srml/SectionReader.h"
#include "core/srml/SpreadDocument.h"

namespace kestrava {

void composeDeal(const ProgramFolder& folder, const Preferences& preferences,
                 const DealRequest& request, DealResult& result)
{
    // Outputs are cleared first so that a thrown error never leaves text from an earlier deal.
    result.reading.clear();
    result.suggestedName.clear();
    result.pagesWritten = false;
    // The deck is checked before any file is read; if this throws, deckFolder and the render
    // report keep their earlier values.
    if (!request.deck)
        throw Error(Message(kNoDeckMessage));
    result.deckFolder = folder.deckFolder(*request.deck);
    result.render.report.clear();

    DealtReading reading;
    reading.spreadName = request.spreadName;
    reading.person = request.person;
    // The date comes from request.now in the preferences' format, the same moment and format the
    // file name uses below.
    reading.dateTime = formatDateTime(preferences.dateTimeFormatText(), request.now);
    reading.question = request.question;
    reading.ids = request.ids;
    reading.orientations = request.orientations;
    try {
        reading.spread = readLines(folder.spreadFile(request.spreadName));
    } catch (const Error& unreadable) {
        // The spread is first needed for the card count: the lines before it
        // are composed all the same, and the deal stops there with the file's error.
        try {
            // Errors here are swallowed so that the spread file's error is the one the caller
            // sees.
            composeReading(reading, result.reading);
        } catch (const Error&) {
        }
        throw unreadable;
    }
    composeReading(reading, result.reading);

    const auto name =
        generateFileName(preferences.fileNameTemplate, preferences.dateTimeFormatText(),
                         request.spreadName, request.person, request.now);
    // A template that yields no name gives an empty suggestion.
    result.suggestedName = removeRestrictedSymbols(name.value_or(std::string()));
}

DealPreparation prepareDeal(const ProgramFolder& folder, Preferences& preferences,
                            const std::optional<std::string>& deck, const std::string& spreadName)
{
    DealPreparation preparation;
    // The spread file is read before the deck check, so an unreadable spread is reported before a
    // missing deck.
    preparation.cards = cardCount(findSection(readLines(folder.spreadFile(spreadName)), "CARDS"));
    if (!deck)
        throw Error(Message(kNoDeckMessage));
    preparation.deckFolder = folder.deckFolder(*deck);
    preparation.deckSize = deckSize(preparation.deckFolder);
    preparation.compatibility = checkCompatibility(preparation.deckSize, preparation.cards);
    // This writes to the caller's preferences: a deck that can deal only majors forces the 22-card
    // set.
    if (preparation.compatibility == Compatibility::DealMajorsOnly)
        preferences.cardSet = CardSet::Majors22;
    return preparation;
}

bool adaptCardSet(Preferences& preferences, int cards)
{
    // Up to 22 cards the majors were either chosen already or one of the
    // other two sets is, so the choice stays as it is.
    if (cards > kMajorCards && preferences.cardSet == CardSet::Majors22)
        preferences.cardSet = CardSet::All78;
    // Returns whether the spread fits within the majors: 30 cards with Majors22 switches to All78
    // and returns false.
    return cards <= kMajorCards;
}

std::filesystem::path reportPagePath(const ProgramFolder& folder)
{
    // Fixed names inside xfiles, so each deal overwrites the pages of the previous one.
    return folder.xfiles() / "newSpread-0001.html";
}

std::filesystem::path previewPagePath(const ProgramFolder& folder)
{
    return folder.xfiles() / "export.html";
}

void writeReadingPages(const ProgramFolder& folder, const RenderResult& result)
{
    // Each page is converted to the charset it declares before it is written.
    writeLines(reportPagePath(folder), inDeclaredCharset(result.report));
    writeLines(previewPagePath(folder), inDeclaredCharset(result.preview));
}

void showReading(const RenderInput& input, Canvas& canvas, RenderResult& result)
{
    renderReading(input, canvas, result);
    // Unlike deal, this sets no progress flags.
    writeReadingPages(input.folder, result);
}

void deal(const ProgramFolder& folder, const Preferences& preferences, const DealRequest& request,
          const std::vector<std::string>& descriptionSources,
          const std::vector<std::string>& titles, Canvas& canvas, DealResult& result,
          const ReportWords& words)
{
    // Cleared before anything can throw, so a failed compose or render leaves it false;
    // composeDeal clears pagesWritten.
    result.rendered = false;
    composeDeal(folder, preferences, request, result);
    const RenderInput input{
        folder, result.reading, result.deckFolder, preferences, descriptionSources, titles, words};
    renderReading(input, canvas, result.render);
    result.rendered = true;
    writeReadingPages(folder, result.render);
    result.pagesWritten = true;
}

} // namespace kestrava
