/*
 * Exercises deck import from file names to a finished deck folder. readPictureName and
 * cardOfNumber turn names into cards, and planImport sorts pictures into normal, reversed, back,
 * blank, unplaced and missing. checkedDeckName vets the deck name, and importDeck writes the
 * folder from a plan, asking a Prompter before it replaces a deck and reporting through
 * ImportProgress. The ImportFolder fixture puts 22 trumps and a back on disk, so each importDeck
 * test takes its plan from listImportPictures then planImport. A last test plants folders left by
 * a killed import and checks that listDecks hides them and clearStaleImports clears or restores
 * them.
 */
#include "core/reference/DeckImport.h"

#include "core/Error.h"
#include "core/Prompter.h"
#include "core/cards/Card.h"
#include "support/PictureFixtures.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kestrava::test {
namespace {

namespace fs = std::filesystem;

// One expected reading of a file stem: its role, the card it names, the bare number it holds, and
// whether the name marks the reversed side.
struct NameCase
{
    const char* stem;
    PictureRole role;
    int card; // when the name itself names the card
    // Set only for stems that are nothing but a number. Those cases skip the card check, because
    // which card a number means depends on the deck's numbering.
    std::optional<int> number;
    bool reversed;
};

TEST(PictureNames, SuitsRanksTrumpsAndNumbers)
{
    // Covers suit and rank in either order, with any spacing or joining, and short forms such as
    // "wapa". Also covers trump names with or without a leading number, reversed suffixes, bare
    // numbers, back and blank, and lone words that name no card. A number beside a card name
    // doesn't make the stem a bare number: "22-wands-01" reads as card 23 with no number set.
    const NameCase cases[] = {
        {"cups-ace", PictureRole::Card, 37, std::nullopt, false},
        {"Ace of Cups", PictureRole::Card, 37, std::nullopt, false},
        {"the-fool", PictureRole::Card, 21, std::nullopt, false},
        {"The World", PictureRole::Card, 22, std::nullopt, false},
        {"Two of Wands", PictureRole::Card, 24, std::nullopt, false},
        {"wands10", PictureRole::Card, 32, std::nullopt, false},
        {"batons_ten", PictureRole::Card, 32, std::nullopt, false},
        {"page-of-wands", PictureRole::Card, 33, std::nullopt, false},
        {"KnightOfSwords", PictureRole::Card, 62, std::nullopt, false},
        {"knight of swords", PictureRole::Card, 62, std::nullopt, false},
        {"queen_swords", PictureRole::Card, 63, std::nullopt, false},
        {"king-of-pentacles", PictureRole::Card, 78, std::nullopt, false},
        {"coins-01", PictureRole::Card, 65, std::nullopt, false},
        {"disks 14", PictureRole::Card, 78, std::nullopt, false},
        {"22-wands-01", PictureRole::Card, 23, std::nullopt, false},
        {"wapa", PictureRole::Card, 33, std::nullopt, false},
        {"cuki", PictureRole::Card, 50, std::nullopt, false},
        {"08-Strength", PictureRole::Card, 11, std::nullopt, false},
        {"11 justice", PictureRole::Card, 8, std::nullopt, false},
        {"high-priestess", PictureRole::Card, 2, std::nullopt, false},
        {"The High Priest", PictureRole::Card, 5, std::nullopt, false},
        {"wheel_of_fortune", PictureRole::Card, 10, std::nullopt, false},
        {"The Hanged Man", PictureRole::Card, 12, std::nullopt, false},
        {"17-the-star", PictureRole::Card, 17, std::nullopt, false},
        {"Judgement", PictureRole::Card, 20, std::nullopt, false},
        {"the-fool-reversed", PictureRole::Card, 21, std::nullopt, true},
        {"cups-3-rev", PictureRole::Card, 39, std::nullopt, true},
        {"00", PictureRole::Card, 0, 0, false},
        {"ar07", PictureRole::Card, 0, 7, false},
        {"card_45", PictureRole::Card, 0, 45, false},
        {"36", PictureRole::Card, 0, 36, false},
        {"back", PictureRole::Back, 0, std::nullopt, false},
        {"Card-Back", PictureRole::Back, 0, std::nullopt, false},
        {"blank", PictureRole::Blank, 0, std::nullopt, false},
        {"cups", PictureRole::Unknown, 0, std::nullopt, false},
        {"ace", PictureRole::Unknown, 0, std::nullopt, false},
        {"cover notes", PictureRole::Unknown, 0, std::nullopt, false},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.stem);
        const NameReading reading = readPictureName(c.stem);
        EXPECT_EQ(reading.role, c.role);
        // A bare number leaves the card undecided, so only the number is compared; for named cards
        // reading.number must also come back empty.
        if (!c.number) {
            EXPECT_EQ(reading.card, c.card);
        }
        EXPECT_EQ(reading.number, c.number);
        EXPECT_EQ(reading.reversed, c.reversed);
    }
}

