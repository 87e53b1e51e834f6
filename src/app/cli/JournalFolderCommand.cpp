/*
 * Implements the journal-folder command. With no argument it prints the journal folder in use and
 * reports on stderr, with status 1, why that journal cannot be used. With JDIR or --program-folder
 * it finds the current journal, returns early when that is already the target and the saved choice
 * agrees, and otherwise hands the change to useJournalFolder. It then prints where the journal now
 * is and how many files were copied.
 */
#include "Command.h"
#include "core/Error.h"
#include "core/app/JournalFolder.h"

#include <ostream>

namespace kestrava::cli {

namespace {

namespace fs = std::filesystem;

// The journal in use now; one that cannot be used is taken as it is, holding
// nothing to copy, and never written into.
ProgramFolder currentJournal(const ProgramFolder& home, std::optional<std::string>* problem)
{
    try {
        // The optional is empty, so the journal is looked up from the home folder as it stands.
        return withJournal(home, std::nullopt);
    } catch (const JournalUnavailable& error) {
        if (problem)
            *problem = error.what();
        // On failure the message is handed to the caller, and a ProgramFolder pointing at the
        // unusable folder is returned so its path can still be printed or copied from.
        return ProgramFolder(home.root(), error.folder());
    }
}

int runJournalFolder(Invocation& in)
{
    if (takeFlag(in.args, "--help")) {
        in.out << "usage: kestrava-cli [--home DIR] journal-folder [JDIR | --program-folder]\n\n"
                  "Without an argument, prints the folder that holds this computer's journal\n"
                  "(database/ and diary/): the program folder unless another was chosen.\n\n"
                  "JDIR             keep the journal in JDIR from now on: a folder that holds a\n"
                  "                 journal is joined, any other becomes one. The readings of\n"
                  "                 the journal in use that JDIR lacks are copied into it.\n"
                  "--program-folder go back to the journal of the program folder, copying the\n"
                  "                 readings it lacks.\n"
                  "The journal left keeps every file: a folder a sync tool carries keeps its\n"
                  "readings for the other computers. A journal folder carries the mark \"" +
                      std::string(kJournalMarkName) +
                      "\";\n"
                      "a folder with neither the mark nor a reading (a drive not mounted) is\n"
                      "never used as a journal.\n";
        return 0;
    }
    const bool programFolder = takeFlag(in.args, "--program-folder");
    std::optional<std::string> problem;
    if (in.args.empty() && !programFolder) {
        const ProgramFolder current = currentJournal(in.home, &problem);
        in.out << current.journal().string() << "\n";
        // The path is printed even when the journal cannot be used, and the problem then makes the
        // exit status 1.
        if (problem) {
            in.err << "kestrava-cli: " << *problem << "\n";
            return 1;
        }
        return 0;
    }
    // --program-folder means the home root itself is the target.
    fs::path target = in.home.root();
    if (!programFolder)
        target = takeOnlyArgument(in.args, "journal-folder", "a folder");
    expectNoMoreArguments(in.args);
    const ProgramFolder current = currentJournal(in.home, &problem);
    std::error_code ec;
    // With the error_code overload, a target that does not exist gives false instead of throwing.
    // The saved-choice test sends a matching folder on to useJournalFolder anyway when the stored
    // setting disagrees with where the current journal lies.
    if (fs::equivalent(target, current.journal(), ec) && !problem &&
        savedJournalFolder(in.home).has_value() == current.journalElsewhere()) {
        in.out << "The journal is in " << current.journal().string() << " already.\n";
        return 0;
    }
    // The journal being left is passed as it is, so the returned JournalCopy names both sides and
    // the files copied into the target.
    const JournalCopy done = useJournalFolder(current, target);
    in.out << "The journal of this computer is in " << done.target.string() << " from now on.\n";
    if (!done.missing.empty())
        in.out << "Copied " << done.missing.size()
               << (done.missing.size() == 1 ? " file" : " files") << " into it from "
               << done.from.string() << ", which keeps every file.\n";
    return 0;
}

const CommandRegistration registration{{"journal-folder",
                                        "print or choose the folder that holds the journal",
                                        runJournalFolder, false}};

} // namespace

} // namespace kestrava::cli
