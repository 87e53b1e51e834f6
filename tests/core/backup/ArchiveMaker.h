#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace kestrava::test {

// One entry of a hand-made archive, as an archive from anywhere may hold it.
struct HandEntry
{
    enum Type { File, Folder, Symlink, Hardlink, Fifo, Device };
    HandEntry(std::string entryName, std::string entryBytes, Type entryType = File,
              std::string linkTarget = {})
        : name(std::move(entryName)), bytes(std::move(entryBytes)), type(entryType),
          target(std::move(linkTarget))
    {
    }
    std::string name;
    std::string bytes;
    Type type = File;
    std::string target; // of a link
};

// Writes a ZIP (or, for what ZIP cannot hold, a tar) archive of the entries in order.
void makeArchive(const std::filesystem::path& out, const std::vector<HandEntry>& entries,
                 bool tar = false);
// The entries with the manifest of a Kestrava backup appended, listing every
// file entry with its true size and SHA-256.
std::vector<HandEntry> withManifest(std::vector<HandEntry> entries);

} // namespace kestrava::test