TEST(PictureNames, NumbersInBothNumberings)
{
    struct Case
    {
        int number;
        Numbering numbering;
        bool strengthIsEight;
        std::optional<int> card;
    };
    // Under Common numbering 0 is card 21, 1 to 20 keep their value and 21 to 77 gain one, so 77
    // is card 78 and 78 has no card. With strengthIsEight, 8 and 11 swap (8 gives 11); without it
    // 8 stays 8. Identifiers take 0 to 78 as they are and refuse 79.
    const Case cases[] = {
        {0, Numbering::Common, true, 21},
        {1, Numbering::Common, true, 1},
        {8, Numbering::Common, true, 11},
        {11, Numbering::Common, true, 8},
        {8, Numbering::Common, false, 8},
        {20, Numbering::Common, true, 20},
        {21, Numbering::Common, true, 22},
        {22, Numbering::Common, true, 23},
        {36, Numbering::Common, true, 37},
        {77, Numbering::Common, true, 78},
        {78, Numbering::Common, true, std::nullopt},
        {0, Numbering::Identifiers, true, 0},
        {21, Numbering::Identifiers, true, 21},
        {8, Numbering::Identifiers, true, 8},
        {78, Numbering::Identifiers, true, 78},
        {79, Numbering::Identifiers, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number));
        EXPECT_EQ(cardOfNumber(c.number, c.numbering, c.strengthIsEight), c.card);
    }
}

// Builds flat pictures under a made-up /in folder, with the name as both the path leaf and the
// shown name. Both flags are false, so no picture counts as coming from a reversed or blank
// folder.
std::vector<SourcePicture> named(const std::vector<std::string>& names)
{
    std::vector<SourcePicture> pictures;
    for (const std::string& name : names)
        pictures.push_back({fs::path("/in") / name, name, false, false});
    return pictures;
}

