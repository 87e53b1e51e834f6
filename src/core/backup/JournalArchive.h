#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// The manifest entry of a backup: the program version, the date and time,
// and one line per file with its size and SHA-256.
inline constexpr std::string_view kManifestName = "kestrava-backup.txt";
inline constexpr std::string_view kManifestHeading = "Kestrava backup";
// The option "Back up the journal once a day", a file of its own in xfiles/.
inline constexpr std::string_view kDailyBackupFileName = "daily-backup.txt";

// Holds the calling thread in a UTF-8 locale while an archive is read or
// written: entry names are then UTF-8 whatever the process's locale (the
// command line runs in "C"), and both programs write the same bytes.
class Utf8ArchiveNames
{
public:
    Utf8ArchiveNames();
    ~Utf8ArchiveNames();
    Utf8ArchiveNames(const Utf8ArchiveNames&) = delete;
    Utf8ArchiveNames& operator=(const Utf8ArchiveNames&) = delete;

private:
    void* m_locale = nullptr;
    void* m_previous = nullptr;
};

// Limits an archive from outside must keep, against archive bombs.
struct ArchiveLimits
{
    std::uint64_t entryBytes = 64ull << 20;
    std::uint64_t totalBytes = 4ull << 30;
    std::uint64_t entries = 250000;
    // Unpacked bytes per byte of the archive file, beyond a first allowance.
    std::uint64_t ratio = 100;
    std::uint64_t ratioAllowance = 16ull << 20;
};

// What a file of the journal is to a restore.
enum class JournalKind {
    Reading,  // database/ and diary/
    Spread,   // spreads/
    Settings, // the settings files of xfiles/, custom titles and descriptions
    Deck,     // cards/
};

// The kind of a file path inside the program folder ("diary/Anna.srml"), or
// nothing when a journal archive may not hold it.
std::optional<JournalKind> journalKindOf(std::string_view name);
// The folder a name lies in, its first component.
std::string_view topFolderOf(std::string_view name);

struct ManifestLine
{
    std::uint64_t size = 0;
    std::string sha256;
    std::string name;
};

struct Manifest
{
    std::string version;
    std::string madeAt;
    std::vector<ManifestLine> files;
};

// A name on one line of a manifest or a record: backslash, CR and LF escaped.
std::string escapeName(std::string_view name);
std::optional<std::string> unescapeName(std::string_view text);

std::string composeManifest(const Manifest& manifest);
// An error when the text is no manifest of ours.
Manifest parseManifest(std::string_view text);

// A file entry of an archive, read whole and proved by its SHA-256.
struct ArchiveFile
{
    std::string name;
    std::uint64_t size = 0;
    std::string sha256;
};

struct ScannedArchive
{
    bool hasManifest = false;
    Manifest manifest;
    std::vector<ArchiveFile> files;
};

// Reads every entry of a ZIP (or tar) archive through the checks that any
// archive from outside must pass, hands each file's contents to `visit` as it
// goes, and at the end holds the files against the manifest when there is
// one. The first entry that breaks a rule stops the reading with an error
// naming it.
using ArchiveVisitor = std::function<void(const ArchiveFile& file, const std::string& bytes)>;
ScannedArchive scanArchive(const std::filesystem::path& archive, const ArchiveVisitor& visit,
                           const ArchiveLimits& limits = {});

} // namespace kestrava
