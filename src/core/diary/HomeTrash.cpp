/*
 * Moves a file into the freedesktop-style trash in the user's home. defaultFolder picks the trash
 * folder from the environment. moveToTrash makes files/ and info/, refuses a file on another
 * device, and then claims a free name by creating its .trashinfo exclusively. It writes the
 * original path and deletion time into that file, then renames the file into files/. Every failure
 * after a name is claimed removes the info file again, so no record points at a file that was
 * never trashed.
 */
#include "core/diary/HomeTrash.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

// A path as the trash info file writes it: every byte but the unreserved
// ones and "/" escaped.
std::string escapedPath(const std::string& path)
{
    // Each escaped byte becomes "%" plus two uppercase hex digits: "/home/a b" gives
    // "/home/a%20b".
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : path) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string twoDigits(int value)
{
    // 7 gives "07" and 12 gives "12".
    return (value < 10 ? "0" : "") + std::to_string(value);
}

bool sameDevice(const fs::path& a, const fs::path& b)
{
    struct stat first
    {
    };
    struct stat second
    {
    };
    // A path that cannot be stat'ed counts as another device, so the move is refused.
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev;
}

} // namespace

fs::path HomeTrash::defaultFolder()
{
    // Only absolute values count; an unset, empty or relative one falls through, and the empty
    // result makes moveToTrash refuse every file.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "Trash";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return fs::path(home) / ".local" / "share" / "Trash";
    return {};
}

HomeTrash::HomeTrash(fs::path folder) : m_folder(std::move(folder)) {}

bool HomeTrash::moveToTrash(const fs::path& file, const DateTime& now) const
{
    if (m_folder.empty())
        return false;
    std::error_code ec;
    const fs::path files = m_folder / "files";
    const fs::path info = m_folder / "info";
    // Errors are ignored here and caught by the is_directory checks that follow.
    fs::create_directories(files, ec);
    fs::create_directories(info, ec);
    // rename cannot cross devices, so this is checked before any name is claimed.
    if (!fs::is_directory(files) || !fs::is_directory(info) ||
        !sameDevice(file.parent_path(), files))
        return false;
    const fs::path absolute = fs::absolute(file, ec);
    const std::string name = file.filename().string();
    const std::string record = "[Trash Info]\nPath=" + escapedPath(absolute.string()) +
                               "\nDeletionDate=" + std::to_string(now.year) + "-" +
                               twoDigits(now.month) + "-" + twoDigits(now.day) + "T" +
                               twoDigits(now.hour) + ":" + twoDigits(now.minute) + ":" +
                               twoDigits(now.second) + "\n";
    for (int n = 1; n < 10000; ++n) {
        // The names tried are "x", "x.2", "x.3", up to "x.9999".
        const std::string trashed = n == 1 ? name : name + "." + std::to_string(n);
        // The info file claims the name first, as every program that trashes does.
        const fs::path infoFile = info / (trashed + ".trashinfo");
        // O_EXCL makes the create fail with EEXIST when another trash entry holds the name, which
        // moves on to the next one.
        const int fd = ::open(infoFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        const bool written =
            ::write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size()) &&
            ::fsync(fd) == 0;
        ::close(fd);
        // A files/ entry with no info file still blocks the name, and a failed write or rename
        // gives the claimed name back.
        if (!written || fs::exists(files / trashed, ec) ||
            ::rename(file.c_str(), (files / trashed).c_str()) != 0) {
            ::unlink(infoFile.c_str());
            // Only a name taken in files/ tries the next name; a failed write or rename gives up.
            if (written && fs::exists(files / trashed, ec))
                continue;
            return false;
        }
        return true;
    }
    return false;
}

} // namespace kestrava
