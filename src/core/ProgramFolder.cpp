/*
 * Works out where the program and its data live. It finds the executable's folder through
 * /proc/self/exe, checks whether that folder belongs to an installed prefix, and chooses the
 * user's program folder from $KESTRAVA_HOME, $HOME or the account's home.
 */
#include "core/ProgramFolder.h"

#include "core/Error.h"

#include <pwd.h>
#include <unistd.h>

namespace kestrava {

ProgramFolder ProgramFolder::ofExecutable()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the current working folder is taken instead.
    if (ec)
        return ProgramFolder(std::filesystem::current_path());
    return ProgramFolder(exe.parent_path());
}

std::filesystem::path ProgramFolder::fileOf(const std::filesystem::path& relative) const
{
    const auto first = relative.begin();
    // Only a first component of "database" or "diary" goes to the journal folder: "diary/x" maps
    // to journal()/diary/x, and "cards/x" maps to root/cards/x.
    if (first != relative.end() && (*first == "database" || *first == "diary"))
        return journal() / relative;
    return m_root / relative;
}

std::optional<Installation> installationOf(const std::filesystem::path& executableFolder)
{
    std::filesystem::path folder = executableFolder.lexically_normal();
    // A trailing slash leaves an empty filename. For "/usr/lib/kestrava/" the folder becomes
    // "/usr/lib/kestrava", lib becomes "/usr/lib" and the prefix "/usr", and that prefix counts
    // only if its shipped-files list exists.
    if (!folder.has_filename())
        folder = folder.parent_path();
    const std::filesystem::path lib = folder.parent_path();
    if (folder.filename() != "kestrava" || lib.filename() != "lib")
        return std::nullopt;
    Installation installation{lib.parent_path()};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(installation.shippedList(), ec))
        return std::nullopt;
    return installation;
}

namespace {

std::string accountHome()
{
    std::string buffer(16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // Any failure, or an account without a home entry, yields an empty string; the caller then
    // throws.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    return found->pw_dir;
}

} // namespace

ProgramFolder usersProgramFolder(const char* kestravaHome, const char* home)
{
    // An empty $KESTRAVA_HOME counts as unset; a relative value is made absolute against the
    // current working folder.
    if (kestravaHome && *kestravaHome)
        return ProgramFolder(std::filesystem::absolute(kestravaHome));
    std::string base = home ? home : "";
    if (base.empty())
        base = accountHome();
    if (base.empty())
        throw Error(QT_TRANSLATE_NOOP("Core",
                                      "There is no home folder to keep the program folder in: set "
                                      "KESTRAVA_HOME to the folder the program should use."));
    return ProgramFolder(std::filesystem::path(base) / "Kestrava");
}

} // namespace kestrava
