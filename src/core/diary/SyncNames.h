#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// The tools that carry a journal between computers and name their conflict
// copies each in its own way.
enum class SyncTool { Syncthing, Nextcloud, Dropbox };

std::string_view syncToolName(SyncTool tool);

// What a file of a store is, by its name alone.
enum class StoreFileKind {
    Reading,      // an entry as any other
    ConflictCopy, // a sync tool's second version of a reading
    SyncToolFile, // a sync tool's own temporary, partial or lock file: no entry
};

struct StoreFileName
{
    StoreFileKind kind = StoreFileKind::Reading;
    // For a conflict copy: the file name of the reading it is a version of
    // (a copy of a copy is a version of the first reading) and the tool.
    std::string original;
    std::optional<SyncTool> tool;
};

// Reads a file name of a store folder ("NAME.srml" and what the tools make
// of it):
// - Syncthing: "NAME.sync-conflict-YYYYMMDD-HHMMSS-DEVICE.srml";
// - Nextcloud and ownCloud: "NAME (conflicted copy [USER ]YYYY-MM-DD HHMMSS).srml";
// - Dropbox: "NAME (HOST's conflicted copy YYYY-MM-DD[ (N)]).srml",
//   "NAME (Case Conflict[ N]).srml", "NAME (Unicode Encoding Conflict[ N]).srml";
// - the tools' own files: ".syncthing.*.tmp", "~syncthing~*.tmp", ".~lock.*#",
//   ".sync_*.db*", ".owncloudsync.log", ".dropbox*".
StoreFileName classifyStoreFile(std::string_view fileName);

// How an entry of a store stands among the versions a sync tool made, read
// from the entry names alone (".srml" removed, in list order).
struct VersionMark
{
    // A copy of a listed reading: that reading. A copy of a gone reading
    // that is not the first: the first, which stands for it.
    std::string versionOf;
    // The first copy of a gone reading: the reading's name.
    std::string standsFor;
    std::optional<SyncTool> tool;
};
std::vector<VersionMark> markVersions(const std::vector<std::string>& entries);

// The files of a folder as listFiles gives them (sorted, no sub-folders, no
// killed saves), less a sync tool's own temporary and lock files.
std::vector<std::string> listOwnFiles(const std::filesystem::path& folder);

} // namespace kestrava
