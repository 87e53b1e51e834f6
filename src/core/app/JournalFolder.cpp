#include "core/app/JournalFolder.h"

#include "core/TextFile.h"
#include "core/diary/SyncNames.h"

#include <string>
#include <utility>
#include <vector>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStoreNames[] = {"database", "diary"};
// Names listed in a question before "... and N more."
constexpr std::size_t kNamesListed = 10;

bool sameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    if (fs::equivalent(a, b, ec))
        return true;
    return fs::absolute(a).lexically_normal() == fs::absolute(b).lexically_normal();
}

fs::path absoluteFolder(const fs::path& folder)
{
    return fs::absolute(folder).lexically_normal();
}

// "NAME.srml" → "NAME (n).srml"; a name without an extension takes the number
// at its end.
std::string numberedName(const std::string& name, int n)
{
    const std::size_t dot = name.rfind('.');
    const bool extension = dot != std::string::npos && dot > 0;
    const std::string stem = extension ? name.substr(0, dot) : name;
    const std::string tail = extension ? name.substr(dot) : std::string();
    return stem + " (" + std::to_string(n) + ")" + tail;
}

std::string quoted(const fs::path& path)
{
    return "\"" + path.string() + "\"";
}

// What to do about a journal folder that cannot be used, and where its
// choice is kept.
std::string wayOut(const ProgramFolder& folder, bool chosenOnCommandLine)
{
    const std::string where = chosenOnCommandLine
                                  ? std::string("It was given with --journal.")
                                  : "The journal folder is chosen on Save Options and kept in " +
                                        quoted(journalChoiceFile(folder)) + ".";
    return " Kestrava reads and writes nothing there until it is back. Try again once it is "
           "there, choose another journal folder, or use the journal of the program folder " +
           quoted(folder.root()) + ". " + where;
}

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
    if (!fs::exists(fs::symlink_status(file, ec)) && !fs::is_symlink(file, ec))
        return std::nullopt;
    std::string text;
    try {
        text = readFile(file);
    } catch (const Error& error) {
        throw Error("The journal folder chosen for this computer cannot be read from \"" +
                    file.string() + "\": " + error.what() +
                    " Remove that file to use the program folder's journal.");
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (text.empty())
        return std::nullopt;
    return fs::path(text);
}

void saveJournalFolder(const ProgramFolder& folder, const std::optional<fs::path>& journal)
{
    const fs::path file = journalChoiceFile(folder);
    if (!journal || sameFolder(*journal, folder.root())) {
        std::error_code ec;
        if (fs::is_directory(fs::symlink_status(file, ec)))
            throw Error("Cannot save the journal folder: \"" + file.string() + "\" is a folder.");
        fs::remove(file, ec);
        if (ec)
            throw Error("Cannot save the journal folder: " + ec.message() + ".");
        return;
    }
    const std::string text = absoluteFolder(*journal).string();
    if (text.find_first_of("\r\n") != std::string::npos)
        throw Error("A journal folder whose name holds a line break cannot be used: rename it.");
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    writeFileAtomically(file, text + "\n");
}

bool isMarkedJournal(const fs::path& folder)
{
    std::error_code ec;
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
    const std::optional<fs::path> journal = chosen ? chosen : savedJournalFolder(folder);
    if (!journal)
        return ProgramFolder(folder.root());
    const fs::path absolute = absoluteFolder(*journal);
    if (sameFolder(absolute, folder.root()))
        return ProgramFolder(folder.root());
    std::error_code ec;
    if (!fs::is_directory(absolute, ec))
        throw JournalUnavailable(
            "The journal folder " + quoted(absolute) +
                (fs::exists(absolute, ec)
                     ? " is not a folder."
                     : " is not there: a drive not connected or not mounted, or a folder moved "
                       "or renamed?") +
                wayOut(folder, chosen.has_value()),
            absolute);
    if (!isMarkedJournal(absolute)) {
        if (!storeHoldsFiles(absolute))
            throw JournalUnavailable(
                "The journal folder " + quoted(absolute) +
                    " holds no journal: no saved reading and no \"" +
                    std::string(kJournalMarkName) +
                    "\". Is it a drive that is not mounted, or a folder a sync tool has not "
                    "filled yet?" +
                    wayOut(folder, chosen.has_value()),
                absolute);
        // A journal from before the mark: marked now, and used all the same
        // where the folder takes no file.
        try {
            markJournal(absolute);
        } catch (const Error&) {
        }
    }
    return ProgramFolder(folder.root(), absolute);
}

