#include "core/diary/LetGo.h"

#include "core/Error.h"
#include "core/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& path)
{
    return "\"" + path.string() + "\"";
}

// The file's name, or "NAME (n).EXT" when that is taken.
std::string freeName(const std::string& name, int n)
{
    if (n == 1)
        return name;
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return name + " (" + std::to_string(n) + ")";
    return name.substr(0, dot) + " (" + std::to_string(n) + ")" + name.substr(dot);
}

} // namespace

LetGoPlace letVersionGo(const fs::path& file, const ProgramFolder& folder, const HomeTrash& trash,
                        const DateTime& now)
{
    if (trash.moveToTrash(file, now))
        return {trash.folder(), true};
    const fs::path keep = folder.root() / kLetGoFolderName;
    std::error_code ec;
    fs::create_directories(keep, ec);
    if (!fs::is_directory(keep, ec))
        throw Error(QT_TRANSLATE_NOOP("Core", "There is no trash for %1, and the folder %2 cannot "
                                              "be made to keep it; nothing was changed."),
                    quoted(file), quoted(keep));
    const std::string name = file.filename().string();
    for (int n = 1; n < 10000; ++n) {
        const fs::path place = keep / freeName(name, n);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, place.c_str(), RENAME_NOREPLACE) == 0)
            return {place, false};
        if (errno == EEXIST)
            continue;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS)
            throw Error(QT_TRANSLATE_NOOP("Core", "Cannot move %1 into %2: %3; nothing was changed."),
                        quoted(file), quoted(keep), std::string(std::strerror(errno)));
        // Another file system: copied, read back, and only then removed.
        const std::string bytes = readFile(file);
        try {
            SaveOptions options;
            options.newFileOnly = true;
            writeFileAtomically(place, bytes, options);
        } catch (const NameTaken&) {
            continue;
        }
        if (readFile(place) != bytes) {
            ::unlink(place.c_str());
            throw Error(QT_TRANSLATE_NOOP(
                            "Core", "%1 does not read back as written; %2 stays where it was."),
                        quoted(place), quoted(file));
        }
        if (::unlink(file.c_str()) != 0)
            throw Error(QT_TRANSLATE_NOOP(
                            "Core", "A copy of %1 is kept in %2, but the file cannot be removed: %3."),
                        quoted(file), quoted(place), std::string(std::strerror(errno)));
        return {place, false};
    }
    throw Error(
        QT_TRANSLATE_NOOP("Core", "The folder %1 has no free name for %2; nothing was changed."),
        quoted(keep), quoted(file));
}

} // namespace kestrava
