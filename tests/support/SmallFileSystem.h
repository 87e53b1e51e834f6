#pragma once

#include <filesystem>
#include <string>
#include <sys/mount.h>

namespace kestrava::test {

// A small tmpfs mounted for one test, unmounted when it ends (or earlier, by
// unmount(), as a drive taken away). Mounting needs a privilege that a test
// run may lack; the test then skips.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(const std::filesystem::path& where, const std::string& size = "64k")
        : m_where(where)
    {
        std::filesystem::create_directories(where);
        const std::string options = "size=" + size;
        m_mounted = ::mount("tmpfs", where.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallFileSystem() { unmount(); }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    void unmount()
    {
        if (m_mounted)
            ::umount2(m_where.c_str(), MNT_DETACH);
        m_mounted = false;
    }

private:
    std::filesystem::path m_where;
    bool m_mounted = false;
};

} // namespace kestrava::test
