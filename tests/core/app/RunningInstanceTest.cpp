/*
 * Tests how a running desktop instance is found and contacted through a per-user local socket.
 * desktopInstanceSocket derives the path from XDG_RUNTIME_DIR, or from the temporary folder when
 * that is unusable. desktopInstanceRunning and askDesktopInstanceToReload then look at that path.
 * Listener puts a real socket there and reads back what was sent. The fixture points
 * XDG_RUNTIME_DIR at a fresh folder through ScopedEnvironment, which puts the previous value back
 * when destroyed, so one case can override the variable briefly.
 */
#include "core/app/RunningInstance.h"

#include "support/TempFolder.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kestrava::test {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the test's length, or unsets it.
class ScopedEnvironment
{
public:
    // A variable that getenv reports as absent is remembered as absent, so the destructor unsets
    // it instead of setting it to an empty string.
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // m_name is the caller's pointer, not a copy, so the name must outlive the object; the string
    // literals used here do.
    ~ScopedEnvironment()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// A local socket of our own at a path: bound and listening, or bound and
// closed at once, as a program killed while it ran leaves it behind.
class Listener
{
public:
    // The listening descriptor is non-blocking, so accept4 in messages fails as soon as no
    // connection is queued instead of hanging the test.
    Listener(const fs::path& path, bool listening)
        : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // At most sizeof sun_path - 1 bytes are copied; the zero-initialised address supplies the
        // terminating zero.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
            << path;
        // Binding and then closing at once leaves the socket file on disk with nobody behind it.
        if (listening)
            EXPECT_EQ(::listen(m_fd, 4), 0);
        else
            closeNow();
    }
    ~Listener() { closeNow(); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // What the connections waiting said, each up to its end: a look whether
    // anybody listens says nothing.
    std::string messages()
    {
        std::string said;
        // The loop ends at the first failed accept4, that is, when the queue is empty.
        for (int peer; (peer = ::accept4(m_fd, nullptr, nullptr, 0)) >= 0;) {
            char buffer[64];
            // Each peer is read until read returns zero or fails, so a connection that only
            // checked for a listener and closed adds no text.
            for (ssize_t n; (n = ::read(peer, buffer, sizeof buffer)) > 0;)
                said.append(buffer, static_cast<std::size_t>(n));
            ::close(peer);
        }
        return said;
    }

private:
    // m_fd is set to -1 so that the destructor does not close a descriptor that was already closed
    // in the constructor.
    void closeNow()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    int m_fd;
};

class RunningInstance : public ::testing::Test
{
protected:
    TempProgramFolder runtime;
    // Declared after runtime, so the folder exists before the variable names it and is still there
    // when the variable is restored.
    ScopedEnvironment runtimeDir{"XDG_RUNTIME_DIR", runtime.root().string()};
    TempProgramFolder home;
};

TEST_F(RunningInstance, OneSocketPerUserAndRealFolder)
{
    // The socket lies directly in the runtime folder, and its name starts with a fixed prefix, the
    // user id and a dash. The rest of the name is only compared between different spellings of the
    // same folder.
    const fs::path socket = desktopInstanceSocket(home.folder());
    EXPECT_EQ(socket.parent_path(), runtime.root());
    EXPECT_TRUE(
        socket.filename().string().starts_with("kestrava-" + std::to_string(::getuid()) + "-"))
        << socket;

    // A link to the folder, a path through "..", or one with a closing separator
    // is the same program folder.
    const TempProgramFolder other;
    fs::create_directory_symlink(home.root(), other.root() / "link");
    EXPECT_EQ(desktopInstanceSocket(ProgramFolder(other.root() / "link")), socket);
    EXPECT_EQ(desktopInstanceSocket(ProgramFolder(home.root() / "database" / "..")), socket);
    EXPECT_EQ(desktopInstanceSocket(ProgramFolder(home.root() / "")), socket);
    // A different program folder gets a different socket.
    EXPECT_NE(desktopInstanceSocket(other.folder()), socket);
    // The first candidate in desktopInstanceSockets is the same path desktopInstanceSocket
    // returns.
    EXPECT_EQ(desktopInstanceSockets(home.folder()).front(), socket);
}

TEST_F(RunningInstance, WithoutARuntimeFolderTheSocketIsInTheTemporaryFolder)
{
    // A regular file stands where a runtime folder is expected.
    const fs::path file = runtime.writeRaw("not-a-folder", "x");
    const struct
    {
        const char* what;
        std::optional<std::string> value;
    } cases[] = {{"unset", std::nullopt},
                 {"empty", std::string()},
                 {"a file", file.string()},
                 {"a relative path", std::string("relative")},
                 {"missing", (runtime.root() / "missing").string()}};
    // Each setting lasts one iteration, so the fixture's value is back before the next case.
    for (const auto& c : cases) {
        const ScopedEnvironment setting("XDG_RUNTIME_DIR", c.value);
        // Every one of these values falls back to the system temporary folder.
        EXPECT_EQ(desktopInstanceSocket(home.folder()).parent_path(), fs::temp_directory_path())
            << c.what;
    }
}

TEST_F(RunningInstance, OnlyASocketThatIsListenedOnCountsAsARunningProgram)
{
    const fs::path socket = desktopInstanceSocket(home.folder());
    const struct
    {
        const char* what;
        bool running;
        // make builds whatever stands at the socket path. It returns the Listener so that it stays
        // alive during the checks, or null when no socket is involved.
        std::function<std::unique_ptr<Listener>()> make;
    } cases[] = {
        {"nothing there", false,
         [] {
             return nullptr;
         }},
        {"a regular file", false,
         [&] {
             // The socket's parent is the runtime root, so writing its file name there occupies
             // the socket path.
             runtime.writeRaw(socket.filename().string(), "not a socket");
             return nullptr;
         }},
        {"a folder", false,
         [&] {
             fs::create_directory(socket);
             return nullptr;
         }},
        {"a socket left by a killed program", false,
         [&] {
             return std::make_unique<Listener>(socket, false);
         }},
        {"a listening program", true,
         [&] {
             return std::make_unique<Listener>(socket, true);
         }},
    };
    for (const auto& c : cases) {
        const auto listener = c.make();
        // Both calls must agree in every case: a reload can only be asked of a program that is
        // listening.
        EXPECT_EQ(desktopInstanceRunning(home.folder()), c.running) << c.what;
        EXPECT_EQ(askDesktopInstanceToReload(home.folder()), c.running) << c.what;
        if (c.running) {
            // The reload request arrives as the single line "reload" followed by a newline.
            EXPECT_EQ(listener->messages(), "reload\n");
        }
        // The path is cleared so that the next case starts with nothing there; the listener is
        // destroyed at the end of the iteration.
        fs::remove_all(socket);
    }
}

TEST_F(RunningInstance, AProgramStartedWithoutTheRuntimeFolderIsFoundInTheTemporaryFolder)
{
    // The fallback path is computed while the variable is unset, then the fixture's runtime folder
    // takes effect again.
    fs::path fallback;
    {
        const ScopedEnvironment unset("XDG_RUNTIME_DIR", std::nullopt);
        fallback = desktopInstanceSocket(home.folder());
    }
    // The two paths must differ, so the later successes can only come from the fallback location.
    ASSERT_NE(fallback, desktopInstanceSocket(home.folder()));
    Listener listener(fallback, true);
    // A program listening in the temporary folder is found even though nothing is at the
    // runtime-folder path.
    EXPECT_TRUE(desktopInstanceRunning(home.folder()));
    EXPECT_TRUE(askDesktopInstanceToReload(home.folder()));
    EXPECT_EQ(listener.messages(), "reload\n");
    // The fallback lies outside the fixture's folders, so it is removed by hand.
    fs::remove(fallback);
}

} // namespace
} // namespace kestrava::test
