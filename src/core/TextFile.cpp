#include "core/TextFile.h"

#include "core/Error.h"
#include "core/RegularFile.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrava {

namespace fs = std::filesystem;

namespace {
constexpr const char* kItIsAFolder = QT_TRANSLATE_NOOP("Core", "It is a folder.");
constexpr const char* kItIsNotAFile = QT_TRANSLATE_NOOP("Core", "It is not a file.");
} // namespace

Lines splitLines(std::string_view text)
{
    Lines lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::string joinLines(const Lines& lines)
{
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

RegularFile::~RegularFile()
{
    ::close(m_fd);
}

RegularFile openRegularFile(const fs::path& path)
{
    const auto fail = [](const Message& why) {
        return Error(why);
    };
    const auto systemFailure = [] {
        return Message::verbatim(std::string(std::strerror(errno)) + ".");
    };
    // What is not a regular file is refused before it is opened: opening a
    // FIFO waits for a writer, and opening a device may act on it.
    struct stat before = {};
    if (::stat(path.c_str(), &before) != 0)
        throw fail(systemFailure());
    if (S_ISDIR(before.st_mode))
        throw fail(Message(kItIsAFolder));
    if (!S_ISREG(before.st_mode))
        throw fail(Message(kItIsNotAFile));
    // Non-blocking, in case a FIFO took the file's place since the check.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw fail(systemFailure());
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const Message why(S_ISDIR(info.st_mode) ? kItIsAFolder : kItIsNotAFile);
        ::close(fd);
        throw fail(why);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return RegularFile(fd, static_cast<std::uint64_t>(info.st_size));
}

std::string readFile(const fs::path& path)
{
    const auto fail = [&](const char* what, const Message& why) {
        return Error(what, path.string(), why);
    };
    const RegularFile file = [&] {
        try {
            return openRegularFile(path);
        } catch (const Error& error) {
            throw fail(QT_TRANSLATE_NOOP("Core", "Cannot open file \"%1\". %2"), error.message());
        }
    }();
    const int fd = file.fd();
    // One read of the size the file has now, then on to its end in case it grew.
    std::string text(static_cast<std::size_t>(file.size()) + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == text.size())
            text.resize(text.size() * 2);
        const ssize_t got = ::read(fd, text.data() + used, text.size() - used);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw fail(QT_TRANSLATE_NOOP("Core", "Cannot read file \"%1\". %2"),
                       Message::verbatim(std::string(std::strerror(errno)) + "."));
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
    }
    text.resize(used);
    return text;
}

Lines readLines(const fs::path& path)
{
    return splitLines(readFile(path));
}

namespace {

// Temporary files of the save path: ".<target>.<pid>-<tag>.kestrava-tmp". Their
// suffix keeps them out of every listing; the process id tells a stale one
// (its writer is gone) from one that another running program is writing now.
constexpr std::string_view kTempSuffix = ".kestrava-tmp";

Message errnoText(int code)
{
    return Message::verbatim(std::string(std::strerror(code)) + ".");
}

struct Fd
{
    int fd = -1;
    Fd() = default;
    explicit Fd(int value) : fd(value) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Closes now and returns the errno of a failed close, 0 on success.
    int close()
    {
        const int result = ::close(fd);
        fd = -1;
        return result == 0 ? 0 : errno;
    }
};

// Returns 0 or the errno of the failing write.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return errno;
        if (done == 0)
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return 0;
}

// The file a save lands in: symbolic links are followed to their target, even
// when that target does not exist yet, so the link itself stays a link.
fs::path resolveLinks(fs::path path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info = {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::error_code ec;
        const fs::path target = fs::read_symlink(path, ec);
        if (ec)
            return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    throw Error(QT_TRANSLATE_NOOP("Core", "Cannot write file \"%1\". %2"), path.string(),
                errnoText(ELOOP));
}

bool processIsGone(long pid)
{
    return pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

// Removes what earlier saves into this folder left behind when they were
// killed: temporary files whose writing process no longer runs.
void removeStaleTemporaryFiles(const fs::path& folder)
{
    std::error_code ec;
    const fs::path where = folder.empty() ? fs::path(".") : folder;
    for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isTemporaryFileName(name))
            continue;
        // ".<target>.<pid>-<tag>" before the suffix.
        const std::string_view stem =
            std::string_view(name).substr(0, name.size() - kTempSuffix.size());
        const std::size_t dot = stem.rfind('.');
        const std::size_t dash = stem.rfind('-');
        if (dot == std::string_view::npos || dot == 0 || dash == std::string_view::npos ||
            dash < dot)
            continue;
        long pid = 0;
        const auto [last, parsed] = std::from_chars(stem.data() + dot + 1, stem.data() + dash, pid);
        if (parsed != std::errc() || last != stem.data() + dash)
            continue;
        if (pid != ::getpid() && processIsGone(pid)) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

// A failed write of a piece, carried out of the producer to the save path.
struct SinkFailure
{
    int code;
};

// A target that exists but is no regular file (a device, a FIFO, a terminal)
// is written in place: replacing it would turn it into a plain file.
void writeInPlace(const fs::path& path, const std::function<void(const ByteSink&)>& produce,
                  const std::function<Error(const Message&)>& fail)
{
    // Without O_NONBLOCK opening a FIFO nobody reads would wait for ever.
    Fd out(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (out.fd < 0) {
        if (errno == ENXIO)
            throw fail(Message(QT_TRANSLATE_NOOP("Core", "Nothing reads from it.")));
        throw fail(errnoText(errno));
    }
    const int flags = ::fcntl(out.fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(out.fd, F_SETFL, flags & ~O_NONBLOCK);
    try {
        produce([&](std::string_view bytes) {
            if (const int code = writeAll(out.fd, bytes))
                throw SinkFailure{code};
        });
    } catch (const SinkFailure& failure) {
        throw fail(errnoText(failure.code));
    }
    if (const int code = out.close())
        throw fail(errnoText(code));
}

// The error of a save of this file, with the reason of the step that failed.
std::function<Error(const Message&)> failureOf(const fs::path& path)
{
    return [path](const Message& why) {
        return Error(QT_TRANSLATE_NOOP("Core", "Cannot write file \"%1\". %2"), path.string(), why);
    };
}

// Whether something stands at the target now, and what; a folder is refused.
bool statTarget(const fs::path& path, struct stat& info,
                const std::function<Error(const Message&)>& fail)
{
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode))
        throw fail(Message(kItIsAFolder));
    return exists;
}

// Something stands under the name though stat sees nothing there: a link
// that leads nowhere. A new file never takes such a name.
bool isDanglingEntry(const fs::path& path)
{
    struct stat info = {};
    return ::lstat(path.c_str(), &info) == 0;
}

NameTaken nameTaken(const fs::path& path)
{
    return NameTaken(
        Message(QT_TRANSLATE_NOOP(
                    "Core", "Cannot write file \"%1\". Another file took its name meanwhile."),
                path.string()));
}

// Creates the temporary file a save writes before it renames it over the
// target, in the target's folder; returns its descriptor and names it.
int openTemporaryBeside(const fs::path& target, fs::path& temp,
                        const std::function<Error(const Message&)>& fail)
{
    // One generator per thread: the daily backup saves on a worker.
    static thread_local std::mt19937 tag{std::random_device{}()};
    const fs::path folder = target.parent_path();
    for (int attempt = 0;; ++attempt) {
        // The target's name is cut short so the temporary name stays within the
        // file system's limit on the length of a name.
        temp = folder /
               ("." + target.filename().string().substr(0, 200) + "." + std::to_string(::getpid()) +
                "-" + std::to_string(tag() % 1000000) + std::string(kTempSuffix));
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST || attempt == 100)
            throw fail(errnoText(errno));
    }
}

// A replaced file keeps who may read it: a private file stays private. Only
// root may give a file away, so a refused chown leaves the saver as owner.
// Returns 0 or the errno of a failed chmod.
int keepOwnerAndMode(int fd, const struct stat& info)
{
    if (::fchown(fd, info.st_uid, info.st_gid) != 0)
        static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), info.st_gid));
    return ::fchmod(fd, info.st_mode & 07777) != 0 ? errno : 0;
}

} // namespace

