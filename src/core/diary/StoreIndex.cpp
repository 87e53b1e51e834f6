/*
 * Keeps, for one store, an in-memory list of its entries with their details, counted reading and
 * date, and brings it up to date cheaply. refresh lists the folder, stamps each file through a
 * descriptor of the folder, keeps any old entry whose name and stamp are unchanged and reads the
 * others again through readEntry. When anything changed, it raises the generation, marks sync-tool
 * conflict copies and rebuilds the sorted (day, position) table. monthCounts and entriesOfDay
 * binary-search that table, while undatedCount, onThisDay and collectInto scan the entries.
 * Positions in the table and the conflict marks index m_entries, so both are rebuilt whenever the
 * entries change.
 */
#include "core/diary/StoreIndex.h"

#include "core/Error.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace kestrava {

namespace {

// The store's folder held open, so each entry is looked at by its name alone.
class FolderHandle
{
public:
    // If the folder cannot be opened, m_fd stays negative and every file gets the default stamp,
    // as if it were missing.
    explicit FolderHandle(const std::filesystem::path& folder)
        : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~FolderHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    FileStamp stamp(const std::string& file) const
    {
        struct stat status
        {
        };
        // A missing file, a failed stat or anything other than a regular file gives the default
        // stamp. With flags 0 a symbolic link is followed, so it is stamped by its target.
        if (m_fd < 0 || ::fstatat(m_fd, file.c_str(), &status, 0) != 0 || !S_ISREG(status.st_mode))
            return {};
        return {nanoseconds(status.st_mtim), static_cast<std::int64_t>(status.st_size),
                nanoseconds(status.st_ctim), static_cast<std::uint64_t>(status.st_ino),
                static_cast<std::uint64_t>(status.st_dev)};
    }

private:
    static std::int64_t nanoseconds(const timespec& time)
    {
        // For example, 2 seconds and 500 nanoseconds give 2000000500.
        return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    }

    int m_fd;
};

} // namespace

std::int64_t IndexedReading::age() const
{
    // Undated entries get 0, which puts them below every dated entry.
    if (!day || !moment)
        return 0;
    // 1440 minutes make a day; day 2 at 03:05 gives 2880 + 185 = 3065.
    return static_cast<std::int64_t>(*day) * 1440 + moment->hour * 60 + moment->minute;
}

bool fallsOnThisDay(const DateTime& date, int month, int day, int year)
{
    // Only strictly earlier years count, so a reading from `year` itself is left out.
    if (date.year >= year)
        return false;
    if (date.month == month && date.day == day)
        return true;
    // A reading of 29 February also shows on 28 February when the asked year's February has 28
    // days.
    return month == 2 && day == 28 && date.month == 2 && date.day == 29 &&
           daysInMonth(year, 2) == 28;
}

StoreIndex::StoreIndex(const ProgramFolder& folder, Store store) : m_store(folder, store) {}

IndexedReading StoreIndex::readEntry(const std::string& name, const FileStamp& stamp) const
{
    IndexedReading entry;
    entry.name = name;
    entry.stamp = stamp;
    Lines document;
    try {
        // A file that cannot be read keeps only its name, its stamp and the error text, and stays
        // in the index so it can be reported as malformed.
        document = m_store.read(name);
    } catch (const Error& error) {
        entry.malformed = error.what();
        return entry;
    }
    try {
        // Details and counting are tried separately, so a file can have details and still fail to
        // count, or the other way round.
        entry.details = detailsOf(document, m_store.entryPath(name).string());
    } catch (const Error&) {
        // Not a reading: only its name can match the filter.
    }
    try {
        entry.counted =
            std::make_shared<const CountedReading>(countReading(document, store(), name));
    } catch (const Error& error) {
        entry.malformed = error.what();
    }
    // Details come first, then the count, so an entry dated by either one reaches the calendar.
    // readingMoment may find no pattern, which leaves both moment and day empty.
    const std::string* dateTime = entry.details   ? &entry.details->dateTime
                                  : entry.counted ? &entry.counted->dateTime
                                                  : nullptr;
    if (dateTime) {
        entry.moment = readingMoment(*dateTime);
        if (entry.moment)
            entry.day = dayNumber(entry.moment->year, entry.moment->month, entry.moment->day);
    }
    return entry;
}

bool StoreIndex::refresh()
{
    const FolderHandle folder(m_store.folder());
    // The names are listed every time: copy and sync tools put a folder's
    // time back after they add or remove a file, so that time vouches for
    // nothing.
    const std::vector<std::string> names = m_store.list();
    std::vector<FileStamp> stamps;
    stamps.reserve(names.size());
    for (const std::string& name : names)
        stamps.push_back(folder.stamp(name + ".srml"));

    // The usual case: the same names as before, so positions match.
    const bool sameNames = m_read && names.size() == m_entries.size() &&
                           std::equal(names.begin(), names.end(), m_entries.begin(),
                                      [](const std::string& name, const IndexedReading& entry) {
                                          return name == entry.name;
                                      });
    // With the same names as before, only a changed stamp can set this; a new list or a first
    // refresh counts as a change already.
    bool changed = !sameNames || !m_read;
    std::vector<IndexedReading> entries;
    entries.reserve(names.size());
    // Copies of the names: the old entries are moved out as they are kept.
    std::unordered_map<std::string, std::size_t> before;
    // The map from name to old position is only needed when names were added, removed or moved;
    // equal lists reuse position i directly.
    if (!sameNames) {
        before.reserve(m_entries.size());
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            before.emplace(m_entries[i].name, i);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::optional<std::size_t> old;
        if (sameNames) {
            old = i;
        } else if (const auto found = before.find(names[i]); found != before.end()) {
            old = found->second;
        }
        // A kept entry is moved across whole, with its old conflict marks, which
        // markConflictCopies overwrites when anything changed.
        if (old && m_entries[*old].stamp == stamps[i]) {
            entries.push_back(std::move(m_entries[*old]));
        } else {
            entries.push_back(readEntry(names[i], stamps[i]));
            changed = true;
        }
    }
    m_entries = std::move(entries);
    m_read = true;
    // When nothing changed, the names and their order are as before, so the old day table and
    // conflict marks still match the positions.
    if (changed) {
        ++m_generation;
        markConflictCopies();
        sortDays();
    }
    return changed;
}

