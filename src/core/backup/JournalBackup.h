#pragma once

#include "core/Clock.h"
#include "core/Message.h"
#include "core/ProgramFolder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrava {

// Told after each file of a backup or a restore: how many are done of how many.
using BackupProgress = std::function<void(std::size_t done, std::size_t total)>;

inline constexpr std::string_view kBackupSuccess = QT_TRANSLATE_NOOP("Core", "Success!");

// Thrown by a progress callback to stop a restore between two files.
struct OperationCancelled
{
};

struct BackupSummary
{
    std::size_t files = 0;
    std::uint64_t bytes = 0;
};

// The files of the journal by their names in the program folder: every file
// of database/ and diary/, what the user made or changed (custom titles and
// descriptions, the spreads, the settings files) and, when asked, the decks.
std::vector<std::string> journalFiles(const ProgramFolder& folder, bool withDecks);

// Refuses a target a backup may not take: anything that exists and is not a
// regular file (a folder, a device, a FIFO, a link to nothing), and any file
// inside the journal's own folders. Writes nothing.
void checkBackupTarget(const ProgramFolder& folder, const std::filesystem::path& target);

// Writes the journal into one ZIP archive through the save path, reading the
// archive back against its manifest before it takes the target's place. A
// backup that does not verify is thrown away and the reason thrown; the file
// that was there stays as it was. One that is returned is proven.
BackupSummary writeBackup(const ProgramFolder& folder, const std::filesystem::path& target,
                          bool withDecks, const Clock& clock, const BackupProgress& progress = {});
// Reads an archive whole and holds every file against its manifest; returns
// how many files it proved.
std::size_t verifyBackup(const std::filesystem::path& archive);

// "Kestrava backup YYYY-MM-DD.zip", the name "Back Up…" offers for that day.
std::string proposedBackupName(const DateTime& day);
// "Kestrava daily backup YYYY-MM-DD.zip", the daily backup's own name: the
// rotation removes only files of this name.
std::string dailyBackupName(const DateTime& day);
bool isDailyBackupName(std::string_view name);
// backups/ beside the stores: safety backups and the daily ones.
std::filesystem::path backupsFolder(const ProgramFolder& folder);

// The option "Back up the journal once a day", kept in xfiles/ in a file of
// its own (one line, "true" or "false"); off when the file is missing.
bool dailyBackupEnabled(const ProgramFolder& folder);
void setDailyBackupEnabled(const ProgramFolder& folder, bool enabled);
// With the option on and no backup of today in backups/ yet, writes today's
// and keeps the last seven daily ones; returns the file written.
std::optional<std::filesystem::path> backUpDaily(const ProgramFolder& folder, const Clock& clock);

} // namespace kestrava
