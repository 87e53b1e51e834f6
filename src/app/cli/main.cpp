/*
 * Holds the argument helpers that the commands share and the program's entry point. Commands add
 * themselves to the list that commands() returns. main strips the leading --home and --journal
 * options, picks the command by its first remaining word, and runs it with an Invocation that
 * holds the program folder, the remaining arguments and the two output streams. Each helper
 * removes what it consumes from the arguments, so a command can end its parsing with
 * expectNoMoreArguments. Any std::exception is printed with the "kestrava-cli: " prefix and gives
 * exit code 1; a missing command gives the usage on stderr and exit code 2.
 */
#include "Command.h"
#include "core/Error.h"
#include "core/Numbers.h"
#include "core/app/JournalFolder.h"
#include "core/app/ProgramStart.h"

#include <algorithm>
#include <iostream>

namespace kestrava::cli {

// The list is a function-local static, so it is built on first use, even when a registration
// object in another file calls this during static initialisation.
std::vector<Command>& commands()
{
    static std::vector<Command> all;
    return all;
}

// Only the first occurrence is taken, so a repeated option stays in args and is later reported as
// an unexpected argument. The next word is always taken as the value, even one that starts with
// "--": "--deck --csv" gives the deck name "--csv".
bool takeOption(std::vector<std::string>& args, const std::string& name, std::string& value)
{
    const auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end())
        return false;
    if (it + 1 == args.end())
        throw Error("option " + name + " needs a value");
    value = *(it + 1);
    args.erase(it, it + 2);
    return true;
}

// Only the first occurrence is removed; a repeated flag is left for expectNoMoreArguments to
// report.
bool takeFlag(std::vector<std::string>& args, const std::string& name)
{
    const auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end())
        return false;
    args.erase(it);
    return true;
}

void expectNoMoreArguments(const std::vector<std::string>& args)
{
    if (!args.empty())
        throw Error("unexpected argument \"" + args.front() + "\"");
}

// Takes the single positional argument and fails when there is none or when anything follows it.
std::string takeOnlyArgument(std::vector<std::string>& args, const std::string& command,
                             const std::string& what)
{
    if (args.empty())
        throw Error(command + " needs " + what);
    std::string value = args.front();
    args.erase(args.begin());
    expectNoMoreArguments(args);
    return value;
}

// Without --store, the database is the store used.
Store takeStore(std::vector<std::string>& args)
{
    std::string value;
    if (!takeOption(args, "--store", value) || value == "database")
        return Store::Database;
    if (value == "diary")
        return Store::Diary;
    throw Error("--store needs \"database\" or \"diary\", not \"" + value + "\"");
}

// The text must be base 10 and consumed in full. A leading '-' is refused on its own check,
// because std::stoull would wrap "-1" to a huge value. A conversion exception sets used to 0, so
// it ends in the same error.
unsigned parseSeed(const std::string& text)
{
    std::size_t used = 0;
    unsigned long long value = 0;
    try {
        value = std::stoull(text, &used, 10);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || text.empty() || text[0] == '-' || value > 0xFFFFFFFFull)
        throw Error("--seed needs a whole number from 0 to 4294967295, not \"" + text + "\"");
    return static_cast<unsigned>(value);
}

DateTime parseNow(const std::string& text)
{
    // YYYY-MM-DD HH:MM, every field zero-padded.
    const auto fail = [&]() {
        return Error("--now needs a date and time written \"YYYY-MM-DD HH:MM\", not \"" + text +
                     "\"");
    };
    // The separators are checked at fixed positions before any digit is read, so only a text of
    // exactly 16 characters goes on.
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':')
        throw fail();
    // Each field is checked to hold only digits before tryToInteger converts it; "2x" fails here.
    const auto field = [&](std::size_t at, std::size_t length) {
        int value = 0;
        const std::string_view digits = std::string_view(text).substr(at, length);
        for (const char c : digits) {
            if (c < '0' || c > '9')
                throw fail();
        }
        tryToInteger(digits, value);
        return value;
    };
    DateTime moment;
    moment.year = field(0, 4);
    moment.month = field(5, 2);
    moment.day = field(8, 2);
    moment.hour = field(11, 2);
    moment.minute = field(14, 2);
    // Each field is checked on its own, so a day of 31 passes for any month.
    if (moment.month < 1 || moment.month > 12 || moment.day < 1 || moment.day > 31 ||
        moment.hour > 23 || moment.minute > 59)
        throw fail();
    return moment;
}

