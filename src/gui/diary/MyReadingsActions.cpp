// My Readings' actions on the files of a store: Load, Edit, Remove, Remove
// All, Compare Versions and Export Journal, and what they tell the user.

#include "core/stats/JournalExport.h"
#include "gui/common/Announce.h"
#include "gui/common/DesktopTrash.h"
#include "gui/common/Guard.h"
#include "gui/common/Texts.h"
#include "gui/diary/CompareVersionsDialog.h"
#include "gui/diary/MyReadingsPage.h"
#include "gui/diary/ReadingsCalendar.h"
#include "gui/diary/ReadingsList.h"
#include "gui/diary/ReadingsListModel.h"
#include "gui/models/AppState.h"
#include "gui/models/ReadingSession.h"
#include "gui/models/StatusMessages.h"
#include "gui/models/StoreIndexModel.h"

#include <QCheckBox>
#include <QListView>
#include <QPushButton>
#include <filesystem>

namespace kestrava {

std::vector<std::size_t> MyReadingsPage::selectedCopies() const
{
    const std::optional<int> row = selectedRow();
    if (!row || *row >= m_proxy->rowCount() || !shownIndex().isRead())
        return {};
    const StoreIndex& index = shownIndex().index();
    const std::optional<std::size_t> position = index.find(m_proxy->entry(*row).name);
    return position ? index.conflictCopiesOf(*position) : std::vector<std::size_t>();
}

void MyReadingsPage::compareVersions()
{
    const std::vector<std::size_t> copies = selectedCopies();
    const std::optional<int> row = selectedRow();
    if (copies.empty() || !row)
        return;
    const StoreIndex& index = shownIndex().index();
    std::vector<IndexedReading> versions;
    for (std::size_t copy : copies)
        versions.push_back(index.entries()[copy]);
    if (!m_compareDialog) {
        m_compareDialog =
            new CompareVersionsDialog(ReadingStore(m_state.folder(), m_store), m_state.prompter(),
                                      moveFileToTrash, cardTitles(), this);
        connect(m_compareDialog, &QDialog::finished, this, [this] {
            const auto resolution = m_compareDialog->resolution();
            m_compareDialog->deleteLater();
            m_compareDialog = nullptr;
            if (!resolution)
                return;
            refreshList();
            const QString done =
                resolution->letGo.empty()
                    ? tr("Both versions kept: %1 and %2")
                          .arg(toQt(resolution->reading), toQt(resolution->keptName))
                    : tr("Kept one version of %1; moved to the trash: %2")
                          .arg(toQt(resolution->reading), toQt(resolution->letGo));
            m_state.status().say(done);
            announce(m_list, done);
            // The reading kept stays selected.
            for (int at = 0; at < m_proxy->rowCount(); ++at) {
                if (m_proxy->entry(at).name == resolution->reading) {
                    selectRow(at);
                    break;
                }
            }
            applyButtonRule();
            m_list->setFocus();
        });
    }
    m_compareDialog->showVersions(m_proxy->entry(*row), versions);
    m_compareDialog->open();
}

RemovalWords MyReadingsPage::removalWords() const
{
    // Asked through the prompter, in the interface language all the same.
    RemovalWords words;
    words.noTrashOne = tr("There is no trash to move this saved reading to:").toStdString();
    words.noTrashMany = tr("There is no trash to move these saved readings to:").toStdString();
    words.deleteOne = tr("Delete it for good? No keeps it.").toStdString();
    words.deleteMany = tr("Delete them for good? No keeps them.").toStdString();
    words.andMore = tr("... and %1 more.").toStdString();
    return words;
}

void MyReadingsPage::exportJournal()
{
    guarded(m_state.prompter(), [&] {
        const auto file = m_state.prompter().chooseSaveFile(
            toBytes(tr("Export Journal", "the save dialog's title")),
            toBytes(tr("CSV, a row per card (*.csv);;JSON, an object per reading (*.json)")), {},
            "journal.csv");
        if (!file)
            return;
        ReadingCollection journal;
        for (Store store : {Store::Database, Store::Diary}) {
            StoreIndexModel& index = m_state.storeIndex(store);
            if (!index.isRead())
                index.refresh();
            index.index().collectInto(journal);
        }
        std::string extension = file->extension().string();
        for (char& c : extension)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const JournalFormat format =
            extension == ".json" ? JournalFormat::Json : JournalFormat::Csv;
        const std::size_t count =
            kestrava::exportJournal(*file, format, journal, StatsFilter(), cardTitles());
        const QString done = tr("Journal exported to %1: %2")
                                 .arg(pathText(file->filename()),
                                      ReadingsCalendar::readingsCount(static_cast<int>(count)));
        m_state.status().say(done);
        announce(m_export, done);
    });
}

void MyReadingsPage::tellRemoval(const Removal& removal)
{
    // One reading by its name, more by their count.
    const auto what = [](const std::vector<std::string>& entries) {
        if (entries.size() == 1)
            return toQt(entries.front());
        return ReadingsCalendar::readingsCount(static_cast<int>(entries.size()));
    };
    QStringList parts;
    if (!removal.trashed.empty())
        parts << tr("Moved to the trash: %1").arg(what(removal.trashed));
    if (!removal.deleted.empty())
        parts << tr("Deleted for good: %1").arg(what(removal.deleted));
    if (!removal.kept.empty())
        parts << tr("Kept: %1").arg(what(removal.kept));
    if (parts.isEmpty())
        return;
    m_state.status().say(parts.join(QStringLiteral(". ")));
}

bool MyReadingsPage::goneFromOutside(const std::string& entry)
{
    const std::filesystem::path file = ReadingStore(m_state.folder(), m_store).fileOf(entry);
    std::error_code ec;
    if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found)
        return false;
    // Another program took it after it was listed: the list is read again.
    refreshList();
    m_state.prompter().tell(toBytes(tr("The saved reading \"%1\" is gone: \"%2\" was removed by "
                                       "another program. The list shows the store as it is now.")
                                        .arg(toQt(entry), pathText(file))));
    return true;
}

