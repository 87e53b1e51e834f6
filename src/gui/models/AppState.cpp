/*
 * Creates the models the pages share and offers values derived from them: the selected spread, the
 * deck folder, the report and preview paths, the title list, and the opening of web addresses with
 * a message when that fails.
 */
#include "gui/models/AppState.h"

#include "core/Error.h"
#include "core/cards/Card.h"
#include "core/reading/Deal.h"
#include "core/reading/FileNameTemplate.h"
#include "gui/common/Texts.h"
#include "gui/models/FileNamePreview.h"
#include "gui/models/FolderLists.h"
#include "gui/models/ReadingSession.h"
#include "gui/models/SelectedSpread.h"
#include "gui/models/StatusMessages.h"
#include "gui/models/StoreIndexModel.h"
#include "gui/models/TitleSetModel.h"

namespace kestrava {

// Members are built in declaration order, and the later ones take the earlier: the spread takes
// the preferences and lists, the file-name preview the preferences and spread. Each model gets
// this object as parent, so Qt deletes them with it.
AppState::AppState(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_preferences(new PreferencesModel(this)),
      m_lists(new FolderLists(m_services.folder, this)),
      m_spread(new SelectedSpread(*m_preferences, *m_lists, this)),
      m_session(new ReadingSession(*this, this)),
      m_titles(new TitleSetModel(m_services.folder, this)),
      m_databaseIndex(new StoreIndexModel(m_services.folder, Store::Database, this)),
      m_diaryIndex(new StoreIndexModel(m_services.folder, Store::Diary, this)),
      m_fileName(new FileNamePreview(*m_preferences, *m_spread, this)),
      m_status(new StatusMessages(this))
{
}

void AppState::storesWritten() const
{
    m_databaseIndex->written();
    m_diaryIndex->written();
}

StoreIndexModel& AppState::storeIndex(Store store) const
{
    // Any store other than Diary maps to the database index.
    return store == Store::Diary ? *m_diaryIndex : *m_databaseIndex;
}

std::optional<std::string> AppState::selectedSpread() const
{
    return m_spread->name();
}

std::filesystem::path AppState::selectedDeckFolder() const
{
    const auto& deck = m_preferences->get().selectedDeck;
    // With no deck selected this throws an Error with the no-deck message rather than returning a
    // path.
    if (!deck)
        throw Error(std::string(kNoDeckMessage));
    return folder().deckFolder(*deck);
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

void AppState::openSitePage(const QString& path) const
{
    // The path is resolved against the site's address from the services before opening.
    openAddress(m_services.site.resolved(QUrl(path)));
}

void AppState::openAddress(const QUrl& address) const
{
    // With no openUrl service, or when it reports success, nothing is said; only a false result
    // tells the user the address through the prompter.
    if (!m_services.openUrl || m_services.openUrl(address))
        return;
    prompter().tell(toBytes(tr("No web browser could be opened for the address\n%1\n\n"
                               "Open it in a browser of your choice. (The package xdg-utils "
                               "lets the program find the desktop's browser.)")
                                .arg(address.toString())));
}

} // namespace kestrava
