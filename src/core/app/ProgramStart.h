#pragma once

#include "core/ProgramFolder.h"

#include <filesystem>
#include <optional>

namespace kestrava {

// Where the running program works, settled once as it starts.
struct ProgramStart
{
    ProgramFolder folder;
    // The folder whose share/ holds the program's icons: the program folder
    // itself, or an installation's prefix.
    std::filesystem::path desktopFiles;
};

// A program folder with the executables beside the data (the build's, or the
// one scripts/kestrava installs into) is the executable's folder. An
// installed program works in the user's folder ($KESTRAVA_HOME, otherwise
// ~/Kestrava), into which the shipped files are brought first. `chosen` (the
// command line's --home) wins over both. The journal is the program folder's
// own. Throws kestrava::Error.
ProgramStart locateProgram(const std::optional<std::filesystem::path>& chosen = std::nullopt);

// locateProgram, with the journal (database/ and diary/) where `journal` (the
// command line's --journal) puts it, or else where the program folder's saved
// choice does. A journal folder that cannot be used throws JournalUnavailable.
ProgramStart startProgram(const std::optional<std::filesystem::path>& chosen = std::nullopt,
                          const std::optional<std::filesystem::path>& journal = std::nullopt);

} // namespace kestrava
