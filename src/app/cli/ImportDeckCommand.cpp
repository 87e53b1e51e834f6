/*
 * Implements the import-deck command: it parses the options and the picture folder, checks the
 * deck name, and plans where each picture goes with planImport. The plan is printed whether or not
 * it makes a deck; an incomplete plan is an error and --dry-run stops after printing. For a real
 * import, importDeck runs inside a scope that installs SIGINT and SIGTERM handlers. Those handlers
 * raise stopRequested, which the import polls through ImportProgress, and a ProgressLine counts
 * the pictures on a terminal. The ImportOutcome is then turned into an error or into the printed
 * deck folder.
 */
#include "Command.h"
#include "core/Error.h"
#include "core/Prompter.h"
#include "core/app/StoredSettings.h"
#include "core/reference/DeckImport.h"
#include "raster/PictureFile.h"

#include <atomic>
#include <csignal>
#include <ostream>
#include <unistd.h>

namespace kestrava::cli {

namespace {

// --force is the answer given in advance to replacing a deck.
class ReplacePrompter : public Prompter
{
public:
    // The answer is fixed when the prompter is made and never changes.
    explicit ReplacePrompter(bool replace) : m_replace(replace) {}
    // Every question gets the same answer: Yes with --force, No otherwise. runImportDeck turns
    // ImportOutcome::Kept into the error that names --force.
    Answer ask(std::string_view) override { return m_replace ? Answer::Yes : Answer::No; }
    // Messages meant for a user are dropped; the command reports only through its own output.
    void tell(std::string_view) override {}
    std::optional<std::filesystem::path> chooseSaveFile(std::string_view, std::string_view,
                                                        const std::filesystem::path&,
                                                        std::string_view) override
    {
        // No save file is ever chosen at the command line.
        return std::nullopt;
    }

private:
    bool m_replace;
};

// Ctrl-C (or a polite kill) during the import raises the stop flag, so the
// half-made deck is removed instead of left hidden in the cards folder.
std::atomic<bool> stopRequested{false};
// A lock-free atomic is what makes storing to it from a signal handler well defined, so the build
// fails rather than use one that is not lock-free.
static_assert(std::atomic<bool>::is_always_lock_free);

// C linkage gives the function the kind sigaction expects. It only stores the flag and does
// nothing else inside the handler.
extern "C" void requestStop(int)
{
    stopRequested.store(true);
}

class StopOnSignals
{
public:
    // sa_flags stays zero and the mask empty. The handlers that were there before are saved in
    // m_int and m_term so the destructor can put them back.
    StopOnSignals()
    {
        struct sigaction action = {};
        action.sa_handler = requestStop;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGINT, &action, &m_int);
        ::sigaction(SIGTERM, &action, &m_term);
    }
    // Putting back the saved handlers means that, once the import scope ends, Ctrl-C again acts as
    // it did before the import.
    ~StopOnSignals()
    {
        ::sigaction(SIGINT, &m_int, nullptr);
        ::sigaction(SIGTERM, &m_term, nullptr);
    }
    // Copying is deleted because a copy would restore the old handlers a second time, from its own
    // destructor.
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;

private:
    struct sigaction m_int = {};
    struct sigaction m_term = {};
};

// On a terminal one line on stderr counts the pictures written; in a pipe or
// a file nothing is added to what scripts read.
class ProgressLine
{
public:
    // Whether to show anything is decided once, from the stderr file descriptor, not from the
    // stream passed in.
    explicit ProgressLine(std::ostream& err) : m_err(err), m_shown(::isatty(STDERR_FILENO) == 1) {}
    // The line is ended only if something was shown, so later messages on stderr begin on a fresh
    // line.
    ~ProgressLine()
    {
        if (m_open)
            m_err << "\n" << std::flush;
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void show(int done, int total)
    {
        if (!m_shown)
            return;
        // The carriage return moves back to the start of the line, so each count overwrites the
        // previous one on the same line.
        m_err << "\rimporting: " << done << " of " << total << " pictures written" << std::flush;
        m_open = true;
    }

private:
    std::ostream& m_err;
    bool m_shown;
    bool m_open = false;
};

Numbering parseNumbering(const std::string& text)
{
    if (text == "detect")
        return Numbering::Detect;
    if (text == "ids")
        return Numbering::Identifiers;
    if (text == "common")
        return Numbering::Common;
    // Any other word, including an empty one, is an error that quotes it.
    throw Error("--numbering needs \"detect\", \"ids\" or \"common\", not \"" + text + "\"");
}

std::string titleOf(const std::vector<std::string>& titles, int card)
{
    // A card outside the title list, such as -1, or 78 with 78 titles, gets an empty title instead
    // of an out-of-range access.
    return card >= 0 && card < static_cast<int>(titles.size())
               ? titles[static_cast<std::size_t>(card)]
               : std::string();
}

void printPlan(std::ostream& out, const ImportPlan& plan, const std::vector<std::string>& titles)
{
    for (const PlacedPicture& picture : plan.normal)
        out << "normal " << picture.card << " " << titleOf(titles, picture.card) << " <- "
            << picture.shownName << "\n";
    for (const PlacedPicture& picture : plan.reversed)
        out << "reversed " << picture.card << " " << titleOf(titles, picture.card) << " <- "
            << picture.shownName << "\n";
    // A missing back or blank picture is printed with what is used instead.
    out << "back <- " << (plan.back ? plan.back->shownName : "(none: cards/back.jpg)") << "\n";
    out << "blank 0 <- " << (plan.blank ? plan.blank->shownName : "(plain white)") << "\n";
    for (const UnplacedPicture& picture : plan.unplaced)
        out << "not placed: " << picture.shownName << " (" << picture.reason << ")\n";
    out << "numbering: "
        << (plan.numbering == Numbering::Common ? "00-77, the Fool as 00"
                                                : "the program's identifiers 1-78")
        << "\n";
    // A complete plan reports its size and how many reversed pictures were made by turning.
    // Otherwise the missing card numbers are listed, and the caller then refuses the import.
    if (plan.complete())
        out << "deck of " << plan.deckSize << " cards; " << plan.turned()
            << " reversed pictures made by turning the normal ones\n";
    else {
        out << "no deck: " << plan.missing.size() << " cards missing:";
        for (const int card : plan.missing)
            out << " " << card;
        out << "\n";
    }
}

int runImportDeck(Invocation& in)
{
    if (takeFlag(in.args, "--help")) {
        in.out
            << "usage: kestrava-cli [--home DIR] import-deck FOLDER --name NAME [--dry-run]\n"
               "    [--numbering detect|ids|common] [--justice-eight] [--designer TEXT]\n"
               "    [--year TEXT] [--country TEXT] [--description FILE] [--force]\n\n"
               "Makes the deck cards/NAME from a folder of JPEG or PNG pictures of any size:\n"
               "normal/ and reversed/ at 144 x 233 (reversed pictures turned from the normal\n"
               "ones where the folder has none), blank/0.jpg, back.jpg when the folder has a\n"
               "back, and info.srml. Pictures are placed by their names: the program's numbers\n"
               "1-78, the common numbering 00-77 (the Fool as 00), a suit word with a rank\n"
               "(\"cups-ace\", \"Two of Wands\", \"coins10\") or a trump's name (\"the-fool\").\n"
               "Prints the mapping and the pictures it could not place; a folder that does\n"
               "not make a deck of 22 or 78 cards is an error and nothing is written.\n\n"
               "--dry-run           prints the mapping only\n"
               "--numbering         how bare numbers count (default: detect from the folder)\n"
               "--justice-eight     in the common numbering trump 8 is Justice, 11 Strength\n"
               "--designer, --year, --country TEXT, --description FILE  for info.srml\n"
               "--force             replaces an existing deck of that name (never a file)\n\n"
               "Pictures keep their proportions: each is fitted inside 144 x 233 and the margin\n"
               "takes the colour of its edge (white where the edge is not of one colour). On a\n"
               "terminal the pictures written are counted on stderr; Ctrl-C stops the import\n"
               "and leaves nothing behind.\n\n"
               "NAME cannot start with a dot, hold / \\ [ ] # ? % : \" < > & | or a control\n"
               "character, nor be back.jpg or preview.srml, the program's own files there.\n";
        return 0;
    }
    std::string name;
    std::string numbering;
    std::string descriptionFile;
    DeckInformation information;
    ImportOptions options;
    if (!takeOption(in.args, "--name", name))
        throw Error("import-deck needs --name NAME");
    if (takeOption(in.args, "--numbering", numbering))
        options.numbering = parseNumbering(numbering);
    // Strength is eight unless --justice-eight is given.
    options.strengthIsEight = !takeFlag(in.args, "--justice-eight");
    takeOption(in.args, "--designer", information.designer);
    takeOption(in.args, "--year", information.year);
    takeOption(in.args, "--country", information.country);
    if (takeOption(in.args, "--description", descriptionFile))
        information.description = readFile(descriptionFile);
    const bool dryRun = takeFlag(in.args, "--dry-run");
    const bool force = takeFlag(in.args, "--force");
    // The folder is whatever argument is left first once all options are taken out, so the options
    // may come before or after it.
    if (in.args.empty())
        throw Error("import-deck needs the FOLDER of pictures");
    const std::filesystem::path folder = in.args.front();
    in.args.erase(in.args.begin());
    expectNoMoreArguments(in.args);
    // The name is checked before the folder is read, so a bad NAME fails without planning
    // anything.
    const std::string deck = checkedDeckName(name);

    // Planning writes nothing. The mapping is printed even when it is incomplete, so the user sees
    // which cards are missing before the error.
    const ImportPlan plan = planImport(listImportPictures(folder), options);
    printPlan(in.out, plan, readStoredSettings(in.home).titles);
    if (!plan.complete())
        throw Error("The pictures do not make a deck of 22 or 78 cards.");
    if (dryRun)
        return 0;
    ReplacePrompter prompter(force);
    ImportOutcome outcome;
    {
        // This block limits the signal handlers and the progress line to importDeck. Leaving it
        // restores the old handlers and ends the progress line before any error below is printed.
        const StopOnSignals interruptible;
        ProgressLine line(in.err);
        ImportProgress progress;
        progress.advanced = [&](int done, int total) {
            line.show(done, total);
        };
        // importDeck is given the address of the flag the handler raises, so a signal during the
        // import reaches it without any other link.
        progress.stop = &stopRequested;
        outcome = importDeck(in.home, deck, plan, information, decodePicture, prompter, progress);
    }
    // Kept follows a No from the prompter, meaning a deck of that name exists and --force was not
    // given.
    if (outcome == ImportOutcome::Kept)
        throw Error("There is already a deck \"" + deck + "\"; --force replaces it.");
    if (outcome == ImportOutcome::Stopped)
        throw Error("The import was stopped; nothing was written.");
    in.out << in.home.deckFolder(deck).string() << "\n";
    return 0;
}

const CommandRegistration registration{
    {"import-deck", "make a deck from a folder of pictures", runImportDeck}};

} // namespace

} // namespace kestrava::cli
