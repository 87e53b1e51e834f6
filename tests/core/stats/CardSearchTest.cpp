/*
 * Checks how a card search is read and matched. parseCard and parseCardQuery turn typed text into
 * a card identifier using the title list, and matchesCard tests a card, with optional orientation
 * and position, against a counted reading. WordQuery looks for words in the person, question and
 * comments. Readings are built by composing a diary entry and counting it, and each match is also
 * tried through an IndexedReading that holds that count.
 */
#include "core/diary/StoreFilter.h"
#include "core/diary/StoreIndex.h"
#include "core/srml/ReadingDocument.h"

#include <gtest/gtest.h>

namespace kestrava::test {
namespace {

// The card title list as the program composes it: index = card identifier.
std::vector<std::string> titles()
{
    // Seventy-nine titles for identifiers 0 to 78. A few get real names, and one keeps blanks at
    // both ends to show they are ignored when matching.
    std::vector<std::string> list(79);
    for (int id = 0; id <= 78; ++id)
        list[static_cast<std::size_t>(id)] = "Card " + std::to_string(id);
    list[0] = "Blank Card";
    list[16] = "The Tower";
    list[17] = "The Star";
    list[23] = "Ace of Wands";
    list[50] = " Ace of Swords ";
    return list;
}

// A diary document with these facts, read as the statistics count it.
CountedReading counted(const std::vector<int>& cards, const std::vector<bool>& reversed,
                       std::string person, Lines question, Lines comments)
{
    DiaryEntry entry;
    entry.spreadName = "Three Cards";
    // The card count written is the number of slots, including slots left empty.
    entry.cards = std::to_string(cards.size());
    entry.person = std::move(person);
    entry.dateTime = "2024-03-05, 14-07";
    entry.question = std::move(question);
    entry.comments = std::move(comments);
    for (std::size_t j = 0; j < cards.size(); ++j) {
        entry.meanings.push_back("Meaning " + std::to_string(j + 1));
        entry.positions.push_back("5,5");
        // A negative card leaves the fortune slot empty, so no card lies in that position.
        entry.fortune.push_back(cards[j] < 0 ? "" : std::to_string(cards[j]));
        entry.mirrors.emplace_back(reversed[j] ? "reversed" : "normal");
    }
    return countReading(composeDiary(entry), Store::Diary, "entry");
}

TEST(CardSearch, ACardIsANumberOrATitle)
{
    struct Case
    {
        const char* text;
        std::optional<int> card;
    };
    const Case cases[] = {
        {"16", 16},
        {" 78 ", 78},
        {"1", 1},
        {"0", std::nullopt}, // numbers run 1..78
        {"79", std::nullopt},
        {"-3", std::nullopt},
        {"The Tower", 16},
        {"  the tOWER ", 16},
        {"Tower", std::nullopt}, // a whole title, not a part
        {"ace of swords", 50},   // the title's own outer blanks do not matter
        {"Blank Card", 0},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    const std::vector<std::string> list = titles();
    for (const Case& c : cases) {
        // Numbers are accepted from 1 to 78 after trimming blanks, so 0 is reached only through
        // its title. Titles match whole and in any letter case, and a parsed query carries no
        // orientation or position.
        EXPECT_EQ(parseCard(c.text, list), c.card) << c.text;
        const auto query = parseCardQuery(c.text, list);
        ASSERT_EQ(query.has_value(), c.card.has_value()) << c.text;
        if (query) {
            EXPECT_EQ(query->card, *c.card);
            EXPECT_FALSE(query->reversed);
            EXPECT_FALSE(query->position);
        }
    }
}

TEST(CardSearch, OrientationAndPositionNarrowTheCard)
{
    // The Tower upright on 1, reversed on 3; nothing laid on 2.
    const CountedReading reading =
        counted({16, -1, 16, 17}, {false, false, true, true}, "Anna", {}, {});
    struct Case
    {
        int card;
        std::optional<bool> reversed;
        std::optional<int> position;
        bool matches;
    };
    // An unset orientation or position matches any. Each set one must agree with the same laid
    // card, so The Tower upright on 3 fails. Position 2 is empty and position 5 is past the
    // reading.
    const Case cases[] = {
        {16, std::nullopt, std::nullopt, true},
        {16, false, std::nullopt, true},
        {16, true, std::nullopt, true},
        {16, std::nullopt, 1, true},
        {16, std::nullopt, 2, false},
        {16, std::nullopt, 3, true},
        {16, false, 3, false},
        {16, true, 3, true},
        {16, true, 1, false},
        {17, false, std::nullopt, false},
        {17, true, 4, true},
        {18, std::nullopt, std::nullopt, false},
        {16, std::nullopt, 5, false},
    };
    for (const Case& c : cases) {
        const CardQuery query{c.card, c.reversed, c.position};
        EXPECT_EQ(matchesCard(reading, query), c.matches)
            << c.card << " " << c.reversed.value_or(false) << " " << c.position.value_or(0);
        IndexedReading entry;
        entry.counted = std::make_shared<const CountedReading>(reading);
        EXPECT_EQ(matchesCard(entry, query), c.matches);
    }
    // An IndexedReading with no counted reading never matches a card.
    EXPECT_FALSE(matchesCard(IndexedReading{}, CardQuery{16, std::nullopt, std::nullopt}));
}

TEST(TextSearch, EveryWordInTheQuestionCommentsOrPerson)
{
    const CountedReading reading =
        counted({1}, {false}, " Maria Petrova", {"Will the new JOB last?", "And the move?"},
                {"Strong swords;", "talk to the landlord", "Таро ЯСНО"});
    EXPECT_EQ(reading.person, " Maria Petrova");
    EXPECT_EQ(reading.question, (Lines{"Will the new JOB last?", "And the move?"}));
    EXPECT_EQ(reading.comments, (Lines{"Strong swords;", "talk to the landlord", "Таро ЯСНО"}));
    struct Case
    {
        const char* words;
        bool matches;
    };
    // Every blank-separated word, tabs included, must appear in the person, question or comments,
    // ignoring letter case. The spread, date, file name and meanings are not searched.
    const Case cases[] = {
        {"", true},
        {"   ", true},
        {"job", true},
        {"new job", true},        // both words, anywhere
        {"maria landlord", true}, // the person and the comments
        {"petrova move", true},
        {"SWORDS", true},
        {"job wands", false}, // every word must be there
        {"Three", false},     // the spread is not searched
        {"2024", false},      // nor the date
        {"entry", false},     // nor the name
        {"Meaning", false},   // nor the meanings
        {"landlord\tmove", true},
        {"таро", true}, // Cyrillic letters fold too
        {"ясно ТАРО", true},
        {"ясны", false},
    };
    for (const Case& c : cases) {
        const WordQuery query(c.words);
        EXPECT_EQ(query.matches(reading), c.matches) << c.words;
        IndexedReading entry;
        entry.counted = std::make_shared<const CountedReading>(reading);
        EXPECT_EQ(query.matches(entry), c.matches) << c.words;
        // Without a counted reading, only an empty query matches.
        EXPECT_EQ(query.matches(IndexedReading{}), query.empty()) << c.words;
    }
}

} // namespace
} // namespace kestrava::test
