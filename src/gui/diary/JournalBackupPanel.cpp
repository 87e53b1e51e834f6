/*
 * Provides the journal's Back Up and Restore buttons. backUp picks a target, checks it and asks
 * before replacing it, then writes the archive behind a progress bar and tells what was written.
 * restore reads the chosen archive into a plan and shows it in a RestoreDialog kept for later. It
 * then restores in the mode chosen behind a cancellable progress bar, reloads the journal whatever
 * the outcome, and offers an undo. undoRestore takes back the last restore and reloads in the same
 * way.
 */
#include "gui/diary/JournalBackupPanel.h"

#include "core/Error.h"
#include "core/ReplaceQuestion.h"
#include "core/app/SettingsFile.h"
#include "core/backup/JournalBackup.h"
#include "core/backup/JournalRestore.h"
#include "gui/common/CoreText.h"
#include "gui/common/Guard.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/diary/DailyBackup.h"
#include "gui/diary/JournalReload.h"
#include "gui/diary/RestoreDialog.h"
#include "gui/models/AppState.h"
#include "gui/models/FolderLists.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QProgressDialog>
#include <QTimer>
#include <memory>

namespace kestrava {

namespace {

// Translated in the panel's context, so this free function shares the panel's translations.
std::string archiveFilter()
{
    return toBytes(
        QCoreApplication::translate("kestrava::JournalBackupPanel", "ZIP archives (*.zip)"));
}

// A window-modal progress bar: each step lets the window paint and answer,
// without letting the user start anything else meanwhile. With a Cancel
// button, pressing it stops the work between two files.
class Progress
{
public:
    Progress(QWidget* parent, const QString& label, const QString& cancel = QString())
        : m_dialog(label, cancel, 0, 1, parent)
    {
        m_dialog.setObjectName(QStringLiteral("ProgressJournalBackup"));
        m_dialog.setWindowTitle(QStringLiteral("KESTRAVA"));
        m_dialog.setWindowModality(Qt::WindowModal);
        // Work done within 400 ms never shows the dialog.
        m_dialog.setMinimumDuration(400);
        // Reaching the maximum neither hides nor resets the bar; it goes only when the Progress is
        // destroyed at the end of its scope.
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_dialog.setValue(0);
        m_dialog.setAccessibleName(label);
    }

    BackupProgress callback()
    {
        // The callback holds this, so it must not be used after the Progress is gone.
        return [this](std::size_t done, std::size_t total) {
            // The range follows the total the core reports; the first call replaces the 0-to-1
            // range set at construction.
            if (m_dialog.maximum() != static_cast<int>(total))
                m_dialog.setMaximum(static_cast<int>(total));
            m_dialog.setValue(static_cast<int>(done));
            // Without this the bar would not repaint, and a Cancel press would not register, until
            // the work ended.
            QCoreApplication::processEvents();
            // The throw leaves the core's loop, ending the work at this step.
            if (m_dialog.wasCanceled())
                throw OperationCancelled{};
        };
    }

private:
    QProgressDialog m_dialog;
};

} // namespace

JournalBackupPanel::JournalBackupPanel(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state),
      m_backUp(makeButton(QStringLiteral("ButtonBackUp"), tr("Back Up…"), this)),
      m_restore(makeButton(QStringLiteral("ButtonRestore"), tr("Restore…"), this)),
      m_withDecks(makeCheck(QStringLiteral("CheckBoxBackupDecks"), tr("Include decks"), this))
{
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{m_backUp, m_restore, m_withDecks})
        button->setAccessibleName(button->text());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_backUp);
    layout->addWidget(m_withDecks);
    layout->addWidget(m_restore);
    layout->addStretch();
    // Tab goes as the controls stand, left to right.
    setTabOrder(m_backUp, m_withDecks);
    setTabOrder(m_withDecks, m_restore);

    connect(m_backUp, &QPushButton::clicked, this, &JournalBackupPanel::backUp);
    connect(m_restore, &QPushButton::clicked, this, &JournalBackupPanel::restore);
}

