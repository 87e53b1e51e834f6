/*
 * Tests the reading store for the database and the diary, both rooted in a temporary program
 * folder. The tests cover how file names map to listed entries and back, and reading a saved
 * reading's details or an error that names the file. They also cover saving with an overwrite
 * question, plain removal, and moving to the trash. FakeTrash stands in for the system trash: it
 * records every file offered and either moves it into a folder or refuses. It is paired with a
 * scripted prompter, so each test can check which files went where and what it was asked. Further
 * tests cover the checks on a saved reading, the deck-size verdict and the text filter over
 * indexed entries.
 */
#include "core/diary/ReadingStore.h"

#include "DiaryFixture.h"
#include "core/Error.h"
#include "core/cards/Card.h"
#include "core/diary/StoreFilter.h"
#include "core/srml/SectionReader.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kestrava::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// The message of the error an operation throws; fails the test when none is.
template <typename Operation> std::string errorOf(Operation&& operation)
{
    try {
        operation();
    } catch (const Error& error) {
        return error.what();
    }
    ADD_FAILURE() << "no error";
    return {};
}

class ReadingStoreTest : public ::testing::Test
{
protected:
    // Writes the lines at a path relative to the temporary program root and returns the full path.
    fs::path put(const std::string& relative, const Lines& lines) const
    {
        return home.writeLines(relative, lines);
    }

    TempProgramFolder home;
    // Both stores share one program folder. Each works only in its own subfolder, which is what
    // keeps same-named entries apart.
    ReadingStore database{home.folder(), Store::Database};
    ReadingStore diary{home.folder(), Store::Diary};
    ScriptPrompter prompter;
};

TEST_F(ReadingStoreTest, ListsEveryFileOnceWithSrmlRemovedInFileNameOrder)
{
    // Only the save path's own temporary files stay out of the list.
    for (const char* name : {"b.srml", "A.srml", "a.srml.srml", "notes.txt", "Zeta.SRML",
                             ".Reading.srml.4242-123456.kestrava-tmp", ".notes.srml", "c"})
        home.writeRaw(std::string("diary/") + name, "x");
    fs::create_directories(home.root() / "diary" / "folder.srml");
    fs::create_symlink(home.root() / "diary" / "b.srml", home.root() / "diary" / "link.srml");

    // One ".srml" is dropped from each listed name. "a.srml.srml" lists as "a", while the
    // upper-case "Zeta.SRML" keeps its suffix. The directory named like a reading is left out, the
    // link to a file is listed, and the order ignores case, so "notes.txt" comes before
    // "Zeta.SRML".
    EXPECT_EQ(diary.list(), (std::vector<std::string>{".notes", "A", "a", "b", "c", "link",
                                                      "notes.txt", "Zeta.SRML"}));
    EXPECT_EQ(diary.entryPath("a"), home.root() / "diary" / "a.srml");
    // entryPath always appends ".srml", even to a name that already has an extension. Finding the
    // file behind a listed name is fileOf's job.
    EXPECT_EQ(diary.entryPath("notes.txt"), home.root() / "diary" / "notes.txt.srml");
    EXPECT_TRUE(database.list().empty()); // the folder does not even exist
}

TEST_F(ReadingStoreTest, DetailsComeFromTheStoreShown)
{
    put("database/Same.srml", savedReading(3, "Anna", {"Will <br />it<br /> rain?<br />"}));
    put("diary/Same.srml", savedReading(3, "Bert", {}));

    // Each store reads its own file, so the same entry name gives different details depending on
    // the store asked.
    const ReadingDetails fromDatabase = database.details("Same");
    EXPECT_EQ(fromDatabase.spread, "Line of 3");
    EXPECT_EQ(fromDatabase.person, "Anna");
    EXPECT_EQ(fromDatabase.dateTime, "2024-03-05, 14-07");
    // The "<br />" markers are dropped from the stored question, leaving the single line of plain
    // text.
    EXPECT_EQ(fromDatabase.question, Lines{"Will it rain?"});

    const ReadingDetails fromDiary = diary.details("Same");
    EXPECT_EQ(fromDiary.person, "Bert");
    EXPECT_TRUE(fromDiary.question.empty());
    EXPECT_EQ(sourceCode(Store::Database), "DB");
    EXPECT_EQ(sourceCode(Store::Diary), "DIARY");
}

