// The archive a restore is given comes from anywhere: any bytes must end in
// a plan or a refusal, never in a crash, a hang or a write.
#include "core/Error.h"
#include "core/backup/JournalArchive.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("kestrava-fuzz-archive-" + std::to_string(::getpid()) + ".zip");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    kestrava::ArchiveLimits limits;
    limits.entryBytes = 1 << 20;
    limits.totalBytes = 4 << 20;
    limits.ratioAllowance = 1 << 20;
    try {
        kestrava::scanArchive(
            file, [](const kestrava::ArchiveFile&, const std::string&) {}, limits);
    } catch (const kestrava::Error&) {
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return 0;
}
