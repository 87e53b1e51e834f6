/*
 * Builds the Save Options tab: the file-name template, the date-time format list, the read-only
 * restricted symbols and a preview, plus the daily journal backup switch and the journal folder
 * panel. Template and format are bound to preferences. Each user edit, format pick or restore
 * regenerates the preview through the shared FileNamePreview, and the preview box shows whatever
 * that object reports when it signals a change. The backup check box talks to DailyBackup directly
 * rather than through the Binder.
 */
#include "gui/preferences/SaveOptionsPage.h"

#include "core/reading/FileNameTemplate.h"
#include "gui/common/Guard.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/diary/DailyBackup.h"
#include "gui/diary/JournalFolderPanel.h"
#include "gui/models/AppState.h"
#include "gui/models/Binder.h"
#include "gui/models/FileNamePreview.h"

#include <QComboBox>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kestrava {

SaveOptionsPage::SaveOptionsPage(AppState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    auto* group = makeGroup(QStringLiteral("GroupBox11"), tr("Save Options"), this);
    const LabeledEdit nameTemplate =
        makeLabeledEdit(QStringLiteral("LabeledEdit3"), tr("Default File Name:"), group);
    m_template = nameTemplate.edit;
    auto* formatLabel =
        makeLabel(QStringLiteral("Label60"), tr("Date and Time Format Template:"), group);
    m_format = named(new QComboBox(group), QStringLiteral("CBDTF"));
    // The entries follow kDateTimeFormats in order; a restore sets dateTimeFormat to 0, the first
    // of them.
    for (const auto format : Preferences::kDateTimeFormats)
        m_format->addItem(toQt(format));
    formatLabel->setBuddy(m_format);
    const LabeledEdit restricted =
        makeLabeledEdit(QStringLiteral("LabeledEdit5"), tr("Restricted symbols:"), group);
    restricted.edit->setText(toQt(kRestrictedSymbols));
    restricted.edit->setReadOnly(true);
    const LabeledEdit preview =
        makeLabeledEdit(QStringLiteral("LabeledEdit4"), tr("Preview:"), group);
    m_preview = preview.edit;
    m_preview->setReadOnly(true);
    auto* restore = makeButton(QStringLiteral("Button12"), tr("Restore Default"), group);

    auto* layout = new QGridLayout(group);
    layout->addWidget(nameTemplate.label, 0, 0);
    layout->addWidget(m_template, 1, 0);
    layout->addWidget(makeLabel(QStringLiteral("Label50"), tr("#N - Name"), group), 1, 1);
    layout->addWidget(makeLabel(QStringLiteral("Label51"), tr("#S - Spread"), group), 2, 1);
    layout->addWidget(makeLabel(QStringLiteral("Label52"), tr("#D - Date, Time"), group), 3, 1);
    layout->addWidget(formatLabel, 2, 0);
    layout->addWidget(m_format, 3, 0);
    layout->addWidget(restricted.label, 4, 0);
    layout->addWidget(restricted.edit, 5, 0);
    layout->addWidget(preview.label, 6, 0);
    layout->addWidget(m_preview, 7, 0);
    layout->addWidget(restore, 8, 0, Qt::AlignLeft);
    // Kept in a file of its own: the settings files' lines are fixed.
    auto* daily = makeCheck(QStringLiteral("CheckBoxDailyBackup"),
                            tr("Back up the journal once a day"), group);
    daily->setAccessibleName(daily->text());
    DailyBackup& dailyBackup = DailyBackup::of(state);
    daily->setChecked(dailyBackup.enabled());
    layout->addWidget(daily, 9, 0);
    // Ticked, today's backup is made at once, on a worker.
    connect(daily, &QCheckBox::clicked, this, [this, daily, &dailyBackup](bool on) {
        // When guarded returns false, the failure has been reported and the box goes back to the
        // state DailyBackup really holds.
        if (!guarded(m_state.prompter(), [&] { dailyBackup.setEnabled(on); }))
            daily->setChecked(dailyBackup.enabled());
    });
    // Changes made anywhere else reach the box as well.
    connect(&dailyBackup, &DailyBackup::enabledChanged, daily, &QCheckBox::setChecked);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(10, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(group);
    outer->addWidget(new JournalFolderPanel(state.services(), this));

    auto* binder = new Binder(state.preferences(), this);
    binder->bind(m_template, &Preferences::fileNameTemplate);
    binder->bind(m_format, &Preferences::dateTimeFormat);
    binder->refresh();
    // Writes only when the text differs, so a repeated change signal does not reset the box.
    const auto showPreview = [this] {
        const QString text = toQt(m_state.fileNamePreview().text());
        if (m_preview->text() != text)
            m_preview->setText(text);
    };
    connect(&state.fileNamePreview(), &FileNamePreview::changed, this, showPreview);
    // Shows the current preview once, because the change signal covers only later updates.
    showPreview();

    // Connected after the first refresh, so the initial fill does not regenerate the preview.
    // activated fires only for a choice made by the user.
    connect(m_template, &QLineEdit::textChanged, this, &SaveOptionsPage::LabeledEdit3Change);
    connect(m_format, &QComboBox::activated, this, &SaveOptionsPage::CBDTFChange);
    connect(restore, &QPushButton::clicked, this, &SaveOptionsPage::ActionDFNExecute);
}

void SaveOptionsPage::LabeledEdit3Change()
{
    regenerate();
}

void SaveOptionsPage::CBDTFChange()
{
    regenerate();
}

void SaveOptionsPage::ActionDFNExecute()
{
    // The format alone does not regenerate; the template's change does.
    m_state.preferences().update([](Preferences& p) {
        p.dateTimeFormat = 0;
        p.fileNameTemplate = std::string(kRestoredFileNameTemplate);
    });
    regenerate();
}

void SaveOptionsPage::regenerate()
{
    // Takes the time from the state's clock at each call, and any failure is reported through the
    // prompter.
    guarded(m_state.prompter(),
            [this] { m_state.fileNamePreview().regenerate(m_state.clock().now()); });
}

} // namespace kestrava
