#pragma once

#include "core/Clock.h"
#include "core/ProgramFolder.h"
#include "core/diary/HomeTrash.h"

#include <filesystem>
#include <functional>

namespace kestrava {

// The folder of the program folder that keeps the versions of readings let go
// where the desktop's trash cannot take them.
inline constexpr const char* kLetGoFolderName = "versions let go";

// Where a version let go went.
struct LetGoPlace
{
    // The trash folder, or the file in the program's folder.
    std::filesystem::path file;
    bool inTrash = false;
};

// Takes a version of a reading out of the journal, to where the user can take
// it back and no sync tool carries it to the other computers: the desktop's
// trash in the home when it takes the file (the same file system), otherwise
// the program folder's "versions let go" (never a trash inside the journal
// folder, which a sync tool would carry everywhere).
using LetGo = std::function<LetGoPlace(const std::filesystem::path& file)>;

// The one way the program lets a version go: `trash` first, then the folder
// of `folder`, by a rename or, across file systems, a copy through the save
// path read back before the file goes. Throws, the file where it was, when
// neither can take it.
LetGoPlace letVersionGo(const std::filesystem::path& file, const ProgramFolder& folder,
                        const HomeTrash& trash, const DateTime& now);

} // namespace kestrava
