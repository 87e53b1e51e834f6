#include "Command.h"
#include "core/Error.h"
#include "core/diary/ReadingStore.h"
#include "core/diary/StoreIndex.h"

#include <algorithm>
#include <ostream>

namespace kestrava::cli {

namespace {

DateTime parseDay(const std::string& text)
{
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
    const auto flag = std::find(args.begin(), args.end(), "--on-this-day");
    if (flag == args.end())
        return false;
    const auto next = flag + 1;
    if (next != args.end() && next->rfind("--", 0) != 0) {
        monthDay = *next;
        args.erase(flag, next + 1);
    } else {
        args.erase(flag);
    }
    return true;
}

int runList(Invocation& in)
{
    if (takeFlag(in.args, "--help")) {
        in.out << "usage: kestrava-cli [--home DIR] list [--store database|diary]\n"
                  "    [--date YYYY-MM-DD] [--on-this-day [MM-DD]] [--now \"YYYY-MM-DD HH:MM\"]\n\n"
                  "Prints the names of the saved readings of database/ (or of diary/), one a\n"
                  "line, in the order My Readings lists them: every file of the folder, \".srml\"\n"
                  "removed, sorted ignoring letter case.\n\n"
                  "--date          only the readings dated that day\n"
                  "--on-this-day   only the readings of that month and day (today's when none\n"
                  "                is given) in the years before the current one, newest first;\n"
                  "                29 February counts on 28 February in a year without one\n"
                  "--now \"...\"     the date and time taken as now instead of the clock\n"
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
    expectNoMoreArguments(in.args);
    if (byDate && onThisDay)
        throw Error("--date and --on-this-day cannot be given together.");
    const DateTime now = fixedNow ? parseNow(nowText) : SystemClock().now();

    if (!byDate && !onThisDay) {
        for (const auto& name : ReadingStore(in.home, store).list())
            in.out << name << "\n";
        return 0;
    }
    StoreIndex index(in.home, store);
    std::vector<std::size_t> found;
    if (byDate) {
        const DateTime day = parseDay(dateText);
        index.refresh();
        found = index.entriesOfDay(dayNumber(day.year, day.month, day.day));
    } else {
        const DateTime day = monthDay ? parseMonthDay(*monthDay) : now;
        index.refresh();
        found = index.onThisDay(day.month, day.day, now.year);
    }
    for (std::size_t at : found)
        in.out << index.entries()[at].name << "\n";
    return 0;
}

const CommandRegistration registration{
    {"list", "list the saved readings of the database or the diary", runList}};

} // namespace

} // namespace kestrava::cli
