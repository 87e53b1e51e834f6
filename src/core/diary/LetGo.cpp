/*
 * Lets a version of a reading go. It tries the home trash first, then falls back to the program
 * folder's "versions let go". There it renames without replacing, or, across file systems, writes
 * a new file, reads it back, and only then removes the original. Errors throw with the original
 * left in place, except when the copy is made and the original cannot be removed.
 */
#include "core/diary/LetGo.h"

#include "core/Error.h"
#include "core/TextFile.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& path)
{
    return "\"" + path.string() + "\"";
}

} // namespace

LetGoPlace letVersionGo(const fs::path& file, const ProgramFolder& folder, const HomeTrash& trash,
                        const DateTime& now)
{
    if (trash.moveToTrash(file, now))
        return {trash.folder(), true};
    const fs::path keep = folder.root() / kLetGoFolderName;
    std::error_code ec;
    // Creation errors are ignored; the is_directory check below decides.
    fs::create_directories(keep, ec);
    if (!fs::is_directory(keep, ec))
        throw Error(QT_TRANSLATE_NOOP("Core", "There is no trash for %1, and the folder %2 cannot "
                                              "be made to keep it; nothing was changed."),
                    quoted(file), quoted(keep));
    const std::string name = file.filename().string();
    for (int n = 1; n < 10000; ++n) {
        const fs::path place = keep / (n == 1 ? name : numberedName(name, n));
        // The original name is tried first, then numberedName for n from 2.
        const int code = renameWithoutReplacing(file, place);
        if (code == 0)
            return {place, false};
        if (code == EEXIST)
            continue;
        // EXDEV means the rename crossed file systems, which the copy below handles; any other
        // code throws.
        if (code != EXDEV)
            throw Error(
                QT_TRANSLATE_NOOP("Core", "Cannot move %1 into %2: %3; nothing was changed."),
                quoted(file), quoted(keep), std::string(std::strerror(code)));
        // Another file system: copied, read back, and only then removed.
        const std::string bytes = readFile(file);
        try {
            SaveOptions options;
            // newFileOnly makes a name taken in the meantime throw NameTaken, which moves on to
            // the next name.
            options.newFileOnly = true;
            writeFileAtomically(place, bytes, options);
        } catch (const NameTaken&) {
            continue;
        }
        // A copy that does not read back is removed, so only the original remains.
        if (readFile(place) != bytes) {
            ::unlink(place.c_str());
            throw Error(QT_TRANSLATE_NOOP(
                            "Core", "%1 does not read back as written; %2 stays where it was."),
                        quoted(place), quoted(file));
        }
        // If removing the original fails, both files exist, and the message names the two.
        if (::unlink(file.c_str()) != 0)
            throw Error(
                QT_TRANSLATE_NOOP(
                    "Core", "A copy of %1 is kept in %2, but the file cannot be removed: %3."),
                quoted(file), quoted(place), std::string(std::strerror(errno)));
        return {place, false};
    }
    // Reached after 9999 taken names.
    throw Error(
        QT_TRANSLATE_NOOP("Core", "The folder %1 has no free name for %2; nothing was changed."),
        quoted(keep), quoted(file));
}

} // namespace kestrava
