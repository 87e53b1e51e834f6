#pragma once

#include "core/jpeg/JpegFile.h"

#include <string>

namespace kestrava::test {

// How a picture made for print stores its ink in a JPEG.
enum class InkForm {
    Cmyk,      // cyan, magenta, yellow, black as they are, without an Adobe marker
    AdobeCmyk, // the same inverted (255 is no ink), with an Adobe marker
    AdobeYcck, // inverted ink coded as YCCK, with an Adobe marker
};

// The picture as a JPEG of ink, written with libjpeg as print programs write it.
std::string inkJpegBytes(const RgbImage& picture, InkForm form);

// A picture with detail everywhere, as a scan or photograph has: coded as a
// JPEG, most of its bytes are picture data rather than headers.
RgbImage detailedPicture(int width, int height);

} // namespace kestrava::test
