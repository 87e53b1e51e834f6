/*
 * Decides where a program folder's journal (its database and diary stores) lives, and moves that
 * choice to another folder. The choice is a one-line file under xfiles: savedJournalFolder reads
 * it, saveJournalFolder writes or removes it, and withJournal turns it into a ProgramFolder.
 * withJournal refuses a folder that is missing, is not a folder, or is neither marked nor holding
 * stored files. A change runs planJournalCopy, then journalChangeQuestion, then carryOut
 * (copyJournal, markJournal, saveJournalFolder), so the same plan is both shown and carried out.
 */
#include "core/app/JournalFolder.h"

#include "core/Message.h"
#include "core/TextFile.h"
#include "core/diary/SyncNames.h"

#include <string>
#include <utility>
#include <vector>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

// The stores that make up a journal, checked, counted and copied in this order.
constexpr const char* kStoreNames[] = {"database", "diary"};
// Names listed in a question before "... and N more."
constexpr std::size_t kNamesListed = 10;

bool sameFolder(const fs::path& a, const fs::path& b)
{
    // equivalent matches two spellings or links of one folder, but it fails when either path is
    // missing; the lexical comparison then still matches a missing folder against its own name.
    std::error_code ec;
    if (fs::equivalent(a, b, ec))
        return true;
    return fs::absolute(a).lexically_normal() == fs::absolute(b).lexically_normal();
}

fs::path absoluteFolder(const fs::path& folder)
{
    return fs::absolute(folder).lexically_normal();
}

std::string quoted(const fs::path& path)
{
    return "\"" + path.string() + "\"";
}

// What to do about a journal folder that cannot be used, and where its
// choice is kept.
Message wayOut(const ProgramFolder& folder, bool chosenOnCommandLine)
{
    const Message where =
        chosenOnCommandLine
            ? Message(QT_TRANSLATE_NOOP("Core", "It was given with --journal."))
            : Message(QT_TRANSLATE_NOOP(
                          "Core", "The journal folder is chosen on Save Options and kept in %1."),
                      quoted(journalChoiceFile(folder)));
    return Message(QT_TRANSLATE_NOOP("Core",
                                     "Kestrava reads and writes nothing there until it is back. "
                                     "Try again once it is there, choose another journal folder, "
                                     "or use the journal of the program folder %1. %2"),
                   quoted(folder.root()), where);
}

// A folder with a file in either store counts as a journal even without the mark.
bool storeHoldsFiles(const fs::path& journal)
{
    for (const char* store : kStoreNames)
        if (!listOwnFiles(journal / store).empty())
            return true;
    return false;
}

} // namespace

fs::path journalChoiceFile(const ProgramFolder& folder)
{
    return folder.xfiles() / kJournalFolderFileName;
}

std::optional<fs::path> savedJournalFolder(const ProgramFolder& folder)
{
    const fs::path file = journalChoiceFile(folder);
    std::error_code ec;
    // A dangling link is not treated as absent: readFile then fails on it and the error is
    // reported, rather than the program folder's journal being used silently.
    if (!fs::exists(fs::symlink_status(file, ec)) && !fs::is_symlink(file, ec))
        return std::nullopt;
    std::string text;
    try {
        text = readFile(file);
    } catch (const Error& error) {
        // A choice file that cannot be read is an error, not "no choice", so a journal kept
        // elsewhere is never quietly swapped for the program folder's.
        throw Error(QT_TRANSLATE_NOOP("Core",
                                      "The journal folder chosen for this computer cannot be read "
                                      "from \"%1\": %2 Remove that file to use the program "
                                      "folder's journal."),
                    file.string(), Error::of(error));
    }
    // Strips trailing line ends, so "/mnt/j\r\n" gives "/mnt/j"; a file holding only line ends
    // counts as no choice.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (text.empty())
        return std::nullopt;
    return fs::path(text);
}

