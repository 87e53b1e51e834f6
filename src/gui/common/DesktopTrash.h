#pragma once

#include <filesystem>

namespace kestrava {

// Moves a file to the desktop's trash (the freedesktop trash the file manager
// restores from); false when there is no trash for it, and the file stays.
// Qt 6.4 answers success when it cannot make the home trash and moves the
// file into the working folder instead: this makes the trash as the desktop
// does first, and takes such a move back.
bool moveFileToTrash(const std::filesystem::path& file);

} // namespace kestrava
