/*
 * Tests ManualChoice, where backs shown in a strip are picked one at a time and each pick takes
 * the next position of a reading. The reading is given to start as parallel lists of card ids,
 * orientation words, lefts and tops. pick returns the position index, which then shows through
 * registerEntry, tablePlace, cardPicture and isFaceUp. Free functions cover the geometry of strip
 * and table, which backs a card set shows, and the path of the back picture.
 */
#include "core/cards/ManualChoice.h"

#include "core/Error.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace kestrava;

namespace {
// Three positions: ids 17, 40 and 3, orientations normal, reversed and normal, and places (5,65),
// (45,5) and (85,125).
ManualChoice threeCards(bool faceDown, CardSet set = CardSet::All78)
{
    ManualChoice choice;
    choice.start(set, faceDown, {"17", "40", "3"}, {"normal", "reversed", "normal"},
                 {"5", "45", "85"}, {"65", "5", "125"});
    return choice;
}
} // namespace

TEST(ManualChoice, TheKthPickIsPositionKWhicheverBack)
{
    ManualChoice choice = threeCards(false);
    EXPECT_EQ(choice.total(), 3);
    EXPECT_EQ(choice.remaining(), 3);
    // kUnplaced marks a back that has not been picked.
    EXPECT_EQ(choice.registerEntry(40), kUnplaced);

    // The index comes from the order of picks, not the back's number: back 40 picked first gets
    // position 0.
    EXPECT_EQ(choice.pick(40), 0);
    EXPECT_EQ(choice.pick(3), 1);
    EXPECT_EQ(choice.registerEntry(40), 0);
    EXPECT_EQ(choice.registerEntry(3), 1);
    EXPECT_EQ(choice.remaining(), 1);
    // Both expectations fit twice the listed coordinate plus 5. Left 5 and top 65 give (15,135),
    // and left 45 and top 5 give (95,15), the same as choicePlace(5,65) below.
    EXPECT_EQ(choice.tablePlace(40), (TablePoint{15, 135}));
    EXPECT_EQ(choice.tablePlace(3), (TablePoint{95, 15}));
    // The path is deck folder, orientation word, then the position's id with .jpg. Back 3 holds
    // position 1, so it shows id 40 reversed.
    EXPECT_EQ(choice.cardPicture("/deck", choice.registerEntry(40)),
              std::filesystem::path("/deck/normal/17.jpg"));
    EXPECT_EQ(choice.cardPicture("/deck", choice.registerEntry(3)),
              std::filesystem::path("/deck/reversed/40.jpg"));
    // threeCards(false) deals face up, so a placed card shows without reveal.
    EXPECT_TRUE(choice.isFaceUp(40));
    // A placed back is no longer in the strip: a second pick does nothing.
    EXPECT_EQ(choice.pick(40), std::nullopt);
    EXPECT_EQ(choice.remaining(), 1);
}

TEST(ManualChoice, FaceDownUntilRevealedAndOnlyOnTheTable)
{
    ManualChoice choice = threeCards(true);
    // Back 12 is face down and not yet on the table, so reveal fails. After the pick it succeeds,
    // and it succeeds again on repeat. Backs 0 and 79 lie outside 1 to 78.
    EXPECT_FALSE(choice.reveal(12));
    EXPECT_FALSE(choice.isFaceUp(12));
    ASSERT_EQ(choice.pick(12), 0);
    EXPECT_FALSE(choice.isFaceUp(12));
    EXPECT_TRUE(choice.reveal(12));
    EXPECT_TRUE(choice.isFaceUp(12));
    EXPECT_TRUE(choice.reveal(12));
    EXPECT_TRUE(choice.isFaceUp(12));
    EXPECT_FALSE(choice.reveal(0));
    EXPECT_FALSE(choice.reveal(79));
}

TEST(ManualChoice, LastPickClosesTheStripAndOpensContinue)
{
    ManualChoice choice = threeCards(true);
    EXPECT_TRUE(choice.stripEnabled());
    EXPECT_FALSE(choice.canContinue());
    for (const int back : {7, 8, 9})
        ASSERT_TRUE(choice.pick(back).has_value());
    EXPECT_EQ(choice.remaining(), 0);
    EXPECT_FALSE(choice.stripEnabled());
    EXPECT_TRUE(choice.canContinue());
    // Once every position is filled the strip refuses picks, but the unpicked back 10 stays in it.
    EXPECT_EQ(choice.pick(10), std::nullopt);
    EXPECT_TRUE(choice.inStrip(10));
}

TEST(ManualChoice, CardSetDecidesWhichBacksShow)
{
    const std::vector<std::tuple<CardSet, int, bool>> cases = {
        {CardSet::Majors22, 22, false}, {CardSet::Minors56, 56, false}, {CardSet::All78, 78, true}};
    for (const auto& [set, shown, scrolls] : cases) {
        EXPECT_EQ(shownBacks(set), shown);
        EXPECT_EQ(stripScrolls(set), scrolls);
        ManualChoice choice = threeCards(true, set);
        EXPECT_TRUE(choice.inStrip(shown));
        EXPECT_FALSE(choice.isShown(shown + 1));
        EXPECT_EQ(choice.pick(shown + 1), std::nullopt);
    }
}

