#pragma once

#include "core/Clock.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <map>
#include <string>

namespace kestrava::test {

inline constexpr DateTime kBackupMoment{2026, 12, 13, 4, 30, 15};

// A program folder with a journal: readings in both stores, a spread, what the
// user customised, the settings files, a deck and shipped files a backup leaves out.
class JournalFolder
{
public:
    JournalFolder();
    const TempProgramFolder& home() const { return m_home; }
    const ProgramFolder& folder() const { return m_home.folder(); }
    FixedClock clock{kBackupMoment, 1};

private:
    TempProgramFolder m_home;
};

// Every file under a folder by its relative name, with its bytes.
std::map<std::string, std::string> snapshot(const std::filesystem::path& root);
// The same, for the files a backup holds (no backups/, nothing shipped).
std::map<std::string, std::string> journalSnapshot(const std::filesystem::path& root);

// Runs a shell command line, stderr joined to stdout.
struct Ran
{
    int exitCode = -1;
    std::string out;
};
Ran run(const std::string& commandLine);
std::string quoted(const std::string& text);

} // namespace kestrava::test
