/*
 * Holds the current reading and its last rendering, and drives the core's deal and render calls
 * from the GUI. deal checks the deck with prepareDeal and shuffles, then dealLastShuffle builds
 * the request and deals. load and rerender go through renderCurrent instead. Every path fills a
 * Change and ends in announce, which stores it before readingChanged is emitted, so views read
 * lastChange() inside their slot.
 */
#include "gui/models/ReadingSession.h"

#include "core/cards/Card.h"
#include "core/diary/ReadingStore.h"
#include "core/reading/Deal.h"
#include "gui/common/Guard.h"
#include "gui/common/Texts.h"
#include "gui/models/AppState.h"
#include "gui/models/FileNamePreview.h"
#include "gui/models/FolderLists.h"
#include "gui/models/InterfaceWords.h"

namespace kestrava {

ReadingSession::ReadingSession(AppState& state, QObject* parent)
    : QObject(parent), m_state(state), m_codePage(state.preferences().get().codePage)
{
    // The pages of the reading shown are written again in the charset chosen
    // now, so the views and the next save read right.
    connect(&state.preferences(), &PreferencesModel::changed, this, [this] {
        const int codePage = m_state.preferences().get().codePage;
        // Only a change of code page matters here; other preference edits leave the rendering
        // alone.
        if (codePage == m_codePage)
            return;
        m_codePage = codePage;
        // With nothing rendered yet there is nothing to write again; the new code page is still
        // recorded for later.
        if (m_hasRendering)
            guarded(m_state.prompter(), [this] { rerender(); });
    });
}

void ReadingSession::deal(const std::string& question)
{
    const auto spread = m_state.selectedSpread();
    if (!spread)
        return;
    DealPreparation preparation;
    // prepareDeal runs inside update because it gets the preferences to edit; the changed signal
    // goes out only if it altered them.
    m_state.preferences().update([&](Preferences& p) {
        // The deck is copied first, so prepareDeal receives the selection as it stood before any
        // edit it makes to p.
        const auto deck = p.selectedDeck;
        preparation = prepareDeal(m_state.folder(), p, deck, *spread);
    });
    // Both refusals return before shuffling, so m_shuffle keeps the previous shuffle for
    // dealLastShuffle.
    switch (preparation.compatibility) {
    case Compatibility::TooFewCards:
        m_state.prompter().tell(Message(kTooFewCardsMessage));
        return;
    case Compatibility::NotADeck:
        // A deck of any other count cannot be dealt from; the click says why.
        m_state.prompter().tell(
            notADeckMessage(m_state.preferences().get().selectedDeck.value_or(std::string()),
                            preparation.deckSize));
        return;
    case Compatibility::DealMajorsOnly:
    case Compatibility::Deal:
        break;
    }
    // The shuffle uses the preferences as prepareDeal left them and is kept, so a later
    // dealLastShuffle replays the same ids and orientations.
    m_shuffle = buildAndShuffle(m_state.preferences().get(), m_state.clock().shuffleSeed());
    dealLastShuffle(question);
}

void ReadingSession::dealLastShuffle(const std::string& question)
{
    const auto spread = m_state.selectedSpread();
    if (!spread)
        return;
    const Preferences& preferences = m_state.preferences().get();
    DealRequest request;
    request.spreadName = *spread;
    request.person = preferences.querentName;
    // An empty question gives empty Lines rather than the result of splitting an empty string.
    request.question = question.empty() ? Lines() : splitLines(question);
    request.deck = preferences.selectedDeck;
    request.now = m_state.clock().now();
    request.ids = m_shuffle.ids;
    request.orientations = m_shuffle.orientations;

    const auto titles = m_state.titleList();
    RasterCanvas canvas;
    DealResult result;
    Change change;
    // Set before the try, so a deal that fails part-way is still announced as a deal.
    change.dealt = true;
    try {
        kestrava::deal(m_state.folder(), preferences, request, m_state.lists().sources(), titles,
                       canvas, result, reportWords());
    } catch (...) {
        // What was composed stays the current reading, under its name once it
        // has one, ready to be saved; the views keep the last rendering unless
        // this one got as far as its picture.
        m_reading = result.reading;
        // The deck folder is replaced only once the deal has reached it; otherwise the previous
        // one stays.
        if (!result.deckFolder.empty())
            m_deckFolder = result.deckFolder;
        if (!result.suggestedName.empty()) {
            m_name = toQt(result.suggestedName);
            change.named = true;
            m_state.fileNamePreview().regenerate(request.now);
        }
        if (result.rendered) {
            keepRendering(canvas, result.render);
            change.rendered = true;
        }
        announce(change);
        // Views are told of the partial state first; then the caller still gets the error.
        throw;
    }
    m_reading = result.reading;
    m_deckFolder = result.deckFolder;
    m_name = toQt(result.suggestedName);
    m_state.fileNamePreview().regenerate(request.now);
    keepRendering(canvas, result.render);
    change.named = change.rendered = change.pagesWritten = change.show = true;
    // Laying cards by hand keeps the card table from opening in full screen even when the
    // preference asks for it.
    change.fullScreen = preferences.fullScreenCardTable && !m_manualChoice;
    announce(change);
}

void ReadingSession::load(const Lines& lines, const QString& name)
{
    m_reading = lines;
    m_deckFolder = m_state.selectedDeckFolder();
    Change change;
    renderCurrent(m_state.titleList(), change);
    // The name is set only after rendering: if renderCurrent throws, m_reading already holds the
    // new lines while the previous name stays.
    m_name = name;
    change.named = change.show = true;
    // Unlike a deal, a load does not look at the manual choice.
    change.fullScreen = m_state.preferences().get().fullScreenCardTable;
    announce(change);
}

bool ReadingSession::loadEntry(const ReadingStore& store, const std::string& entry)
{
    const Lines lines = store.readReading(entry);
    // A reading that does not fit the selected deck is refused here, before the current reading is
    // touched.
    if (!deckFitsReading(deckSize(m_state.selectedDeckFolder()), lines, m_state.prompter()))
        return false;
    load(lines, toQt(entry));
    return true;
}

void ReadingSession::rerender()
{
    Change change;
    renderCurrent(m_state.titleList(), change);
    announce(change);
}

void ReadingSession::renderCurrent(const std::vector<std::string>& titles, Change& change)
{
    RasterCanvas canvas;
    RenderResult result;
    const RenderInput input{
        m_state.folder(),          m_reading, m_deckFolder, m_state.preferences().get(),
        m_state.lists().sources(), titles,    reportWords()};
    // If rendering throws, nothing is kept and nothing is announced; the previous rendering stays.
    renderReading(input, canvas, result);
    keepRendering(canvas, result);
    change.rendered = true;
    try {
        // Pages that cannot be written stop here: the HTML views keep the last reading.
        writeReadingPages(m_state.folder(), result);
    } catch (...) {
        // The views hear rendered without pagesWritten, then the caller still gets the error.
        announce(change);
        throw;
    }
    change.pagesWritten = true;
}

void ReadingSession::keepRendering(const RasterCanvas& canvas, const RenderResult& result)
{
    m_picture = canvas;
    m_rendered = result;
    // Once set, this stays true: later failed passes leave the previous rendering in place.
    m_hasRendering = true;
}

void ReadingSession::announce(const Change& change)
{
    // Each announcement replaces the last Change, so a view must read it while handling
    // readingChanged.
    m_change = change;
    emit readingChanged();
}

} // namespace kestrava