int renameWithoutReplacing(const fs::path& from, const fs::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    ::unlink(from.c_str());
    return 0;
}

bool isTemporaryFileName(std::string_view name)
{
    return name.size() > kTempSuffix.size() && name.front() == '.' && name.ends_with(kTempSuffix);
}

void writeFileAtomically(const fs::path& path, std::string_view bytes)
{
    writeFileAtomically(path, [bytes](const ByteSink& sink) { sink(bytes); });
}

void writeFileAtomically(const fs::path& path, const std::function<void(const ByteSink&)>& produce)
{
    writeFileAtomically(path, produce, SaveOptions{});
}

void writeFileAtomically(const fs::path& path, std::string_view bytes, const SaveOptions& options)
{
    writeFileAtomically(
        path, [bytes](const ByteSink& sink) { sink(bytes); }, options);
}

void writeFileAtomically(const fs::path& path, const std::function<void(const ByteSink&)>& produce,
                         const SaveOptions& options)
{
    const auto fail = failureOf(path);
    struct stat info = {};
    const bool exists = statTarget(path, info, fail);
    if (options.newFileOnly && (exists || isDanglingEntry(path)))
        throw nameTaken(path);
    if (exists && !S_ISREG(info.st_mode)) {
        // What is written in place cannot be checked before it lands.
        if (options.check)
            throw fail(Message(QT_TRANSLATE_NOOP("Core", "It is not a regular file.")));
        writeInPlace(path, produce, fail);
        return;
    }

    const fs::path target = resolveLinks(path);
    const fs::path folder = target.parent_path();
    if (!options.swept || options.swept->insert(folder).second)
        removeStaleTemporaryFiles(folder);

    fs::path temp;
    Fd out(openTemporaryBeside(target, temp, fail));
    // Every failure below reports its own errno; removing the temporary file
    // must not replace it with the error of that cleanup.
    const auto discard = [&](int code) {
        out.close();
        ::unlink(temp.c_str());
        return fail(errnoText(code));
    };
    try {
        produce([&](std::string_view bytes) {
            if (const int code = writeAll(out.fd, bytes))
                throw SinkFailure{code};
        });
    } catch (const SinkFailure& failure) {
        throw discard(failure.code);
    } catch (...) {
        out.close();
        ::unlink(temp.c_str());
        throw;
    }
    if (exists)
        if (const int code = keepOwnerAndMode(out.fd, info))
            throw discard(code);
    if (::fsync(out.fd) != 0)
        throw discard(errno);
    if (const int code = out.close()) {
        ::unlink(temp.c_str());
        throw fail(errnoText(code));
    }
    if (options.check) {
        try {
            options.check(temp);
        } catch (...) {
            ::unlink(temp.c_str());
            throw;
        }
    }
    if (options.newFileOnly) {
        if (const int code = renameWithoutReplacing(temp, target)) {
            ::unlink(temp.c_str());
            if (code == EEXIST)
                throw nameTaken(path);
            throw fail(errnoText(code));
        }
    } else if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int code = errno;
        ::unlink(temp.c_str());
        throw fail(errnoText(code));
    }
    // The rename itself is durable only once the folder is synced.
    Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0)
        static_cast<void>(::fsync(dir.fd));
}

