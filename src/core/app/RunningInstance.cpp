/*
 * Finds and talks to the desktop program already running on a program folder through a local Unix
 * socket. socketFileName names the socket from the user id and a hash of the folder's resolved
 * path. desktopInstanceSocket places it in the runtime or temporary folder, and
 * desktopInstanceSockets adds the other places another environment would use, without repeats.
 * Both desktopInstanceRunning and askDesktopInstanceToReload try those paths in order with a fresh
 * non-blocking Socket and stop at the first that connects.
 */
#include "core/app/RunningInstance.h"

#include "core/backup/Sha256.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

// The longest socket path the system takes, without its closing zero.
constexpr std::size_t kLongestPath = sizeof(sockaddr_un::sun_path) - 1;

// Owns one descriptor and closes it on destruction; copies are deleted so it is closed once.
class Socket
{
public:
    Socket() : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Non-blocking: a program too busy to take its waiting connections
    // still runs, and nothing here waits for it.
    bool connectTo(const fs::path& path)
    {
        const std::string text = path.string();
        // A path too long for sun_path is refused rather than cut short, which would reach another
        // socket.
        if (m_fd < 0 || text.size() > kLongestPath)
            return false;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The closing zero is copied too, and fits because the size was checked.
        std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
        if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return true;
        // A pending connection still means something listens; a socket file left by a killed
        // program refuses the connection and gives false.
        return errno == EAGAIN || errno == EINPROGRESS;
    }

    bool send(std::string_view bytes)
    {
        while (!bytes.empty()) {
            // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE; partial
            // sends continue with the rest.
            const ssize_t done = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(done));
        }
        return true;
    }

private:
    int m_fd;
};

bool isFolder(const char* path)
{
    std::error_code ec;
    // A null or relative value, as from an unset or odd variable, does not count.
    return path && *path == '/' && fs::is_directory(path, ec);
}

fs::path temporaryFolder()
{
    std::error_code ec;
    const fs::path folder = fs::temp_directory_path(ec);
    return ec || folder.empty() ? fs::path("/tmp") : folder;
}

std::string socketFileName(const ProgramFolder& folder)
{
    std::error_code ec;
    fs::path real = fs::weakly_canonical(fs::absolute(folder.root(), ec), ec);
    // When resolving fails, the folder's path is used as given.
    if (ec)
        real = folder.root();
    // "folder/" and "folder" are one folder.
    if (!real.has_filename() && real != real.root_path())
        real = real.parent_path();
    // For uid 1000 this gives "kestrava-1000-" followed by 16 hex digits.
    return "kestrava-" + std::to_string(::getuid()) + "-" + sha256Hex(real.string()).substr(0, 16);
}

// The socket's path in that folder, or in /tmp when the path would be too long.
fs::path socketIn(const fs::path& where, const std::string& name)
{
    const fs::path path = where / name;
    return path.string().size() <= kLongestPath ? path : fs::path("/tmp") / name;
}

} // namespace

fs::path desktopInstanceSocket(const ProgramFolder& folder)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return socketIn(isFolder(runtime) ? fs::path(runtime) : temporaryFolder(),
                    socketFileName(folder));
}

std::vector<fs::path> desktopInstanceSockets(const ProgramFolder& folder)
{
    const std::string name = socketFileName(folder);
    std::vector<fs::path> sockets{desktopInstanceSocket(folder)};
    const std::string runtime = "/run/user/" + std::to_string(::getuid());
    // A missing /run/user folder yields an empty path, skipped below.
    for (const fs::path& where : {isFolder(runtime.c_str()) ? fs::path(runtime) : fs::path(),
                                  temporaryFolder(), fs::path("/tmp")}) {
        if (where.empty())
            continue;
        const fs::path socket = socketIn(where, name);
        // With XDG_RUNTIME_DIR at /run/user/1000, that entry equals the first and is dropped.
        if (std::find(sockets.begin(), sockets.end(), socket) == sockets.end())
            sockets.push_back(socket);
    }
    return sockets;
}

bool desktopInstanceRunning(const ProgramFolder& folder)
{
    for (const fs::path& path : desktopInstanceSockets(folder))
        if (Socket().connectTo(path))
            return true;
    return false;
}

bool askDesktopInstanceToReload(const ProgramFolder& folder)
{
    for (const fs::path& path : desktopInstanceSockets(folder)) {
        Socket socket;
        if (socket.connectTo(path))
            return socket.send(std::string(kReloadRequest) + "\n");
    }
    return false;
}

} // namespace kestrava
