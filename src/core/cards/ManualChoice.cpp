/*
 * Holds the pick and reveal state of one manual choice. start stores the card set, the face-down
 * flag, the reading's draws and the spread's layout lists, and resets all 78 backs to unplaced. A
 * back counts as in the strip while it is shown and its position is kUnplaced. pick moves such a
 * back onto the table at the next free position, in reading order, so the back chosen never
 * changes which draw it gets. pick and reveal both look up the draw's picture before changing the
 * back, so a position with no draw throws and leaves the back as it was.
 */
#include "core/cards/ManualChoice.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "core/cards/Card.h"

namespace kestrava {

TablePoint stripPlace(int back, bool hovered)
{
    // Backs step 10 pixels apart from x = 5: back 1 at 5, back 2 at 15, back 78 at 775; hovering
    // moves y from 5 to 10.
    return {5 + 10 * (back - 1), kStripTop + (hovered ? kHoverDrop : 0)};
}

TablePoint choicePlace(int designLeft, int designTop)
{
    // A design point of (10, 20) lands at (25, 45).
    return {2 * designLeft + 5, 2 * designTop + 5};
}

int shownBacks(CardSet set)
{
    // With the 22 majors only backs 1..22 are shown, so backs 23..78 can never be picked.
    return deckSizeOf(set);
}

bool stripScrolls(CardSet set)
{
    return set == CardSet::All78;
}

std::filesystem::path backPicture(const ProgramFolder& folder,
                                  const std::filesystem::path& deckFolder, bool customBackAlways)
{
    return customBackAlways ? folder.cards() / "back.jpg" : cardBackPath(folder, deckFolder);
}

void ManualChoice::start(CardSet set, bool faceDown, Lines fortune, Lines mirrors, Lines lefts,
                         Lines tops)
{
    m_set = set;
    m_faceDown = faceDown;
    m_fortune = std::move(fortune);
    m_mirrors = std::move(mirrors);
    m_lefts = std::move(lefts);
    m_tops = std::move(tops);
    // Every card of the reading starts out unlaid, and filling the backs drops whatever an earlier
    // start had laid.
    m_remaining = total();
    m_backs.fill(Back{});
}

bool ManualChoice::isShown(int back) const
{
    return back >= 1 && back <= shownBacks(m_set);
}

bool ManualChoice::inStrip(int back) const
{
    return isShown(back) && this->back(back).position == kUnplaced;
}

bool ManualChoice::stripEnabled() const
{
    if (m_remaining <= 0)
        return false;
    // With fewer backs than cards (a reading left from an earlier deal) the
    // choice must still be able to end once the strip is empty.
    for (int k = 1; k <= shownBacks(m_set); ++k)
        if (inStrip(k))
            return true;
    return false;
}

const ManualChoice::Back& ManualChoice::back(int k) const
{
    // An out-of-range k reads as an unplaced, face-down back at (0, 0) instead of indexing outside
    // the array.
    static const Back none;
    return k >= 1 && k <= kBackCount ? m_backs[static_cast<std::size_t>(k - 1)] : none;
}

int ManualChoice::backsLeft() const
{
    int left = 0;
    for (int k = 1; k <= shownBacks(m_set); ++k)
        left += inStrip(k) ? 1 : 0;
    return left;
}

int ManualChoice::neighbour(int back, BackMove move) const
{
    const bool strip = inStrip(back);
    // A back that is neither in the strip nor laid, such as a hidden or out-of-range one, belongs
    // to no row.
    if (!strip && registerEntry(back) == kUnplaced)
        return 0;
    const auto sameRow = [&](int k) {
        // Strip backs move among strip backs and laid backs among laid backs, so a move never
        // crosses between the two rows.
        return strip ? inStrip(k) : isShown(k) && registerEntry(k) != kUnplaced;
    };
    const bool forward = move == BackMove::Next || move == BackMove::Last;
    const bool toEnd = move == BackMove::First || move == BackMove::Last;
    const int step = forward ? 1 : -1;
    int found = back;
    // Next and Previous stop at the first back of the same row; First and Last keep going to the
    // farthest one. With backs 2, 5 and 9 in the strip, Next from 5 gives 9, Last from 2 gives 9,
    // and Previous from 2 finds nothing and returns 2.
    for (int k = back + step; k >= 1 && k <= kBackCount; k += step) {
        if (!sameRow(k))
            continue;
        found = k;
        if (!toEnd)
            break;
    }
    return found;
}

int ManualChoice::registerEntry(int back) const
{
    return this->back(back).position;
}

bool ManualChoice::isFaceUp(int back) const
{
    return this->back(back).faceUp;
}

TablePoint ManualChoice::tablePlace(int back) const
{
    return inStrip(back) ? stripPlace(back) : this->back(back).place;
}

std::optional<Message> ManualChoice::nextPickProblem() const
{
    if (m_remaining <= 0)
        return std::nullopt;
    // The number of picks so far is the 0-based position the next pick takes.
    const int p = total() - m_remaining;
    const auto index = static_cast<std::size_t>(p);
    if (index >= m_lefts.size() || index >= m_tops.size())
        return Message(QT_TRANSLATE_NOOP("Core", "The spread has no place for card %1."), p + 1);
    return std::nullopt;
}

std::optional<int> ManualChoice::pick(int back)
{
    // A back already laid, a hidden back, or a choice with nothing left to lay picks nothing.
    if (!inStrip(back) || !stripEnabled())
        return std::nullopt;
    // The check runs before any state changes, so a choice that can never be completed throws here
    // and leaves every back untouched.
    if (const auto problem = nextPickProblem())
        throw Error(*problem);
    const int p = total() - m_remaining;
    const auto index = static_cast<std::size_t>(p);
    // toInteger throws for a layout entry that is not a number, still before anything changes.
    const TablePoint place = choicePlace(toInteger(m_lefts[index]), toInteger(m_tops[index]));
    if (!m_faceDown)
        (void)cardPicture({}, p); // a missing draw stops the pick before it lays the back
    Back& b = m_backs[static_cast<std::size_t>(back - 1)];
    b.position = p;
    b.place = place;
    b.faceUp = !m_faceDown;
    // The pick is committed only after every lookup has succeeded.
    --m_remaining;
    return p;
}

bool ManualChoice::reveal(int back)
{
    // Hidden backs can still be revealed once laid; only a back with no position is refused.
    if (back < 1 || back > kBackCount || this->back(back).position == kUnplaced)
        return false;
    (void)cardPicture({}, this->back(back).position);
    m_backs[static_cast<std::size_t>(back - 1)].faceUp = true;
    return true;
}

const std::string& ManualChoice::identifier(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_fortune.size()))
        throw Error(QT_TRANSLATE_NOOP("Core", "There is no card %1 in the reading."), position + 1);
    return m_fortune[static_cast<std::size_t>(position)];
}

const std::string& ManualChoice::orientation(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_mirrors.size()))
        throw Error(QT_TRANSLATE_NOOP("Core", "There is no orientation of card %1 in the reading."),
                    position + 1);
    return m_mirrors[static_cast<std::size_t>(position)];
}

std::filesystem::path ManualChoice::cardPicture(const std::filesystem::path& deckFolder,
                                                int position) const
{
    return cardPicturePath(deckFolder, orientation(position), identifier(position));
}

} // namespace kestrava
