#pragma once

#include "core/ProgramFolder.h"
#include "core/Prompter.h"

#include <QCoreApplication>
#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace kestrava {

// What the user chooses when the journal folder cannot be used at start.
enum class JournalChoice { TryAgain, ChooseAnother, UseProgramFolder, Quit };

// The start of the program while the journal folder chosen for this computer
// cannot be used (a drive not mounted, a folder a sync tool has not filled
// yet): says why and lets the user try again, choose another folder, or go on
// with the program folder's journal for this run, instead of ending.
class JournalAtStart
{
    Q_DECLARE_TR_FUNCTIONS(JournalAtStart)

public:
    using Ask = std::function<JournalChoice(const QString& message)>;

    // `ask` shows the choices (the real box by default, see askInBox).
    JournalAtStart(Prompter& prompter, Ask ask);

    // The program folder with the journal to run with, or nothing when the
    // user quits. `chosen` is the command line's --journal.
    std::optional<ProgramFolder> settle(const ProgramFolder& program,
                                        std::optional<std::filesystem::path> chosen);

    // The choices as a message box with four buttons (Escape quits).
    static JournalChoice askInBox(QWidget* parent, const QString& message);

private:
    Prompter& m_prompter;
    Ask m_ask;
};

} // namespace kestrava
