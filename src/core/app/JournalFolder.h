#pragma once

#include "core/Error.h"
#include "core/ProgramFolder.h"
#include "core/Prompter.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// The file in xfiles/ that says where this computer keeps the journal, one
// line: the folder's absolute path. No file: the program folder.
inline constexpr std::string_view kJournalFolderFileName = "journal-folder.txt";

// The mark of a journal folder, a small file beside database/ and diary/ that
// the sync tools carry with the readings. A folder that is there but holds
// neither the mark nor a reading (a drive not mounted, a folder a sync tool
// has not filled yet) is never read or written as a journal.
inline constexpr std::string_view kJournalMarkName = "kestrava-journal.txt";

// The journal folder chosen for this computer cannot be used now: it is not
// there, or it is there but holds no journal. Nothing was read or written.
class JournalUnavailable : public Error
{
public:
    JournalUnavailable(Message message, std::filesystem::path folder)
        : Error(std::move(message)), m_folder(std::move(folder))
    {
    }
    const std::filesystem::path& folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

// Where the choice of this computer's journal folder is kept.
std::filesystem::path journalChoiceFile(const ProgramFolder& folder);

// The journal folder saved for this computer, nothing for the program folder
// itself. A file that cannot be read is an error: the journal is never
// quietly taken from another place than the one the user chose.
std::optional<std::filesystem::path> savedJournalFolder(const ProgramFolder& folder);

// Saves the choice through the save path; nothing (or the program folder
// itself) goes back to the program folder. A name with a line break is
// refused.
void saveJournalFolder(const ProgramFolder& folder,
                       const std::optional<std::filesystem::path>& journal);

// The program folder with its journal where `chosen` (the command line's
// --journal) puts it, or else the saved choice. A journal folder that is not
// there, or that holds neither the mark nor a reading, throws
// JournalUnavailable. A folder holding readings but no mark (a journal made
// before the mark) is marked.
ProgramFolder withJournal(const ProgramFolder& folder,
                          const std::optional<std::filesystem::path>& chosen);

// Whether a folder holds a journal: the mark, or a file in database/ or diary/.
bool holdsJournal(const std::filesystem::path& folder);
bool isMarkedJournal(const std::filesystem::path& folder);
// Writes the mark into a journal folder (through the save path).
void markJournal(const std::filesystem::path& folder);

// How many files the journal of a program folder holds in its two stores.
std::size_t journalFileCount(const ProgramFolder& folder);

// What choosing `target` for the journal copies there: the files of the
// current journal's stores that the target lacks (none with the same name and
// bytes), as "database/NAME" and "diary/NAME".
struct JournalCopy
{
    std::filesystem::path from;   // the current journal folder; empty when unavailable
    std::filesystem::path target; // absolute
    bool targetIsProgramFolder = false;
    bool fromIsSynced = false; // the current journal is a folder of its own
    bool targetHoldsJournal = false;
    std::size_t targetFiles = 0;
    std::size_t fromFiles = 0;
    std::vector<std::string> missing;
};
JournalCopy planJournalCopy(const ProgramFolder& folder, const std::filesystem::path& target);

// Copies what the plan names, each file through the save path by an exclusive
// create and read back; a name taken by other bytes meanwhile gets the next
// free "NAME (n)". The current journal is left exactly as it was. A failure
// part way removes what the copy made (files, store folders) and throws.
// Returns how many files were copied.
std::size_t copyJournal(const JournalCopy& plan);

// The question asked before the change: where the journal goes, what is
// copied (by name), and that the readings stay where they are.
Message journalChangeQuestion(const JournalCopy& plan);

// Puts this computer's journal in `target`: copies the readings it lacks,
// marks it, saves the choice; the folder left keeps every file. Returns what
// was copied.
JournalCopy useJournalFolder(const ProgramFolder& folder, const std::filesystem::path& target);

// The same, asking first (journalChangeQuestion). Returns whether the journal
// folder changed (the window then reads it anew).
bool changeJournalFolder(const ProgramFolder& folder, const std::filesystem::path& target,
                         Prompter& prompter);

} // namespace kestrava