// Pads below ten, so 7 gives "07" and 45 stays "45", matching names such as 00.png and ar07.jpg.
std::string twoDigits(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Looks only at the normal pictures. -1 means the name was not placed as a normal card, for
// instance because it became the back or was left unplaced.
int cardOfFile(const ImportPlan& plan, const std::string& shownName)
{
    for (const PlacedPicture& picture : plan.normal) {
        if (picture.shownName == shownName)
            return picture.card;
    }
    return -1;
}

// Names 00 to 77 lead planImport to Common numbering, so 00.png lands on card 21 and 77.png on 78.
// back.png becomes the back, and the note file, which names no card, is the one unplaced picture.
TEST(ImportPlans, CommonNumberingWithAPictureItCannotPlace)
{
    std::vector<std::string> names;
    for (int n = 0; n <= 77; ++n)
        names.push_back(twoDigits(n) + ".png");
    names.push_back("back.png");
    names.push_back("scan notes.png");
    const ImportPlan plan = planImport(named(names), {});
    EXPECT_EQ(plan.numbering, Numbering::Common);
    EXPECT_EQ(plan.deckSize, 78);
    EXPECT_TRUE(plan.missing.empty());
    EXPECT_EQ(cardOfFile(plan, "00.png"), 21);
    EXPECT_EQ(cardOfFile(plan, "21.png"), 22);
    EXPECT_EQ(cardOfFile(plan, "36.png"), 37);
    EXPECT_EQ(cardOfFile(plan, "77.png"), 78);
    EXPECT_EQ(cardOfFile(plan, "08.png"), 11);
    ASSERT_TRUE(plan.back);
    EXPECT_EQ(plan.back->shownName, "back.png");
    EXPECT_FALSE(plan.blank);
    ASSERT_EQ(plan.unplaced.size(), 1u);
    EXPECT_EQ(plan.unplaced[0].shownName, "scan notes.png");
    // turned() counts the normal cards that have no reversed picture of their own: all 78 here,
    // and 22 - 10 = 12 in the laid-out folder test below.
    EXPECT_EQ(plan.turned(), 78);
    ASSERT_EQ(plan.normal.size(), 78u);
    // The plan's normal list starts at card 1 and ends at 78, even though 00.png is the first name
    // given.
    EXPECT_EQ(plan.normal.front().card, 1);
    EXPECT_EQ(plan.normal.back().card, 78);

    // Turning strengthIsEight off changes only how numbers map to cards, so 08.png then stays on
    // card 8.
    ImportOptions marseille;
    marseille.strengthIsEight = false;
    EXPECT_EQ(cardOfFile(planImport(named(names), marseille), "08.png"), 8);
}

TEST(ImportPlans, TheProgramsOwnNumbersAndAWordEveryNameShares)
{
    std::vector<std::string> names;
    for (int n = 1; n <= 78; ++n)
        names.push_back("tarot-art-" + std::to_string(n) + ".jpg");
    const ImportPlan plan = planImport(named(names), {});
    // "art" is in every name, so it is the deck's word, not Temperance.
    EXPECT_EQ(plan.numbering, Numbering::Identifiers);
    EXPECT_EQ(plan.deckSize, 78);
    EXPECT_EQ(cardOfFile(plan, "tarot-art-21.jpg"), 21);
}

TEST(ImportPlans, NamedTrumpsMakeADeckOfTwentyTwo)
{
    const std::vector<std::string> names = {
        "the-fool.png",       "the-magician.png",   "the-high-priestess.png", "the-empress.png",
        "the-emperor.png",    "the-hierophant.png", "the-lovers.png",         "the-chariot.png",
        "strength.png",       "the-hermit.png",     "wheel-of-fortune.png",   "justice.png",
        "the-hanged-man.png", "death.png",          "temperance.png",         "the-devil.png",
        "the-tower.png",      "the-star.png",       "the-moon.png",           "the-sun.png",
        "judgement.png",      "the-world.png",      "the-world-copy.png"};
    const ImportPlan plan = planImport(named(names), {});
    EXPECT_EQ(plan.deckSize, 22);
    EXPECT_EQ(cardOfFile(plan, "the-fool.png"), 21);
    EXPECT_EQ(cardOfFile(plan, "strength.png"), 11);
    ASSERT_EQ(plan.unplaced.size(), 1u);
    EXPECT_EQ(plan.unplaced[0].shownName, "the-world-copy.png");
    EXPECT_NE(plan.unplaced[0].reason.find("the-world.png"), std::string::npos);
}

TEST(ImportPlans, AnIncompleteFolderNamesWhatIsMissing)
{
    std::vector<std::string> names;
    for (int n = 1; n <= 78; ++n) {
        if (n != 40 && n != 2)
            names.push_back(std::to_string(n) + ".jpg");
    }
    const ImportPlan plan = planImport(named(names), {});
    EXPECT_FALSE(plan.complete());
    EXPECT_EQ(plan.missing, (std::vector<int>{2, 40}));
}

TEST(ImportPlans, AFolderLaidOutAsADeckKeepsItsReversedPictures)
{
    std::vector<SourcePicture> pictures;
    for (int n = 1; n <= 22; ++n) {
        pictures.push_back({"/in/normal/" + std::to_string(n) + ".jpg",
                            "normal/" + std::to_string(n) + ".jpg", false, false});
        if (n <= 10)
            pictures.push_back({"/in/reversed/" + std::to_string(n) + ".jpg",
                                "reversed/" + std::to_string(n) + ".jpg", true, false});
    }
    pictures.push_back({"/in/reversed/30.jpg", "reversed/30.jpg", true, false});
    pictures.push_back({"/in/blank/0.jpg", "blank/0.jpg", false, true});
    const ImportPlan plan = planImport(pictures, {});
    EXPECT_EQ(plan.deckSize, 22);
    EXPECT_EQ(plan.reversed.size(), 10u);
    EXPECT_EQ(plan.turned(), 12);
    ASSERT_TRUE(plan.blank);
    ASSERT_EQ(plan.unplaced.size(), 1u);
    EXPECT_EQ(plan.unplaced[0].shownName, "reversed/30.jpg");
}

TEST(DeckNames, PageSafeNamesPassAndTheOthersNameWhatIsWrong)
{
    for (const char* name :
         {"Deck 2", "Marseille (1760)", "Rider-Waite_Smith", "Tarot d'Or", "Ten, Eleven; Twelve!",
          "a+b=c", "50$ @home ~x", "{braces} `tick` ^", "*star*", "Таро ёлка", "Ünïcode ✶"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(checkedDeckName(name), name);
    }
    struct Refused
    {
        const char* name;
        const char* named; // what the message names
    };
    // Each refused character is named once: "<b>old</b>" holds "<" twice but the message lists
    // "<", ">" and "/" once each. Several characters are joined with commas and a final "or".
    const Refused refused[] = {
        {"Deck #2", "\"#\""},
        {"a:b", "\":\""},
        {"What?", "\"?\""},
        {"100%", "\"%\""},
        {"Say \"hi\"", "\"\"\""},
        {"<b>old</b>", "\"<\", \">\" or \"/\""},
        {"Ann & Bo", "\"&\""},
        {"a|b", "\"|\""},
        {"back\\slash", "\"\\\""},
        {"a/b", "\"/\""},
        {"[x]", "\"[\" or \"]\""},
        {"tab\there", "a control character"},
        {"What? #1", "\"?\" or \"#\""},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        try {
            checkedDeckName(r.name);
            ADD_FAILURE() << "accepted";
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("cannot hold ") + r.named + ":"),
                      std::string::npos)
                << error.what();
        }
    }
    // Empty or blank names, names starting with a dot, and the names of the cards folder's own
    // files in any letter case are refused too; these cases check only that an Error is raised.
    for (const char* name : {"", "  ", ".hidden", "..", "back.jpg", "preview.srml", "BACK.JPG"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(checkedDeckName(name), Error);
    }
}

// Gives the same answer to every question and records each question, so tests can check whether
// importDeck asked and what. Messages and save-file requests are ignored.
class Answering : public Prompter
{
public:
    explicit Answering(Answer answer) : answer(answer) {}
    Answer ask(std::string_view question) override
    {
        questions.emplace_back(question);
        return answer;
    }
    void tell(std::string_view) override {}
    std::optional<fs::path> chooseSaveFile(std::string_view, std::string_view, const fs::path&,
                                           std::string_view) override
    {
        return std::nullopt;
    }
    Answer answer;
    std::vector<std::string> questions;
};

// A folder of 22 trumps at 60 x 100, each picture dark at the top, light below.
class ImportFolder : public ::testing::Test
{
protected:
    ImportFolder()
    {
        // One 60 x 100 image used for every file: rows 0 to 49 are 20 in all channels and rows 50
        // to 99 are 230. A card's top row therefore shows whether it was turned.
        RgbImage picture{60, 100, {}};
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 60; ++x)
                picture.rgb.insert(picture.rgb.end(), 3,
                                   static_cast<unsigned char>(y < 50 ? 20 : 230));
        }
        fs::create_directories(source);
        for (int n = 0; n <= 21; ++n)
            encodeJpeg(source / ("ar" + twoDigits(n) + ".jpg"), picture);
        encodeJpeg(source / "back.jpg", picture);
    }
    // Lists the source folder again on each call, so files a test changes after construction reach
    // the plan.
    ImportPlan plan() const { return planImport(listImportPictures(source), {}); }
    fs::path deck(const std::string& name) const { return home.folder().deckFolder(name); }

    TempProgramFolder home;
    // Depends on home being declared, and so built, before source.
    fs::path source = home.root() / "incoming";
    PictureDecoder decode = [](const fs::path& file) {
        return decodeJpeg(file);
    };
};

