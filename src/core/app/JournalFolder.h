#pragma once

#include "core/ProgramFolder.h"
#include "core/Prompter.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace kestrava {

// The file in xfiles/ that says where this computer keeps the journal, one
// line: the folder's absolute path. No file: the program folder.
inline constexpr std::string_view kJournalFolderFileName = "journal-folder.txt";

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
// --journal) puts it, or else the saved choice. The journal folder must be
// there and be a folder: a drive not mounted is said, not replaced by an
// empty journal.
ProgramFolder withJournal(const ProgramFolder& folder,
                          const std::optional<std::filesystem::path>& chosen);

// Whether a folder holds a journal: a database/ or diary/ folder.
bool holdsJournal(const std::filesystem::path& folder);

// How many files the journal of a program folder holds in its two stores.
std::size_t journalFileCount(const ProgramFolder& folder);

// Brings every file of the journal's two stores into `target` (made when
// missing), each through the save path and read back. A file already there
// with the same bytes is taken as brought; one with other bytes arrives as
// "NAME (2).srml" (the next free number). Only once every file is there are
// the originals removed. A failure part way removes what this move wrote,
// leaves the originals as they were and throws kestrava::Error. Returns how
// many files were brought.
std::size_t moveJournal(const ProgramFolder& from, const std::filesystem::path& target);

// Puts this computer's journal in `target`, asking first. A folder that holds
// a journal already is joined (the journal of another computer, carried by a
// sync tool); the current journal's files are brought into it or left where
// they are, as the user says. Any other folder receives the current journal,
// moved. The choice is saved only once the files are in place. Returns
// whether the journal folder changed (the window then reads it anew).
bool changeJournalFolder(const ProgramFolder& folder, const std::filesystem::path& target,
                         Prompter& prompter);

} // namespace kestrava