void JournalBackupPanel::backUp()
{
    Prompter& prompter = m_state.prompter();
    // Created ahead so the save dialog can open in it; a failure is ignored and the dialog is
    // pointed there all the same.
    const std::filesystem::path backups = backupsFolder(m_state.folder());
    std::error_code ignored;
    std::filesystem::create_directories(backups, ignored);
    const auto target =
        prompter.chooseSaveFile(toBytes(tr("Back Up", "the save dialog's title")), archiveFilter(),
                                backups, proposedBackupName(m_state.clock().now()));
    if (!target)
        return;
    // A target the backup may not take is refused before the question of
    // replacing it, with the reason.
    if (!guarded(prompter, [&] { checkBackupTarget(m_state.folder(), *target); }))
        return;
    if (!mayReplace(prompter, *target))
        return;
    guarded(prompter, [&] {
        BackupSummary summary;
        {
            // Scoped so the bar closes before the success message appears.
            Progress progress(window(), tr("Backing up the journal…"));
            summary = writeBackup(m_state.folder(), *target, m_withDecks->isChecked(),
                                  m_state.clock(), progress.callback());
        }
        // One file has its own text; every other count takes the plural form.
        const QString files = summary.files == 1 ? tr("1 file backed up and verified: \"%1\".")
                                                 : tr("%n files backed up and verified: \"%1\".",
                                                      nullptr, static_cast<int>(summary.files));
        prompter.tell(toBytes(coreText(kBackupSuccess) + QStringLiteral("\n\n") +
                              files.arg(pathText(*target))));
    });
}

void JournalBackupPanel::restore()
{
    Prompter& prompter = m_state.prompter();
    const std::filesystem::path backups = backupsFolder(m_state.folder());
    std::error_code ignored;
    // Opens in the backups folder when it exists, and otherwise in the program folder's root.
    const auto archive = prompter.chooseOpenFile(
        toBytes(tr("Restore", "the open dialog's title")), archiveFilter(),
        std::filesystem::is_directory(backups, ignored) ? backups : m_state.folder().root());
    if (!archive)
        return;
    RestorePlan plan;
    {
        // The wait cursor covers only the reading of the archive.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool read =
            guarded(prompter, [&] { plan = planRestore(m_state.folder(), *archive); });
        QApplication::restoreOverrideCursor();
        if (!read)
            return;
    }
    // Made at the first restore, and kept for the next.
    if (!m_dialog)
        m_dialog = new RestoreDialog(this);
    m_dialog->showPlan(plan);
    if (m_dialog->exec() != QDialog::Accepted)
        return;
    const RestoreMode mode = m_dialog->mode();
    // The last restore before this one, kept to tell afterwards whether a restore that stopped
    // left a record of its own.
    const auto before = lastRestore(m_state.folder());
    RestoreReport report;
    // Unlike backing up, restoring can be cancelled between files.
    const bool restored = guarded(prompter, [&] {
        Progress progress(window(), tr("Restoring the journal…"), tr("Cancel"));
        report = restoreBackup(m_state.folder(), plan, mode, m_state.clock(), progress.callback());
    });
    // Also after a failure part way: what was written shows, and the
    // settings restored apply now, or closing would write the old ones back.
    guarded(prompter, [this] { reloadRestoredJournal(m_state); });
    if (restored) {
        QString details;
        for (const Message& line : restoreDetails(report))
            details += coreText(line) + QLatin1Char('\n');
        // The undo button is offered only when a last restore is recorded, and choosing it is the
        // true result.
        if (prompter.tellWithDetails(toBytes(coreText(restoreSummary(report))), toBytes(details),
                                     lastRestore(m_state.folder())
                                         ? tr("Undo the last restore").toStdString()
                                         : std::string()))
            undoRestore();
        return;
    }
    // A restore that stopped part way can be taken back at once.
    const auto after = lastRestore(m_state.folder());
    // Offered only when a restore record exists that was not there before: none before and one
    // after, or a different safety backup, means this run wrote one.
    if (after && (!before || before->safetyBackup != after->safetyBackup) &&
        prompter.ask(toBytes(tr("The restore stopped part way. Undo what it wrote?"))) ==
            Answer::Yes)
        undoRestore();
}

// Undoes the last restore behind a progress bar with no Cancel, reloads the journal even after a
// failure, and tells the summary only when the undo went through.
void JournalBackupPanel::undoRestore()
{
    Prompter& prompter = m_state.prompter();
    UndoReport report;
    const bool undone = guarded(prompter, [&] {
        Progress progress(window(), tr("Undoing the restore…"));
        report = undoLastRestore(m_state.folder(), progress.callback());
    });
    guarded(prompter, [this] { reloadRestoredJournal(m_state); });
    if (undone)
        prompter.tell(undoSummary(report));
}

} // namespace kestrava
