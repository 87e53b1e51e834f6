#pragma once

#include <cstdint>
#include <filesystem>

namespace kestrava {

// A regular file opened for reading by the guarded open: closed with the object.
class RegularFile
{
public:
    RegularFile(int fd, std::uint64_t size) : m_fd(fd), m_size(size) {}
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    int fd() const { return m_fd; }
    // The size when it was opened; a reader goes on to the end in case it grew.
    std::uint64_t size() const { return m_size; }

private:
    int m_fd;
    std::uint64_t m_size;
};

// The guarded open behind readFile, for readers that stream a file (the
// archive of a restore): what is not a regular file is refused before it is
// opened. Throws kestrava::Error with the reason ("It is not a file.", "It is
// a folder." or the system's) otherwise.
RegularFile openRegularFile(const std::filesystem::path& path);

} // namespace kestrava
