/*
 * Registers the "compare" command. It gathers every --deck and an optional --out, then reads the
 * card argument and rejects anything left over. From the stored settings it marks which decks of
 * the deck list take part and picks that card's title. It writes comparePage's lines to the target
 * and prints the target's path.
 */
#include "Command.h"
#include "core/Error.h"
#include "core/app/StoredSettings.h"
#include "core/reference/CardTools.h"

#include <algorithm>
#include <ostream>

namespace kestrava::cli {

namespace {

int runCompare(Invocation& in)
{
    if (takeFlag(in.args, "--help")) {
        in.out
            << "usage: kestrava-cli [--home DIR] compare CARD [--deck NAME]... [--out FILE]\n\n"
               "Writes the page of \"Compare Cards\": the normal picture of card CARD (1 to 78)\n"
               "from every chosen deck that has it, side by side in the order of the deck\n"
               "list, under the card's title of DIR's title set. Prints the file written.\n\n"
               "--deck NAME   a deck to compare (repeatable); without it every deck\n"
               "--out FILE    writes the page to FILE instead of xfiles/cc.srml\n";
        return 0;
    }
    std::vector<std::string> chosen;
    // takeOption is called until it returns false, so each --deck is popped in turn. A name given
    // twice just marks the same deck twice.
    for (std::string name; takeOption(in.args, "--deck", name);)
        chosen.push_back(name);
    std::string outFile;
    const bool haveOut = takeOption(in.args, "--out", outFile);
    // An argument starting with "--" is left over from an unknown option and is not read as the
    // card.
    if (in.args.empty() || in.args.front().starts_with("--"))
        throw Error("compare needs a card (see kestrava-cli compare --help)");
    const int card = toolCardFromText(in.args.front());
    in.args.erase(in.args.begin());
    expectNoMoreArguments(in.args);

    const StoredSettings settings = readStoredSettings(in.home);
    const auto& decks = settings.lists.decks;
    // One flag per deck in list order. All start true when no --deck was given, otherwise all
    // false with the named ones set. For example, decks {A, B, C} with --deck C gives {false,
    // false, true}.
    std::vector<bool> checks(decks.size(), chosen.empty());
    for (const auto& name : chosen) {
        const auto it = std::find(decks.begin(), decks.end(), name);
        // A name missing from the deck list throws before anything is written.
        if (it == decks.end())
            throw Error("There is no deck \"" + name + "\" in " + in.home.cards().string() + ".");
        checks[static_cast<std::size_t>(it - decks.begin())] = true;
    }
    const std::filesystem::path target =
        haveOut ? std::filesystem::path(outFile) : comparePageFile(in.home);
    writeLines(target,
               comparePage(in.home, card, settings.titles.at(static_cast<std::size_t>(card)), decks,
                           checks, settings.preferences));
    in.out << target.string() << "\n";
    return 0;
}

const CommandRegistration registration{
    {"compare", "write the page that compares one card in several decks", runCompare}};

} // namespace

} // namespace kestrava::cli
