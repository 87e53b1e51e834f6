/*
 * Three probes of what stands at a path now. pathExists uses lstat, so a link to nothing counts as
 * present. holds compares sizes before reading, so a file of another length is never read. sumOf
 * tells a missing path (no value) from an unreadable one (an empty string).
 */
#include "core/backup/FileState.h"

#include "core/Error.h"
#include "core/TextFile.h"
#include "core/backup/Sha256.h"

#include <cstdint>
#include <sys/stat.h>

namespace kestrava {

namespace fs = std::filesystem;

bool pathExists(const fs::path& path)
{
    struct stat info = {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool holds(const fs::path& path, const std::string& bytes)
{
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uint64_t>(info.st_size) != bytes.size())
        return false;
    try {
        return readFile(path) == bytes;
    } catch (const Error&) {
        return false;
    }
}

std::optional<std::string> sumOf(const fs::path& path)
{
    if (!pathExists(path))
        return std::nullopt;
    try {
        return sha256Hex(readFile(path));
    } catch (const Error&) {
        return std::string();
    }
}

} // namespace kestrava
