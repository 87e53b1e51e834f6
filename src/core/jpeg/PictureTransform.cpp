/*
 * Scales, frames and turns RgbImage pictures in memory. scalePicture maps each output pixel to a
 * rectangle of source pixels and averages it. fitPicture uses scalePicture to fit a picture inside
 * a frame with its proportions kept, centres it, and paints the two margins with edgeColour.
 * edgeColour gives the mean of the adjoining edge row or column, or white when that edge varies
 * too much. turnPicture reverses the pixel order for a half turn. All code here works on three
 * bytes per pixel, rows top to bottom.
 */
#include "core/jpeg/PictureTransform.h"

#include "core/Error.h"

#include <algorithm>
#include <cstdlib>

namespace kestrava {

RgbImage scalePicture(const RgbImage& source, int width, int height)
{
    // This check keeps every index computed below inside source.rgb.
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0 ||
        source.rgb.size() != static_cast<std::size_t>(source.width) * source.height * 3)
        throw Error(QT_TRANSLATE_NOOP("Core", "A picture without pixels cannot be scaled."));
    RgbImage out;
    out.width = width;
    out.height = height;
    out.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    // span gives the half-open source range for output index i: floor(i*from/to) up to
    // floor((i+1)*from/to), widened to one pixel when growing. Shrinking 10 to 4, i = 1 covers
    // 2..4; growing 2 to 5, i = 1 gets 0..0, so source pixel 0 repeats.
    const auto span = [](int i, int to, int from) {
        // The long long product keeps i * from from overflowing int on large pictures.
        const long long first = static_cast<long long>(i) * from / to;
        const long long last = std::max(first + 1, static_cast<long long>(i + 1) * from / to);
        return std::pair<int, int>(static_cast<int>(first), static_cast<int>(last));
    };
    for (int y = 0; y < height; ++y) {
        const auto [top, bottom] = span(y, height, source.height);
        for (int x = 0; x < width; ++x) {
            const auto [left, right] = span(x, width, source.width);
            unsigned long long sum[3] = {0, 0, 0};
            for (int sy = top; sy < bottom; ++sy) {
                const unsigned char* row =
                    source.rgb.data() + (static_cast<std::size_t>(sy) * source.width + left) * 3;
                for (int sx = left; sx < right; ++sx, row += 3) {
                    sum[0] += row[0];
                    sum[1] += row[1];
                    sum[2] += row[2];
                }
            }
            // count is never zero, since span widens every range to at least one pixel.
            const unsigned long long count =
                static_cast<unsigned long long>(bottom - top) * (right - left);
            unsigned char* pixel = out.rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
            for (int c = 0; c < 3; ++c)
                pixel[c] = static_cast<unsigned char>((sum[c] + count / 2) / count);
        }
    }
    return out;
}

namespace {

struct Colour
{
    unsigned char rgb[3];
};

// The colour of a row or column of pixels when it is one colour (within what
// lossy coding and scanning scatter), else white.
Colour edgeColour(const RgbImage& picture, bool row, int at)
{
    const int count = row ? picture.width : picture.height;
    const auto pixel = [&](int i) {
        const int x = row ? i : at;
        const int y = row ? at : i;
        return picture.rgb.data() + (static_cast<std::size_t>(y) * picture.width + x) * 3;
    };
    unsigned long long sum[3] = {0, 0, 0};
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 3; ++c)
            sum[c] += pixel(i)[c];
    }
    Colour mean{};
    for (int c = 0; c < 3; ++c)
        mean.rgb[c] = static_cast<unsigned char>((sum[c] + count / 2) / count);
    unsigned long long spread = 0;
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 3; ++c)
            spread += static_cast<unsigned long long>(std::abs(pixel(i)[c] - mean.rgb[c]));
    }
    constexpr unsigned long long kMostAverageDeviation = 12;
    // spread sums absolute deviations over every pixel and channel; the edge counts as one colour
    // while the average deviation per channel is at most 12, so a 100-pixel row tolerates a total
    // of 3600.
    if (spread > kMostAverageDeviation * 3 * static_cast<unsigned long long>(count))
        return Colour{{255, 255, 255}};
    return mean;
}

