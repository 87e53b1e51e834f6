#pragma once

#include "core/Clock.h"
#include "core/ProgramFolder.h"
#include "core/backup/JournalArchive.h"
#include "core/backup/JournalBackup.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kestrava {

enum class RestoreMode {
    // New files are written, nothing that exists is replaced; a reading or a
    // spread that differs is restored beside it as "NAME (restored).srml".
    AddMissing,
    // Every file of the archive replaces its counterpart.
    Replace,
};

enum class FileFate { New, Identical, Different };

struct PlannedFile
{
    ArchiveFile file;
    JournalKind kind = JournalKind::Reading;
    FileFate fate = FileFate::New;
};

struct FolderCounts
{
    std::string folder;
    std::size_t added = 0;
    std::size_t identical = 0;
    std::size_t different = 0;
};

// What a restore of an archive would do, worked out before anything is written.
struct RestorePlan
{
    std::filesystem::path archive;
    // An archive another tool made holds no manifest; it restores only by
    // adding what is missing.
    bool hasManifest = false;
    std::string madeBy; // "Kestrava 9.1.21, 2026-12-13 04:30:00" from the manifest
    std::vector<PlannedFile> files;

    // Per folder, in the order the folders first appear.
    std::vector<FolderCounts> counts() const;
};

// Reads and checks the archive (every rule for untrusted archives, and the
// manifest) and compares each file with its counterpart. Writes nothing.
RestorePlan planRestore(const ProgramFolder& folder, const std::filesystem::path& archive,
                        const ArchiveLimits& limits = {});

struct RestoreReport
{
    // The backup of the state before the restore, in backups/; empty when
    // there was nothing to write.
    std::filesystem::path safetyBackup;
    std::size_t written = 0;
    // Whether a settings file, the custom titles or descriptions were among them.
    bool settingsWritten = false;
    // "diary/Anna (restored).srml": a differing reading or spread restored beside.
    std::vector<std::string> restoredBeside;
    // Settings, titles, descriptions and deck files that differ, kept as they are.
    std::vector<std::string> kept;
};

// Makes a safety backup of the current state into backups/, then writes every
// file the plan calls for through the save path. A failure stops it with the
// file it stopped at; every file is then as it was or as in the archive.
RestoreReport restoreBackup(const ProgramFolder& folder, const RestorePlan& plan, RestoreMode mode,
                            const Clock& clock, const BackupProgress& progress = {});

// The name beside an existing file: "Anna.srml" -> "Anna (restored).srml",
// "Anna (restored 2).srml" for n = 2.
std::string restoredName(std::string_view name, int n);

} // namespace kestrava
