#include "core/diary/ConflictResolution.h"

#include "core/Error.h"
#include "core/diary/SyncNames.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdio.h>
#include <unistd.h>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

std::string named(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Renames without replacing what is there; false when the target exists.
bool renameNoReplace(const fs::path& from, const fs::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    throw Error("Cannot rename " + named(from.string()) + " to " + named(to.string()) + ": " +
                std::strerror(errno) + ".");
}

} // namespace

ConflictResolution resolveConflict(const ReadingStore& store, std::string_view copy,
                                   KeepVersion keep, const MoveToTrash& moveToTrash)
{
    const StoreFileName file = classifyStoreFile(std::string(copy) + ".srml");
    if (file.kind != StoreFileKind::ConflictCopy)
        throw Error(named(copy) + " is not a conflict copy of a reading.");
    ConflictResolution result;
    result.reading = file.original.substr(0, file.original.size() - 5);
    const fs::path copyPath = store.entryPath(copy);
    const fs::path readingPath = store.entryPath(result.reading);
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(copyPath, ec)))
        throw Error("There is no conflict copy " + named(copy) + " in " +
                    named(store.folder().string()) + ".");
    if (!fs::is_regular_file(fs::symlink_status(readingPath, ec)))
        throw Error("The reading " + named(result.reading) + " of the conflict copy " +
                    named(copy) + " is not in " + named(store.folder().string()) + ".");

    const auto trash = [&](const fs::path& path) {
        if (!moveToTrash(path))
            throw Error("There is no trash to move " + named(path.string()) +
                        " to; nothing was changed.");
        result.letGo = path.filename().string();
    };
    switch (keep) {
    case KeepVersion::Original:
        trash(copyPath);
        break;
    case KeepVersion::Copy:
        trash(readingPath);
        if (!renameNoReplace(copyPath, readingPath))
            throw Error("The reading " + named(result.reading) +
                        " is in the trash, but another file took its name: the copy stays as " +
                        named(copy) + ".");
        result.keptName = result.reading;
        break;
    case KeepVersion::Both:
        // The first free "READING (N)" that no tool would take for a copy.
        for (int n = 2;; ++n) {
            const std::string name = result.reading + " (" + std::to_string(n) + ")";
            if (renameNoReplace(copyPath, store.entryPath(name))) {
                result.keptName = name;
                break;
            }
        }
        break;
    }
    return result;
}

} // namespace kestrava