void saveJournalFolder(const ProgramFolder& folder, const std::optional<fs::path>& journal)
{
    const fs::path file = journalChoiceFile(folder);
    // Choosing the program folder itself is kept as no file at all, which savedJournalFolder reads
    // back as nullopt.
    if (!journal || sameFolder(*journal, folder.root())) {
        std::error_code ec;
        // fs::remove would delete an empty folder of that name, so a folder there is refused
        // first.
        if (fs::is_directory(fs::symlink_status(file, ec)))
            throw Error(
                QT_TRANSLATE_NOOP("Core", "Cannot save the journal folder: \"%1\" is a folder."),
                file.string());
        // Removing a file that is not there is no error, so clearing an absent choice succeeds.
        fs::remove(file, ec);
        if (ec)
            throw Error(QT_TRANSLATE_NOOP("Core", "Cannot save the journal folder: %1."),
                        ec.message());
        return;
    }
    // Stored absolute, so later runs do not depend on their working directory.
    const std::string text = absoluteFolder(*journal).string();
    // The reader keeps everything before the trailing line ends as one path, so a line break
    // inside the name would not read back as the same folder.
    if (text.find_first_of("\r\n") != std::string::npos)
        throw Error(QT_TRANSLATE_NOOP(
            "Core", "A journal folder whose name holds a line break cannot be used: rename it."));
    std::error_code ec;
    // The error is ignored: if the folder could not be made, the write below fails with its own
    // reason.
    fs::create_directories(file.parent_path(), ec);
    writeFileAtomically(file, text + "\n");
}

bool isMarkedJournal(const fs::path& folder)
{
    std::error_code ec;
    // Only a regular file counts as the mark; a folder under that name does not.
    return fs::is_regular_file(folder / kJournalMarkName, ec);
}

bool holdsJournal(const fs::path& folder)
{
    return isMarkedJournal(folder) || storeHoldsFiles(folder);
}

void markJournal(const fs::path& folder)
{
    writeLines(folder / kJournalMarkName,
               {"This folder holds a Kestrava journal: the saved readings in database/ and "
                "diary/.",
                "Kestrava looks for this file to tell the journal from an empty folder (a drive "
                "not mounted, a sync not yet done). Keep it here."});
}

ProgramFolder withJournal(const ProgramFolder& folder, const std::optional<fs::path>& chosen)
{
    // A folder given for this run takes precedence over the saved choice, and it is not saved
    // here.
    const std::optional<fs::path> journal = chosen ? chosen : savedJournalFolder(folder);
    if (!journal)
        return ProgramFolder(folder.root());
    const fs::path absolute = absoluteFolder(*journal);
    if (sameFolder(absolute, folder.root()))
        return ProgramFolder(folder.root());
    std::error_code ec;
    // is_directory follows links; exists then separates "something else is there" from "nothing is
    // there".
    if (!fs::is_directory(absolute, ec))
        throw JournalUnavailable(
            Message(fs::exists(absolute, ec)
                        ? QT_TRANSLATE_NOOP("Core", "The journal folder %1 is not a folder. %2")
                        : QT_TRANSLATE_NOOP("Core",
                                            "The journal folder %1 is not there: a drive not "
                                            "connected or not mounted, or a folder moved or "
                                            "renamed? %2"),
                    quoted(absolute), wayOut(folder, chosen.has_value())),
            absolute);
    // An unmarked folder with no stored files is refused, so an empty mount point or a sync not
    // yet filled is not mistaken for a fresh journal.
    if (!isMarkedJournal(absolute)) {
        if (!storeHoldsFiles(absolute))
            throw JournalUnavailable(
                Message(QT_TRANSLATE_NOOP(
                            "Core", "The journal folder %1 holds no journal: no saved "
                                    "reading and no \"%2\". Is it a drive that is not "
                                    "mounted, or a folder a sync tool has not filled yet? %3"),
                        quoted(absolute), std::string(kJournalMarkName),
                        wayOut(folder, chosen.has_value())),
                absolute);
        // A journal from before the mark: marked now, and used all the same
        // where the folder takes no file.
        try {
            // A mark that cannot be written, for example on a read-only folder, is ignored and the
            // journal is used anyway.
            markJournal(absolute);
        } catch (const Error&) {
        }
    }
    return ProgramFolder(folder.root(), absolute);
}

std::size_t journalFileCount(const ProgramFolder& folder)
{
    std::size_t count = 0;
    // Counts the files of both stores of whichever journal `folder` points at.
    for (const fs::path& store : {folder.database(), folder.diary()})
        count += listOwnFiles(store).size();
    return count;
}

