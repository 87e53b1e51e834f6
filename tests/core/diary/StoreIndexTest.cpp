/*
 * Tests a store index built over a temporary program folder. Each test writes readings into the
 * folder with given date texts, runs refresh(), and then checks the per-day counts, undated
 * counts, on-this-day lists and collected readings. A StoreIndex is usable only after refresh(),
 * which returns whether anything changed. The index must be current again after each outside
 * change to the folder: a rewrite, a removal, times put back, a rename, a FIFO. Conflict copies
 * and sync tools' own files are checked against the counts, and so are the readings the statistics
 * read from the folder.
 */
#include "core/diary/StoreIndex.h"

#include "support/StoreFixtures.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace kestrava::test {
namespace {

namespace fs = std::filesystem;

// A store holding one reading per date text, named "r<k> <text>", plus two
// files that are no readings.
class StoreIndexTest : public ::testing::Test
{
protected:
    void write(const std::string& name, const std::string& dateTime,
               Store store = Store::Database) const
    {
        // Each reading gets the same two cards, the second marked true. The statistics test at the
        // end counts that card as reversed once per reading.
        writeReading(home, store, name, laid({{1}, {23, true}}).on(dateTime));
    }

    // Maps positions returned by the index to entry names, so a test can compare against readable
    // lists in the index's order.
    std::vector<std::string> namesAt(const StoreIndex& index,
                                     const std::vector<std::size_t>& positions) const
    {
        std::vector<std::string> names;
        for (std::size_t at : positions)
            names.push_back(index.entries()[at].name);
        return names;
    }

