/*
 * Opens the journal for the run and recovers when its folder is unusable. settle calls withJournal
 * and catches JournalUnavailable. It then asks through the injected m_ask, which is askInBox in
 * the program and can be replaced by a stub in tests. Trying again or choosing another folder
 * loops back to withJournal. Using the program folder or quitting ends the loop. askInBox maps the
 * four buttons it adds onto JournalChoice.
 */
#include "gui/app/JournalAtStart.h"

#include "core/app/JournalFolder.h"
#include "gui/common/CoreText.h"
#include "gui/common/Guard.h"
#include "gui/common/Texts.h"

#include <QMessageBox>
#include <QPushButton>

namespace kestrava {

JournalAtStart::JournalAtStart(Prompter& prompter, Ask ask)
    : m_prompter(prompter), m_ask(std::move(ask))
{
}

std::optional<ProgramFolder> JournalAtStart::settle(const ProgramFolder& program,
                                                    std::optional<std::filesystem::path> chosen)
{
    // The loop ends only on success, on UseProgramFolder or on Quit. TryAgain, a cancelled folder
    // dialog and a finished or failed folder change all retry.
    for (;;) {
        std::optional<std::filesystem::path> unavailable;
        QString message;
        try {
            return withJournal(program, chosen);
        } catch (const JournalUnavailable& error) {
            // Copied out because the exception ends with the catch block. The switch is only
            // reached through this path, so the copy is always set there.
            unavailable = error.folder();
            message = coreText(error.message());
        }
        switch (m_ask(message)) {
        case JournalChoice::TryAgain:
            break;
        case JournalChoice::UseProgramFolder:
            // Built from the root alone, with no journal path, for this run only.
            return ProgramFolder(program.root());
        case JournalChoice::Quit:
            return std::nullopt;
        case JournalChoice::ChooseAnother: {
            const auto target = m_prompter.chooseFolder(tr("Journal Folder").toStdString(),
                                                        unavailable->parent_path());
            if (!target)
                break;
            // Nothing is copied from a folder that cannot be used.
            const bool changed = guarded(m_prompter, [&] {
                useJournalFolder(ProgramFolder(program.root(), *unavailable), *target);
            });
            // After a successful move the next attempt stops using the command line's --journal.
            // If the move fails, guarded returns false and chosen stays as it was.
            if (changed)
                chosen.reset();
            break;
        }
        }
    }
}

JournalChoice JournalAtStart::askInBox(QWidget* parent, const QString& message)
{
    // NoButton, so only the four buttons added below appear.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("KESTRAVA"), message,
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("MessageBoxJournalUnavailable"));
    box.setInformativeText(tr("What would you like to do?"));
    const auto add = [&box](const QString& caption, const char* name,
                            QMessageBox::ButtonRole role) {
        QPushButton* button = box.addButton(caption, role);
        button->setObjectName(QString::fromLatin1(name));
        // Removes the mnemonic marker, so "&Try Again" is spoken as "Try Again".
        button->setAccessibleName(button->text().remove(QLatin1Char('&')));
        return button;
    };
    QPushButton* again = add(tr("&Try Again"), "ButtonJournalTryAgain", QMessageBox::AcceptRole);
    QPushButton* choose =
        add(tr("&Choose Another Folder…"), "ButtonJournalChooseFolder", QMessageBox::ActionRole);
    QPushButton* program = add(tr("Use the &Program Folder for This Run"),
                               "ButtonJournalProgramFolder", QMessageBox::ActionRole);
    QPushButton* quit = add(tr("&Quit"), "ButtonJournalQuit", QMessageBox::RejectRole);
    // Enter tries again and Escape quits.
    box.setDefaultButton(again);
    box.setEscapeButton(quit);
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == again)
        return JournalChoice::TryAgain;
    if (clicked == choose)
        return JournalChoice::ChooseAnother;
    if (clicked == program)
        return JournalChoice::UseProgramFolder;
    // Any other result, including no clicked button, counts as quitting.
    return JournalChoice::Quit;
}

} // namespace kestrava
