// Feeds arbitrary bytes to the title set reader as titles/custom.srml, then
// composes the card titles and writes the set back.
#include "ScratchFolder.h"
#include "core/Error.h"
#include "core/reference/CardTools.h"
#include "core/srml/TitleSet.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const kestrava::ProgramFolder folder(kestrava::fuzz::scratchFolder());
    kestrava::fuzz::putFile("titles/custom.srml", bytes);
    kestrava::TitleSet titles;
    try {
        kestrava::loadTitleSet(folder, false, titles);
    } catch (const kestrava::Error&) {
        return 0;
    }
    const std::vector<std::string> list = kestrava::composeTitleList(titles);
    if (list.size() != 79)
        std::abort();
    for (const char* deckSize : {"78", "22", ""})
        (void)kestrava::cardPickerEntries(list, deckSize);
    // What was read is written back and reads the same.
    kestrava::saveCustomTitleSet(folder, titles);
    kestrava::TitleSet again;
    kestrava::loadTitleSet(folder, false, again);
    if (!(again == titles))
        std::abort();
    return 0;
}