    TempProgramFolder home;
};

// The store ends up with nine entries: seven readings, one text file and one reading that is not
// well formed.
TEST_F(StoreIndexTest, EachPatternDatesAnEntryAndTheRestCountAsUndated)
{
    write("a", "2026-12-12, 09-30");     // yyyy-mm-dd, hh-nn
    write("b", "2026-12-12");            // yyyy-mm-dd
    write("c", "12-12-2026");            // dd-mm-yyyy
    write("d", "  2026-12-31, 23-59  "); // outer blanks do not matter
    write("e", "12/12/2026");            // no pattern reads it
    write("f", "2026-02-30");            // no such day
    write("g", "");                      // empty
    home.writeRaw("database/notes.txt", "no reading");
    home.writeRaw("database/broken.srml", "[SPREAD]\nNo end tag\n");

    StoreIndex index(home.folder(), Store::Database);
    // A newly built index has read nothing until refresh().
    EXPECT_FALSE(index.isRead());
    EXPECT_TRUE(index.refresh());
    // Nine entries: a to g plus notes.txt and broken.srml.
    ASSERT_EQ(index.size(), 9u);

    // The vector is indexed by day of month with slot 0 unused, so December has 31 + 1 = 32 slots.
    const std::vector<int> december = index.monthCounts(2026, 12);
    ASSERT_EQ(december.size(), 32u);
    // Day 12 counts a, b and c, which are three different patterns for one date.
    EXPECT_EQ(december[12], 3);
    EXPECT_EQ(december[31], 1);
    int marked = 0;
    for (int count : december)
        marked += count > 0 ? 1 : 0;
    // Only days 12 and 31 hold readings.
    EXPECT_EQ(marked, 2);
    EXPECT_EQ(index.monthCounts(2027, 1), std::vector<int>(32, 0)) << "the year boundary";
    // November has 30 days, so it gets 31 slots.
    EXPECT_EQ(index.monthCounts(2026, 11), std::vector<int>(31, 0));
    EXPECT_EQ(namesAt(index, index.entriesOfDay(dayNumber(2026, 12, 12))),
              (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(namesAt(index, index.entriesOfDay(dayNumber(2026, 12, 31))),
              std::vector<std::string>{"d"});
    EXPECT_TRUE(index.entriesOfDay(dayNumber(2027, 1, 1)).empty());
    // Both unreadable dates and files that are not readings land in the undated count.
    EXPECT_EQ(index.undatedCount(), 5) << "e, f, g, notes.txt and broken";

    // The filter still sees the malformed entries by name, the statistics list them.
    ReadingCollection collection;
    index.collectInto(collection);
    // All seven written readings are collected, including those with dates no pattern reads. The
    // two bad entries go to malformed instead, in name order: broken before notes.txt.
    EXPECT_EQ(collection.readings.size(), 7u);
    ASSERT_EQ(collection.malformed.size(), 2u);
    EXPECT_EQ(collection.malformed[0].entry, "broken");
    EXPECT_EQ(collection.malformed[1].entry, "notes.txt");
}

TEST_F(StoreIndexTest, AnEmptyOrMissingStoreHasNothing)
{
    // No diary reading was written, so the Diary store folder holds nothing to index.
    StoreIndex index(home.folder(), Store::Diary);
    index.refresh();
    // A refresh of a missing or empty store still marks the index as read.
    EXPECT_TRUE(index.isRead());
    EXPECT_EQ(index.size(), 0u);
    EXPECT_EQ(index.undatedCount(), 0);
    // February 2024 is a leap month: 29 days + 1 = 30 slots.
    EXPECT_EQ(index.monthCounts(2024, 2), std::vector<int>(30, 0));
    EXPECT_TRUE(index.onThisDay(3, 5, 2026).empty());
    // The second refresh finds nothing new and returns false.
    EXPECT_FALSE(index.refresh());
}

struct OnThisDayCase
{
    const char* label;
    int month, day, year;
    std::vector<std::string> found;
};

class OnThisDay : public StoreIndexTest, public ::testing::WithParamInterface<OnThisDayCase>
{
};

TEST_P(OnThisDay, FindsEarlierYearsNewestFirst)
{
    // The dates mix both patterns and two leap days. Two readings share 5 March 2024 at different
    // times, and one is undated so that it can never appear.
    write("leap 2024", "2024-02-29, 10-00");
    write("leap 2020", "29-02-2020");
    write("feb 28 2023", "2023-02-28, 08-00");
    write("feb 28 2025", "2025-02-28");
    write("mar 5 2024 late", "2024-03-05, 18-00");
    write("mar 5 2024 early", "2024-03-05, 07-15");
    write("mar 5 2026", "2026-03-05");
    write("mar 5 2022", "05-03-2022");
    write("undated", "some day");
    StoreIndex index(home.folder(), Store::Database);
    index.refresh();
    const OnThisDayCase& c = GetParam();
    EXPECT_EQ(namesAt(index, index.onThisDay(c.month, c.day, c.year)), c.found);
}

// Across the cases, only years before the given one count. Years go newest first, and on one day
// the later time comes first. On 28 February of a common year, 29 February readings are included.
// In a leap year, 29 February keeps them for itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, OnThisDay,
    ::testing::Values(
        OnThisDayCase{"earlier years only, the later time first",
                      3,
                      5,
                      2026,
                      {"mar 5 2024 late", "mar 5 2024 early", "mar 5 2022"}},
        OnThisDayCase{"nothing from the current year or later", 3, 5, 2022, {}},
        OnThisDayCase{"29 February on 28 February of a common year",
                      2,
                      28,
                      2026,
                      {"feb 28 2025", "leap 2024", "feb 28 2023", "leap 2020"}},
        OnThisDayCase{
            "a leap year has its own 29 February", 2, 28, 2028, {"feb 28 2025", "feb 28 2023"}},
        OnThisDayCase{"29 February of a leap year", 2, 29, 2028, {"leap 2024", "leap 2020"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The three readings all start on 5 March 2024, so later count changes show which file was read
// again.
TEST_F(StoreIndexTest, ARefreshReadsOnlyWhatChanged)
{
    write("kept", "2024-03-05");
    write("edited", "2024-03-05");
    write("gone", "2024-03-05");
    const fs::path folder = home.root() / "database";
    // The folder is back-dated by 10 seconds. Any later add or remove then gives it a time that
    // differs from the one the index recorded, even where the file-system clock is coarse.
    fs::last_write_time(folder, fs::last_write_time(folder) - std::chrono::seconds(10));
    StoreIndex index(home.folder(), Store::Database);
    EXPECT_FALSE(index.isCurrent()) << "not read yet";
    index.refresh();
    EXPECT_TRUE(index.isCurrent());
    // The generation is kept so the test can show that a refresh with no change leaves it alone.
    const auto generation = index.generation();
    EXPECT_FALSE(index.refresh()) << "nothing changed on disk";
    EXPECT_EQ(index.generation(), generation);

    // Rewritten in place, the folder's time unchanged: the file's own time and size tell.
    const std::string later =
        home.readRaw(writeReading(home, Store::Diary, "x", laid({{1}}).on("2025-08-09"))
                         .lexically_relative(home.root())
                         .string());
    const auto folderTime = fs::last_write_time(folder);
    home.writeRaw("database/kept.srml", later);
    // Overwriting an existing file does not change its folder's time, so only the file's own
    // metadata can reveal the edit.
    ASSERT_EQ(fs::last_write_time(folder), folderTime);
    EXPECT_FALSE(index.isCurrent());
    EXPECT_TRUE(index.refresh());
    EXPECT_TRUE(index.isCurrent());
    EXPECT_EQ(index.monthCounts(2025, 8)[9], 1);
    // Kept has moved to August, so only edited and gone remain on 5 March 2024.
    EXPECT_EQ(index.monthCounts(2024, 3)[5], 2);
    // Kept is restored to 5 March 2024 for the later checks. The index does not see this until the
    // refresh below.
    write("kept", "2024-03-05");

    // A file changed in place with another size and time is read again.
    const fs::path edited = home.root() / "database" / "edited.srml";
    write("edited", "2025-07-01, 12-00");
    // The edited file's time is pushed 5 seconds ahead so it differs from the recorded one even if
    // the rewrite fell within one clock tick.
    fs::last_write_time(edited, fs::last_write_time(edited) + std::chrono::seconds(5));
    fs::remove(home.root() / "database" / "gone.srml");
    write("new", "2025-07-01");
    EXPECT_FALSE(index.isCurrent());
    EXPECT_TRUE(index.refresh());
    EXPECT_GT(index.generation(), generation);
    // Gone is dropped and new is added. Names stay sorted.
    EXPECT_EQ(index.names(), (std::vector<std::string>{"edited", "kept", "new"}));
    // 1 July 2025 now has edited and new. 5 March 2024 has only the restored kept.
    EXPECT_EQ(index.monthCounts(2025, 7)[1], 2);
    EXPECT_EQ(index.monthCounts(2024, 3)[5], 1);
    // find gives an optional position. "new" is third in name order, so it is at position 2.
    EXPECT_EQ(index.find("new"), 2u);
    EXPECT_FALSE(index.find("gone"));

    // An entry whose file became a FIFO (listed through the plain file
    // "edited") keeps its name and loses its date, without a wait.
    fs::remove(edited);
    home.writeRaw("database/edited", "listed");
    // A FIFO now sits at edited.srml. Opening it for reading in blocking mode would hang, because
    // no writer ever appears.
    ASSERT_EQ(::mkfifo(edited.c_str(), 0600), 0);
    EXPECT_TRUE(index.refresh());
    ASSERT_EQ(index.names(), (std::vector<std::string>{"edited", "kept", "new"}));
    // The entry keeps its place, but its details are empty, so it falls into the undated count and
    // leaves 1 July 2025 with only new.
    EXPECT_FALSE(index.entries()[0].details);
    EXPECT_EQ(index.undatedCount(), 1);
    EXPECT_EQ(index.monthCounts(2025, 7)[1], 1);
}

// What copy and sync tools do: they change a store from outside and put the
// times of the folder and of the file back as they were.
TEST_F(StoreIndexTest, ChangesFromOutsideWithTheTimesPutBackAreSeen)
{
    // After each outside change below, the folder's time is set back to one fixed settled value.
    // This mimics copy and sync tools, so the folder time alone never reveals the change.
    write("a", "2024-03-05");
    write("b", "2024-03-05");
    const fs::path folder = home.root() / "database";
    const auto settled = fs::last_write_time(folder) - std::chrono::seconds(10);
    fs::last_write_time(folder, settled);
    StoreIndex index(home.folder(), Store::Database);
    index.refresh();
    ASSERT_EQ(index.names(), (std::vector<std::string>{"a", "b"}));

    // Removed, the folder's time put back: no ghost stays listed.
    fs::remove(folder / "b.srml");
    fs::last_write_time(folder, settled);
    EXPECT_FALSE(index.isCurrent());
    EXPECT_TRUE(index.refresh());
    EXPECT_EQ(index.names(), (std::vector<std::string>{"a"}));

    // Added the same way: it shows.
    write("c", "2025-01-02");
    fs::last_write_time(folder, settled);
    EXPECT_FALSE(index.isCurrent());
    EXPECT_TRUE(index.refresh());
    EXPECT_EQ(index.names(), (std::vector<std::string>{"a", "c"}));

    // Edited in place to the same size, the file's time put back: the change
    // time tells.
    const fs::path a = folder / "a.srml";
    const auto aTime = fs::last_write_time(a);
    std::string text = home.readRaw("database/a.srml");
    const auto at = text.find("2024-03-05");
    ASSERT_NE(at, std::string::npos);
    // The date is swapped for another of the same 10 characters, so the file's size stays the
    // same.
    text.replace(at, 10, "2024-03-06");
    home.writeRaw("database/a.srml", text);
    // Putting back the file's modification time leaves only its change time different, since
    // setting the time is itself a change.
    fs::last_write_time(a, aTime);
    fs::last_write_time(folder, settled);
    EXPECT_FALSE(index.isCurrent());
    EXPECT_TRUE(index.refresh());
    EXPECT_EQ(index.monthCounts(2024, 3)[6], 1);
    EXPECT_EQ(index.monthCounts(2024, 3)[5], 0);

    // Replaced through a rename by a file of the same size and times: another
    // file, read again.
    text.replace(at, 10, "2024-03-07");
    home.writeRaw("database/a.srml.new", text);
    fs::last_write_time(folder / "a.srml.new", aTime);
    // The rename puts a different file at a.srml, with the same size and modification time as the
    // one it replaces.
    fs::rename(folder / "a.srml.new", a);
    fs::last_write_time(folder, settled);
    EXPECT_FALSE(index.isCurrent());
    EXPECT_TRUE(index.refresh());
    EXPECT_EQ(index.monthCounts(2024, 3)[7], 1);
}

TEST_F(StoreIndexTest, AConflictCopyIsCountedOnceWithItsReadingAndToolFilesAreNoEntries)
{
    // The conflict copies are dated 5 and 6 March 2024, but only the reading a counts. The copy
    // named for b stands in for a reading b that does not exist.
    write("a", "2024-03-05");
    write("a.sync-conflict-20261212-101010-ABCDEFG", "2024-03-05");
    write("a (Laptop's conflicted copy 2026-12-12)", "2024-03-06");
    // The reading of this copy is gone: the copy stands for it.
    write("b (conflicted copy 2026-12-12 101010)", "2023-03-05");
    home.writeRaw("database/~syncthing~a.srml.tmp", "partial");
    home.writeRaw("database/.syncthing.a.srml.tmp", "partial");
    StoreIndex index(home.folder(), Store::Database);
    index.refresh();
    // The two tool temp files are left out, which leaves a, its two copies and b's copy.
    ASSERT_EQ(index.size(), 4u) << "the tools' own files are not listed";
    const auto a = index.find("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(index.conflictCopiesOf(*a).size(), 2u);
    // A copy that stands in for its reading still belongs in the list of conflict copies.
    EXPECT_EQ(index.conflictCopies().size(), 3u) << "two copies of a, and the one standing for b";
    const auto& copy = index.entries()[*index.find("a.sync-conflict-20261212-101010-ABCDEFG")];
    EXPECT_EQ(copy.versionOf, "a");
    EXPECT_EQ(copy.syncTool, SyncTool::Syncthing);
    const auto& standIn = index.entries()[*index.find("b (conflicted copy 2026-12-12 101010)")];
    EXPECT_FALSE(standIn.isConflictCopy());
    EXPECT_EQ(standIn.readingName(), "b");

    // 5 March counts a once, and 6 March counts nothing, because that date is only on a copy.
    EXPECT_EQ(index.monthCounts(2024, 3)[5], 1);
    EXPECT_EQ(index.monthCounts(2024, 3)[6], 0);
    EXPECT_EQ(index.onThisDay(3, 5, 2026).size(), 2u) << "a and b, each once";
    ReadingCollection collection;
    index.collectInto(collection);
    EXPECT_EQ(collection.readings.size(), 2u);

    // Once the reading is removed (on another computer) its first copy in
    // list order stands for it, the other is its version: counted once.
    std::filesystem::remove(home.root() / "database" / "a.srml");
    index.refresh();
    const auto standsForA = index.find("a (Laptop's conflicted copy 2026-12-12)");
    ASSERT_TRUE(standsForA);
    EXPECT_EQ(index.entries()[*standsForA].standsFor, "a");
    EXPECT_EQ(index.conflictCopiesOf(*standsForA).size(), 1u);
    EXPECT_EQ(index.monthCounts(2024, 3)[5], 0);
    EXPECT_EQ(index.monthCounts(2024, 3)[6], 1);
    ReadingCollection after;
    index.collectInto(after);
    EXPECT_EQ(after.readings.size(), 2u);
}

// What a filter keeps is counted per day, undated and on this day, each
// reading once: a conflict copy the filter would keep counts nothing.
struct FilteredCountsCase
{
    const char* filter;
    int fifth, sixth, undated;
    std::vector<std::string> onThisDay;
};

class FilteredCounts : public StoreIndexTest,
                       public ::testing::WithParamInterface<FilteredCountsCase>
{
};

TEST_P(FilteredCounts, CountOnlyWhatTheFilterKeeps)
{
    // The seven readings include a Syncthing copy of boris that matches the filter "boris" or
    // "sync-conflict", and an undated one.
    write("boris", "2024-03-05, 09-00");
    write("boris.sync-conflict-20240305-101010-ABCDEFG", "2024-03-06");
    write("clara", "2024-03-05");
    write("clara again", "2024-03-06");
    write("boris 2023", "2023-03-05");
    write("clara 2022", "05-03-2022");
    write("boris undated", "spring");
    StoreIndex index(home.folder(), Store::Database);
    index.refresh();
    const FilteredCountsCase& c = GetParam();
    // The filter is matched against each indexed entry. An empty EntryFilter must count exactly as
    // the plain overloads do.
    const FilterText text(c.filter);
    const EntryFilter keep = [&](const IndexedReading& entry) {
        return text.matches(entry);
    };
    const std::vector<int> march = index.monthCounts(2024, 3, keep);
    EXPECT_EQ(march[5], c.fifth);
    EXPECT_EQ(march[6], c.sixth);
    EXPECT_EQ(index.undatedCount(keep), c.undated);
    EXPECT_EQ(namesAt(index, index.onThisDay(3, 5, 2024, keep)), c.onThisDay);
    // No filter counts as the plain counts do.
    EXPECT_EQ(index.monthCounts(2024, 3, {}), index.monthCounts(2024, 3));
    EXPECT_EQ(index.undatedCount({}), index.undatedCount());
    EXPECT_EQ(index.onThisDay(3, 5, 2024, {}), index.onThisDay(3, 5, 2024));
}

// With no filter, 5 March 2024 has boris and clara, 6 March only clara again, because the copy is
// not counted. "CLARA" matches regardless of case. "sync-conflict" keeps only the copy, which
// counts nothing. "2022" matches by name only.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilteredCounts,
    ::testing::Values(FilteredCountsCase{"", 2, 1, 1, {"boris 2023", "clara 2022"}},
                      FilteredCountsCase{"boris", 1, 0, 1, {"boris 2023"}},
                      FilteredCountsCase{"CLARA", 1, 1, 0, {"clara 2022"}},
                      FilteredCountsCase{"again", 0, 1, 0, {}},
                      FilteredCountsCase{"sync-conflict", 0, 0, 0, {}},
                      FilteredCountsCase{"2022", 0, 0, 0, {"clara 2022"}},
                      FilteredCountsCase{"nobody", 0, 0, 0, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(StoreIndexTest, TheIndexCountsAsTheStatisticsReadingTheFolderDo)
{
    // Two readings go to the Diary store and one to the Database store, plus a malformed diary
    // file.
    write("one", "2024-03-05", Store::Diary);
    write("two", "2024-12-31, 23-59", Store::Diary);
    write("three", "31-12-2023");
    home.writeRaw("diary/bad.srml", "[CARDS]\nx\n[/CARDS]\n");
    ReadingCollection fromIndex;
    // Collecting Database then Diary uses the same store order passed to collectReadings, so the
    // two lists can be compared position by position.
    for (Store store : {Store::Database, Store::Diary}) {
        StoreIndex index(home.folder(), store);
        index.refresh();
        index.collectInto(fromIndex);
    }
    const ReadingCollection fromFolder =
        collectReadings(home.folder(), {Store::Database, Store::Diary});
    ASSERT_EQ(fromIndex.readings.size(), fromFolder.readings.size());
    for (std::size_t i = 0; i < fromIndex.readings.size(); ++i) {
        EXPECT_EQ(fromIndex.readings[i].entry, fromFolder.readings[i].entry);
        EXPECT_EQ(fromIndex.readings[i].day, fromFolder.readings[i].day);
        EXPECT_EQ(fromIndex.readings[i].cards, fromFolder.readings[i].cards);
    }
    ASSERT_EQ(fromIndex.malformed.size(), 1u);
    EXPECT_EQ(fromIndex.malformed[0].reason, fromFolder.malformed[0].reason);
    const CardStatistics stats = computeStatistics(fromIndex, StatsFilter{});
    EXPECT_EQ(stats.readings, 3);
    // Every reading has card 23 marked reversed, so three readings give three.
    EXPECT_EQ(stats.cards[23].reversed, 3);
}

} // namespace
} // namespace kestrava::test
