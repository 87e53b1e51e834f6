#pragma once

#include "core/ProgramFolder.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace kestrava {

// What a start of the desktop program or the command line says to the
// desktop program already running on a program folder, one line each.
inline constexpr std::string_view kRaiseRequest = "raise";
inline constexpr std::string_view kReloadRequest = "reload";

// The local socket the desktop program listens on while it runs on this
// program folder: one per user and folder (the folder as its real path, so a
// link to it leads to the same program), in $XDG_RUNTIME_DIR when that is a
// folder, otherwise in the temporary folder.
std::filesystem::path desktopInstanceSocket(const ProgramFolder& folder);

// The same socket first, then where a program started with another
// environment (no $XDG_RUNTIME_DIR, another TMPDIR) listens for this folder.
std::vector<std::filesystem::path> desktopInstanceSockets(const ProgramFolder& folder);

// Whether a desktop program answers on this folder's socket; a socket file
// that a program left behind when it was killed counts as none.
bool desktopInstanceRunning(const ProgramFolder& folder);

// Asks the desktop program running on this folder to read again what was
// written behind its back; false when none runs.
bool askDesktopInstanceToReload(const ProgramFolder& folder);

} // namespace kestrava
