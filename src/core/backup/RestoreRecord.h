#pragma once

#include "core/ProgramFolder.h"
#include "core/backup/JournalBackup.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kestrava {

// The last restore that can be undone: its safety backup and what it did.
struct RestoreRecord
{
    std::filesystem::path safetyBackup;
    std::string archive;
    // name and SHA-256 of what the restore wrote
    std::vector<std::pair<std::string, std::string>> added;
    std::vector<std::pair<std::string, std::string>> replaced;
};
std::optional<RestoreRecord> lastRestore(const ProgramFolder& folder);
// Kept in backups/ by each restore that wrote a file, for its undo.
void writeRestoreRecord(const ProgramFolder& folder, const RestoreRecord& record);

struct UndoReport
{
    std::size_t removed = 0;
    std::size_t restored = 0;
    // Files changed since the restore, left as they are now.
    std::vector<std::string> keptChanged;
};
// Takes the last restore back: the files it added are removed (they stay in
// the archive it restored), the files it replaced get their content from the
// safety backup again. A file changed since the restore is left alone.
UndoReport undoLastRestore(const ProgramFolder& folder, const BackupProgress& progress = {});
Message undoSummary(const UndoReport& report);

} // namespace kestrava
