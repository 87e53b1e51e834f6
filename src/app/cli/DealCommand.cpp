/*
 * Registers the "deal" command. It parses its options and the spread name, then resolves the seed,
 * the moment and the deck, each from an option or else from the clock or the preferences.
 * prepareDeal checks the deck against the spread before buildAndShuffle and composeDeal produce
 * the reading. The reading goes to --out, into the database with --save, or to standard output
 * when neither is given; --force decides through a fixed-answer prompter whether an existing
 * reading is replaced.
 */
#include "Command.h"
#include "core/Clock.h"
#include "core/Error.h"
#include "core/Numbers.h"
#include "core/app/Preferences.h"
#include "core/app/StoredSettings.h"
#include "core/cards/Card.h"
#include "core/cards/Shuffle.h"
#include "core/diary/ReadingStore.h"
#include "core/reading/Deal.h"
#include "core/srml/SectionReader.h"
#include "core/srml/SpreadDocument.h"

#include <ostream>

namespace kestrava::cli {

namespace {

// The command line asks nobody: --force is the answer given in advance.
class AnsweringPrompter : public Prompter
{
public:
    // Every question gets the answer fixed here, messages are dropped, and a save dialog always
    // chooses no file.
    explicit AnsweringPrompter(Answer answer) : m_answer(answer) {}
    Answer ask(std::string_view) override { return m_answer; }
    void tell(std::string_view) override {}
    std::optional<std::filesystem::path> chooseSaveFile(std::string_view, std::string_view,
                                                        const std::filesystem::path&,
                                                        std::string_view) override
    {
        return std::nullopt;
    }

private:
    Answer m_answer;
};

int runDeal(Invocation& in)
{
    if (takeFlag(in.args, "--help")) {
        in.out
            << "usage: kestrava-cli [--home DIR] deal SPREAD [--person TEXT] [--question FILE]\n"
               "           [--seed V] [--now \"YYYY-MM-DD HH:MM\"] [--deck NAME] [--out FILE]\n"
               "           [--save [--force]]\n\n"
               "Shuffles with the preferences of DIR's settings files (as shuffle does), deals\n"
               "the cards onto the spread spreads/SPREAD.srml and writes the reading document.\n"
               "The deck must suit the spread: a deck of the 22 major cards deals spreads of up\n"
               "to 22 cards (and then uses the majors only), a full deck of 78 cards any "
               "spread.\n\n"
               "--person TEXT     the person the reading is for (stored without outer blanks)\n"
               "--question FILE   the question, one line of the file per line\n"
               "--seed V          seeds the generator with the 32-bit value V instead of the "
               "clock\n"
               "--now \"...\"       the date and time of the reading instead of the clock\n"
               "--deck NAME       deals from cards/NAME instead of the deck of the settings\n"
               "--out FILE        writes the reading to FILE instead of standard output\n"
               "--save            saves the reading into database/ under the name the file\n"
               "                  name template suggests and prints the saved file's path\n"
               "--force           with --save, replaces a saved reading of the same name\n";
        return 0;
    }
    std::string person;
    std::string questionFile;
    std::string seedText;
    std::string nowText;
    std::string deckName;
    std::string outFile;
    // --person is optional, so its result is ignored and an absent person stays empty.
    takeOption(in.args, "--person", person);
    const bool haveQuestion = takeOption(in.args, "--question", questionFile);
    const bool fixedSeed = takeOption(in.args, "--seed", seedText);
    const bool fixedNow = takeOption(in.args, "--now", nowText);
    const bool haveDeck = takeOption(in.args, "--deck", deckName);
    const bool haveOut = takeOption(in.args, "--out", outFile);
    const bool save = takeFlag(in.args, "--save");
    const bool force = takeFlag(in.args, "--force");
    // The spread name must be the first argument left once every option and flag has been popped;
    // only then is the rest checked to be empty.
    if (in.args.empty() || in.args.front().starts_with("--"))
        throw Error("deal needs the name of a spread (see kestrava-cli deal --help)");
    const std::string spreadName = in.args.front();
    in.args.erase(in.args.begin());
    expectNoMoreArguments(in.args);
    // Checked after all the parsing, so a lone --force is reported even when everything else is
    // valid.
    if (force && !save)
        throw Error("--force goes with --save");
    // Each of the seed and the moment comes from its option when given, otherwise from a fresh
    // SystemClock. A fixed seed and time make the shuffle and the reading's date repeatable.
    const unsigned seed = fixedSeed ? parseSeed(seedText) : SystemClock().shuffleSeed();
    const DateTime now = fixedNow ? parseNow(nowText) : SystemClock().now();

    Preferences preferences = readStoredPreferences(in.home).preferences;
    DealRequest request;
    request.spreadName = spreadName;
    request.person = person;
    if (haveQuestion)
        request.question = readLines(questionFile);
    // --deck wins over the deck of the preferences. When neither gives one, the next line throws.
    request.deck = haveDeck ? std::optional<std::string>(deckName) : preferences.selectedDeck;
    request.now = now;
    if (!request.deck)
        throw Error(std::string(kNoDeckMessage));
    const auto deckFolder = in.home.deckFolder(*request.deck);
    std::error_code ec;
    // The error_code overload makes a missing or unreadable folder count as no deck, instead of
    // raising a filesystem exception.
    if (!std::filesystem::is_directory(deckFolder, ec))
        throw Error("There is no deck \"" + *request.deck + "\" in " + in.home.cards().string() +
                    ".");

    const DealPreparation preparation = prepareDeal(in.home, preferences, request.deck, spreadName);
    // Only Deal and DealMajorsOnly go on to the shuffle. TooFewCards and NotADeck throw with their
    // messages.
    switch (preparation.compatibility) {
    case Compatibility::Deal:
    case Compatibility::DealMajorsOnly:
        break;
    case Compatibility::TooFewCards:
        throw Error(std::string(kTooFewCardsMessage));
    case Compatibility::NotADeck:
        throw Error(notADeckMessage(*request.deck, preparation.deckSize));
    }
    // The shuffle's ids and orientations are copied into the request, because composeDeal reads
    // the cards from there.
    const Shuffle shuffle = buildAndShuffle(preferences, seed);
    request.ids = shuffle.ids;
    request.orientations = shuffle.orientations;
    DealResult result;
    composeDeal(in.home, preferences, request, result);

    // --out and --save can both be given; standard output gets the reading only when neither is.
    if (haveOut)
        writeLines(outFile, result.reading);
    if (save) {
        // The suggested name is trimmed first, so a name of blanks alone counts as empty and is
        // refused.
        const std::string name = trimmed(result.suggestedName);
        if (name.empty())
            throw Error("The file name template gives an empty name for this reading.");
        const ReadingStore database(in.home, Store::Database);
        // With --force the overwrite question is answered yes, otherwise no. A false return from
        // save becomes an error that names the existing file and points to --force.
        AnsweringPrompter prompter(force ? Answer::Yes : Answer::No);
        std::filesystem::path target;
        if (!database.save(name, result.reading, prompter, kDatabaseOverwriteQuestion, &target))
            throw Error("The database already holds \"" + database.entryPath(name).string() +
                        "\"; --force replaces it.");
        in.out << target.string() << "\n";
    }
    if (!haveOut && !save)
        in.out << joinLines(result.reading);
    return 0;
}

// A static registration like the other commands, so "deal" joins commands() when this file's
// statics are initialised.
const CommandRegistration registration{
    {"deal", "deal the cards onto a spread and write the reading document", runDeal}};

} // namespace

} // namespace kestrava::cli