// Fills the half-open rectangle [left, right) x [top, bottom); an empty range writes nothing.
void fill(RgbImage& picture, int left, int top, int right, int bottom, Colour colour)
{
    for (int y = top; y < bottom; ++y) {
        unsigned char* pixel =
            picture.rgb.data() + (static_cast<std::size_t>(y) * picture.width + left) * 3;
        for (int x = left; x < right; ++x, pixel += 3)
            std::copy(colour.rgb, colour.rgb + 3, pixel);
    }
}

} // namespace

RgbImage fitPicture(const RgbImage& source, int width, int height)
{
    // The check of rgb's length against the size is left to scalePicture, which throws for a
    // mismatch.
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0)
        throw Error(QT_TRANSLATE_NOOP("Core", "A picture without pixels cannot be scaled."));
    // The side that meets the frame first sets the scale; the other is rounded.
    const bool fullWidth = static_cast<long long>(source.width) * height >=
                           static_cast<long long>(source.height) * width;
    // a x b / c rounded, kept within 1..limit.
    const auto rounded = [](long long a, long long b, long long c, int limit) {
        // Rounds to nearest and clamps to 1..limit, so a very thin picture keeps a side of at
        // least one pixel. 400 x 300 into 200 x 200 is fullWidth, and its height is (300*200 +
        // 200) / 400 = 150.
        return static_cast<int>(
            std::clamp((a * b + c / 2) / c, 1LL, static_cast<long long>(limit)));
    };
    const RgbImage inner =
        fullWidth
            ? scalePicture(source, width, rounded(source.height, width, source.width, height))
            : scalePicture(source, rounded(source.width, height, source.height, width), height);
    // Same proportions as the frame: there are no margins to paint.
    if (inner.width == width && inner.height == height)
        return inner;
    RgbImage out;
    out.width = width;
    out.height = height;
    out.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    // Halving rounds down, so an odd leftover pixel goes to the bottom or right margin: a height
    // of 151 in 200 leaves 24 rows above and 25 below.
    const int left = (width - inner.width) / 2;
    const int top = (height - inner.height) / 2;
    // A fullWidth picture leaves margins only above and below, any other only left and right; each
    // margin takes the colour of the inner edge next to it.
    if (fullWidth) {
        fill(out, 0, 0, width, top, edgeColour(inner, true, 0));
        fill(out, 0, top + inner.height, width, height, edgeColour(inner, true, inner.height - 1));
    } else {
        fill(out, 0, 0, left, height, edgeColour(inner, false, 0));
        fill(out, left + inner.width, 0, width, height, edgeColour(inner, false, inner.width - 1));
    }
    // Each scaled row is copied into the frame at column left and row y + top.
    for (int y = 0; y < inner.height; ++y)
        std::copy_n(inner.rgb.data() + static_cast<std::size_t>(y) * inner.width * 3,
                    static_cast<std::size_t>(inner.width) * 3,
                    out.rgb.data() + (static_cast<std::size_t>(y + top) * width + left) * 3);
    return out;
}

RgbImage turnPicture(const RgbImage& source)
{
    RgbImage out = source;
    const std::size_t pixels = out.rgb.size() / 3;
    // Reversing the whole pixel sequence sends pixel (x, y) to (w-1-x, h-1-y); swapping three-byte
    // groups keeps each pixel's channel order, and with an odd count the middle pixel stays.
    for (std::size_t i = 0; i < pixels / 2; ++i)
        std::swap_ranges(out.rgb.begin() + static_cast<std::ptrdiff_t>(i * 3),
                         out.rgb.begin() + static_cast<std::ptrdiff_t>(i * 3 + 3),
                         out.rgb.begin() + static_cast<std::ptrdiff_t>((pixels - 1 - i) * 3));
    return out;
}

} // namespace kestrava
