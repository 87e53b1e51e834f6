// Feeds arbitrary bytes to the JPEG decoder behind the deck import and the card pictures.
#include "core/Error.h"
#include "core/jpeg/JpegFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const kestrava::RgbImage image = kestrava::decodeJpegBytes(bytes);
        if (image.width <= 0 || image.height <= 0 ||
            image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3)
            std::abort();
    } catch (const kestrava::Error&) {
    }
    return 0;
}
