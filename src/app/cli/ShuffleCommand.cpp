/*
 * Shuffles the deck that the stored preferences allow and prints each draw as its card identifier,
 * a blank and its orientation word. The seed is taken from --seed, checked by parseSeed, or from
 * the system clock.
 */
#include "Command.h"
#include "core/Clock.h"
#include "core/app/StoredSettings.h"
#include "core/cards/Shuffle.h"

#include <ostream>

namespace kestrava::cli {

namespace {

int runShuffle(Invocation& in)
{
    if (takeFlag(in.args, "--help")) {
        in.out << "usage: kestrava-cli [--home DIR] shuffle [--seed V]\n\n"
                  "Shuffles with the preferences of DIR's settings files and prints one line\n"
                  "per draw: the card identifier, a blank, the orientation word.\n"
                  "--seed V  seeds the generator with the 32-bit value V instead of the clock.\n";
        return 0;
    }
    std::string seedText;
    const bool fixedSeed = takeOption(in.args, "--seed", seedText);
    expectNoMoreArguments(in.args);

    const Preferences preferences = readStoredPreferences(in.home).preferences;
    // parseSeed refuses any text that is not a whole number from 0 to 4294967295.
    const unsigned seed = fixedSeed ? parseSeed(seedText) : SystemClock().shuffleSeed();
    const Shuffle shuffle = buildAndShuffle(preferences, seed);
    std::string text;
    // ids and orientations are read by the same index. All the lines are built into one string and
    // written to the output at once.
    for (std::size_t i = 0; i < shuffle.ids.size(); ++i)
        text += shuffle.ids[i] + " " + shuffle.orientations[i] + "\n";
    in.out << text;
    return 0;
}

const CommandRegistration registration{
    {"shuffle", "shuffle the deck the preferences allow and print the draws", runShuffle}};

} // namespace

} // namespace kestrava::cli