TEST(ManualChoice, NothingToLayOrTooFewBacksStillEnds)
{
    ManualChoice none;
    // An empty reading has nothing to lay, so continuing is allowed at once.
    none.start(CardSet::All78, true, {}, {}, {}, {});
    EXPECT_EQ(none.total(), 0);
    EXPECT_TRUE(none.canContinue());

    // A reading left from an earlier deal may need more cards than the set shows.
    Lines ids(30, "1"), words(30, "normal"), lefts(30, "5"), tops(30, "5");
    ManualChoice many;
    many.start(CardSet::Majors22, true, ids, words, lefts, tops);
    for (int k = 1; k <= 22; ++k)
        ASSERT_TRUE(many.pick(k).has_value());
    // 30 positions against 22 shown backs leave 8 unfilled. canContinue still holds, so the choice
    // can end when the strip runs out.
    EXPECT_EQ(many.remaining(), 8);
    EXPECT_TRUE(many.canContinue());
}

TEST(ManualChoice, BadLayoutStopsThePickBeforeItLays)
{
    ManualChoice choice;
    // Position 0 has a full place. Position 1's left is "x" and it has no top, so the problem
    // shows only once position 0 is taken.
    choice.start(CardSet::All78, true, {"1", "2"}, {"normal", "normal"}, {"5", "x"}, {"5"});
    EXPECT_FALSE(choice.nextPickProblem());
    ASSERT_EQ(choice.pick(1), 0);
    // The layout lists hold no place for the second card: said before the pick.
    EXPECT_EQ(choice.nextPickProblem()->text(), "The spread has no place for card 2.");
    // The throw comes before anything is laid: back 2 stays in the strip and remaining is
    // unchanged.
    EXPECT_THROW(choice.pick(2), Error);
    EXPECT_TRUE(choice.inStrip(2));
    EXPECT_EQ(choice.remaining(), 1);
}

TEST(ManualChoice, StripGeometryAndHover)
{
    // The strip steps 10 per back from 5: back 78 is at 5 + 10 × 77 = 775. The second argument
    // moves the top from 5 to 10 in this case.
    EXPECT_EQ(stripPlace(1), (TablePoint{5, 5}));
    EXPECT_EQ(stripPlace(78), (TablePoint{775, 5}));
    EXPECT_EQ(stripPlace(12, true), (TablePoint{115, 10}));
    EXPECT_EQ(choicePlace(5, 65), (TablePoint{15, 135}));
}

TEST(ManualChoice, BackPictureHonoursTheCustomBack)
{
    test::TempProgramFolder home;
    const auto deck = home.folder().deckFolder("Deck");
    const auto common = home.root() / "cards" / "back.jpg";
    // backPicture falls back to cards/back.jpg unless the deck folder holds its own back.jpg. When
    // the third argument is true, the common back is used even then.
    EXPECT_EQ(backPicture(home.folder(), deck, false), common);
    home.writeRaw("cards/Deck/back.jpg", "x");
    EXPECT_EQ(backPicture(home.folder(), deck, false), deck / "back.jpg");
    EXPECT_EQ(backPicture(home.folder(), deck, true), common);
}

TEST(ManualChoice, TheKeysMoveWithinTheStripOrWithinTheTable)
{
    ManualChoice choice = threeCards(true, CardSet::Majors22);
    EXPECT_EQ(choice.picked(), 0);
    EXPECT_EQ(choice.backsLeft(), 22);
    ASSERT_EQ(choice.pick(2), 0);
    ASSERT_EQ(choice.pick(9), 1);
    EXPECT_EQ(choice.picked(), 2);
    EXPECT_EQ(choice.backsLeft(), 20);

    // Each case moves from one back and names the back expected, with 0 meaning none.
    struct Case
    {
        int from;
        BackMove move;
        int to;
    };
    // Ends do not wrap: Previous from the first and Next from the last return the same back. On
    // the table the order is the order of picks, 2 then 9.
    const Case cases[] = {
        // The strip passes over the backs laid on the table ...
        {1, BackMove::Next, 3},
        {3, BackMove::Previous, 1},
        {8, BackMove::Next, 10},
        {1, BackMove::Previous, 1},
        {22, BackMove::Next, 22},
        {10, BackMove::First, 1},
        {10, BackMove::Last, 22},
        {1, BackMove::First, 1},
        // ... and the table over the backs left in the strip.
        {2, BackMove::Next, 9},
        {9, BackMove::Previous, 2},
        {9, BackMove::Next, 9},
        {2, BackMove::Last, 9},
        {9, BackMove::First, 2},
        // A back the card set does not show is in no row.
        {23, BackMove::Next, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(choice.neighbour(c.from, c.move), c.to)
            << c.from << " " << static_cast<int>(c.move);
}
