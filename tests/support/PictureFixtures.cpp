/*
 * Builds test pictures in memory and checks their pixels. inkJpegBytes turns an RGB picture into
 * four ink values per pixel and compresses them with libjpeg into an in-memory JPEG, stored either
 * plainly or inverted with an Adobe marker. The other functions make RGB pictures and read or
 * compare one pixel at offset (y × width + x) × 3, with no bounds check, so x and y must lie
 * inside the picture.
 */
#include "support/PictureFixtures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <vector>

namespace kestrava::test {

std::string inkJpegBytes(const RgbImage& picture, InkForm form)
{
    const bool inverted = form != InkForm::Cmyk;
    std::vector<JSAMPLE> ink;
    ink.reserve(static_cast<std::size_t>(picture.width) * picture.height * 4);
    for (std::size_t i = 0; i + 2 < picture.rgb.size(); i += 3) {
        const int r = picture.rgb[i];
        const int g = picture.rgb[i + 1];
        const int b = picture.rgb[i + 2];
        // Black is what the brightest channel lacks, and each colour ink is scaled against that
        // brightest channel. Red (220, 0, 0) gives C 0, M 255, Y 255, K 35, stored inverted as
        // 255, 0, 0, 220. Pure black gives 0, 0, 0, 255, since light is 0.
        const int light = std::max({r, g, b});
        const int black = 255 - light;
        const auto of = [&](int channel) {
            return light == 0 ? 0 : (light - channel) * 255 / light;
        };
        for (const int value : {of(r), of(g), of(b), black})
            ink.push_back(static_cast<JSAMPLE>(inverted ? 255 - value : value));
    }

    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(picture.width);
    info.image_height = static_cast<JDIMENSION>(picture.height);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    // jpeg_set_colorspace turns the Adobe marker on for CMYK and YCCK, so the marker is set only
    // after it, which leaves the plain Cmyk form without one.
    jpeg_set_colorspace(&info, form == InkForm::AdobeYcck ? JCS_YCCK : JCS_CMYK);
    info.write_Adobe_marker = inverted ? TRUE : FALSE;
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            ink.data() + static_cast<std::size_t>(info.next_scanline) * picture.width * 4;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    // jpeg_mem_dest allocated the buffer with malloc, so it is released with free once it has been
    // copied.
    std::free(buffer);
    return bytes;
}

RgbImage detailedPicture(int width, int height)
{
    RgbImage picture{width, height, {}};
    picture.rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.rgb.push_back(static_cast<unsigned char>((x * 7 + y * 3) & 255));
            picture.rgb.push_back(static_cast<unsigned char>((x * y) & 255));
            picture.rgb.push_back(static_cast<unsigned char>(x < width / 2 ? 220 : 20));
        }
    }
    return picture;
}

RgbImage bandedSquare(int side)
{
    RgbImage square{side, side, {}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // A tenth is side / 10 rows, rounded down: a side of 50 gives green rows 0 to 4 and
            // blue rows 45 to 49, and a side below 10 gives no bands.
            const bool top = y < side / 10;
            const bool bottom = y >= side - side / 10;
            square.rgb.insert(square.rgb.end(),
                              {static_cast<unsigned char>(top || bottom ? 0 : 220),
                               static_cast<unsigned char>(top ? 200 : 0),
                               static_cast<unsigned char>(bottom ? 200 : 0)});
        }
    }
    return square;
}

std::vector<int> pixelAt(const RgbImage& picture, int x, int y)
{
    const auto* p = picture.rgb.data() + (static_cast<std::size_t>(y) * picture.width + x) * 3;
    return {p[0], p[1], p[2]};
}

void expectColour(const RgbImage& picture, int x, int y, const std::vector<int>& wanted, int within)
{
    const std::vector<int> seen = pixelAt(picture, x, y);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(seen[static_cast<std::size_t>(c)], wanted[static_cast<std::size_t>(c)], within)
            << "at " << x << ", " << y << " channel " << c;
}

} // namespace kestrava::test
