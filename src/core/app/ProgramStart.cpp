#include "core/app/ProgramStart.h"

#include "core/Error.h"
#include "core/app/JournalFolder.h"
#include "core/app/ShippedFiles.h"

#include <cstdlib>

namespace kestrava {

ProgramStart startProgram(const std::optional<std::filesystem::path>& chosen,
                          const std::optional<std::filesystem::path>& journal)
{
    const ProgramFolder own = ProgramFolder::ofExecutable();
    const std::optional<Installation> installation = installationOf(own.root());
    if (!installation)
        return {withJournal(chosen ? ProgramFolder(*chosen) : own, journal), own.root()};
    const ProgramFolder folder =
        chosen ? ProgramFolder(*chosen)
               : usersProgramFolder(std::getenv("KESTRAVA_HOME"), std::getenv("HOME"));
    try {
        bringShippedFiles(*installation, folder);
    } catch (const Error& error) {
        throw Error(QT_TRANSLATE_NOOP(
                        "Core", "The program's files could not be put into its folder \"%1\". %2"),
                    folder.root().string(), Error::of(error));
    }
    return {withJournal(folder, journal), installation->prefix};
}

} // namespace kestrava
