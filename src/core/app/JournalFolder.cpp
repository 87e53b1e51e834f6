#include "core/app/JournalFolder.h"

#include "core/Error.h"
#include "core/TextFile.h"
#include "core/diary/SyncNames.h"

#include <string>
#include <utility>
#include <vector>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

fs::path choiceFile(const ProgramFolder& folder)
{
    return folder.xfiles() / kJournalFolderFileName;
}

bool sameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    if (fs::equivalent(a, b, ec))
        return true;
    return fs::absolute(a).lexically_normal() == fs::absolute(b).lexically_normal();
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

struct Brought
{
    fs::path original;
    fs::path written; // empty when the same bytes were there already
};

} // namespace

std::optional<fs::path> savedJournalFolder(const ProgramFolder& folder)
{
    const fs::path file = choiceFile(folder);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec)) && !fs::is_symlink(file, ec))
        return std::nullopt;
    std::string text;
    try {
        text = readFile(file);
    } catch (const Error& error) {
        throw Error(QT_TRANSLATE_NOOP(
                        "Core", "The journal folder chosen for this computer cannot be read from "
                                "\"%1\": %2 Remove that file to use the program folder's journal."),
                    file.string(), Error::of(error));
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (text.empty())
        return std::nullopt;
    return fs::path(text);
}

void saveJournalFolder(const ProgramFolder& folder, const std::optional<fs::path>& journal)
{
    const fs::path file = choiceFile(folder);
    if (!journal || sameFolder(*journal, folder.root())) {
        std::error_code ec;
        if (fs::is_directory(fs::symlink_status(file, ec)))
            throw Error(
                QT_TRANSLATE_NOOP("Core", "Cannot save the journal folder: \"%1\" is a folder."),
                file.string());
        fs::remove(file, ec);
        if (ec)
            throw Error(QT_TRANSLATE_NOOP("Core", "Cannot save the journal folder: %1."),
                        ec.message());
        return;
    }
    const std::string text = fs::absolute(*journal).lexically_normal().string();
    if (text.find_first_of("\r\n") != std::string::npos)
        throw Error(QT_TRANSLATE_NOOP(
            "Core", "A journal folder whose name holds a line break cannot be used: rename it."));
    writeFileAtomically(file, text + "\n");
}

ProgramFolder withJournal(const ProgramFolder& folder, const std::optional<fs::path>& chosen)
{
    const std::optional<fs::path> journal = chosen ? chosen : savedJournalFolder(folder);
    if (!journal)
        return ProgramFolder(folder.root());
    const fs::path absolute = fs::absolute(*journal).lexically_normal();
    std::error_code ec;
    if (!fs::is_directory(absolute, ec))
        throw fs::exists(absolute, ec)
            ? Error(QT_TRANSLATE_NOOP("Core",
                                      "The journal folder \"%1\" is not a folder. Connect it, or "
                                      "start the program with --journal and another folder."),
                    absolute.string())
            : Error(QT_TRANSLATE_NOOP(
                        "Core",
                        "The journal folder \"%1\" is not there (a drive not connected?). Connect "
                        "it, or start the program with --journal and another folder."),
                    absolute.string());
    if (sameFolder(absolute, folder.root()))
        return ProgramFolder(folder.root());
    return ProgramFolder(folder.root(), absolute);
}

bool holdsJournal(const fs::path& folder)
{
    std::error_code ec;
    return fs::is_directory(folder / "database", ec) || fs::is_directory(folder / "diary", ec);
}

std::size_t journalFileCount(const ProgramFolder& folder)
{
    std::size_t count = 0;
    for (const fs::path& store : {folder.database(), folder.diary()})
        count += listOwnFiles(store).size();
    return count;
}