TEST_F(ImportFolder, BuildsTheDeckFolder)
{
    Answering prompter(Answer::Cancel);
    DeckInformation info{"Ann & Bo", "1910", "", "First line\nSecond <b>line</b>"};
    ASSERT_EQ(importDeck(home.folder(), " Trumps ", plan(), info, decode, prompter),
              ImportOutcome::Made);
    EXPECT_TRUE(prompter.questions.empty());
    EXPECT_EQ(listFiles(deck("Trumps") / "normal").size(), 22u);
    EXPECT_EQ(listFiles(deck("Trumps") / "reversed").size(), 22u);
    const RgbImage normal = decodeJpeg(deck("Trumps") / "normal" / "21.jpg");
    const RgbImage reversed = decodeJpeg(deck("Trumps") / "reversed" / "21.jpg");
    EXPECT_EQ(normal.width, 144);
    EXPECT_EQ(normal.height, 233);
    // 60 x 100 fits as 140 x 233: the card's middle column holds the picture.
    EXPECT_LT(pixelAt(normal, 72, 0)[0], 60);
    // Turning the picture puts its light lower half at the top of the reversed card.
    EXPECT_GT(pixelAt(reversed, 72, 0)[0], 180);
    EXPECT_EQ(decodeJpeg(deck("Trumps") / "blank" / "0.jpg").rgb[0], 255);
    EXPECT_EQ(decodeJpeg(deck("Trumps") / "back.jpg").height, 233);
    // info.srml escapes "&", "<" and ">" and ends each description line with a break. The third
    // DeckInformation field is empty here and writes no section.
    EXPECT_EQ(readLines(deck("Trumps") / "info.srml"),
              (Lines{"[DESIGNER]", "Ann &amp; Bo", "[/DESIGNER]", "[CARDS]", "22", "[/CARDS]",
                     "[YEAR]", "1910", "[/YEAR]", "[DESCRIPTION]", "First line<br />",
                     "Second &lt;b&gt;line&lt;/b&gt;<br />", "[/DESCRIPTION]"}));
    EXPECT_EQ(listFolders(home.folder().cards()), (std::vector<std::string>{"Trumps"}));
}

