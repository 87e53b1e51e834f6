/*
 * Implements the list command, which prints saved reading names in the order My Readings lists
 * them. Without a date or a search it lists the store's files directly and groups conflict copies
 * with markVersions. Otherwise it refreshes a StoreIndex, picks entries by day, by month and day,
 * or all of them, and filters them with a Search made from --card, --reversed, --upright,
 * --position and --text. Either way, copies are counted by the name they are versions of, and each
 * reading prints through printReading. A --position larger than any saved spread gets a note on
 * stderr.
 */
#include "Command.h"
#include "core/Error.h"
#include "core/Numbers.h"
#include "core/app/StoredSettings.h"
#include "core/diary/ReadingStore.h"
#include "core/diary/StoreFilter.h"
#include "core/diary/StoreIndex.h"
#include "core/diary/SyncNames.h"

#include <algorithm>
#include <ostream>
#include <unordered_map>

namespace kestrava::cli {

namespace {

DateTime parseDay(const std::string& text)
{
    // The pattern must read the whole date, so anything that fails to parse becomes the --date
    // error.
    const auto day = parseDateTime("yyyy-mm-dd", text);
    if (!day)
        throw Error("--date needs a date written YYYY-MM-DD, not \"" + text + "\"");
    return *day;
}

DateTime parseMonthDay(const std::string& text)
{
    // Read in a leap year, so 02-29 is a day.
    const auto day = parseDateTime("mm-dd", text);
    if (!day)
        throw Error("--on-this-day needs a month and day written MM-DD, not \"" + text + "\"");
    return *day;
}

// Pops "--on-this-day" and the MM-DD after it when one follows.
bool takeOnThisDay(std::vector<std::string>& args, std::optional<std::string>& monthDay)
{
    // Only the first occurrence of the flag is taken; a second one is left and refused by
    // expectNoMoreArguments.
    const auto flag = std::find(args.begin(), args.end(), "--on-this-day");
    if (flag == args.end())
        return false;
    const auto next = flag + 1;
    // The next argument counts as MM-DD only if it does not start with "--". So "--on-this-day
    // --card 5" keeps --card, and today's month and day are used.
    if (next != args.end() && next->rfind("--", 0) != 0) {
        monthDay = *next;
        // The flag and its value are removed together so neither is seen again as a stray
        // argument.
        args.erase(flag, next + 1);
    } else {
        args.erase(flag);
    }
    return true;
}

// What --card, --reversed, --upright, --position and --text ask for.
struct Search
{
    std::optional<CardQuery> card;
    std::optional<WordQuery> words;

