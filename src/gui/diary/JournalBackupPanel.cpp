#include "gui/diary/JournalBackupPanel.h"

#include "core/Error.h"
#include "core/app/SettingsFile.h"
#include "core/backup/JournalBackup.h"
#include "core/backup/JournalRestore.h"
#include "gui/app/AppState.h"
#include "gui/common/FolderLists.h"
#include "gui/common/Guard.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/diary/DailyBackup.h"
#include "gui/diary/JournalReload.h"
#include "gui/diary/RestoreDialog.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QProgressDialog>
#include <QTimer>
#include <memory>

namespace kestrava {

namespace {

constexpr std::string_view kArchiveFilter = "ZIP archives (*.zip)";

// A window-modal progress bar: each step lets the window paint and answer,
// without letting the user start anything else meanwhile.
class Progress
{
public:
    Progress(QWidget* parent, const QString& label) : m_dialog(label, QString(), 0, 1, parent)
    {
        m_dialog.setObjectName(QStringLiteral("ProgressJournalBackup"));
        m_dialog.setWindowTitle(QStringLiteral("KESTRAVA"));
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(400);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_dialog.setValue(0);
    }

    BackupProgress callback()
    {
        return [this](std::size_t done, std::size_t total) {
            if (m_dialog.maximum() != static_cast<int>(total))
                m_dialog.setMaximum(static_cast<int>(total));
            m_dialog.setValue(static_cast<int>(done));
            QCoreApplication::processEvents();
        };
    }

private:
    QProgressDialog m_dialog;
};

std::string describe(const RestoreReport& report)
{
    std::string text(kBackupSuccess);
    text += "\n\n" + std::to_string(report.written) + " file(s) restored.";
    if (!report.safetyBackup.empty())
        text += "\nThe files as they were: \"" + report.safetyBackup.string() + "\".";
    for (const std::string& name : report.restoredBeside)
        text += "\nRestored beside: " + name;
    for (const std::string& name : report.kept)
        text += "\nKept as it is (differs from the backup): " + name;
    return text;
}

} // namespace

JournalBackupPanel::JournalBackupPanel(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state),
      m_backUp(makeButton(QStringLiteral("ButtonBackUp"), QStringLiteral("Back Up…"), this)),
      m_restore(makeButton(QStringLiteral("ButtonRestore"), QStringLiteral("Restore…"), this)),
      m_withDecks(
          makeCheck(QStringLiteral("CheckBoxBackupDecks"), QStringLiteral("Include decks"), this)),
      m_dialog(new RestoreDialog(state.services().language, this))
{
    const bool russian = state.services().language == QLatin1String("RU");
    m_backingUp = russian ? QStringLiteral("Резервная копия дневника…")
                          : QStringLiteral("Backing up the journal…");
    m_restoring = russian ? QStringLiteral("Восстановление дневника…")
                          : QStringLiteral("Restoring the journal…");
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{m_backUp, m_restore, m_withDecks})
        button->setAccessibleName(button->text());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_backUp);
    layout->addWidget(m_withDecks);
    layout->addWidget(m_restore);
    layout->addStretch();

    connect(m_backUp, &QPushButton::clicked, this, &JournalBackupPanel::backUp);
    connect(m_restore, &QPushButton::clicked, this, &JournalBackupPanel::restore);
    // What a reload after a restore compares against, as the start reads it.
    rememberJournalAsRead(state);
    // The daily backup waits until the main window has painted.
    if (QWidget* top = window(); top != this)
        top->installEventFilter(this);
}

bool JournalBackupPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == window()) {
        watched->removeEventFilter(this);
        // After this paint has reached the screen.
        QTimer::singleShot(0, this, &JournalBackupPanel::backUpDailyIfDue);
    }
    return QWidget::eventFilter(watched, event);
}

void JournalBackupPanel::backUpDailyIfDue()
{
    DailyBackup::of(m_state).runIfDue();
}

void JournalBackupPanel::backUp()
{
    Prompter& prompter = m_state.prompter();
    const std::filesystem::path backups = backupsFolder(m_state.folder());
    std::error_code ignored;
    std::filesystem::create_directories(backups, ignored);
    const auto target = prompter.chooseSaveFile("Back Up", kArchiveFilter, backups,
                                                proposedBackupName(m_state.clock().now()));
    if (!target)
        return;
    if (std::filesystem::exists(*target, ignored) &&
        prompter.ask("The file \"" + target->string() + "\" already exists.\nReplace it?") !=
            Answer::Yes)
        return;
    guarded(prompter, [&] {
        BackupSummary summary;
        {
            Progress progress(window(), m_backingUp);
            summary = writeBackup(m_state.folder(), *target, m_withDecks->isChecked(),
                                  m_state.clock(), progress.callback());
        }
        prompter.tell(std::string(kBackupSuccess) + "\n\n" + std::to_string(summary.files) +
                      " file(s) backed up and verified: \"" + target->string() + "\".");
    });
}

void JournalBackupPanel::restore()
{
    Prompter& prompter = m_state.prompter();
    const std::filesystem::path backups = backupsFolder(m_state.folder());
    std::error_code ignored;
    const auto archive = prompter.chooseOpenFile(
        "Restore", kArchiveFilter,
        std::filesystem::is_directory(backups, ignored) ? backups : m_state.folder().root());
    if (!archive)
        return;
    RestorePlan plan;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool read =
            guarded(prompter, [&] { plan = planRestore(m_state.folder(), *archive); });
        QApplication::restoreOverrideCursor();
        if (!read)
            return;
    }
    m_dialog->showPlan(plan);
    if (m_dialog->exec() != QDialog::Accepted)
        return;
    const RestoreMode mode = m_dialog->mode();
    RestoreReport report;
    const bool restored = guarded(prompter, [&] {
        Progress progress(window(), m_restoring);
        report = restoreBackup(m_state.folder(), plan, mode, m_state.clock(), progress.callback());
    });
    // Also after a failure part way: what was written shows.
    m_state.announceSavedReadings();
    m_state.lists().refresh();
    // Restored settings apply now, or closing would write the old ones back.
    if (report.settingsWritten) {
        const SettingsLists lists = settingsListsOf(m_state.folder());
        loadSettings(m_state.folder(), lists, m_state.preferences);
        selectFirstDeckIfNone(m_state.preferences, lists.decks);
        m_state.announcePreferences();
    }
    if (restored)
        prompter.tell(describe(report));
}

} // namespace kestrava
