#include "core/app/ProgramStart.h"

#include "core/Error.h"
#include "core/app/JournalFolder.h"
#include "core/app/ShippedFiles.h"

#include <cstdlib>

namespace kestrava {

ProgramStart locateProgram(const std::optional<std::filesystem::path>& chosen)
{
    const ProgramFolder own = ProgramFolder::ofExecutable();
    const std::optional<Installation> installation = installationOf(own.root());
    if (!installation)
        return {chosen ? ProgramFolder(*chosen) : own, own.root()};
    const ProgramFolder folder =
        chosen ? ProgramFolder(*chosen)
               : usersProgramFolder(std::getenv("KESTRAVA_HOME"), std::getenv("HOME"));
    try {
        bringShippedFiles(*installation, folder);
    } catch (const Error& error) {
        throw Error("The program's files could not be put into its folder \"" +
                    folder.root().string() + "\". " + error.what());
    }
    return {folder, installation->prefix};
}

ProgramStart startProgram(const std::optional<std::filesystem::path>& chosen,
                          const std::optional<std::filesystem::path>& journal)
{
    ProgramStart start = locateProgram(chosen);
    start.folder = withJournal(start.folder, journal);
    return start;
}

} // namespace kestrava
