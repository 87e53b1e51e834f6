/*
 * Settles where the running program keeps its files and its journal. locateProgram tells a build
 * folder from an installation: without an installation the executable's folder (or the chosen one)
 * is used as it is, otherwise the user's folder first receives the shipped files. When bringing
 * them fails, whyUnwritable decides between UnusableProgramFolder and a general Error naming the
 * folder. startProgram settles the program folder first and only then moves its journal with
 * withJournal, since the saved journal choice lives in that folder.
 */
#include "core/app/ProgramStart.h"

#include "core/Error.h"
#include "core/app/JournalFolder.h"
#include "core/app/ShippedFiles.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace kestrava {

namespace {

// Why the program cannot keep its files in a folder; nothing when it can.
std::error_code whyUnwritable(const std::filesystem::path& folder)
{
    std::error_code ec;
    // Making the folder first lets a missing home folder be created rather than reported, and
    // reports a parent that cannot be made.
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return ec;
    if (!std::filesystem::is_directory(folder, ec))
        return ec ? ec : std::make_error_code(std::errc::not_a_directory);
    // Both write and search permission are needed to create files inside; errno from access is the
    // reason shown.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return {errno, std::generic_category()};
    return {};
}

} // namespace

UnusableProgramFolder::UnusableProgramFolder(std::filesystem::path folder, std::error_code reason)
    : Error("The program cannot keep its files in the folder \"" + folder.string() + "\": " +
            reason.message() + ". Set KESTRAVA_HOME to a folder it can write to (or give --home)."),
      m_folder(std::move(folder)), m_reason(reason)
{
}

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
        // Only a folder that cannot be written becomes UnusableProgramFolder; any other failure
        // keeps the original error's text.
        if (const std::error_code why = whyUnwritable(folder.root()))
            throw UnusableProgramFolder(folder.root(), why);
        throw Error(QT_TRANSLATE_NOOP(
                        "Core", "The program's files could not be put into its folder \"%1\". %2"),
                    folder.root().string(), Error::of(error));
    }
    return {folder, installation->prefix};
}

ProgramStart startProgram(const std::optional<std::filesystem::path>& chosen,
                          const std::optional<std::filesystem::path>& journal)
{
    ProgramStart start = locateProgram(chosen);
    // withJournal can still throw JournalUnavailable after the shipped files were brought.
    start.folder = withJournal(start.folder, journal);
    return start;
}

} // namespace kestrava