TEST_F(ReadingStoreTest, AnEntryThatIsNoReadingGivesOneMessageNamingItsFile)
{
    home.writeRaw("database/notes.txt", "just notes");
    home.writeRaw("database/letter.srml", "Dear Anna,\r\n");
    Lines noPerson = savedReading(1);
    noPerson.erase(std::find(noPerson.begin(), noPerson.end(), "[/PERSON]"));
    put("database/Torn.srml", noPerson);
    fs::create_directories(home.root() / "database" / "Folder.srml");
    // "Folder.srml" is a directory, and the plain file "Folder" beside it does not stand in for
    // it, so the entry "Folder" fails naming "Folder.srml".
    home.writeRaw("database/Folder", "");

    for (const std::string entry : {"notes.txt", "letter", "Torn", "Folder"}) {
        const std::string message = errorOf([&] { database.details(entry); });
        // The file listed is the one read, whatever its name.
        const std::string file = entry == "notes.txt" ? "notes.txt\"" : entry + ".srml";
        EXPECT_THAT(message, HasSubstr(file)) << entry;
        // The message is the store's own and does not carry the wording of a filesystem exception.
        EXPECT_THAT(message, Not(HasSubstr("filesystem error"))) << entry;
    }
    // A section missing its closing tag is reported by the section's name.
    EXPECT_THAT(errorOf([&] { database.details("Torn"); }), HasSubstr("[PERSON]"));
    EXPECT_THAT(errorOf([&] { database.readReading("notes.txt"); }),
                HasSubstr("is not a reading the program can open"));
}

TEST_F(ReadingStoreTest, SaveWritesTheDocumentUnchangedAndAsksBeforeReplacing)
{
    const Lines first = savedReading(2);
    const Lines second = savedReading(3);
    put("diary/Reading 1.srml", {"a diary entry of the same name"});

    // Leading and trailing spaces are trimmed from the name. A diary file with the same name is in
    // another store and raises no question.
    ASSERT_TRUE(database.save("  Reading 1 ", first, prompter, kDatabaseOverwriteQuestion));
    EXPECT_TRUE(prompter.questions.empty()); // the diary's file does not count
    EXPECT_EQ(readLines(database.entryPath("Reading 1")), first);

    // Both No and Cancel refuse the save and keep the first document. Only Yes replaces it, and
    // the path written is then reported.
    prompter.answers = {Answer::No, Answer::Cancel, Answer::Yes};
    EXPECT_FALSE(database.save("Reading 1", second, prompter, kDatabaseOverwriteQuestion));
    EXPECT_FALSE(database.save("Reading 1", second, prompter, kDatabaseOverwriteQuestion));
    EXPECT_EQ(readLines(database.entryPath("Reading 1")), first);
    fs::path written;
    EXPECT_TRUE(database.save("Reading 1", second, prompter, kDatabaseOverwriteQuestion, &written));
    EXPECT_EQ(written, database.entryPath("Reading 1"));
    EXPECT_EQ(readLines(written), second);
    // Each question asked is exactly the text passed to save.
    EXPECT_EQ(prompter.questions,
              std::vector<std::string>(3, std::string(kDatabaseOverwriteQuestion)));
    // Replacing the file leaves one entry, not a second copy.
    EXPECT_EQ(database.list(), std::vector<std::string>{"Reading 1"});
}

TEST_F(ReadingStoreTest, SaveRefusesNamesItCouldNotListAndReportsUnwritableFolders)
{
    // A name that is blank after trimming, and one with a path separator, are refused with an
    // error.
    for (const char* name : {"   ", "a/b"})
        EXPECT_FALSE(errorOf([&] {
                         database.save(name, {"x"}, prompter, kDatabaseOverwriteQuestion);
                     }).empty())
            << name;
    // The refused names did not even create the store's folder.
    EXPECT_FALSE(fs::exists(home.root() / "database"));
    // A name with a leading dot is listed like any other.
    ASSERT_TRUE(database.save(".hidden", {"x"}, prompter, kDatabaseOverwriteQuestion));
    EXPECT_EQ(database.list(), std::vector<std::string>{".hidden"});
    fs::remove_all(home.root() / "database");

    // A file where the folder should be: fails for root as well.
    home.writeRaw("database", "not a folder");
    const std::string message =
        errorOf([&] { database.save("Reading", {"x"}, prompter, kDatabaseOverwriteQuestion); });
    EXPECT_THAT(message, HasSubstr(database.folder().string()));
    EXPECT_THAT(message, Not(HasSubstr("filesystem error")));
}