TEST_F(ImportFolder, ReplacingAnExistingDeckAsksFirst)
{
    home.makeDeck("Trumps", 78);
    Answering no(Answer::No);
    EXPECT_EQ(importDeck(home.folder(), "Trumps", plan(), {}, decode, no), ImportOutcome::Kept);
    ASSERT_EQ(no.questions.size(), 1u);
    EXPECT_EQ(no.questions[0], replaceDeckQuestion("Trumps").text());
    EXPECT_EQ(listFiles(deck("Trumps") / "normal").size(), 78u);

    Answering yes(Answer::Yes);
    EXPECT_EQ(importDeck(home.folder(), "Trumps", plan(), {}, decode, yes), ImportOutcome::Made);
    EXPECT_EQ(listFiles(deck("Trumps") / "normal").size(), 22u);
    EXPECT_EQ(listFolders(home.folder().cards()), (std::vector<std::string>{"Trumps"}));
    EXPECT_EQ(
        std::distance(fs::directory_iterator(home.folder().cards()), fs::directory_iterator()), 1);
}

TEST_F(ImportFolder, AFailureMidwayLeavesNothingBehind)
{
    home.makeDeck("Kept", 22);
    writeFileAtomically(source / "ar15.jpg", "not a picture");
    Answering yes(Answer::Yes);
    EXPECT_THROW(importDeck(home.folder(), "Trumps", plan(), {}, decode, yes), Error);
    EXPECT_FALSE(fs::exists(deck("Trumps")));
    // Replacing fails the same way and keeps the deck that was there.
    EXPECT_THROW(importDeck(home.folder(), "Kept", plan(), {}, decode, yes), Error);
    EXPECT_EQ(listFiles(deck("Kept") / "normal").size(), 22u);
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(home.folder().cards()))
        entries.push_back(entry.path().filename().string());
    EXPECT_EQ(entries, (std::vector<std::string>{"Kept"}));
}

// Lists every entry, hidden ones, links and pipes included, sorted so the compare doesn't depend
// on directory order.
std::vector<std::string> entriesOf(const fs::path& folder)
{
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder))
        entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    return entries;
}

