/*
 * Implements the export command: it reads which format and file, which stores and which person to
 * take, and collects the saved readings of those stores. exportJournal then writes the readings
 * that pass the filter to the file as CSV or JSON, using the title set from the stored settings.
 * The count written goes to standard output. Readings that could not be parsed are listed on
 * standard error, one line each, while the exit status stays 0.
 */
#include "Command.h"
#include "core/Error.h"
#include "core/app/StoredSettings.h"
#include "core/stats/JournalExport.h"

#include <ostream>

namespace kestrava::cli {

namespace {

int runExport(Invocation& in)
{
    if (takeFlag(in.args, "--help")) {
        in.out << "usage: kestrava-cli [--home DIR] export (--csv FILE | --json FILE)\n"
                  "    [--store database|diary|both] [--person NAME]\n\n"
                  "Writes the whole journal into FILE for a spreadsheet or a script, every\n"
                  "saved reading of database/ and diary/ (or of one of them) in list order,\n"
                  "as UTF-8.\n\n"
                  "--csv FILE    one row per card of every reading:\n"
                  "              entry,store,date,person,spread,position,meaning,card,title,\n"
                  "              orientation (RFC 4180: a field with a comma, a quote or a\n"
                  "              line end is quoted, its quotes doubled; lines end in CR LF)\n"
                  "--json FILE   an array of one object per reading: entry, store, date,\n"
                  "              person, spread, question and comments (arrays of lines) and\n"
                  "              cards (position, meaning, card, title, orientation)\n"
                  "--person      only the readings of that person (letter case and outer\n"
                  "              blanks do not matter)\n"
                  "date is YYYY-MM-DD HH:MM when one of the date-time patterns reads the\n"
                  "reading's DATETIME, its text otherwise; card is 0 for the blank card and\n"
                  "empty for a position with no card yet; orientation is upright, reversed,\n"
                  "or empty for those. FILE may not lie in database/ or diary/.\n";
        return 0;
    }
    std::string csvFile;
    std::string jsonFile;
    const bool csv = takeOption(in.args, "--csv", csvFile);
    const bool json = takeOption(in.args, "--json", jsonFile);
    // The two flags being equal means both or neither were given; exactly one format is required.
    if (csv == json)
        throw Error("export needs one of --csv FILE and --json FILE.");
    // This value is what is used when --store is not given.
    std::string storeText = "both";
    takeOption(in.args, "--store", storeText);
    // The code below only turns stores off, so "both" keeps the filter's own setting for each
    // store.
    StatsFilter filter;
    if (storeText == "database")
        filter.diary = false;
    else if (storeText == "diary")
        filter.database = false;
    else if (storeText != "both")
        throw Error("--store needs \"database\", \"diary\" or \"both\", not \"" + storeText + "\"");
    std::string person;
    if (takeOption(in.args, "--person", person))
        filter.person = person;
    expectNoMoreArguments(in.args);

    const std::filesystem::path file = csv ? csvFile : jsonFile;
    // The target is checked before any reading is collected, so a FILE inside database/ or diary/
    // fails at once and reads nothing.
    checkExportTarget(file, in.home);
    // The store list mirrors the filter's two flags: database first, then diary, leaving out the
    // one that --store turned off.
    std::vector<Store> stores;
    if (filter.database)
        stores.push_back(Store::Database);
    if (filter.diary)
        stores.push_back(Store::Diary);
    const ReadingCollection collection = collectReadings(in.home, stores);
    // The returned count is the number of readings exported after the person filter. It can be
    // smaller than the number collected.
    const std::size_t count = exportJournal(file, csv ? JournalFormat::Csv : JournalFormat::Json,
                                            collection, filter, readStoredSettings(in.home).titles);
    in.out << file.string() << ": " << count << (count == 1 ? " reading\n" : " readings\n");
    const std::size_t bad = collection.malformed.size();
    // Unreadable readings are only reported here and do not change the exit status. For example,
    // one bad file gives the singular "saved reading ... was not".
    if (bad > 0)
        in.err << "kestrava-cli: " << bad
               << (bad == 1 ? " saved reading could not be read and was not exported:\n"
                            : " saved readings could not be read and were not exported:\n");
    for (const MalformedReading& reading : collection.malformed)
        in.err << "  " << (reading.store == Store::Diary ? "diary/" : "database/") << reading.entry
               << ": " << reading.reason << "\n";
    return 0;
}

const CommandRegistration registration{
    {"export", "write the whole journal as CSV or JSON", runExport}};

} // namespace

} // namespace kestrava::cli
