/*
 * Registers the "backup" command. It takes --with-decks, an optional --now and the single FILE
 * argument, picks the clock the manifest records, and hands the work to writeBackup. On success it
 * prints the file and byte counts of the summary. A --help anywhere prints the usage and does
 * nothing else.
 */
#include "Command.h"
#include "core/Error.h"
#include "core/backup/JournalBackup.h"

#include <ostream>

namespace kestrava::cli {

namespace {

int runBackup(Invocation& in)
{
    if (takeFlag(in.args, "--help")) {
        in.out << "usage: kestrava-cli [--home DIR] backup FILE [--with-decks] "
                  "[--now \"YYYY-MM-DD HH:MM\"]\n\n"
                  "Writes the journal into the ZIP archive FILE: every file of database/ and\n"
                  "diary/, the spreads, the custom titles and descriptions and the settings\n"
                  "files, with a manifest of sizes and SHA-256 sums; then reads the archive\n"
                  "back against the manifest before it takes FILE's place: a backup that\n"
                  "does not verify is thrown away and FILE stays as it was. FILE is a new\n"
                  "file or a file to replace, outside the journal's folders.\n\n"
                  "--with-decks   includes the decks of cards/ too\n"
                  "--now          the date and time the manifest records (the same journal\n"
                  "               at the same moment gives the same archive, byte for byte)\n";
        return 0;
    }
    const bool withDecks = takeFlag(in.args, "--with-decks");
    std::string now;
    // Options and flags are popped before takeOnlyArgument, so the one argument left over is FILE.
    const bool fixed = takeOption(in.args, "--now", now);
    const std::string file = takeOnlyArgument(in.args, "backup", "the FILE of the archive");
    const SystemClock systemClock;
    // Both clocks are built every time, but parseNow runs only when --now was given, so a
    // malformed moment throws only then.
    const FixedClock fixedClock(fixed ? parseNow(now) : DateTime{}, 1);
    // The reference picks between the two local clocks, and both outlive the writeBackup call that
    // reads it.
    const Clock& clock = fixed ? static_cast<const Clock&>(fixedClock) : systemClock;
    const BackupSummary summary = writeBackup(in.home, file, withDecks, clock);
    in.out << file << ": " << summary.files << " files, " << summary.bytes << " bytes, verified\n";
    return 0;
}

// A static object, so the command is added to commands() when this file's statics are initialised.
const CommandRegistration registration{
    {"backup", "back up the journal into a ZIP archive", runBackup}};

} // namespace

} // namespace kestrava::cli