std::size_t journalFileCount(const ProgramFolder& folder)
{
    std::size_t count = 0;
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
        throw Error(quoted(plan.target) + " is not a folder.");
    for (const char* storeName : kStoreNames) {
        const fs::path store = folder.journal() / storeName;
        const fs::path inside = plan.target.lexically_relative(absoluteFolder(store));
        if (!inside.empty() && *inside.begin() != "..")
            throw Error("The journal cannot be put into one of its own folders: " +
                        quoted(plan.target) + ".");
    }
    plan.targetHoldsJournal = plan.targetIsProgramFolder || holdsJournal(plan.target);
    plan.targetFiles = journalFileCount(ProgramFolder(folder.root(), plan.target));
    plan.from = folder.journal();
    plan.fromIsSynced = folder.journalElsewhere();
    for (const char* storeName : kStoreNames) {
        // A sync tool's own files and killed saves stay behind.
        for (const std::string& name : listOwnFiles(plan.from / storeName)) {
            ++plan.fromFiles;
            const std::string relative = std::string(storeName) + "/" + name;
            const fs::path there = plan.target / storeName / name;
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
            if (!fs::is_directory(into, ec)) {
                fs::create_directory(into, ec);
                if (ec)
                    throw Error("Cannot make the folder " + quoted(into) + ": " + ec.message() +
                                ".");
                madeFolders.push_back(into);
            }
            const std::string bytes = readFile(source);
            const std::string name = source.filename().string();
            std::string placed = name;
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
                    if (same)
                        break;
                    placed = numberedName(name, n);
                    continue;
                }
                written.push_back(file);
                if (readFile(file) != bytes)
                    throw Error(quoted(file) + " does not read back as written.");
                break;
            }
        }
    } catch (const std::exception& error) {
        undo();
        throw Error(std::string("The readings were not copied, and the journal stays where it "
                                "was; nothing was changed. ") +
                    error.what());
    }
    return written.size();
}

std::string journalChangeQuestion(const JournalCopy& plan)
{
    std::string question;
    if (plan.targetIsProgramFolder)
        question = "Use the journal of the program folder " + quoted(plan.target) +
                   " on this computer from now on?";
    else if (plan.targetHoldsJournal)
        question = quoted(plan.target) + " already holds a journal (" +
                   std::to_string(plan.targetFiles) + (plan.targetFiles == 1 ? " file" : " files") +
                   "). Use it on this computer from now on?";
    else
        question = "Start the journal of this computer in " + quoted(plan.target) + "?";
    if (plan.fromFiles == 0)
        return question;
    question += "\n\n";
    if (plan.missing.empty()) {
        question += "It has every file of the journal in " + quoted(plan.from) +
                    " already: nothing is copied.";
    } else {
        question += std::to_string(plan.missing.size()) + " of the " +
                    std::to_string(plan.fromFiles) + " files of the journal in " +
                    quoted(plan.from) + " are not there and will be copied into it:";
        for (std::size_t i = 0; i < plan.missing.size() && i < kNamesListed; ++i)
            question += "\n" + plan.missing[i];
        if (plan.missing.size() > kNamesListed)
            question +=
                "\n... and " + std::to_string(plan.missing.size() - kNamesListed) + " more.";
    }
    question += "\n\nThe readings stay in " + quoted(plan.from) +
                (plan.fromIsSynced ? " for the computers that sync it" : "") +
                "; nothing there is changed or removed. Kestrava will use " + quoted(plan.target) +
                " from now on.";
    return question;
}

JournalCopy useJournalFolder(const ProgramFolder& folder, const fs::path& target)
{
    const JournalCopy plan = planJournalCopy(folder, target);
    const bool marked = plan.targetIsProgramFolder || isMarkedJournal(plan.target);
    copyJournal(plan);
    if (!marked) {
        try {
            markJournal(plan.target);
        } catch (const Error& error) {
            throw Error("The readings were copied into " + quoted(plan.target) +
                        ", but it cannot be marked as a journal, so the journal stays where it "
                        "was. " +
                        error.what());
        }
    }
    saveJournalFolder(folder, plan.target);
    return plan;
}

bool changeJournalFolder(const ProgramFolder& folder, const fs::path& target, Prompter& prompter)
{
    const fs::path destination = absoluteFolder(target);
    if (sameFolder(destination, folder.journal())) {
        // The program folder used for one run, while the saved choice is
        // elsewhere: going back to it is only the choice.
        const std::optional<fs::path> saved = savedJournalFolder(folder);
        if (!saved || sameFolder(*saved, destination))
            return false;
        saveJournalFolder(folder, destination);
        return true;
    }
    if (prompter.ask(journalChangeQuestion(planJournalCopy(folder, destination))) != Answer::Yes)
        return false;
    useJournalFolder(folder, destination);
    return true;
}

} // namespace kestrava
