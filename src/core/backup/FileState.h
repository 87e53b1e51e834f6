#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kestrava {

// What stands at a path of the journal now, as a restore and its undo compare it.

// Whether anything is there, a link to nothing included.
bool pathExists(const std::filesystem::path& path);
// Whether the file on disk holds these bytes; a file that cannot be read differs.
bool holds(const std::filesystem::path& path, const std::string& bytes);
// The SHA-256 of a file as it is now, or nothing when it is not there (empty
// when it cannot be read).
std::optional<std::string> sumOf(const std::filesystem::path& path);

} // namespace kestrava