TEST_F(ImportFolder, OnlyADeckIsReplacedNeverAFileOfTheCardsFolder)
{
    const fs::path cards = home.folder().cards();
    home.writeRaw("cards/back.jpg", "the common back");
    home.writeRaw("cards/preview.srml", "<html>the deck page</html>");
    home.writeRaw("cards/notes.txt", "a user's notes");
    fs::create_symlink(cards / "notes.txt", cards / "link");
    fs::create_symlink(cards / "nowhere", cards / "dangling");
    // A named pipe stands for a special file; ASSERT ends the test if it can't be made.
    ASSERT_EQ(::mkfifo((cards / "pipe").c_str(), 0644), 0);
    const std::vector<std::string> before = entriesOf(cards);
    struct Case
    {
        const char* name;
        const char* why;
    };
    const Case cases[] = {
        {"back.jpg", "the card back of every deck without its own"},
        {"Back.JPG", "the card back of every deck without its own"},
        {"preview.srml", "the page My Decks shows"},
        {"notes.txt", "it is not a deck"},
        {"link", "it is not a deck"},
        {"dangling", "it is not a deck"},
        {"pipe", "it is not a deck"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answering yes(Answer::Yes);
        try {
            importDeck(home.folder(), c.name, plan(), {}, decode, yes);
            ADD_FAILURE() << "imported";
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(c.why), std::string::npos) << error.what();
        }
        EXPECT_TRUE(yes.questions.empty());
        EXPECT_EQ(entriesOf(cards), before);
    }
    EXPECT_EQ(home.readRaw("cards/back.jpg"), "the common back");
    EXPECT_EQ(home.readRaw("cards/preview.srml"), "<html>the deck page</html>");
    EXPECT_EQ(home.readRaw("cards/notes.txt"), "a user's notes");
    EXPECT_TRUE(fs::is_fifo(cards / "pipe"));

    // A deck reached through a link is a deck: the link is replaced, never what it leads to.
    home.makeDeck("Elsewhere", 78);
    // A link to a deck counts as a deck. After one question the link itself becomes a real folder
    // of 22 cards, while the deck it pointed to keeps its 78.
    fs::create_directory_symlink(cards / "Elsewhere", cards / "Linked");
    Answering yes(Answer::Yes);
    EXPECT_EQ(importDeck(home.folder(), "Linked", plan(), {}, decode, yes), ImportOutcome::Made);
    EXPECT_EQ(yes.questions.size(), 1u);
    EXPECT_FALSE(fs::is_symlink(cards / "Linked"));
    EXPECT_EQ(listFiles(cards / "Linked" / "normal").size(), 22u);
    EXPECT_EQ(listFiles(cards / "Elsewhere" / "normal").size(), 78u);
}

TEST_F(ImportFolder, ASquarePictureKeepsItsProportions)
{
    // Replaces trump 5 with a square banded picture. Each expectColour allows 16 either way per
    // channel: green near the top, red in the middle and blue near the bottom of the 144 x 233
    // card.
    encodeJpeg(source / "ar05.jpg", bandedSquare(400));
    Answering prompter(Answer::Cancel);
    ASSERT_EQ(importDeck(home.folder(), "Square", plan(), {}, decode, prompter),
              ImportOutcome::Made);
    const RgbImage normal = decodeJpeg(deck("Square") / "normal" / "5.jpg");
    ASSERT_EQ(normal.width, 144);
    ASSERT_EQ(normal.height, 233);
    for (const int y : {5, 30})
        expectColour(normal, 72, y, {0, 200, 0}, 16);
    expectColour(normal, 72, 116, {220, 0, 0}, 16);
    for (const int y : {205, 228})
        expectColour(normal, 72, y, {0, 0, 200}, 16);
    // The reversed card is the same card turned.
    const RgbImage reversed = decodeJpeg(deck("Square") / "reversed" / "5.jpg");
    // The reversed card's top row shows the blue from the bottom of the normal one.
    expectColour(reversed, 72, 5, {0, 0, 200}, 16);
}

TEST_F(ImportFolder, ADamagedPictureIsRefusedByNameAndNothingIsImported)
{
    // Keeps the first third of a valid JPEG and adds a closing marker, so the file starts as a
    // JPEG but its data runs short. The error names the full source path followed by "is damaged",
    // and the cards folder stays empty.
    const std::string good = encodeJpegBytes(detailedPicture(144, 233), 90);
    writeFileAtomically(source / "ar09.jpg", good.substr(0, good.size() / 3) + "\xFF\xD9");
    Answering yes(Answer::Yes);
    try {
        importDeck(home.folder(), "Trumps", plan(), {}, decode, yes);
        ADD_FAILURE() << "imported";
    } catch (const Error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find((source / "ar09.jpg").string() + " is damaged"), std::string::npos)
            << message;
    }
    EXPECT_TRUE(entriesOf(home.folder().cards()).empty());
}

