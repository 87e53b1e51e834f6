// Feeds arbitrary file names to the deck import's reading of picture names.
#include "core/reference/PictureNames.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view stem(reinterpret_cast<const char*>(data), size);
    const kestrava::NameReading reading = kestrava::readPictureName(stem);
    // A Card reading without a number must name a card from 1 to 78, or the run aborts.
    if (reading.role == kestrava::PictureRole::Card && !reading.number &&
        (reading.card < 1 || reading.card > 78))
        std::abort();
    // The tokens are only run through isNumberToken; its results are discarded.
    for (const auto& token : kestrava::nameTokens(stem))
        (void)kestrava::isNumberToken(token);
    // A number is tried under each of the three numberings with both strengthIsEight values, six
    // calls in all. Any card returned must lie from 0 to 78.
    if (reading.number) {
        for (auto numbering : {kestrava::Numbering::Detect, kestrava::Numbering::Identifiers,
                               kestrava::Numbering::Common}) {
            for (const bool strengthIsEight : {false, true}) {
                const auto card =
                    kestrava::cardOfNumber(*reading.number, numbering, strengthIsEight);
                if (card && (*card < 0 || *card > 78))
                    std::abort();
            }
        }
    }
    return 0;
}
