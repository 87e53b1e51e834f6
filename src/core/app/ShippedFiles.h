#pragma once

#include "core/ProgramFolder.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// In the user's program folder: the list of shipped files as it was when they
// were last brought there, so a later start knows whether the installation
// changed and which shipped files the user has changed since.
inline constexpr const char* kBroughtListName = ".shipped-files";

// The files the user owns once they are in the program folder: the settings
// files, the custom titles and descriptions and every spread (the spread
// editor saves over a shipped spread).
bool isUsersShippedFile(std::string_view relative);

// What bringing the shipped files changed, as paths relative to the folder.
struct BroughtFiles
{
    std::vector<std::string> added;
    std::vector<std::string> updated;
    // Shipped files left as the user has them: changed or made by the user,
    // or something other than a file (a folder, a link) in their place.
    std::vector<std::string> kept;
    // Files shipped last time that this installation no longer ships, removed
    // as the user left them.
    std::vector<std::string> removed;
};

// Brings the shipped files of an installation into a program folder by the
// rules of an install into it: a missing file is added, a changed shipped
// file replaces its copy, but the settings files, titles/custom.srml and
// descriptions/Custom.srml are only ever added, and a spread is replaced only
// while it is exactly the one shipped last time. A file shipped last time
// that the installation no longer ships is removed while it is exactly the
// one shipped (the settings files and the custom titles and descriptions
// stay). Does nothing when the installation's list is the one recorded at the
// last time (so a start costs one small read), and records it when done; a
// failure leaves the record as it was, so the next start tries again. Throws
// kestrava::Error.
BroughtFiles bringShippedFiles(const Installation& installation, const ProgramFolder& folder);

} // namespace kestrava
