#pragma once
// A program folder of its own for each fuzzing process, for the readers that
// take a file: the input is written there before every run.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace kestrava::fuzz {

inline const std::filesystem::path& scratchFolder()
{
    struct Folder
    {
        std::filesystem::path path;
        Folder()
        {
            const std::filesystem::path shm("/dev/shm");
            const auto base =
                std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
            path = base / ("kestrava-fuzz-" + std::to_string(::getpid()));
            std::filesystem::create_directories(path);
        }
        ~Folder()
        {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        }
    };
    static const Folder folder;
    return folder.path;
}

inline std::filesystem::path putFile(const std::string& relative, std::string_view bytes)
{
    const std::filesystem::path path = scratchFolder() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

} // namespace kestrava::fuzz