SaveBatch::~SaveBatch()
{
    discard();
}

void SaveBatch::add(const fs::path& path, std::string_view bytes)
{
    const auto fail = failureOf(path);
    struct stat info = {};
    const bool exists = statTarget(path, info, fail);
    if (exists && !S_ISREG(info.st_mode))
        throw fail(Message(QT_TRANSLATE_NOOP("Core", "It is not a regular file.")));
    const fs::path target = resolveLinks(path);
    const fs::path folder = target.parent_path();
    if (m_swept.insert(folder).second)
        removeStaleTemporaryFiles(folder);
    fs::path temp;
    Fd out(openTemporaryBeside(target, temp, fail));
    int code = writeAll(out.fd, bytes);
    if (!code && exists)
        code = keepOwnerAndMode(out.fd, info);
    if (const int closed = out.close(); !code)
        code = closed;
    if (code) {
        ::unlink(temp.c_str());
        throw fail(errnoText(code));
    }
    m_staged.push_back({temp, target, path});
}

std::vector<fs::path> SaveBatch::commit()
{
    std::vector<fs::path> done;
    if (m_staged.empty())
        return done;
    // One flush for every file of the batch, before any takes its place.
    std::set<fs::path> folders;
    for (const Staged& staged : m_staged)
        folders.insert(staged.target.parent_path());
    std::set<dev_t> synced;
    for (const fs::path& folder : folders) {
        struct stat info = {};
        if (::stat(folder.c_str(), &info) != 0 || !synced.insert(info.st_dev).second)
            continue;
        Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.fd < 0 || ::syncfs(dir.fd) != 0) {
            const int code = errno;
            discard();
            throw Error(QT_TRANSLATE_NOOP("Core", "Cannot write to the folder \"%1\". %2"),
                        folder.string(), errnoText(code));
        }
    }
    std::size_t i = 0;
    for (; i < m_staged.size(); ++i) {
        const Staged& staged = m_staged[i];
        if (::rename(staged.temp.c_str(), staged.target.c_str()) != 0) {
            const int code = errno;
            m_staged.erase(m_staged.begin(), m_staged.begin() + static_cast<std::ptrdiff_t>(i));
            discard();
            throw Error(QT_TRANSLATE_NOOP("Core", "Cannot write file \"%1\". %2"),
                        staged.shown.string(), errnoText(code));
        }
        done.push_back(staged.shown);
    }
    m_staged.clear();
    // The renames are durable once their folders are synced.
    for (const fs::path& folder : folders) {
        Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.fd >= 0)
            static_cast<void>(::fsync(dir.fd));
    }
    return done;
}

void SaveBatch::discard()
{
    for (const Staged& staged : m_staged)
        ::unlink(staged.temp.c_str());
    m_staged.clear();
}

void writeLines(const fs::path& path, const Lines& lines)
{
    writeFileAtomically(path, joinLines(lines));
}

} // namespace kestrava
