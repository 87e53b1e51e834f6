// Feeds arbitrary bytes, as a picture file of a deck being imported, to the
// decoder that reads PNG and the other formats through QtGui, JPEG through the core.
#include "ScratchFolder.h"
#include "core/Error.h"
#include "raster/PictureFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto file = kestrava::fuzz::putFile("import/picture.png", bytes);
    try {
        const kestrava::RgbImage image = kestrava::decodePicture(file);
        if (image.width <= 0 || image.height <= 0 ||
            image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3)
            std::abort();
    } catch (const kestrava::Error&) {
    }
    return 0;
}
