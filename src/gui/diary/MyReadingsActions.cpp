// My Readings' actions on the files of a store: Load, Edit, Remove, Remove
// All, Compare Versions and Export Journal, and what they tell the user.

#include "core/ReplaceQuestion.h"
#include "core/diary/ConflictResolution.h"
#include "core/diary/HomeTrash.h"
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

// Returns the positions in index.entries() of the conflict copies of the selected entry. The
// result is empty when no row is selected, the index is not read yet, or the entry is not in it.
std::vector<std::size_t> MyReadingsPage::selectedCopies() const
{
    const std::optional<int> row = selectedRow();
    // A selection left pointing past the proxy's rows counts as no selection.
    if (!row || *row >= m_proxy->rowCount() || !shownIndex().isRead())
        return {};
    const StoreIndex& index = shownIndex().index();
    const std::optional<std::size_t> position = index.find(m_proxy->entry(*row).name);
    return position ? index.conflictCopiesOf(*position) : std::vector<std::size_t>();
}

// Chooses one of four messages. If nothing was let go and keptName equals the reading, the copy
// became the reading again. If nothing was let go and the names differ, both stayed under two
// names. Otherwise the other version either went to the trash or was kept at place.file.
void MyReadingsPage::showResolution(const ConflictResolution& resolution)
{
    // The list is read again first, so the row search below sees the files as they are after the
    // resolution.
    refreshList();
    QString done;
    if (resolution.letGo.empty() && resolution.keptName == resolution.reading)
        done = tr("%1 is the reading again").arg(toQt(resolution.reading));
    else if (resolution.letGo.empty())
        done = tr("Both versions kept: %1 and %2")
                   .arg(toQt(resolution.reading), toQt(resolution.keptName));
    else if (resolution.place.inTrash)
        done = tr("Kept one version of %1; moved to the trash: %2")
                   .arg(toQt(resolution.reading), toQt(resolution.letGo));
    else
        done = tr("Kept one version of %1; there is no trash for the other, kept outside the "
                  "journal in %2")
                   .arg(toQt(resolution.reading), pathText(resolution.place.file));
    m_state.status().say(done);
    announce(m_list, done);
    // The reading kept stays selected.
    for (int at = 0; at < m_proxy->rowCount(); ++at) {
        if (m_proxy->entry(at).readingName() == resolution.reading) {
            selectRow(at);
            break;
        }
    }
    applyButtonRule();
    m_list->setFocus();
}

// True for a row that is a lone copy of a reading that no longer exists; standsFor names that
// reading.
bool MyReadingsPage::selectedStandsForGoneReading() const
{
    const std::optional<int> row = selectedRow();
    return row && *row < m_proxy->rowCount() && !m_proxy->entry(*row).standsFor.empty();
}

void MyReadingsPage::compareVersions()
{
    const std::vector<std::size_t> copies = selectedCopies();
    const std::optional<int> row = selectedRow();
    // Comparing needs a selected row, plus either copies to compare or a lone copy to restore.
    if (!row || (copies.empty() && !selectedStandsForGoneReading()))
        return;
    if (copies.empty()) {
        // The one copy left of a removed reading: nothing to compare it with,
        // only whether it becomes the reading again.
        const IndexedReading& copy = m_proxy->entry(*row);
        if (m_state.prompter().ask(
                tr("The reading %1 was removed, perhaps on another computer; one version of it "
                   "is left (%2). Keep it as the reading %1?")
                    .arg(toQt(copy.standsFor), toQt(copy.name))
                    .toStdString()) != Answer::Yes)
            return;
        // The copy is kept as the reading and its resolution is shown like any other.
        guarded(m_state.prompter(), [&] {
            showResolution(resolveConflict(ReadingStore(m_state.folder(), m_store), copy.name,
                                           KeepVersion::Copy, versionLetGo()));
        });
        return;
    }
    const StoreIndex& index = shownIndex().index();
    std::vector<IndexedReading> versions;
    for (std::size_t copy : copies)
        versions.push_back(index.entries()[copy]);
    // The dialog is built once per comparison. When it finishes it is deleted and the pointer is
    // cleared, so the next Compare builds a new dialog for the store shown at that time.
    if (!m_compareDialog) {
        m_compareDialog =
            new CompareVersionsDialog(ReadingStore(m_state.folder(), m_store), m_state.prompter(),
                                      versionLetGo(), cardTitles(), this);
        connect(m_compareDialog, &QDialog::finished, this, [this] {
            // The resolution is taken out before deleteLater, while the dialog is still whole.
            const auto resolution = m_compareDialog->resolution();
            m_compareDialog->deleteLater();
            m_compareDialog = nullptr;
            if (!resolution)
                return;
            showResolution(*resolution);
        });
    }
    // The selected entry is shown beside the copies gathered from the index.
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
    words.withVersions =
        tr("The reading %1 has %2 other versions that a sync tool made:").toStdString();
    words.removeVersions = tr("Remove the reading with all its versions? They go to the trash "
                              "together. No keeps them all.")
                               .toStdString();
    return words;
}

