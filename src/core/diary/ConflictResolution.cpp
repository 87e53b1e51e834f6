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
    throw Error(QT_TRANSLATE_NOOP("Core", "Cannot rename %1 to %2: %3."), named(from.string()),
                named(to.string()), std::strerror(errno));
}

} // namespace

ConflictResolution resolveConflict(const ReadingStore& store, std::string_view copy,
                                   KeepVersion keep, const MoveToTrash& moveToTrash)
{
    const StoreFileName file = classifyStoreFile(std::string(copy) + ".srml");
    if (file.kind != StoreFileKind::ConflictCopy)
        throw Error(QT_TRANSLATE_NOOP("Core", "%1 is not a conflict copy of a reading."),
                    named(copy));
    ConflictResolution result;
    result.reading = file.original.substr(0, file.original.size() - 5);
    const fs::path copyPath = store.entryPath(copy);
    const fs::path readingPath = store.entryPath(result.reading);
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(copyPath, ec)))
        throw Error(QT_TRANSLATE_NOOP("Core", "There is no conflict copy %1 in %2."), named(copy),
                    named(store.folder().string()));
    if (!fs::is_regular_file(fs::symlink_status(readingPath, ec)))
        throw Error(
            QT_TRANSLATE_NOOP("Core", "The reading %1 of the conflict copy %2 is not in %3."),
            named(result.reading), named(copy), named(store.folder().string()));

    const auto trash = [&](const fs::path& path) {
        if (!moveToTrash(path))
            throw Error(
                QT_TRANSLATE_NOOP("Core", "There is no trash to move %1 to; nothing was changed."),
                named(path.string()));
        result.letGo = path.filename().string();
    };
    switch (keep) {
    case KeepVersion::Original:
        trash(copyPath);
        break;
    case KeepVersion::Copy:
        trash(readingPath);
        if (!renameNoReplace(copyPath, readingPath))
            throw Error(QT_TRANSLATE_NOOP("Core", "The reading %1 is in the trash, but another "
                                                  "file took its name: the copy stays as %2."),
                        named(result.reading), named(copy));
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