JournalCopy planJournalCopy(const ProgramFolder& folder, const fs::path& target)
{
    JournalCopy plan;
    plan.target = absoluteFolder(target);
    plan.targetIsProgramFolder = sameFolder(plan.target, folder.root());
    std::error_code ec;
    if (!fs::is_directory(plan.target, ec))
        throw Error(QT_TRANSLATE_NOOP("Core", "%1 is not a folder."), quoted(plan.target));
    for (const char* storeName : kStoreNames) {
        const fs::path store = folder.journal() / storeName;
        // Relative path from the store to the target: for store /j/diary, target /j/diary/x gives
        // "x" and target /j/diary gives ".", and both are refused; target /j gives "..", which is
        // allowed. Paths with no relation give an empty result, which is allowed too.
        const fs::path inside = plan.target.lexically_relative(absoluteFolder(store));
        if (!inside.empty() && *inside.begin() != "..")
            throw Error(QT_TRANSLATE_NOOP(
                            "Core", "The journal cannot be put into one of its own folders: %1."),
                        quoted(plan.target));
    }
    // The program folder counts as holding a journal without being looked at.
    plan.targetHoldsJournal = plan.targetIsProgramFolder || holdsJournal(plan.target);
    // Counts the target's files as though it were already the journal.
    plan.targetFiles = journalFileCount(ProgramFolder(folder.root(), plan.target));
    plan.from = folder.journal();
    plan.fromIsSynced = folder.journalElsewhere();
    for (const char* storeName : kStoreNames) {
        // A sync tool's own files and killed saves stay behind.
        for (const std::string& name : listOwnFiles(plan.from / storeName)) {
            ++plan.fromFiles;
            const std::string relative = std::string(storeName) + "/" + name;
            const fs::path there = plan.target / storeName / name;
            // A file at the target with the same bytes is not copied again; one with different
            // bytes, or one that cannot be read, is listed and later placed under a numbered name.
            if (fs::exists(fs::symlink_status(there, ec))) {
                try {
                    if (readFile(there) == readFile(plan.from / storeName / name))
                        continue;
                } catch (const Error&) {
                    // Not a readable file: copied under the next free name.
                }
            }
            plan.missing.push_back(relative);
        }
    }
    return plan;
}

std::size_t copyJournal(const JournalCopy& plan)
{
    std::vector<fs::path> written;
    std::vector<fs::path> madeFolders;
    // Removes the written files, then the made folders newest first; removing a folder that is not
    // empty fails, that failure is ignored, and so a folder that has other files keeps them.
    const auto undo = [&] {
        std::error_code ignored;
        for (const fs::path& file : written)
            fs::remove(file, ignored);
        // Only what this copy made, and only while empty.
        for (auto it = madeFolders.rbegin(); it != madeFolders.rend(); ++it)
            fs::remove(*it, ignored);
    };
    try {
        for (const std::string& relative : plan.missing) {
            const fs::path source = plan.from / relative;
            const fs::path into = (plan.target / relative).parent_path();
            std::error_code ec;
            // Only one level is made: a relative path is "store/name" and the target was checked
            // to be a folder, so `into` is the store folder.
            if (!fs::is_directory(into, ec)) {
                fs::create_directory(into, ec);
                if (ec)
                    throw Error(QT_TRANSLATE_NOOP("Core", "Cannot make the folder %1: %2."),
                                quoted(into), ec.message());
                madeFolders.push_back(into);
            }
            const std::string bytes = readFile(source);
            const std::string name = source.filename().string();
            std::string placed = name;
            // Tries the file's own name, then numberedName(name, 2), 3 and so on, until a save
            // succeeds or a same-named file already holds the same bytes.
            for (int n = 2;; ++n) {
                const fs::path file = into / placed;
                try {
                    SaveOptions options;
                    options.newFileOnly = true;
                    writeFileAtomically(file, bytes, options);
                } catch (const NameTaken&) {
                    bool same = false;
                    try {
                        same = readFile(file) == bytes;
                    } catch (const Error&) {
                        // Not a readable file: the next free name.
                    }
                    // An identical file already there ends the search without entering `written`,
                    // so undo never removes a file this copy did not make.
                    if (same)
                        break;
                    placed = numberedName(name, n);
                    continue;
                }
                // Recorded before the read-back, so a read-back mismatch still undoes this file.
                written.push_back(file);
                if (readFile(file) != bytes)
                    throw Error(QT_TRANSLATE_NOOP("Core", "%1 does not read back as written."),
                                quoted(file));
                break;
            }
        }
    } catch (const std::exception& error) {
        undo();
        throw Error(QT_TRANSLATE_NOOP("Core", "The readings were not copied, and the journal "
                                              "stays where it was; nothing was changed. %1"),
                    Error::of(error));
    }
    // Counts only the files newly written, not those found already in place.
    return written.size();
}