void MyReadingsPage::Button8Click()
{
    const std::optional<std::string> entry = selectedEntry();
    if (!entry || goneFromOutside(*entry))
        return;
    guarded(m_state.prompter(),
            [&] { m_state.session().loadEntry(ReadingStore(m_state.folder(), m_store), *entry); });
}

void MyReadingsPage::Button19Click()
{
    const std::optional<std::string> entry = selectedEntry();
    if (!entry || m_store != Store::Diary || goneFromOutside(*entry))
        return;
    emit editRequested(pathText(ReadingStore(m_state.folder(), m_store).fileOf(*entry)));
}

void MyReadingsPage::Button9Click()
{
    const std::optional<std::string> entry = selectedEntry();
    const std::optional<int> row = selectedRow();
    if (!entry || !row || goneFromOutside(*entry))
        return;
    Removal removal;
    guarded(m_state.prompter(), [&] {
        removal = ReadingStore(m_state.folder(), m_store)
                      .trash(*entry, moveFileToTrash, m_state.prompter(), removalWords());
    });
    // Listed again all the same: a file that stayed shows that it stayed.
    refreshList();
    tellRemoval(removal);
    // The entry that followed takes its place only when this one went: after
    // a Remove that failed, a second click must not remove another reading.
    if (removal.removedAny())
        selectRow(*row);
    applyButtonRule();
}

void MyReadingsPage::CheckBoxRemoveAllUnlockedClick()
{
    applyUnlockRule();
}

void MyReadingsPage::Button11Click()
{
    const std::vector<std::string> entries = shownEntries();
    guarded(m_state.prompter(), [&] {
        const Removal removal =
            ReadingStore(m_state.folder(), m_store)
                .trashAll(entries, moveFileToTrash, m_state.prompter(), removalWords());
        tellRemoval(removal);
        throwRemovalFailures(removal);
    });
    refreshList();
}

} // namespace kestrava