namespace {

void printUsage(std::ostream& out)
{
    out << "usage: kestrava-cli [--home DIR] [--journal JDIR] COMMAND [OPTIONS]\n\n"
           "DIR is the program folder (default: the folder of this executable, or for an\n"
           "installed program $KESTRAVA_HOME, otherwise ~/Kestrava).\n"
           "JDIR is the folder holding the journal, database/ and diary/ (default: the\n"
           "journal folder chosen on Save Options, otherwise DIR).\n\n"
           "commands:\n";
    // The usage sorts a copy, which leaves the registration order of commands() unchanged.
    auto sorted = commands();
    std::sort(sorted.begin(), sorted.end(),
              [](const Command& a, const Command& b) { return a.name < b.name; });
    for (const auto& command : sorted)
        out << "  " << command.name << "  " << command.summary << "\n";
    out << "\nkestrava-cli COMMAND --help describes a command.\n"
           "The command line speaks English in every locale; the desktop program\n"
           "speaks the desktop's language.\n";
}

} // namespace

} // namespace kestrava::cli

int main(int argc, char** argv)
{
    using namespace kestrava;
    using namespace kestrava::cli;
    // argv[0], the program name, is not part of the arguments.
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // The options of the whole program come before the command.
        std::optional<std::filesystem::path> home;
        std::optional<std::filesystem::path> journal;
        // The global options count only before the command. When one is repeated, the last value
        // wins, and an empty folder is refused.
        while (!args.empty() && (args[0] == "--home" || args[0] == "--journal")) {
            if (args.size() < 2 || args[1].empty())
                throw Error("option " + args[0] + " needs a folder");
            (args[0] == "--home" ? home : journal) = std::filesystem::path(args[1]);
            args.erase(args.begin(), args.begin() + 2);
        }
        // With no command, the usage goes to stderr with exit code 2; an explicit --help or -h
        // prints it to stdout with exit code 0.
        if (args.empty() || args[0] == "--help" || args[0] == "-h") {
            printUsage(args.empty() ? std::cerr : std::cout);
            return args.empty() ? 2 : 0;
        }
        const std::string name = args[0];
        args.erase(args.begin());
        const auto& all = commands();
        const auto it =
            std::find_if(all.begin(), all.end(), [&](const Command& c) { return c.name == name; });
        if (it == all.end())
            throw Error("unknown command \"" + name + "\" (see kestrava-cli --help)");
        // A command's help is all its own: no program folder is made or read for it.
        if (std::find(args.begin(), args.end(), "--help") != args.end()) {
            // The invocation gets an empty-path folder here, because each command's --help branch
            // returns before it uses in.home.
            Invocation invocation{ProgramFolder(std::filesystem::path()), args, std::cout,
                                  std::cerr};
            return it->run(invocation);
        }
        // locateProgram works out the program folder from --home, which may be absent.
        ProgramStart start = locateProgram(home);
        // Only commands marked usesJournal get the journal folder; any other command refuses
        // --journal.
        if (it->usesJournal) {
            try {
                start.folder = withJournal(start.folder, journal);
            } catch (const JournalUnavailable& error) {
                throw Error(std::string(error.what()) +
                            " On the command line, kestrava-cli journal-folder DIR chooses "
                            "another folder and kestrava-cli journal-folder --program-folder goes "
                            "back to the program folder.");
            }
        } else if (journal) {
            throw Error("--journal cannot be given to " + name);
        }
        Invocation invocation{start.folder, args, std::cout, std::cerr};
        return it->run(invocation);
    } catch (const std::exception& e) {
        // Every failure ends here: one prefixed line on stderr and exit code 1.
        std::cerr << "kestrava-cli: " << e.what() << "\n";
        return 1;
    }
}