std::size_t moveJournal(const ProgramFolder& from, const fs::path& target)
{
    const fs::path destination = fs::absolute(target).lexically_normal();
    if (sameFolder(destination, from.journal()))
        return 0;
    for (const fs::path& store : {from.database(), from.diary()}) {
        const fs::path inside = destination.lexically_relative(fs::absolute(store));
        if (!inside.empty() && *inside.begin() != "..")
            throw Error(
                QT_TRANSLATE_NOOP(
                    "Core", "The journal cannot be moved into one of its own folders: \"%1\"."),
                destination.string());
    }
    std::vector<Brought> brought;
    const auto undo = [&brought] {
        for (const Brought& file : brought)
            if (!file.written.empty()) {
                std::error_code ignored;
                fs::remove(file.written, ignored);
            }
    };
    try {
        for (const char* storeName : {"database", "diary"}) {
            const fs::path store = from.journal() / storeName;
            std::error_code ec;
            if (!fs::is_directory(store, ec))
                continue;
            const fs::path into = destination / storeName;
            fs::create_directories(into, ec);
            if (ec || !fs::is_directory(into, ec))
                throw ec ? Error(QT_TRANSLATE_NOOP("Core", "Cannot make the folder \"%1\": %2."),
                                 into.string(), ec.message())
                         : Error(QT_TRANSLATE_NOOP("Core", "Cannot make the folder \"%1\"."),
                                 into.string());
            // A sync tool's own files and killed saves stay behind.
            for (const std::string& name : listOwnFiles(store)) {
                const fs::path original = store / name;
                const std::string bytes = readFile(original);
                std::string placed = name;
                bool same = false;
                for (int n = 2; fs::exists(fs::symlink_status(into / placed, ec)); ++n) {
                    try {
                        if (readFile(into / placed) == bytes) {
                            same = true;
                            break;
                        }
                    } catch (const Error&) {
                        // Not a readable file: the next free name.
                    }
                    placed = numberedName(name, n);
                }
                if (same) {
                    brought.push_back({original, {}});
                    continue;
                }
                writeFileAtomically(into / placed, bytes);
                brought.push_back({original, into / placed});
                if (readFile(into / placed) != bytes)
                    throw Error(QT_TRANSLATE_NOOP("Core", "\"%1\" does not read back as written."),
                                (into / placed).string());
            }
        }
    } catch (const std::exception& error) {
        undo();
        throw Error(
            QT_TRANSLATE_NOOP("Core", "The journal was not moved; it stays where it was. %1"),
            Error::of(error));
    }
    // Every file is in its new place: only now do the originals go.
    std::vector<std::string> left;
    for (const Brought& file : brought) {
        std::error_code ec;
        if (!fs::remove(file.original, ec) || ec)
            left.push_back(file.original.string());
    }
    if (!left.empty())
        throw Error(QT_TRANSLATE_NOOP(
                        "Core",
                        "The journal was moved, but %1 of its old files could not be removed, the "
                        "first \"%2\". They are copies now; remove them yourself."),
                    left.size(), left.front());
    return brought.size();
}

bool changeJournalFolder(const ProgramFolder& folder, const fs::path& target, Prompter& prompter)
{
    const fs::path destination = fs::absolute(target).lexically_normal();
    if (sameFolder(destination, folder.journal()))
        return false;
    std::error_code ec;
    if (!fs::is_directory(destination, ec))
        throw Error(QT_TRANSLATE_NOOP("Core", "\"%1\" is not a folder."), destination.string());
    const std::size_t here = journalFileCount(folder);
    const Message files = Message::counted(static_cast<long long>(here), "%n file",
                                           QT_TRANSLATE_N_NOOP("Core", "%n files"));
    const std::string current = folder.journal().string();
    const ProgramFolder there(folder.root(), destination);
    if (holdsJournal(destination)) {
        const std::size_t thereCount = journalFileCount(there);
        const Message question(
            QT_TRANSLATE_NOOP("Core",
                              "\"%1\" already holds a journal (%2). Use it on this computer?"),
            destination.string(),
            Message::counted(static_cast<long long>(thereCount), "%n file",
                             QT_TRANSLATE_N_NOOP("Core", "%n files")));
        if (here == 0) {
            if (prompter.ask(question) != Answer::Yes)
                return false;
        } else {
            const Answer answer = prompter.ask(Message(
                QT_TRANSLATE_NOOP("Core", "%1\n\nYes brings the %2 of the journal in \"%3\" into "
                                          "it too; No leaves them where they are."),
                question, files, current));
            if (answer == Answer::Cancel)
                return false;
            if (answer == Answer::Yes)
                moveJournal(folder, destination);
        }
    } else {
        if (prompter.ask(
                Message(QT_TRANSLATE_NOOP("Core", "Move the journal (%1) from \"%2\" to \"%3\"?"),
                        files, current, destination.string())) != Answer::Yes)
            return false;
        moveJournal(folder, destination);
        // A journal with no store yet still marks the folder as one.
        for (const fs::path& store : {there.database(), there.diary()}) {
            fs::create_directories(store, ec);
            if (ec)
                throw Error(QT_TRANSLATE_NOOP("Core", "Cannot make the folder \"%1\": %2."),
                            store.string(), ec.message());
        }
    }
    saveJournalFolder(folder, destination);
    return true;
}

} // namespace kestrava