    // The search counts as asked for when either part is set, and that choice sends runList away
    // from the plain listing.
    bool any() const { return card || words; }
    bool matches(const IndexedReading& entry) const
    {
        // An absent part matches everything, so the two parts narrow each other.
        return (!card || matchesCard(entry, *card)) && (!words || words->matches(entry));
    }
};

Search takeSearch(std::vector<std::string>& args, const ProgramFolder& home)
{
    Search search;
    std::string cardText;
    const bool byCard = takeOption(args, "--card", cardText);
    const bool reversed = takeFlag(args, "--reversed");
    const bool upright = takeFlag(args, "--upright");
    std::string positionText;
    const bool byPosition = takeOption(args, "--position", positionText);
    std::string words;
    if (takeOption(args, "--text", words))
        search.words.emplace(words);
    // Orientation and position only refine a card, so without --card they are refused even though
    // they have already been taken.
    if (!byCard) {
        if (reversed || upright || byPosition)
            throw Error("--reversed, --upright and --position need --card.");
        return search;
    }
    if (reversed && upright)
        throw Error("--reversed and --upright cannot be given together.");
    // A number needs no title set.
    search.card = parseCardQuery(cardText, {});
    // The settings are read only when the text is not a number, and the titles of the set in use
    // are tried next.
    if (!search.card)
        search.card = parseCardQuery(cardText, readStoredSettings(home).titles);
    if (!search.card)
        throw Error("--card needs a card number from 1 to 78 or a card title, not \"" + cardText +
                    "\"");
    // Here --reversed sets the flag true and --upright sets it false; with neither, the query
    // keeps its own setting.
    if (reversed || upright)
        search.card->reversed = reversed;
    if (byPosition) {
        int position = 0;
        // Zero, negative and non-numeric positions are all refused, since positions count from 1.
        if (!tryToInteger(positionText, position) || position < 1)
            throw Error("--position needs a position from 1, not \"" + positionText + "\"");
        search.card->position = position;
    }
    return search;
}

// One line a reading: its name, and after a tab what My Readings says of
// the versions a sync tool made of it.
void printReading(std::ostream& out, const std::string& name, const std::string& standsFor,
                  int copies)
{
    // An empty standsFor is an ordinary reading. The count adds the reading itself to its copies,
    // so two copies print "3 versions" and none prints nothing after the name.
    if (standsFor.empty()) {
        out << name;
        if (copies > 0)
            out << '\t' << copies + 1 << " versions";
    } else {
        // The original file is gone, so copies + 1 counts the versions still there. One copy and
        // one version left give "2 versions left", since the removed reading still stands in the
        // count.
        out << standsFor << "\treading removed, " << copies + 1
            << (copies == 0 ? " version left" : " versions left");
    }
    out << '\n';
}

// Counts, for each name, the marks that say they are versions of it. Marks with an empty versionOf
// are not copies and are skipped.
std::unordered_map<std::string, int> copiesOf(const std::vector<VersionMark>& marks)
{
    std::unordered_map<std::string, int> copies;
    for (const VersionMark& mark : marks)
        if (!mark.versionOf.empty())
            ++copies[mark.versionOf];
    return copies;
}

int runList(Invocation& in)
{
    if (takeFlag(in.args, "--help")) {
        in.out << "usage: kestrava-cli [--home DIR] list [--store database|diary]\n"
                  "    [--date YYYY-MM-DD] [--on-this-day [MM-DD]] [--now \"YYYY-MM-DD HH:MM\"]\n"
                  "    [--card CARD [--reversed | --upright] [--position N]] [--text WORDS]\n\n"
                  "Prints the names of the saved readings of database/ (or of diary/), one a\n"
                  "line, in the order My Readings lists them: every file of the folder, \".srml\"\n"
                  "removed, sorted ignoring letter case. A reading a sync tool made conflict\n"
                  "copies of is printed once, with \"<TAB>N versions\"; one removed while its\n"
                  "copies were left is printed under its own name with \"<TAB>reading removed,\n"
                  "N versions left\" (see conflicts and resolve).\n\n"
                  "--date          only the readings dated that day\n"
                  "--on-this-day   only the readings of that month and day (today's when none\n"
                  "                is given) in the years before the current one, newest first;\n"
                  "                29 February counts on 28 February in a year without one\n"
                  "--now \"...\"     the date and time taken as now instead of the clock\n"
                  "--card CARD     only the readings the card fell in: a number 1..78 or a\n"
                  "                title of the title set in use (letter case does not matter);\n"
                  "                --reversed or --upright: in that orientation; --position N:\n"
                  "                on position N (from 1)\n"
                  "--text WORDS    only the readings whose question, comments or person hold\n"
                  "                every word, ignoring letter case\n"
                  "The options narrow one another.\n"
                  "A reading's date is its DATETIME in one of the program's date-time patterns.\n";
        return 0;
    }
    const Store store = takeStore(in.args);
    std::string dateText;
    const bool byDate = takeOption(in.args, "--date", dateText);
    std::optional<std::string> monthDay;
    const bool onThisDay = takeOnThisDay(in.args, monthDay);
    std::string nowText;
    const bool fixedNow = takeOption(in.args, "--now", nowText);
    const Search search = takeSearch(in.args, in.home);
    expectNoMoreArguments(in.args);
    if (byDate && onThisDay)
        throw Error("--date and --on-this-day cannot be given together.");
    // now comes from the clock unless --now fixes it. It supplies today's month and day and the
    // current year for --on-this-day.
    const DateTime now = fixedNow ? parseNow(nowText) : SystemClock().now();

    // With no filter at all the index is not built; the folder listing and the version marks are
    // enough.
    if (!byDate && !onThisDay && !search.any()) {
        const std::vector<std::string> names = ReadingStore(in.home, store).list();
        const std::vector<VersionMark> marks = markVersions(names);
        const auto copies = copiesOf(marks);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Conflict copies are not printed on their own lines; they show up only in the count
            // of the reading they are versions of.
            if (!marks[i].versionOf.empty())
                continue;
            const auto found = copies.find(names[i]);
            printReading(in.out, names[i], marks[i].standsFor,
                         found == copies.end() ? 0 : found->second);
        }
        return 0;
    }
    StoreIndex index(in.home, store);
    std::vector<std::size_t> found;
    // A search alone still needs the index for each reading's contents, so every entry is a
    // candidate.
    if (!byDate && !onThisDay) {
        index.refresh();
        for (std::size_t at = 0; at < index.size(); ++at)
            found.push_back(at);
    } else if (byDate) {
        const DateTime day = parseDay(dateText);
        index.refresh();
        // The day is turned into a day number, and the index returns the entries dated that day.
        found = index.entriesOfDay(dayNumber(day.year, day.month, day.day));
    } else {
        const DateTime day = monthDay ? parseMonthDay(*monthDay) : now;
        index.refresh();
        // Passing the current year keeps to the years before it, as the help says. A month and day
        // without a year are read the way parseMonthDay does.
        found = index.onThisDay(day.month, day.day, now.year);
    }
    // Copies are counted over every entry, not only the ones found, so a reading shows the same
    // version count whatever filter picked it.
    std::unordered_map<std::string, int> copies;
    for (const IndexedReading& entry : index.entries())
        if (entry.isConflictCopy())
            ++copies[entry.versionOf];
    for (std::size_t at : found) {
        const IndexedReading& entry = index.entries()[at];
        if (entry.isConflictCopy() || !search.matches(entry))
            continue;
        const auto count = copies.find(entry.name);
        printReading(in.out, entry.name, entry.standsFor,
                     count == copies.end() ? 0 : count->second);
    }
    // A position no reading has finds nothing: the answer says why.
    if (search.card && search.card->position) {
        // The largest number of cards any counted reading of the store has; entries without a
        // count add nothing.
        std::size_t most = 0;
        for (const IndexedReading& entry : index.entries()) {
            if (entry.counted)
                most = std::max(most, entry.counted->cards.size());
        }
        // For example, --position 12 when the longest spread has 10 cards prints "at most 10". The
        // note goes to stderr and the status stays 0.
        if (static_cast<std::size_t>(*search.card->position) > most)
            in.err << "kestrava-cli: no saved reading of "
                   << (store == Store::Diary ? "diary" : "database") << "/ has a position "
                   << *search.card->position
                   << (most == 0 ? std::string(".")
                                 : "; its spreads have at most " + std::to_string(most) + ".")
                   << "\n";
    }
    return 0;
}

const CommandRegistration registration{
    {"list", "list the saved readings of the database or the diary", runList}};

} // namespace

} // namespace kestrava::cli