Message journalChangeQuestion(const JournalCopy& plan)
{
    const auto files = [](std::size_t count) {
        return Message::counted(static_cast<long long>(count), "%n file",
                                QT_TRANSLATE_N_NOOP("Core", "%n files"));
    };
    Message head;
    if (plan.targetIsProgramFolder)
        head = Message(QT_TRANSLATE_NOOP("Core", "Use the journal of the program folder %1 on this "
                                                 "computer from now on?"),
                       quoted(plan.target));
    else if (plan.targetHoldsJournal)
        head = Message(QT_TRANSLATE_NOOP("Core", "%1 already holds a journal (%2). Use it on this "
                                                 "computer from now on?"),
                       quoted(plan.target), files(plan.targetFiles));
    else
        head = Message(QT_TRANSLATE_NOOP("Core", "Start the journal of this computer in %1?"),
                       quoted(plan.target));
    // A source journal with no files gets only the opening question.
    if (plan.fromFiles == 0)
        return head;
    Message copied;
    if (plan.missing.empty()) {
        copied = Message(QT_TRANSLATE_NOOP("Core", "It has every file of the journal in %1 "
                                                   "already: nothing is copied."),
                         quoted(plan.from));
    } else {
        std::string names;
        // Lists at most kNamesListed names: with 13 missing, 10 are shown and then "...", while
        // the count in the text stays 13.
        for (std::size_t i = 0; i < plan.missing.size() && i < kNamesListed; ++i)
            names += "\n" + plan.missing[i];
        if (plan.missing.size() > kNamesListed)
            names += "\n...";
        copied = Message(QT_TRANSLATE_NOOP("Core", "%1 of the %2 of the journal in %3 are not "
                                                   "there and will be copied into it:%4"),
                         plan.missing.size(), files(plan.fromFiles), quoted(plan.from), names);
    }
    // fromIsSynced is set from journalElsewhere when the plan is made.
    const Message stay =
        plan.fromIsSynced
            ? Message(QT_TRANSLATE_NOOP("Core", "The readings stay in %1 for the computers that "
                                                "sync it; nothing there is changed or removed. "
                                                "Kestrava will use %2 from now on."),
                      quoted(plan.from), quoted(plan.target))
            : Message(QT_TRANSLATE_NOOP("Core", "The readings stay in %1; nothing there is "
                                                "changed or removed. Kestrava will use %2 from "
                                                "now on."),
                      quoted(plan.from), quoted(plan.target));
    return Message(QT_TRANSLATE_NOOP("Core", "%1\n\n%2\n\n%3"), head, copied, stay);
}

namespace {

// Carries out a plan: copies, marks the folder, saves the choice.
void carryOut(const ProgramFolder& folder, const JournalCopy& plan)
{
    // The program folder is never given a mark; for any other folder the mark is written only if
    // it is not already there.
    const bool marked = plan.targetIsProgramFolder || isMarkedJournal(plan.target);
    copyJournal(plan);
    if (!marked) {
        try {
            // If the mark fails, the choice is not saved, so the journal stays where it was; the
            // copied files remain at the target.
            markJournal(plan.target);
        } catch (const Error& error) {
            throw Error(QT_TRANSLATE_NOOP("Core", "The readings were copied into %1, but it "
                                                  "cannot be marked as a journal, so the journal "
                                                  "stays where it was. %2"),
                        quoted(plan.target), Error::of(error));
        }
    }
    // Saved last, only once copying and marking have succeeded.
    saveJournalFolder(folder, plan.target);
}

} // namespace

JournalCopy useJournalFolder(const ProgramFolder& folder, const fs::path& target)
{
    const JournalCopy plan = planJournalCopy(folder, target);
    carryOut(folder, plan);
    return plan;
}

bool changeJournalFolder(const ProgramFolder& folder, const fs::path& target, Prompter& prompter)
{
    const fs::path destination = absoluteFolder(target);
    // The target is the journal already in use for this run, which may differ from the saved
    // choice.
    if (sameFolder(destination, folder.journal())) {
        // The program folder used for one run, while the saved choice is
        // elsewhere: going back to it is only the choice.
        const std::optional<fs::path> saved = savedJournalFolder(folder);
        // Returns false with nothing to do when no choice is saved or the saved choice already
        // names this folder.
        if (!saved || sameFolder(*saved, destination))
            return false;
        // Going back needs no copy and no question; only the saved choice changes.
        saveJournalFolder(folder, destination);
        return true;
    }
    // The plan the question names is the one carried out: the journal is
    // read and compared once.
    const JournalCopy plan = planJournalCopy(folder, destination);
    // Any answer but Yes leaves files and choice unchanged.
    if (prompter.ask(journalChangeQuestion(plan)) != Answer::Yes)
        return false;
    carryOut(folder, plan);
    return true;
}

} // namespace kestrava
