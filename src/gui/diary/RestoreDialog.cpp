/*
 * Builds the Restore dialog and fills it from a restore plan: a label with the archive and who
 * made it, a table of per-folder counts, two radio buttons for the restore mode and a read-only
 * list of the files the chosen mode would write. showPlan keeps a copy of the plan and resets the
 * mode to adding; each switch of the buttons reruns showOutcome, which asks the kept plan for its
 * outcome under mode(). mode() reports which button is checked.
 */
#include "gui/diary/RestoreDialog.h"

#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kestrava {

RestoreDialog::RestoreDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RestoreDialog"));
    setWindowTitle(tr("Restore", "the dialog's title"));
    setModal(true);
    resize(560, 520);

    m_archive = makeLabel(QStringLiteral("LabelRestoreArchive"), QString(), this);
    m_archive->setWordWrap(true);
    m_archive->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* countsLabel =
        makeLabel(QStringLiteral("LabelRestoreCounts"), tr("What the restore would do:"), this);
    // Four columns, one per header label set below: the folder name and its three counts.
    m_counts = named(new QTableWidget(0, 4, this), QStringLiteral("TableRestoreCounts"));
    m_counts->setHorizontalHeaderLabels(
        {tr("Folder"), tr("New"), tr("Identical"), tr("Different")});
    m_counts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_counts->setSelectionMode(QAbstractItemView::NoSelection);
    m_counts->verticalHeader()->hide();
    // Tab leaves the table; the arrow keys move within it.
    m_counts->setTabKeyNavigation(false);
    m_counts->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    countsLabel->setBuddy(m_counts);
    // The table's accessible name is the label's text, so a screen reader announces it like the
    // visible caption.
    m_counts->setAccessibleName(countsLabel->text());
    m_add = makeRadio(QStringLiteral("RadioRestoreAdd"), tr("Add what is missing"), this);
    m_replace =
        makeRadio(QStringLiteral("RadioRestoreReplace"), tr("Replace with the backup"), this);
    m_note = makeLabel(QStringLiteral("LabelRestoreNote"), QString(), this);
    m_note->setWordWrap(true);
    auto* outcomeLabel = makeLabel(QStringLiteral("LabelRestoreOutcome"), tr("Files:"), this);
    m_outcome = named(new QPlainTextEdit(this), QStringLiteral("TextRestoreOutcome"));
    m_outcome->setReadOnly(true);
    m_outcome->setTabChangesFocus(true);
    m_outcome->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_outcome->setAccessibleName(tr("What the restore would write"));
    outcomeLabel->setBuddy(m_outcome);
    auto* restore = makeButton(QStringLiteral("ButtonRestoreRun"), tr("Restore"), this);
    auto* cancel = makeButton(QStringLiteral("ButtonRestoreCancel"), tr("Cancel"), this);
    // Each button's accessible name is its visible text.
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{m_add, m_replace, restore, cancel})
        button->setAccessibleName(button->text());
    // Cancel is the default button, so Enter closes the dialog without restoring.
    cancel->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(restore);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_archive);
    layout->addWidget(countsLabel);
    // Both the table and the file list take stretch 1, sharing any extra height equally.
    layout->addWidget(m_counts, 1);
    layout->addWidget(m_add);
    layout->addWidget(m_replace);
    layout->addWidget(m_note);
    layout->addWidget(outcomeLabel);
    layout->addWidget(m_outcome, 1);
    layout->addLayout(buttons);

    // One signal covers both directions: checking either radio button changes Replace's state, so
    // its toggled fires on every switch.
    connect(m_replace, &QRadioButton::toggled, this, &RestoreDialog::showOutcome);
    connect(restore, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void RestoreDialog::showPlan(const RestorePlan& plan)
{
    // The archive path, plus a second line with its maker only when the archive has a manifest.
    m_archive->setText(pathText(plan.archive) +
                       (plan.hasManifest ? QStringLiteral("\n") + toQt(plan.madeBy) : QString()));
    const std::vector<FolderCounts> counts = plan.counts();
    // Setting the row count drops rows left from an earlier plan; each cell then gets a new item.
    m_counts->setRowCount(static_cast<int>(counts.size()));
    for (int row = 0; row < static_cast<int>(counts.size()); ++row) {
        const FolderCounts& c = counts[static_cast<std::size_t>(row)];
        const QStringList cells = {toQt(c.folder), QString::number(c.added),
                                   QString::number(c.identical), QString::number(c.different)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The count columns are right-aligned; the folder column keeps the default alignment.
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_counts->setItem(row, column, item);
        }
    }
    // The plan must be stored before the buttons change, since checking Add can run showOutcome on
    // it.
    m_plan = plan;
    // If Add was already checked, setChecked emits no toggled signal, so the outcome is shown
    // explicitly on the next line.
    m_add->setChecked(true);
    showOutcome();
    // Without a manifest Replace is disabled; Add was just checked, so mode() then gives
    // AddMissing.
    m_replace->setEnabled(plan.hasManifest);
    m_note->setText(plan.hasManifest ? QString()
                                     : tr("The archive holds no manifest of a backup: it can "
                                          "only add what is missing."));
    // The note is visible only when there is something to say.
    m_note->setVisible(!plan.hasManifest);
}

void RestoreDialog::showOutcome()
{
    QStringList lines;
    // The plan's outcome lines for the current mode, shown one per line.
    for (const std::string& line : m_plan.outcome(mode()))
        lines << toQt(line);
    m_outcome->setPlainText(lines.join(QLatin1Char('\n')));
}

RestoreMode RestoreDialog::mode() const
{
    return m_replace->isChecked() ? RestoreMode::Replace : RestoreMode::AddMissing;
}

} // namespace kestrava