bool StoreIndex::isCurrent() const
{
    if (!m_read)
        return false;
    const FolderHandle folder(m_store.folder());
    const std::vector<std::string> names = m_store.list();
    if (names.size() != m_entries.size())
        return false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != m_entries[i].name || folder.stamp(names[i] + ".srml") != m_entries[i].stamp)
            return false;
    }
    return true;
}

void StoreIndex::markConflictCopies()
{
    // One mark per name, in list order, so marks[i] belongs to m_entries[i].
    const std::vector<VersionMark> marks = markVersions(names());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        m_entries[i].versionOf = marks[i].versionOf;
        m_entries[i].standsFor = marks[i].standsFor;
        m_entries[i].syncTool = marks[i].tool;
    }
}

std::vector<std::size_t> StoreIndex::conflictCopiesOf(std::size_t position) const
{
    std::vector<std::size_t> copies;
    const std::string& name = m_entries.at(position).name;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // Compared with the entry's own name, not its readingName.
        if (m_entries[i].versionOf == name)
            copies.push_back(i);
    }
    return copies;
}

std::vector<std::size_t> StoreIndex::conflictCopies() const
{
    std::vector<std::size_t> copies;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // A copy that stands for a gone reading has no versionOf, so standsFor is tested on its
        // own.
        if (m_entries[i].isConflictCopy() || !m_entries[i].standsFor.empty())
            copies.push_back(i);
    }
    return copies;
}

void StoreIndex::sortDays()
{
    m_byDay.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // Conflict copies are left off the calendar so that a reading shows once; undated entries
        // have no row.
        if (m_entries[i].day && !m_entries[i].isConflictCopy())
            m_byDay.emplace_back(*m_entries[i].day, i);
    }
    // Pairs sort by day and then by position, so the entries of one day come out in list order.
    std::sort(m_byDay.begin(), m_byDay.end());
}

std::vector<std::string> StoreIndex::names() const
{
    std::vector<std::string> names;
    names.reserve(m_entries.size());
    for (const IndexedReading& entry : m_entries)
        names.push_back(entry.name);
    return names;
}

std::optional<std::size_t> StoreIndex::find(std::string_view name) const
{
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(),
                     [&](const IndexedReading& entry) { return entry.name == name; });
    if (found == m_entries.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - m_entries.begin());
}

std::vector<int> StoreIndex::monthCounts(int year, int month) const
{
    return monthCounts(year, month, {});
}

std::vector<int> StoreIndex::monthCounts(int year, int month, const EntryFilter& keep) const
{
    const int days = daysInMonth(year, month);
    // One slot more than the days, so the day of the month is the index directly.
    std::vector<int> counts(static_cast<std::size_t>(days) + 1, 0);
    const int first = dayNumber(year, month, 1);
    auto it =
        std::lower_bound(m_byDay.begin(), m_byDay.end(), std::pair<int, std::size_t>(first, 0));
    for (; it != m_byDay.end() && it->first < first + days; ++it) {
        if (!keep || keep(m_entries[it->second]))
            ++counts[static_cast<std::size_t>(it->first - first + 1)];
    }
    return counts;
}

std::vector<std::size_t> StoreIndex::entriesOfDay(int day) const
{
    std::vector<std::size_t> found;
    auto it = std::lower_bound(m_byDay.begin(), m_byDay.end(), std::pair<int, std::size_t>(day, 0));
    for (; it != m_byDay.end() && it->first == day; ++it)
        found.push_back(it->second);
    return found;
}

int StoreIndex::undatedCount() const
{
    return undatedCount({});
}

int StoreIndex::undatedCount(const EntryFilter& keep) const
{
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [&](const IndexedReading& entry) {
            // Conflict copies are left out here too, as on the calendar.
            return !entry.day && !entry.isConflictCopy() && (!keep || keep(entry));
        }));
}

std::vector<std::size_t> StoreIndex::onThisDay(int month, int day, int year) const
{
    return onThisDay(month, day, year, {});
}

std::vector<std::size_t> StoreIndex::onThisDay(int month, int day, int year,
                                               const EntryFilter& keep) const
{
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const IndexedReading& entry = m_entries[i];
        if (entry.moment && !entry.isConflictCopy() &&
            fallsOnThisDay(*entry.moment, month, day, year) && (!keep || keep(entry)))
            found.push_back(i);
    }
    // Newest first; stable_sort keeps list order among entries of the same minute.
    std::stable_sort(found.begin(), found.end(), [this](std::size_t a, std::size_t b) {
        return m_entries[a].age() > m_entries[b].age();
    });
    return found;
}

void StoreIndex::collectInto(ReadingCollection& collection) const
{
    for (const IndexedReading& entry : m_entries) {
        // Only versions are skipped; a copy that stands for a gone reading is collected in its
        // place.
        if (entry.isConflictCopy())
            continue;
        if (entry.counted)
            collection.readings.push_back(*entry.counted);
        else
            collection.malformed.push_back({store(), entry.name, entry.malformed});
    }
}

} // namespace kestrava
