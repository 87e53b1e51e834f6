/*
 * Runs the restore command in two forms. One form undoes the last restore. The other plans a
 * restore from an archive file, prints the counts for each folder, and then either prints what the
 * restore would do (--dry-run) or writes it with restoreBackup in Replace or AddMissing mode.
 * Before either form writes, desktopMustReload checks for a desktop program running on the folder
 * and refuses unless --force is given; with --force the running program is asked to reload once
 * the writing is done. A dry run returns before that check, so it also works while the desktop
 * program is open.
 */
#include "Command.h"
#include "core/Error.h"
#include "core/app/RunningInstance.h"
#include "core/backup/JournalRestore.h"

#include <iomanip>
#include <ostream>

namespace kestrava::cli {

namespace {

// Prints one header line and then a table with a left-aligned folder column 14 wide and
// right-aligned counts 8, 11 and 11 wide. For example, "database" with 3 new files prints the
// folder name padded to 14 and then seven blanks and "3".
void printPlan(std::ostream& out, const RestorePlan& plan)
{
    out << plan.archive.string() << ": "
        << (plan.hasManifest ? plan.madeBy : "no manifest (made by another tool)") << "\n";
    out << std::left << std::setw(14) << "folder" << std::right << std::setw(8) << "new"
        << std::setw(11) << "identical" << std::setw(11) << "different"
        << "\n";
    for (const FolderCounts& c : plan.counts())
        out << std::left << std::setw(14) << c.folder << std::right << std::setw(8) << c.added
            << std::setw(11) << c.identical << std::setw(11) << c.different << "\n";
}

// A desktop program open on the folder would show the journal as it was and
// write its old settings back when it closes: a restore waits until it is
// closed, or with --force goes ahead and has it read everything again after.
// Returns whether it is to be asked to reload.
bool desktopMustReload(const ProgramFolder& home, bool force)
{
    // When no desktop instance runs on the folder, nothing needs reloading and the restore goes
    // ahead.
    if (!desktopInstanceRunning(home))
        return false;
    // Without --force, the error is thrown before any file is touched, which is why the message
    // can say that nothing was written.
    if (!force)
        throw Error("The Kestrava program is running on this program folder (\"" +
                    home.root().string() +
                    "\"). Close it first, or give --force: the running program then reloads "
                    "what was restored. Nothing was written.");
    return true;
}

void askDesktopToReload(Invocation& in)
{
    // A failed request is only reported on the error stream, and the command still returns 0
    // because the restore is already on disk.
    if (askDesktopInstanceToReload(in.home))
        in.out << "the running program was asked to reload the journal\n";
    else
        in.err << "The running program could not be asked to reload the journal; close it "
                  "without saving its settings and start it again.\n";
}

int runRestore(Invocation& in)
{
    if (takeFlag(in.args, "--help")) {
        in.out << "usage: kestrava-cli [--home DIR] restore FILE [--replace] [--dry-run] "
                  "[--force]\n"
                  "       kestrava-cli [--home DIR] restore --undo [--force]\n\n"
                  "Restores a backup. The archive is checked first (against its manifest,\n"
                  "and against links, devices, paths out of the journal's folders and\n"
                  "absurd sizes); the counts per folder of new, identical and different\n"
                  "files are printed. Without --replace, new files are written and nothing\n"
                  "is replaced: a reading or spread that differs is restored beside it as\n"
                  "\"NAME (restored).srml\"; a settings file that differs is kept. Before\n"
                  "anything is written the state as it is goes into a safety backup in\n"
                  "backups/.\n\n"
                  "--replace   every file of the archive replaces its counterpart\n"
                  "--dry-run   prints the counts and what the restore would do, and writes\n"
                  "            nothing\n"
                  "--undo      takes the last restore back: the files it added are removed\n"
                  "            (they stay in the archive), the files it replaced get their\n"
                  "            content from the safety backup again; a file changed since\n"
                  "            the restore is left as it is\n"
                  "--force     restores even while the desktop program runs on this\n"
                  "            program folder, and has it reload the journal afterwards\n"
                  "            (without it, such a restore is refused before writing)\n";
        return 0;
    }
    // The flags are taken before the positional FILE, so they may stand before or after it.
    const bool replace = takeFlag(in.args, "--replace");
    const bool dryRun = takeFlag(in.args, "--dry-run");
    const bool force = takeFlag(in.args, "--force");
    if (takeFlag(in.args, "--undo")) {
        expectNoMoreArguments(in.args);
        // The check for a running program comes before undoLastRestore, so a refusal leaves the
        // undo unwritten.
        const bool reload = desktopMustReload(in.home, force);
        const UndoReport undone = undoLastRestore(in.home);
        in.out << "removed: " << undone.removed << "\n";
        in.out << "restored as before: " << undone.restored << "\n";
        for (const std::string& name : undone.keptChanged)
            in.out << "kept as it is (changed since the restore): " << name << "\n";
        // The reload is requested only after the undo report has been printed.
        if (reload)
            askDesktopToReload(in);
        return 0;
    }
    // Exactly one positional argument must remain: the archive file.
    const std::string file = takeOnlyArgument(in.args, "restore", "the FILE of the archive");
    // The plan and its counts are printed before the check for a running program, so a refused
    // restore still shows what it found.
    const RestorePlan plan = planRestore(in.home, file);
    printPlan(in.out, plan);
    // The dry run prints the plan's outcome for the mode that --replace selects and returns
    // without writing and without checking for a desktop program.
    if (dryRun) {
        for (const std::string& line :
             plan.outcome(replace ? RestoreMode::Replace : RestoreMode::AddMissing))
            in.out << line << "\n";
        return 0;
    }
    // The check for a running program comes after the counts are printed and before restoreBackup
    // writes anything.
    const bool reload = desktopMustReload(in.home, force);
    const SystemClock clock;
    const RestoreReport report = restoreBackup(
        in.home, plan, replace ? RestoreMode::Replace : RestoreMode::AddMissing, clock);
    // The safety backup is named only when the report carries a path for it.
    if (!report.safetyBackup.empty())
        in.out << "safety backup: " << report.safetyBackup.string() << "\n";
    in.out << "written: " << report.written << "\n";
    for (const std::string& name : report.restoredBeside)
        in.out << "restored beside: " << name << "\n";
    for (const std::string& name : report.kept)
        in.out << "kept as it is (differs from the backup): " << name << "\n";
    if (reload)
        askDesktopToReload(in);
    return 0;
}

const CommandRegistration registration{
    {"restore", "restore the journal from a backup", runRestore}};

} // namespace

} // namespace kestrava::cli
