#pragma once

#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "core/stats/CardStatistics.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// The whole journal for a spreadsheet or a script: every reading the filter
// counts, in the collection's order. Text is written as UTF-8: the bytes of
// a reading that are valid UTF-8 pass unchanged, any other byte is read as
// Latin-1. Lines end in CR LF (the save path's lines).
enum class JournalFormat { Csv, Json };

// RFC 4180: the header
// "entry,store,date,person,spread,position,meaning,card,title,orientation",
// then one row per position of every reading. A field holding a comma, a
// double quote, CR or LF is quoted, its quotes doubled. store is "database"
// or "diary"; date is "YYYY-MM-DD HH:MM" when a date-time pattern reads
// DATETIME (the text itself otherwise); card is the identifier (0 the blank
// card), empty where no card is laid yet; orientation is "upright",
// "reversed", or empty for a blank card or no card.
Lines journalCsv(const ReadingCollection& collection, const StatsFilter& filter,
                 const std::vector<std::string>& titles);

// One JSON array of one object per reading:
// {"entry","store","date","person","spread","question":[lines],
//  "comments":[lines],"cards":[{"position","meaning","card","title",
//  "orientation"}]} with the same values as the CSV ("card" a number or
// null).
Lines journalJson(const ReadingCollection& collection, const StatsFilter& filter,
                  const std::vector<std::string>& titles);

// Writes the export through the save path; returns how many readings it holds.
std::size_t exportJournal(const std::filesystem::path& file, JournalFormat format,
                          const ReadingCollection& collection, const StatsFilter& filter,
                          const std::vector<std::string>& titles);

// Refuses a file that would lie in one of the stores' folders, where it would
// be listed as a reading.
void checkExportTarget(const std::filesystem::path& file, const ProgramFolder& folder);

// The text as UTF-8 (see above).
std::string toUtf8(std::string_view bytes);

} // namespace kestrava
