#pragma once

#include "core/Clock.h"
#include "core/diary/ReadingStore.h"
#include "core/diary/StoreFilter.h"
#include "core/diary/SyncNames.h"
#include "core/stats/CardStatistics.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// What tells an entry's file apart from the one read before: its times, its
// size and the file itself (an edit that keeps the size and puts the time
// back still changes the change time; a file replaced by a rename is another
// inode). All -1 or 0 when there was no regular file to read.
struct FileStamp
{
    std::int64_t modified = -1; // nanoseconds
    std::int64_t size = -1;
    std::int64_t changed = -1; // nanoseconds: the inode's change time
    std::uint64_t inode = 0;
    std::uint64_t device = 0;

    bool operator==(const FileStamp&) const = default;
};

// One entry as the index holds it: what the filter looks at, the date its
// DATETIME gives, and the reading as the statistics count it.
struct IndexedReading : IndexedEntry
{
    FileStamp stamp;
    // The date and time of DATETIME in one of the three date-time patterns.
    std::optional<DateTime> moment;
    // Days since 1970 of that date.
    std::optional<int> day;
    // What the statistics count; none with the reason when they cannot.
    // Never changed once made: a new reading of the file makes a new one, so
    // a copy of the index for a worker shares it rather than copying it.
    std::shared_ptr<const CountedReading> counted;
    std::string malformed;
    // For a sync tool's conflict copy of an entry that is listed too: that
    // entry, and the tool. A copy is a version of its reading, counted once
    // with it until one of them is let go.
    std::string versionOf;
    std::optional<SyncTool> syncTool;
    // For a copy whose reading is gone (removed on another computer, say):
    // the first such copy in list order stands for the reading and holds its
    // name here; the others are its versions. Listed once, counted once.
    std::string standsFor;

    bool isConflictCopy() const { return !versionOf.empty(); }
    // The name the entry is listed and counted under.
    const std::string& readingName() const { return standsFor.empty() ? name : standsFor; }

    // Minutes since 1970: newer readings have larger keys.
    std::int64_t age() const;
};

// Whether a reading dated `date` falls on month/day of a year before `year`.
// 29 February counts on 28 February in a year without one.
bool fallsOnThisDay(const DateTime& date, int month, int day, int year);

// The details of every entry of one store, read once. A refresh lists the
// folder again and reads only the entries that are new or whose file's stamp
// changed; entries whose file went are dropped.
class StoreIndex
{
public:
    StoreIndex(const ProgramFolder& folder, Store store);

    Store store() const { return m_store.store(); }
    const ReadingStore& readingStore() const { return m_store; }

    // Brings the index up to the folder; returns whether anything changed.
    // The first refresh reads every entry.
    bool refresh();
    // Whether a refresh has run yet.
    bool isRead() const { return m_read; }
    // Whether a refresh would find nothing to change: the same names listed,
    // each file with the stamp it had. Reads no file; false before the first
    // refresh.
    bool isCurrent() const;
    // Grows with every refresh that changed something.
    std::uint64_t generation() const { return m_generation; }

    // The entries in list order (the order of ReadingStore::list).
    const std::vector<IndexedReading>& entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }
    std::vector<std::string> names() const;
    // The position of an entry in list order.
    std::optional<std::size_t> find(std::string_view name) const;

    // Per day of the month (index 1..days; index 0 is unused), how many entries
    // are dated that day.
    std::vector<int> monthCounts(int year, int month) const;
    // The same, of the entries the filter keeps.
    std::vector<int> monthCounts(int year, int month, const EntryFilter& keep) const;
    // The entries dated on that day (days since 1970), in list order.
    std::vector<std::size_t> entriesOfDay(int day) const;
    // The entries no date-time pattern gives a date for.
    int undatedCount() const;
    // The same, of the entries the filter keeps.
    int undatedCount(const EntryFilter& keep) const;
    // The conflict copies of the entry at that position, in list order.
    std::vector<std::size_t> conflictCopiesOf(std::size_t position) const;
    // Every conflict copy, in list order, those that stand for a gone reading
    // among them.
    std::vector<std::size_t> conflictCopies() const;
    // The entries of that month and day in the years before `year`, newest first.
    std::vector<std::size_t> onThisDay(int month, int day, int year) const;
    // The same, of the entries the filter keeps.
    std::vector<std::size_t> onThisDay(int month, int day, int year, const EntryFilter& keep) const;

    // Appends the countable readings and the malformed files to a collection;
    // a conflict copy is counted with its reading, not again.
    void collectInto(ReadingCollection& collection) const;

private:
    IndexedReading readEntry(const std::string& name, const FileStamp& stamp) const;
    void markConflictCopies();
    void sortDays();

    ReadingStore m_store;
    std::vector<IndexedReading> m_entries;
    // (day, position) of every dated entry, sorted.
    std::vector<std::pair<int, std::size_t>> m_byDay;
    bool m_read = false;
    std::uint64_t m_generation = 0;
};

} // namespace kestrava
