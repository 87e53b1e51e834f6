#pragma once

#include "core/Clock.h"
#include "core/TextFile.h"
#include "core/diary/ReadingStore.h"
#include "gui/models/PreferencesModel.h"
#include "gui/models/Services.h"

#include <QObject>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrava {

class FileNamePreview;
class FolderLists;
class StatusMessages;
class ReadingSession;
class SelectedSpread;
class StoreIndexModel;
class TitleSetModel;

// What the pages share: the services and the models, each with its own
// change signal: the preferences, the lists read from folders, the reading
// session, the selected spread, the file name offered for a reading, the
// title set in memory and the store indexes. The main window owns it.
class AppState : public QObject
{
    Q_OBJECT

public:
    explicit AppState(Services services, QObject* parent = nullptr);

    const Services& services() const { return m_services; }
    const ProgramFolder& folder() const { return m_services.folder; }
    Prompter& prompter() const { return *m_services.prompter; }
    const Clock& clock() const { return *m_services.clock; }

    PreferencesModel& preferences() const { return *m_preferences; }
    FolderLists& lists() const { return *m_lists; }
    ReadingSession& session() const { return *m_session; }
    // The spread selected on "New Reading", its layout and card-set rule.
    SelectedSpread& spread() const { return *m_spread; }
    // The title set in memory, the fields of the titles editor.
    TitleSetModel& titles() const { return *m_titles; }
    // The index of a store's entries, shared by the pages that show or count them.
    StoreIndexModel& storeIndex(Store store) const;
    // What the pages say on the window's status bar.
    StatusMessages& status() const { return *m_status; }
    // What "Preview:" of the save options shows: the last name generated.
    FileNamePreview& fileNamePreview() const { return *m_fileName; }

    std::optional<std::string> selectedSpread() const;
    // The deck folder of the selected deck, or an error asking for a deck.
    std::filesystem::path selectedDeckFolder() const;
    std::filesystem::path reportFile() const;
    std::filesystem::path previewFile() const;
    // The card title list composed from the title set in memory as it stands.
    std::vector<std::string> titleList() const;

    // Opens a page of the product's web site in the desktop's browser; when no
    // browser opens, says so with the address.
    void openSitePage(const QString& path) const;
    void openAddress(const QUrl& address) const;

    // After the program wrote the stores (a reading saved or restored): the
    // indexes already read look at their folders again, and whoever shows or
    // counts them hears it from the index.
    void storesWritten() const;

private:
    Services m_services;
    PreferencesModel* m_preferences;
    FolderLists* m_lists;
    SelectedSpread* m_spread;
    ReadingSession* m_session;
    TitleSetModel* m_titles;
    StoreIndexModel* m_databaseIndex;
    StoreIndexModel* m_diaryIndex;
    FileNamePreview* m_fileName;
    StatusMessages* m_status;
};

} // namespace kestrava
