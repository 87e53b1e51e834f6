// Feeds arbitrary bytes to the spread editor's Load, as a file of spreads/.
#include "ScratchFolder.h"
#include "core/Error.h"
#include "core/spreadedit/SpreadDesign.h"
#include "core/srml/SectionReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    kestrava::SectionSources sources{kestrava::ProgramFolder(kestrava::fuzz::scratchFolder())};
    sources.spreadEditorFile = kestrava::fuzz::putFile("spreads/Fuzz.srml", bytes);
    kestrava::SpreadDesign design;
    try {
        const kestrava::LoadReport report = kestrava::loadDesign(sources, design);
        if (design.count < 1 || design.count > kestrava::kMarkerCount ||
            report.truncated != (report.positionLines > kestrava::kMarkerCount))
            std::abort();
    } catch (const kestrava::Error&) {
        // A position that does not convert stops the load; what came before stays.
    }
    for (auto& marker : design.markers)
        (void)kestrava::snapPosition(marker);
    // Whatever was loaded writes a document of count meanings and positions.
    const kestrava::Lines document = kestrava::designDocument(design);
    const auto count = static_cast<std::size_t>(design.count);
    if (kestrava::findSection(document, "POSITIONS").size() != count)
        std::abort();
    return 0;
}
