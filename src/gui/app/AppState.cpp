/*
 * Holds what the pages share: the injected services, the preferences, and the child models built
 * on the program folder, created in the initialiser list with this object as parent. The
 * constructor also fills the translated report words and spoken descriptions. It connects the
 * store indexes to savedReadingsChanged before any page can connect. The remaining methods are
 * thin accessors, and file-name regeneration always ends by announcing that the preferences
 * changed.
 */
#include "gui/app/AppState.h"

#include "core/Error.h"
#include "core/cards/Card.h"
#include "core/reading/Deal.h"
#include "core/reading/FileNameTemplate.h"
#include "gui/common/FolderLists.h"
#include "gui/diary/StoreIndexModel.h"
#include "gui/reading/ReadingSession.h"
#include "gui/reading/SelectedSpread.h"
#include "gui/reference/TitleSetModel.h"

namespace kestrava {

// Members are built in declaration order: preferences before m_services, and m_lists before
// m_spread, which takes *m_lists by reference. Every model is a QObject child, so it is deleted
// with this object.
AppState::AppState(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)),
      m_lists(new FolderLists(m_services.folder, this)),
      m_spread(new SelectedSpread(preferences, *m_lists, this)),
      m_session(new ReadingSession(*this, this)),
      m_titles(new TitleSetModel(m_services.folder, this)),
      m_databaseIndex(new StoreIndexModel(m_services.folder, Store::Database, this)),
      m_diaryIndex(new StoreIndexModel(m_services.folder, Store::Diary, this))
{
    // The report's headings and what the pictures say, in the interface language.
    words.spreadHeading = tr("Spread").toStdString();
    words.readingHeading = tr("Reading").toStdString();
    words.cardWord = tr("Card").toStdString();
    words.backLink = tr("back").toStdString();
    words.questionCaption = tr("Question").toStdString();
    words.dateCaption = tr("Date").toStdString();
    words.nameCaption = tr("Name").toStdString();
    // The %1 and %2 markers are left for the code that speaks the pictures to fill.
    spoken.layout = tr("Layout of %1: %2 cards");
    spoken.cardTable = tr("Card Table: %1");
    spoken.normal = tr("normal");
    spoken.reversed = tr("reversed");
    spoken.blank = tr("blank");

    // Connected before any page, so the pages that hear the change find the
    // indexes up to date.
    connect(this, &AppState::savedReadingsChanged, this, [this] {
        // Each index is refreshed only if it has been read already, so a store no page has opened
        // is not loaded here.
        m_databaseIndex->refreshIfRead();
        m_diaryIndex->refreshIfRead();
    });
}

StoreIndexModel& AppState::storeIndex(Store store) const
{
    return store == Store::Diary ? *m_diaryIndex : *m_databaseIndex;
}

std::optional<std::string> AppState::selectedSpread() const
{
    return m_spread->name();
}

std::filesystem::path AppState::selectedDeckFolder() const
{
    // Without a selected deck, this throws an Error carrying kNoDeckMessage instead of returning a
    // path.
    if (!preferences.selectedDeck)
        throw Error(std::string(kNoDeckMessage));
    return folder().deckFolder(*preferences.selectedDeck);
}

std::filesystem::path AppState::reportFile() const
{
    return reportPagePath(folder());
}

std::filesystem::path AppState::previewFile() const
{
    return previewPagePath(folder());
}

std::vector<std::string> AppState::titleList() const
{
    return m_titles->titleList();
}

void AppState::regenerateFileName()
{
    // Uses the clock service's current time; the overload exists so a caller can pass a fixed
    // time.
    regenerateFileName(clock().now());
}

void AppState::regenerateFileName(const DateTime& now)
{
    const auto name =
        generateFileName(preferences.fileNameTemplate, preferences.dateTimeFormatText(),
                         selectedSpread(), preferences.querentName, now);
    // When no name is generated, the preview keeps its old text, but preferencesChanged is still
    // emitted.
    if (name)
        fileNamePreview = *name;
    announcePreferences();
}

void AppState::openSitePage(const QString& path) const
{
    // Without an openUrl service nothing happens. The path is resolved against the site URL, so a
    // path starting with "/" replaces the site's own path.
    if (m_services.openUrl)
        m_services.openUrl(m_services.site.resolved(QUrl(path)));
}

} // namespace kestrava
