/*
 * Resolves a sync tool's conflict copy against the reading it is a version of, inside a
 * ReadingStore. resolveConflict checks that the entry really is a conflict copy and finds the
 * reading's entry name. Depending on the version kept, it hands the other version to the letGo
 * callback and then renames with renames that never overwrite. When the reading's file is gone,
 * the first of its listed versions stands in for it. If another file takes a target name during
 * the run, the result is an error that names the copy, or the next free numbered name, and never
 * an overwrite.
 */
#include "core/diary/ConflictResolution.h"

#include "core/Error.h"
#include "core/TextFile.h"
#include "core/diary/SyncNames.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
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
    // renameWithoutReplacing returns 0 or an errno value; any value other than EEXIST is thrown
    // with its system text.
    const int code = renameWithoutReplacing(from, to);
    if (code == 0)
        return true;
    if (code == EEXIST)
        return false;
    throw Error(QT_TRANSLATE_NOOP("Core", "Cannot rename %1 to %2: %3."), named(from.string()),
                named(to.string()), std::strerror(code));
}

// The copy takes the reading's name, which must still be free.
void becomeTheReading(const ReadingStore& store, const std::string& copy,
                      const std::string& reading)
{
    // False here means some other file appeared under the reading's name after it was found to be
    // free.
    if (!renameNoReplace(store.entryPath(copy), store.entryPath(reading)))
        throw Error(
            QT_TRANSLATE_NOOP(
                "Core", "Another file took the name of the reading %1: the copy stays as %2."),
            named(reading), named(copy));
}

// The copy under the first free "READING (N)" that no tool would take for a copy.
std::string keepApart(const ReadingStore& store, const std::string& copy,
                      const std::string& reading)
{
    // Numbering starts at 2, trying "Reading (2)", then "Reading (3)", and so on. The loop ends
    // only when a name is free or the rename throws for a reason other than a taken name.
    for (int n = 2;; ++n) {
        const std::string name = reading + " (" + std::to_string(n) + ")";
        if (renameNoReplace(store.entryPath(copy), store.entryPath(name)))
            return name;
    }
}

} // namespace

ConflictResolution resolveConflict(const ReadingStore& store, std::string_view copy,
                                   KeepVersion keep, const LetGo& letGo)
{
    // Entry names carry no extension, so ".srml" is added for the classifier and stripped again
    // from the original's name, as "Reading.srml" gives "Reading".
    const StoreFileName file = classifyStoreFile(std::string(copy) + ".srml");
    if (file.kind != StoreFileKind::ConflictCopy)
        throw Error(QT_TRANSLATE_NOOP("Core", "%1 is not a conflict copy of a reading."),
                    named(copy));
    ConflictResolution result;
    result.reading = file.original.substr(0, file.original.size() - 5);
    const std::string copyName(copy);
    const fs::path copyPath = store.entryPath(copy);
    const fs::path readingPath = store.entryPath(result.reading);
    std::error_code ec;
    // symlink_status does not follow links, so a symlink or a folder under the copy's name is
    // refused.
    if (!fs::is_regular_file(fs::symlink_status(copyPath, ec)))
        throw Error(QT_TRANSLATE_NOOP("Core", "There is no conflict copy %1 in %2."), named(copy),
                    named(store.folder().string()));

    // letGo runs before any rename, so when it throws, both versions stay where they were.
    const auto release = [&](const fs::path& path) {
        result.place = letGo(path);
        result.letGo = path.filename().string();
    };
    if (!fs::exists(fs::symlink_status(readingPath, ec))) {
        // The reading is gone; its first copy stands for it.
        const std::vector<std::string> versions = store.versionsOf(result.reading);
        // With no versions listed, the copy itself stands in for the reading.
        const std::string standIn = versions.empty() ? copyName : versions.front();
        if (standIn == copyName) {
            // The copy is all that is left of the reading, so keeping the original would mean
            // keeping nothing.
            if (keep == KeepVersion::Original)
                throw Error(QT_TRANSLATE_NOOP(
                                "Core", "The reading %1 was removed; this copy is what is left of "
                                        "it. Keep the copy, which makes it the reading again, or "
                                        "remove it."),
                            named(result.reading));
            becomeTheReading(store, copyName, result.reading);
            result.keptName = result.reading;
            return result;
        }
        switch (keep) {
        case KeepVersion::Original:
            release(copyPath);
            becomeTheReading(store, standIn, result.reading);
            break;
        case KeepVersion::Copy:
            release(store.entryPath(standIn));
            becomeTheReading(store, copyName, result.reading);
            result.keptName = result.reading;
            break;
        case KeepVersion::Both:
            becomeTheReading(store, standIn, result.reading);
            result.keptName = keepApart(store, copyName, result.reading);
            break;
        }
        return result;
    }
    // The reading exists but is a folder or a link, which none of the branches below can rename or
    // let go.
    if (!fs::is_regular_file(fs::symlink_status(readingPath, ec)))
        throw Error(QT_TRANSLATE_NOOP(
                        "Core", "The reading %1 of the conflict copy %2 is not a file in %3."),
                    named(result.reading), named(copy), named(store.folder().string()));

    switch (keep) {
    case KeepVersion::Original:
        release(copyPath);
        break;
    case KeepVersion::Copy:
        // The reading is let go first so that its name is free for the copy's rename.
        release(readingPath);
        if (!renameNoReplace(copyPath, readingPath))
            throw Error(QT_TRANSLATE_NOOP("Core", "The reading %1 was let go, but another file "
                                                  "took its name: the copy stays as %2."),
                        named(result.reading), named(copy));
        result.keptName = result.reading;
        break;
    case KeepVersion::Both:
        result.keptName = keepApart(store, copyName, result.reading);
        break;
    }
    return result;
}

} // namespace kestrava
