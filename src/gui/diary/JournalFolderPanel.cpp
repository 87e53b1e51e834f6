/*
 * Builds the "Journal folder" group of Save Options: a read-only field with the journal's path,
 * plus the Choose… and Use the Program Folder buttons. Both buttons lead to changeTo. changeTo
 * asks changeJournalFolder, under the prompter's guard, to move the journal or join the one
 * already there. Only when that call reports a change does the field take the new path and the
 * window reopen through the services' reopenJournal, when one is set. The panel keeps a reference
 * to the services, so they must outlive it.
 */
#include "gui/diary/JournalFolderPanel.h"

#include "core/Error.h"
#include "core/app/JournalFolder.h"
#include "gui/common/Guard.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrava {

JournalFolderPanel::JournalFolderPanel(const Services& services, QWidget* parent)
    : QGroupBox(tr("Journal folder"), parent), m_services(services)
{
    setObjectName(QStringLiteral("GroupBoxJournalFolder"));
    const LabeledEdit folder =
        makeLabeledEdit(QStringLiteral("EditJournalFolder"), tr("Readings are kept in:"), this);
    m_folder = folder.edit;
    m_folder->setReadOnly(true);
    m_folder->setText(pathText(services.folder.journal()));
    m_folder->setAccessibleName(tr("Journal folder"));
    m_folder->setAccessibleDescription(folder.label->text());
    auto* about = makeLabel(QStringLiteral("LabelJournalFolder"),
                            tr("To keep one journal on two computers, choose a folder that a sync "
                               "tool carries between them. Settings stay on each computer."),
                            this);
    about->setWordWrap(true);
    m_choose = makeButton(QStringLiteral("ButtonChooseJournalFolder"), tr("Choose…"), this);
    m_choose->setAccessibleName(tr("Choose the journal folder"));
    m_programFolder = makeButton(QStringLiteral("ButtonJournalInProgramFolder"),
                                 tr("Use the Program Folder"), this);
    m_programFolder->setAccessibleName(m_programFolder->text());
    // Also when this run uses the program folder because the chosen journal
    // folder could not be used: going back to it for good.
    bool chosenElsewhere = services.folder.journalElsewhere();
    // An Error while reading the saved choice is dropped, so the button then depends on
    // journalElsewhere alone.
    try {
        chosenElsewhere = chosenElsewhere || savedJournalFolder(services.folder).has_value();
    } catch (const Error&) {
    }
    m_programFolder->setEnabled(chosenElsewhere);

    auto* layout = new QGridLayout(this);
    layout->addWidget(folder.label, 0, 0, 1, 3);
    layout->addWidget(m_folder, 1, 0, 1, 3);
    layout->addWidget(m_choose, 2, 0);
    layout->addWidget(m_programFolder, 2, 1);
    layout->addWidget(about, 3, 0, 1, 3);
    layout->setColumnStretch(2, 1);

    connect(m_choose, &QPushButton::clicked, this, &JournalFolderPanel::choose);
    connect(m_programFolder, &QPushButton::clicked, this, &JournalFolderPanel::useProgramFolder);
}

void JournalFolderPanel::choose()
{
    Prompter& prompter = *m_services.prompter;
    // The dialog opens on the current journal folder; an empty result leaves the journal where it
    // is.
    const auto target = prompter.chooseFolder(
        toBytes(tr("Journal Folder", "the folder dialog's title")), m_services.folder.journal());
    if (target)
        changeTo(*target);
}

void JournalFolderPanel::useProgramFolder()
{
    changeTo(m_services.folder.root());
}

void JournalFolderPanel::changeTo(const std::filesystem::path& target)
{
    // changed stays false unless changeJournalFolder returns true inside guarded, so a failed or
    // declined change leaves the field and the window untouched.
    bool changed = false;
    guarded(*m_services.prompter, [&] {
        changed = changeJournalFolder(m_services.folder, target, *m_services.prompter);
    });
    if (!changed)
        return;
    // The field shows the absolute, normalized path, e.g. a target of "/a/sync/../journal" shows
    // as "/a/journal".
    m_folder->setText(pathText(std::filesystem::absolute(target).lexically_normal()));
    if (m_services.reopenJournal)
        m_services.reopenJournal();
}

} // namespace kestrava