TEST_F(ReadingStoreTest, RemoveDeletesOnlyTheEntryFileAndSaysWhenItCannot)
{
    for (const char* name : {"a.srml", "b.srml", "notes.txt"})
        home.writeRaw(std::string("database/") + name, "x");
    fs::create_directories(home.root() / "database" / "Kept.srml");
    home.writeRaw("database/Kept", "x");

    database.remove("a");
    // Only "a.srml" went. The plain "Kept" file keeps the entry "Kept" listed.
    EXPECT_EQ(database.list(), (std::vector<std::string>{"b", "Kept", "notes.txt"}));

    // The file listed goes, whatever its name.
    database.remove("notes.txt");
    // The entry "Kept" stands for "Kept.srml", which is a directory. Removal refuses it with the
    // name, rather than falling back to the plain "Kept" file.
    EXPECT_THAT(errorOf([&] { database.remove("Kept"); }), HasSubstr("Kept.srml"));
    EXPECT_TRUE(fs::is_directory(home.root() / "database" / "Kept.srml"));
    EXPECT_EQ(database.list(), (std::vector<std::string>{"b", "Kept"}));
}

// A trash folder of the test's own: files move into it, or, with no trash,
// stay where they are.
struct FakeTrash
{
    fs::path folder;
    bool available = true;
    std::vector<fs::path> offered;

    MoveToTrash mover()
    {
        // The returned function holds a pointer to this FakeTrash, so the object must outlive
        // every call. Each file is recorded as offered before the availability check, so refused
        // files are counted too.
        return [this](const fs::path& file) {
            offered.push_back(file);
            if (!available)
                return false;
            fs::create_directories(folder);
            // The moved file keeps its name inside the trash folder. That is where the checks look
            // for "<entry>.srml".
            fs::rename(file, folder / file.filename());
            return true;
        };
    }
};

struct TrashCase
{
    const char* name;
    bool trashAvailable;
    std::vector<Answer> answers;
    // The entry names expected in each outcome of the removal, then the store's list afterwards,
    // then how many questions were asked.
    std::vector<std::string> trashed, deleted, kept, left;
    std::size_t questions;
};

class TrashAllTest : public ReadingStoreTest, public ::testing::WithParamInterface<TrashCase>
{
};

TEST_P(TrashAllTest, MovesToTheTrashOrAsksOnceBeforeDeletingForGood)
{
    const TrashCase& c = GetParam();
    for (const char* name : {"a.srml", "b.srml", "notes.txt", "Kept"})
        home.writeRaw(std::string("diary/") + name, "x");
    // An entry whose file is a folder, and one whose file is already gone.
    fs::create_directories(home.root() / "diary" / "Kept.srml");
    // Availability comes from the case, and nothing has been offered yet.
    FakeTrash trash{home.root() / "trash", c.trashAvailable, {}};
    prompter.answers.assign(c.answers.begin(), c.answers.end());

    // "gone" has no file. The test expects it to appear in no outcome list and not among the
    // failures, since failures hold only the folder.
    const Removal removal = diary.trashAll({"a", "b", "Kept", "gone"}, trash.mover(), prompter);

    EXPECT_EQ(removal.trashed, c.trashed);
    EXPECT_EQ(removal.deleted, c.deleted);
    EXPECT_EQ(removal.kept, c.kept);
    EXPECT_EQ(diary.list(), c.left);
    // The folder is never offered to the trash, and is named as a failure.
    EXPECT_EQ(trash.offered.size(), 2u);
    ASSERT_EQ(removal.failures.size(), 1u);
    EXPECT_THAT(removal.failures.front(), HasSubstr("Kept.srml"));
    EXPECT_THAT(errorOf([&] { throwRemovalFailures(removal); }), HasSubstr("Kept.srml"));
    // When the trash refuses, one question covers both refused files at once instead of one
    // question per file.
    ASSERT_EQ(prompter.questions.size(), c.questions);
    if (c.questions > 0) {
        EXPECT_THAT(prompter.questions.front(), HasSubstr(diary.entryPath("a").string()));
        EXPECT_THAT(prompter.questions.front(), HasSubstr(diary.entryPath("b").string()));
        EXPECT_THAT(prompter.questions.front(), HasSubstr("Delete them for good?"));
    }
    for (const std::string& entry : c.trashed)
        EXPECT_TRUE(fs::exists(trash.folder / (entry + ".srml"))) << entry;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrashAllTest,
    ::testing::Values(
        TrashCase{"Trash", true, {}, {"a", "b"}, {}, {}, {"Kept", "notes.txt"}, 0},
        TrashCase{"NoTrashYes", false, {Answer::Yes}, {}, {"a", "b"}, {}, {"Kept", "notes.txt"}, 1},
        TrashCase{"NoTrashNo",
                  false,
                  {Answer::No},
                  {},
                  {},
                  {"a", "b"},
                  {"a", "b", "Kept", "notes.txt"},
                  1}),
    [](const ::testing::TestParamInfo<TrashCase>& info) { return std::string(info.param.name); });

