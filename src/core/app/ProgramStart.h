#pragma once

#include "core/Error.h"
#include "core/ProgramFolder.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace kestrava {

// Where the running program works, settled once as it starts.
struct ProgramStart
{
    ProgramFolder folder;
    // The folder whose share/ holds the program's icons: the program folder
    // itself, or an installation's prefix.
    std::filesystem::path desktopFiles;
};

// The user's program folder cannot be made or written to (a read-only home, a
// file in a folder's place): the folder and what the system said, so the
// message can be given in the interface language; KESTRAVA_HOME is the way out.
class UnusableProgramFolder : public Error
{
public:
    UnusableProgramFolder(std::filesystem::path folder, std::error_code reason);
    const std::filesystem::path& folder() const { return m_folder; }
    const std::error_code& reason() const { return m_reason; }

private:
    std::filesystem::path m_folder;
    std::error_code m_reason;
};

// A program folder with the executables beside the data (the build's, or the
// one scripts/kestrava installs into) is the executable's folder. An
// installed program works in the user's folder ($KESTRAVA_HOME, otherwise
// ~/Kestrava), into which the shipped files are brought first. `chosen` (the
// command line's --home) wins over both. The journal is the program folder's
// own. Throws UnusableProgramFolder when the user's folder cannot be written
// to, otherwise kestrava::Error.
ProgramStart locateProgram(const std::optional<std::filesystem::path>& chosen = std::nullopt);

// locateProgram, with the journal (database/ and diary/) where `journal` (the
// command line's --journal) puts it, or else where the program folder's saved
// choice does. A journal folder that cannot be used throws JournalUnavailable.
ProgramStart startProgram(const std::optional<std::filesystem::path>& chosen = std::nullopt,
                          const std::optional<std::filesystem::path>& journal = std::nullopt);

} // namespace kestrava