TEST_F(ImportFolder, ProgressCountsEachPictureAndAStopLeavesNothing)
{
    // advanced is called 25 times with done from 0 to 24 and total 24: once at 0, then one step
    // for each of the 22 cards, the blank and the back.
    std::vector<std::pair<int, int>> told;
    ImportProgress progress;
    progress.advanced = [&](int done, int total) {
        told.emplace_back(done, total);
    };
    Answering yes(Answer::Yes);
    ASSERT_EQ(importDeck(home.folder(), "Counted", plan(), {}, decode, yes, progress),
              ImportOutcome::Made);
    // 22 cards (each with its reversed picture), the blank card and the back.
    ASSERT_EQ(told.size(), 25u);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(told[static_cast<std::size_t>(i)], std::make_pair(i, 24));

    // A stop raised midway, on a new deck and on one being replaced.
    home.makeDeck("Kept", 22);
    // Raising stop inside the fourth progress call (done == 3) makes importDeck return Stopped
    // with no further calls. A new deck leaves nothing, and Kept keeps its 22 cards.
    for (const char* name : {"Fresh", "Kept"}) {
        SCOPED_TRACE(name);
        std::atomic<bool> stop{false};
        int calls = 0;
        // progress.stop points at this iteration's flag, and both handlers are reassigned on each
        // pass.
        progress.stop = &stop;
        progress.advanced = [&](int done, int) {
            ++calls;
            if (done == 3)
                stop = true;
        };
        EXPECT_EQ(importDeck(home.folder(), name, plan(), {}, decode, yes, progress),
                  ImportOutcome::Stopped);
        EXPECT_EQ(calls, 4);
        EXPECT_EQ(entriesOf(home.folder().cards()), (std::vector<std::string>{"Counted", "Kept"}));
        EXPECT_EQ(listFiles(deck("Kept") / "normal").size(), 22u);
    }
}

TEST_F(ImportFolder, BadNamesAndIncompletePlansAreRefused)
{
    Answering yes(Answer::Yes);
    // Bad names are refused before anything is written. With ar03 removed the plan is incomplete,
    // and importDeck throws without creating even the cards folder.
    for (const char* name : {"", "  ", ".hidden", "a/b", "a\\b", "[x]", "Deck #2", "back.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(importDeck(home.folder(), name, plan(), {}, decode, yes), Error);
    }
    fs::remove(source / "ar03.jpg");
    EXPECT_THROW(importDeck(home.folder(), "Trumps", plan(), {}, decode, yes), Error);
    EXPECT_FALSE(fs::exists(home.folder().cards()));
}

// What an import killed part way leaves in the cards folder is never listed
// as a deck, and the next import clears it once its process is gone: a deck
// being built goes, a deck being replaced comes back under its name.
TEST(DeckImports, WhatAKilledImportLeftIsNotADeckAndIsCleared)
{
    const TempProgramFolder home;
    // A child that exits at once gives a process id that is gone once waitpid returns, so folders
    // stamped with it count as left by a killed import.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string gone = "-" + std::to_string(child) + "-0";
    const fs::path cards = home.folder().cards();
    home.writeRaw("cards/Mine/normal/1.jpg", "mine");
    // ".import-" folders hold a deck being built and ".replaced-" folders hold a deck moved aside.
    // The Busy one carries this process's own id and must survive the clearing.
    home.writeRaw("cards/.import-New-Deck" + gone + "/normal/1.jpg", "partial");
    home.writeRaw("cards/.replaced-Old" + gone + "/normal/1.jpg", "the old deck");
    home.writeRaw("cards/.replaced-Mine" + gone + "/normal/1.jpg", "an older Mine");
    const std::string running = "-" + std::to_string(::getpid()) + "-0";
    home.writeRaw("cards/.import-Busy" + running + "/normal/1.jpg", "under way");
    // Only Mine is listed; none of the dot-named work folders shows as a deck.
    EXPECT_EQ(listDecks(home.folder()), std::vector<std::string>{"Mine"});

    // The partial build is removed. .replaced-Old comes back as Old because nothing holds that
    // name, and .replaced-Mine is dropped so the current Mine is kept.
    clearStaleImports(cards);
    EXPECT_FALSE(fs::exists(cards / (".import-New-Deck" + gone)));
    EXPECT_EQ(home.readRaw("cards/Old/normal/1.jpg"), "the old deck");
    EXPECT_EQ(home.readRaw("cards/Mine/normal/1.jpg"), "mine");
    EXPECT_FALSE(fs::exists(cards / (".replaced-Mine" + gone)));
    EXPECT_TRUE(fs::exists(cards / (".import-Busy" + running))) << "this process still runs";
    EXPECT_EQ(listDecks(home.folder()), (std::vector<std::string>{"Mine", "Old"}));
}

} // namespace
} // namespace kestrava::test