TEST_F(ReadingStoreTest, AReadingGoesWithItsVersionsOrStaysWithThem)
{
    // Two synced copies of one reading, each named by its reading's name followed by the copy's
    // own marker.
    const std::vector<std::string> versions = {"Hana.sync-conflict-20261201-101010-ABCDEFG",
                                               "Hana (conflicted copy 2026-12-02 101010)"};
    struct Case
    {
        const char* name;
        std::string entry; // what Remove is given
        Answer answer;
        std::vector<std::string> left;
        std::size_t trashed;
    };
    // In the No case the copy whose name continues with a space comes before the reading itself,
    // and the reading comes before the copy that continues with a dot. Nothing goes, and all four
    // stay listed.
    const Case cases[] = {
        {"yes", "Hana", Answer::Yes, {"Other"}, 3},
        {"no",
         "Hana",
         Answer::No,
         {"Hana (conflicted copy 2026-12-02 101010)", "Hana",
          "Hana.sync-conflict-20261201-101010-ABCDEFG", "Other"},
         0},
        // The reading itself is gone: its first copy stands for it.
        {"gone reading", versions[1], Answer::Yes, {"Other"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder and trash, so files moved in one case do not carry into
        // the next.
        TempProgramFolder work;
        const ReadingStore store(work.folder(), Store::Database);
        if (c.entry == "Hana")
            work.writeRaw("database/Hana.srml", "x");
        for (const std::string& version : versions)
            work.writeRaw("database/" + version + ".srml", version);
        work.writeRaw("database/Other.srml", "x");
        FakeTrash trash{work.root() / "trash", true, {}};
        ScriptPrompter asked;
        asked.answers = {c.answer};
        // Unlike single-file trashing, a reading with versions asks even when the trash works. Yes
        // takes the reading and every copy, and No keeps them all.
        const Removal removal = store.trash(c.entry, trash.mover(), asked);
        EXPECT_EQ(store.list(), c.left);
        ASSERT_EQ(asked.questions.size(), 1u);
        // Every version is named before anything goes.
        for (const std::string& version : versions) {
            if (version != c.entry) {
                EXPECT_THAT(asked.questions.front(), HasSubstr(version));
            }
        }
        EXPECT_THAT(asked.questions.front(), HasSubstr("all its versions"));
        // The gone-reading case counts two: both copies move, and there is no reading file.
        EXPECT_EQ(removal.trashed.size(), c.trashed);
    }
}

TEST_F(ReadingStoreTest, TrashTakesOneFileAndRefusesWhatIsNoFile)
{
    for (const char* name : {"a.srml", "b.srml", "notes.txt", "Kept"})
        home.writeRaw(std::string("database/") + name, "x");
    fs::create_directories(home.root() / "database" / "Kept.srml");
    FakeTrash trash{home.root() / "trash", true, {}};

    // With a working trash, one file goes without any question.
    EXPECT_EQ(database.trash("a", trash.mover(), prompter).trashed, std::vector<std::string>{"a"});
    EXPECT_TRUE(fs::exists(trash.folder / "a.srml"));
    // The file listed goes, whatever its name.
    EXPECT_EQ(database.trash("notes.txt", trash.mover(), prompter).trashed,
              std::vector<std::string>{"notes.txt"});
    EXPECT_TRUE(fs::exists(trash.folder / "notes.txt"));
    EXPECT_THAT(errorOf([&] { database.trash("Kept", trash.mover(), prompter); }),
                HasSubstr("Kept.srml"));
    // Only "a.srml" and "notes.txt" were offered, so the "Kept.srml" directory was refused before
    // it reached the trash.
    EXPECT_EQ(trash.offered.size(), 2u);

    // No trash: asked, naming the file; No keeps it, Yes deletes it.
    trash.available = false;
    prompter.answers = {Answer::No, Answer::Yes};
    // Without a trash, No keeps the file and reports the entry as kept. The next call, answered
    // Yes, deletes it.
    EXPECT_EQ(database.trash("b", trash.mover(), prompter).kept, std::vector<std::string>{"b"});
    EXPECT_TRUE(fs::exists(database.entryPath("b")));
    EXPECT_EQ(database.trash("b", trash.mover(), prompter).deleted, std::vector<std::string>{"b"});
    EXPECT_FALSE(fs::exists(database.entryPath("b")));
    ASSERT_EQ(prompter.questions.size(), 2u);
    EXPECT_THAT(prompter.questions.front(), HasSubstr(database.entryPath("b").string()));
    EXPECT_THAT(prompter.questions.front(), HasSubstr("Delete it for good?"));
    EXPECT_TRUE(fs::is_directory(home.root() / "database" / "Kept.srml"));
}

// The files in a store, an entry the list shows, and the file it stands for.
struct ListedFile
{
    std::vector<const char*> files;
    const char* entry;
    const char* file;
};

class EntryFiles : public ::testing::TestWithParam<ListedFile>
{
};

TEST_P(EntryFiles, AnEntryStandsForTheFileListedAndRemoveTakesThatFile)
{
    const ListedFile& param = GetParam();
    TempProgramFolder home;
    const ReadingStore store(home.folder(), Store::Database);
    for (const char* name : param.files)
        home.writeRaw(std::string("database/") + name, name);
    // The path the entry should resolve to, whether or not the file exists.
    const fs::path expected = home.root() / "database" / param.file;

    // In this table a name with ".srml" on disk is preferred: "c" stands for "c.srml" even with a
    // plain "c" beside it. If no such file exists, the file listed under the name is used. An
    // entry with no file at all resolves to its name plus ".srml".
    EXPECT_EQ(store.fileOf(param.entry), expected);
    // Saved under the reading's name all the same.
    EXPECT_EQ(store.entryPath(param.entry),
              home.root() / "database" / (std::string(param.entry) + ".srml"));
    FakeTrash trash{home.root() / "trash", true, {}};
    ScriptPrompter prompter;
    // The one existing file is offered and moved, and every other file in the store stays. A
    // missing file fails with an error naming the path it resolved to.
    if (fs::exists(expected)) {
        EXPECT_EQ(store.trash(param.entry, trash.mover(), prompter).trashed,
                  std::vector<std::string>{param.entry});
        EXPECT_EQ(trash.offered, std::vector<fs::path>{expected});
        for (const char* name : param.files) {
            if (fs::path(name) != fs::path(param.file)) {
                EXPECT_TRUE(fs::exists(home.root() / "database" / name)) << name;
            }
        }
    } else {
        EXPECT_THAT(errorOf([&] { store.trash(param.entry, trash.mover(), prompter); }),
                    HasSubstr(expected.string()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    ReadingStore, EntryFiles,
    ::testing::Values(ListedFile{{"a.srml"}, "a", "a.srml"},
                      ListedFile{{"notes.txt"}, "notes.txt", "notes.txt"},
                      ListedFile{{"desktop.ini"}, "desktop.ini", "desktop.ini"},
                      ListedFile{{"a.srml.srml"}, "a", "a.srml.srml"},
                      ListedFile{{"Zeta.SRML"}, "Zeta.SRML", "Zeta.SRML"},
                      ListedFile{{"c.srml", "c"}, "c", "c.srml"},
                      ListedFile{{"x.srml.txt", "x.txt.srml"}, "x.txt", "x.txt.srml"},
                      ListedFile{{"y.srml.txt"}, "y.txt", "y.srml.txt"},
                      ListedFile{{"other.srml"}, "gone", "gone.srml"}));

struct BrokenReading
{
    const char* what;
    // Changes a valid reading in place, breaking one thing the check should catch.
    std::function<void(Lines&)> breakIt;
    const char* said;
};

class CheckSavedReading : public ::testing::TestWithParam<BrokenReading>
{
};

// Replaces the first line equal to from. The cases rely on that order: the first "3" is the card
// count and the first "2" is position 2's card line.
void replaceLine(Lines& lines, const std::string& from, const std::string& to)
{
    *std::find(lines.begin(), lines.end(), from) = to;
}

TEST_P(CheckSavedReading, RefusesAReadingThatCannotBeShownNamingTheFile)
{
    Lines reading = savedReading(3);
    // The unbroken reading passes, so any error below comes from the single change made to it.
    EXPECT_NO_THROW(checkSavedReading(reading, "/x/entry.srml"));
    GetParam().breakIt(reading);
    const std::string message = errorOf([&] { checkSavedReading(reading, "/x/entry.srml"); });
    EXPECT_THAT(message, HasSubstr("/x/entry.srml"));
    EXPECT_THAT(message, HasSubstr(GetParam().said));
}

// In the three-card reading, position 2's place is "45,5": 5 + 40 × 1 across and 5 down. Breaking
// it is reported as position 2. Card "79" is past the 78-card deck and is quoted in the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckSavedReading,
    ::testing::Values(
        BrokenReading{"no fortune", [](Lines& r) { replaceLine(r, "[FORTUNE]", "[fortune]"); },
                      "[FORTUNE]"},
        BrokenReading{"no card count", [](Lines& r) { replaceLine(r, "3", "three"); },
                      "number of cards"},
        BrokenReading{"too few mirrors",
                      [](Lines& r) { r.erase(std::find(r.begin(), r.end(), "normal")); },
                      "fewer lines in [MIRRORS]"},
        BrokenReading{"unset position", [](Lines& r) { replaceLine(r, "2", ""); },
                      "position 2 has no card"},
        BrokenReading{"not a card", [](Lines& r) { replaceLine(r, "2", "79"); }, "\"79\""},
        BrokenReading{"place not a number", [](Lines& r) { replaceLine(r, "45,5", "45,a"); },
                      "position 2"}),
    [](const auto& info) {
        // Test names may not contain spaces, so each space becomes an underscore.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(DeckForReading, FollowsTheRequiredDeckSize)
{
    // All three readings have three cards. The breaking copies swap in card 23, or the blank card
    // 0 and card 22.
    const Lines majors = savedReading(3); // cards 1, 2, 3
    Lines full = savedReading(3);
    replaceLine(full, "2", "23");
    Lines blanks = savedReading(3);
    replaceLine(blanks, "1", "0");
    replaceLine(blanks, "2", "22");

    // A 22-card deck fits cards 0 to 22, which takes in the blanks. Card 23 needs the 78-card
    // deck.
    EXPECT_EQ(checkDeckForReading("78", full), DeckVerdict::Fits);
    EXPECT_EQ(checkDeckForReading("78", majors), DeckVerdict::Fits);
    EXPECT_EQ(checkDeckForReading("22", majors), DeckVerdict::Fits);
    EXPECT_EQ(checkDeckForReading("22", blanks), DeckVerdict::Fits);
    EXPECT_EQ(checkDeckForReading("22", full), DeckVerdict::TooFewCards);
    // Only "22" and "78" are deck sizes in these cases. Any other text, including an empty one, is
    // not a deck.
    for (const char* size : {"77", "79", "0", ""})
        EXPECT_EQ(checkDeckForReading(size, majors), DeckVerdict::NotADeck) << size;
}

TEST_F(ReadingStoreTest, FilterLooksAtNamePersonSpreadDateAndQuestionIgnoringCase)
{
    put("diary/Monday.srml", savedReading(3, "Anna", {"Will it RAIN<br /> today?<br />"}));
    put("diary/Tuesday.srml", savedReading(1, "Bert", {"Work?<br />"}));
    home.writeRaw("diary/rainy notes.txt", "not a reading");
    // Entries are indexed in list order, and each one keeps its details only if it reads as a
    // reading.
    const auto index = indexEntries(diary, diary.list());
    ASSERT_EQ(index.size(), 3u);
    EXPECT_FALSE(index[1].details); // the notes

    const auto filter = [&](const std::string& text) {
        return filterEntries(index, text);
    };
    // An empty text keeps every entry.
    EXPECT_EQ(filter(""), (std::vector<std::string>{"Monday", "rainy notes.txt", "Tuesday"}));
    // The name alone matches, so the notes without details still pass for "rain".
    EXPECT_EQ(filter("rain"), (std::vector<std::string>{"Monday", "rainy notes.txt"}));
    EXPECT_EQ(filter("it rain"), std::vector<std::string>{"Monday"}); // "<br />" is not text
    EXPECT_EQ(filter("BERT"), std::vector<std::string>{"Tuesday"});
    EXPECT_EQ(filter("line of 1"), std::vector<std::string>{"Tuesday"});
    // The date-time text is searched as well, so the same partial date matches both readings.
    EXPECT_EQ(filter("2024-03"), (std::vector<std::string>{"Monday", "Tuesday"}));
    EXPECT_EQ(filter("snow"), std::vector<std::string>{});
    // matchesFilter checks one indexed entry, ignoring case, against the question's text.
    EXPECT_TRUE(matchesFilter(index[0], "tODAY"));
}

} // namespace
} // namespace kestrava::test