// The journal path is captured by value, so the function keeps the folder that was current when it
// was made.
MoveToTrash MyReadingsPage::journalTrash() const
{
    // Never a trash inside the journal folder: a sync tool would carry it to
    // every computer.
    return [journal = m_state.folder().journal()](const std::filesystem::path& file) {
        return moveFileToTrash(file, journal);
    };
}

// The folder is captured by value and the clock by reference, so each let-go is stamped with the
// time of that call.
LetGo MyReadingsPage::versionLetGo() const
{
    return
        [folder = m_state.folder(), &clock = m_state.clock()](const std::filesystem::path& file) {
            return letVersionGo(file, folder, HomeTrash(HomeTrash::defaultFolder()), clock.now());
        };
}

void MyReadingsPage::exportJournal()
{
    guarded(m_state.prompter(), [&] {
        const auto file = chooseFileToWrite(
            m_state.prompter(), toBytes(tr("Export Journal", "the save dialog's title")),
            toBytes(tr("CSV, a row per card (*.csv);;JSON, an object per reading (*.json)")), {},
            "journal.csv");
        if (!file)
            return;
        ReadingCollection journal;
        // Both stores go into one collection; a store not read yet is refreshed first, so the
        // export does not miss it.
        for (Store store : {Store::Database, Store::Diary}) {
            StoreIndexModel& index = m_state.storeIndex(store);
            if (!index.isRead())
                index.refresh();
            index.index().collectInto(journal);
        }
        // The extension is compared in lower case: ".JSON" gives JSON, and anything else,
        // including no extension, gives CSV.
        std::string extension = file->extension().string();
        for (char& c : extension)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const JournalFormat format =
            extension == ".json" ? JournalFormat::Json : JournalFormat::Csv;
        // The returned count of readings is used for the message below.
        const std::size_t count =
            kestrava::exportJournal(*file, format, journal, StatsFilter(), cardTitles());
        const QString done = tr("Journal exported to %1: %2")
                                 .arg(pathText(file->filename()),
                                      ReadingsCalendar::readingsCount(static_cast<int>(count)));
        m_state.status().say(done);
        announce(m_export, done);
    });
}

// Builds a message with one part per non-empty list, joined by ". ". For example, one trashed
// entry "a" and three kept give "Moved to the trash: a" followed by the readingsCount text for
// three. With all lists empty, nothing is said.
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

// Returns true only when the entry's file is not found. symlink_status makes a dangling link count
// as present, and any other error counts as present too.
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
    // The || stops before goneFromOutside when nothing is selected.
    if (!entry || goneFromOutside(*entry))
        return;
    guarded(m_state.prompter(),
            [&] { m_state.session().loadEntry(ReadingStore(m_state.folder(), m_store), *entry); });
}

void MyReadingsPage::Button19Click()
{
    const std::optional<std::string> entry = selectedEntry();
    // Only diary entries can be edited, matching the rule that enables the Edit button.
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
    // If the trash call does not finish inside guarded, removal keeps its default value.
    Removal removal;
    guarded(m_state.prompter(), [&] {
        removal = ReadingStore(m_state.folder(), m_store)
                      .trash(*entry, journalTrash(), m_state.prompter(), removalWords());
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

// Removes every entry the list shows, together with the conflict copies of each.
void MyReadingsPage::Button11Click()
{
    // A reading and its versions go together.
    std::vector<std::string> entries = shownEntries();
    if (shownIndex().isRead()) {
        const StoreIndex& index = shownIndex().index();
        // The loop stops at the count of shown entries, so the copy names appended to the list are
        // not scanned again.
        const std::size_t shown = entries.size();
        for (std::size_t i = 0; i < shown; ++i)
            if (const std::optional<std::size_t> at = index.find(entries[i]))
                for (const std::size_t copy : index.conflictCopiesOf(*at))
                    entries.push_back(index.entries()[copy].name);
    }
    guarded(m_state.prompter(), [&] {
        const Removal removal =
            ReadingStore(m_state.folder(), m_store)
                .trashAll(entries, journalTrash(), m_state.prompter(), removalWords());
        tellRemoval(removal);
        // The removal is told first, then any failures are thrown inside guarded, so both the
        // summary and the errors reach the user.
        throwRemovalFailures(removal);
    });
    // The list is read again last, so it shows the store after whatever the removal did.
    refreshList();
}

} // namespace kestrava
