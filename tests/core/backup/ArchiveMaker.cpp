/*
 * Builds test archives with libarchive. makeArchive writes each HandEntry in order, a header for
 * every entry and data for file entries, in ZIP or restricted pax tar format, so tests can give
 * restore code links, special files and other unusual entries. withManifest appends a manifest
 * entry so an archive looks like a backup the program made.
 */
#include "ArchiveMaker.h"

#include "core/backup/JournalArchive.h"
#include "core/backup/Sha256.h"

#include <archive.h>
#include <archive_entry.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace kestrava::test {

void makeArchive(const std::filesystem::path& out, const std::vector<HandEntry>& entries, bool tar)
{
    // libarchive needs the format chosen before the archive is opened for writing.
    archive* a = archive_write_new();
    if (tar)
        archive_write_set_format_pax_restricted(a);
    else
        archive_write_set_format_zip(a);
    if (archive_write_open_filename(a, out.c_str()) != ARCHIVE_OK)
        throw std::runtime_error(archive_error_string(a));
    for (const HandEntry& hand : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, hand.name.c_str());
        archive_entry_set_perm(entry, 0644);
        // Fixed permissions and modification time keep the headers the same from run to run.
        archive_entry_set_mtime(entry, 1700000000, 0);
        switch (hand.type) {
        case HandEntry::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            // A regular file's size must be in its header before any of its data is written.
            archive_entry_set_size(entry, static_cast<la_int64_t>(hand.bytes.size()));
            break;
        case HandEntry::Folder:
            archive_entry_set_filetype(entry, AE_IFDIR);
            break;
        case HandEntry::Symlink:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, hand.target.c_str());
            break;
        // A hard link is a regular-file header that names an earlier entry's path and carries no
        // data of its own.
        case HandEntry::Hardlink:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_hardlink(entry, hand.target.c_str());
            break;
        case HandEntry::Fifo:
            archive_entry_set_filetype(entry, AE_IFIFO);
            break;
        case HandEntry::Device:
            archive_entry_set_filetype(entry, AE_IFCHR);
            // The character device gets fixed major and minor numbers.
            archive_entry_set_rdev(entry, makedev(1, 3));
            break;
        }
        if (archive_write_header(a, entry) != ARCHIVE_OK)
            throw std::runtime_error(archive_error_string(a));
        // Data is written only for file entries, and an empty file writes none.
        if (hand.type == HandEntry::File && !hand.bytes.empty())
            archive_write_data(a, hand.bytes.data(), hand.bytes.size());
        archive_entry_free(entry);
    }
    archive_write_close(a);
    archive_write_free(a);
}

std::vector<HandEntry> withManifest(std::vector<HandEntry> entries)
{
    Manifest manifest;
    manifest.version = "9.1.21";
    manifest.madeAt = "2026-12-13 04:30:00";
    for (const HandEntry& hand : entries)
        if (hand.type == HandEntry::File)
            manifest.files.push_back({hand.bytes.size(), sha256Hex(hand.bytes), hand.name});
    entries.push_back({std::string(kManifestName), composeManifest(manifest)});
    return entries;
}

} // namespace kestrava::test
