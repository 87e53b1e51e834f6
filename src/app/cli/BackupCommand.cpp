#include "Command.h"
#include "core/Error.h"
#include "core/backup/JournalBackup.h"

#include <ostream>

namespace kestrava::cli {

namespace {

int runBackup(Invocation& in)
{
    if (takeFlag(in.args, "--help")) {
        in.out << "usage: kestrava-cli [--home DIR] backup FILE [--with-decks]\n\n"
                  "Writes the journal into the ZIP archive FILE: every file of database/ and\n"
                  "diary/, the spreads, the custom titles and descriptions and the settings\n"
                  "files, with a manifest of sizes and SHA-256 sums; then reads the archive\n"
                  "back against the manifest. A backup that does not verify is removed.\n\n"
                  "--with-decks   includes the decks of cards/ too\n";
        return 0;
    }
    const bool withDecks = takeFlag(in.args, "--with-decks");
    const std::string file = takeOnlyArgument(in.args, "backup", "the FILE of the archive");
    const SystemClock clock;
    const BackupSummary summary = writeBackup(in.home, file, withDecks, clock);
    in.out << file << ": " << summary.files << " files, " << summary.bytes << " bytes, verified\n";
    return 0;
}

const CommandRegistration registration{
    {"backup", "back up the journal into a ZIP archive", runBackup}};

} // namespace

} // namespace kestrava::cli
