/*
 * Turns an exception that stopped the start into a message and shows it. The private StartFailure
 * class has no state and exists so its static members get tr() under the kestrava::StartFailure
 * context. folderText builds the program-folder message from the folder and error code of an
 * UnusableProgramFolder, and reasonText turns that code into words. startFailureText uses that
 * message for UnusableProgramFolder and coreText for any other exception. reportStartFailure
 * writes the same text to stderr, then shows it in a modal box.
 */
#include "gui/app/StartFailure.h"

#include "core/app/ProgramStart.h"
#include "gui/app/GuiPrompter.h"
#include "gui/common/CoreText.h"
#include "gui/common/Texts.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cerrno>
#include <cstdio>

namespace kestrava {

namespace {

class StartFailure
{
    Q_DECLARE_TR_FUNCTIONS(kestrava::StartFailure)

public:
    static QString reasonText(const std::error_code& reason);
    static QString folderText(const UnusableProgramFolder& failure);
};

// The system's reason in the interface language for the causes a home folder
// meets; any other in the system's own words.
QString StartFailure::reasonText(const std::error_code& reason)
{
    // Only these two categories carry errno values. A code of another category could share a
    // number with EROFS and the rest while meaning something else, so it keeps its own message.
    if (reason.category() == std::generic_category() ||
        reason.category() == std::system_category()) {
        // Causes are grouped by what the user can do about them: ENOSPC and EDQUOT both read as a
        // full disk, and ENOTDIR and EEXIST both as a file in a folder's place.
        switch (reason.value()) {
        case EROFS:
            return tr("the file system is read-only");
        case EACCES:
        case EPERM:
            return tr("permission denied");
        case ENOTDIR:
        case EEXIST:
            return tr("a file stands where a folder should be");
        case ENOSPC:
        case EDQUOT:
            return tr("the disk is full");
        default:
            break;
        }
    }
    return QString::fromStdString(reason.message());
}

QString StartFailure::folderText(const UnusableProgramFolder& failure)
{
    // The reason is inserted without a full stop; the sentence adds it after %2.
    return tr("Kestrava cannot keep its files in the folder \"%1\": %2.\n\n"
              "Start it with the environment variable KESTRAVA_HOME naming a folder it can "
              "write to, for example:\nKESTRAVA_HOME=/path/to/folder kestrava")
        .arg(pathText(failure.folder()), reasonText(failure.reason()));
}

} // namespace

QString startFailureText(const std::exception& error)
{
    // The pointer is null for any other exception type, which falls to the core's wording.
    if (const auto* folder = dynamic_cast<const UnusableProgramFolder*>(&error))
        return StartFailure::folderText(*folder);
    return coreText(Error::of(error));
}

int reportStartFailure(const std::exception& error)
{
    const QString text = startFailureText(error);
    // Also where no one sees the box: a start from a terminal or a script.
    std::fprintf(stderr, "kestrava: %s\n", text.toUtf8().constData());
    // exec blocks until the box is closed, so the exit status is returned only after the user has
    // read it.
    messageBox(nullptr, toBytes(text))->exec();
    // Every start failure ends with status 1.
    return 1;
}

} // namespace kestrava
