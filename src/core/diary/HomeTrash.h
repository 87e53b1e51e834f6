#pragma once

#include "core/Clock.h"

#include <filesystem>

namespace kestrava {

// The desktop's trash of the user's home (the freedesktop.org layout:
// TRASH/files holds the file, TRASH/info/NAME.trashinfo where it came from and
// when), so a file the command line lets go can be taken back from the file
// manager. TRASH is $XDG_DATA_HOME/Trash, or ~/.local/share/Trash.
class HomeTrash
{
public:
    // The trash named by the environment; none when neither variable is set.
    static std::filesystem::path defaultFolder();
    explicit HomeTrash(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return m_folder; }

    // Moves the file into the trash; false, with the file where it was, when
    // the trash cannot take it (another file system, a trash that cannot be
    // made or written).
    bool moveToTrash(const std::filesystem::path& file, const DateTime& now) const;

private:
    std::filesystem::path m_folder;
};

} // namespace kestrava
