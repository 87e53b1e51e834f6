#pragma once

#include "core/jpeg/JpegFile.h"

#include <string>
#include <vector>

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

// A square picture in three bands: green (0, 200, 0) in the top tenth, red
// (220, 0, 0) between, blue (0, 0, 200) in the bottom tenth.
RgbImage bandedSquare(int side);

// The red, green and blue of one pixel.
std::vector<int> pixelAt(const RgbImage& picture, int x, int y);

// Expects the pixel's colour within the given distance on each channel.
void expectColour(const RgbImage& picture, int x, int y, const std::vector<int>& wanted,
                  int within);

} // namespace kestrava::test
