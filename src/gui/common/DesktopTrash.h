#pragma once

#include <filesystem>

namespace kestrava {

// Moves a file to the desktop's trash (the freedesktop trash the file manager
// restores from); false when there is no trash for it, and the file stays.
// Qt 6.4 answers success when it cannot make the home trash and moves the
// file into the working folder instead: this makes the trash as the desktop
// does first, and takes such a move back.
bool moveFileToTrash(const std::filesystem::path& file);
// The same, refusing a trash inside `keepOutOf` (a trash at the top of another
// file system that is the journal folder itself, which a sync tool would carry
// to every computer): the file then stays, as where there is no trash.
bool moveFileToTrash(const std::filesystem::path& file, const std::filesystem::path& keepOutOf);

} // namespace kestrava
