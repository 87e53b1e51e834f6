/*
 * Tests JPEG encoding and decoding through files and through byte strings. They check round trips
 * of size and colour, and that decoding damaged, missing or oversized pictures throws an Error
 * whose message names the file. They also check that CMYK and YCCK pictures decode to the colours
 * shown. A red and blue test picture and a helper that rewrites the frame header supply the
 * inputs. The helper returns the bytes unchanged and records a test failure when it finds no frame
 * header.
 */
#include "core/jpeg/JpegFile.h"

#include "core/Error.h"
#include "support/PictureFixtures.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace kestrava {
namespace {

// Left half red, right half blue: colours survive lossy coding well enough
// to tell which is which.
RgbImage twoColourImage(int width, int height)
{
    // Pixels are stored row by row, three bytes each in red, green, blue order.
    RgbImage image{width, height, {}};
    image.rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // For odd widths, the middle column is blue, since x < width / 2 rounds down.
            const bool left = x < width / 2;
            image.rgb.push_back(left ? 220 : 20);
            image.rgb.push_back(20);
            image.rgb.push_back(left ? 20 : 220);
        }
    }
    return image;
}

int channel(const RgbImage& image, int x, int y, int c)
{
    // Offset of channel c of pixel (x, y). With width 40, pixel (1, 2) channel 2 is at (2 * 40 +
    // 1) * 3 + 2 = 245.
    return image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3 + c];
}

struct Size
{
    int width;
    int height;
};

class JpegRoundTrip : public ::testing::TestWithParam<Size>
{
};

TEST_P(JpegRoundTrip, KeepsSizeAndColours)
{
    test::TempProgramFolder temp;
    const auto path = temp.root() / "card.jpg";
    const RgbImage original = twoColourImage(GetParam().width, GetParam().height);

    encodeJpeg(path, original);
    const RgbImage decoded = decodeJpeg(path);

    EXPECT_EQ(decoded.width, original.width);
    EXPECT_EQ(decoded.height, original.height);
    ASSERT_EQ(decoded.rgb.size(), original.rgb.size());
    // A tolerance of 30 allows for lossy coding. The top-left pixel must stay mostly red and the
    // bottom-right mostly blue.
    EXPECT_NEAR(channel(decoded, 0, 0, 0), 220, 30);
    EXPECT_NEAR(channel(decoded, decoded.width - 1, decoded.height - 1, 2), 220, 30);
}

// The sizes include a one-row picture and dimensions that are not multiples of the 8-pixel JPEG
// block.
INSTANTIATE_TEST_SUITE_P(Sizes, JpegRoundTrip,
                         ::testing::Values(Size{144, 233}, Size{16, 1}, Size{503, 275},
                                           Size{7, 3}));

TEST(JpegFile, BytesRoundTripMatchesFileRoundTrip)
{
    test::TempProgramFolder temp;
    const RgbImage original = twoColourImage(40, 30);
    const std::string bytes = encodeJpegBytes(original, 75);
    encodeJpeg(temp.root() / "a.jpg", original, 75);

    // At the same quality of 75, the file and the byte string must be identical, so encoding is
    // deterministic.
    EXPECT_EQ(temp.readRaw("a.jpg"), bytes);
    EXPECT_EQ(decodeJpegBytes(bytes).rgb, decodeJpeg(temp.root() / "a.jpg").rgb);
}

TEST(JpegFile, EncodingReplacesAnExistingFile)
{
    test::TempProgramFolder temp;
    // The old file is not a JPEG, so decoding after the write proves it was replaced.
    const auto path = temp.writeRaw("old.jpg", "not a picture");
    encodeJpeg(path, twoColourImage(10, 10));
    EXPECT_EQ(decodeJpeg(path).width, 10);
}

TEST(JpegFile, MissingFileNamesTheFile)
{
    test::TempProgramFolder temp;
    const auto path = temp.root() / "normal" / "17.jpg";
    try {
        decodeJpeg(path);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos);
    }
}

struct Damage
{
    const char* name;
    std::string (*damage)(const std::string& good);
};

class DamagedJpeg : public ::testing::TestWithParam<Damage>
{
};

TEST_P(DamagedJpeg, GivesAnErrorNamingTheFile)
{
    test::TempProgramFolder temp;
    const std::string good = encodeJpegBytes(twoColourImage(144, 233), 90);
    const auto path = temp.writeRaw("damaged.jpg", GetParam().damage(good));

    try {
        decodeJpeg(path);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos);
    }
    // The in-memory decoder must refuse the same damaged bytes, though it has no file name to
    // report.
    EXPECT_THROW(decodeJpegBytes(GetParam().damage(good)), Error);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedJpeg,
                         ::testing::Values(Damage{"Empty",
                                                  [](const std::string&) {
                                                      return std::string();
                                                  }},
                                           Damage{"Text",
                                                  [](const std::string&) {
                                                      return std::string("[SRML]\r\n");
                                                  }},
                                           Damage{"HeaderOnly",
                                                  [](const std::string& good) {
                                                      return good.substr(0, 20);
                                                  }},
                                           Damage{"CutInHalf",
                                                  [](const std::string& good) {
                                                      return good.substr(0, good.size() / 2);
                                                  }},
                                           Damage{"GarbageAfterMarker",
                                                  [](const std::string& good) {
                                                      // Keeps only the JPEG start marker and follows it
                                                      // with 500 bytes that make no valid segment.
                                                      return good.substr(0, 2) +
                                                             std::string(500, '\x7f');
                                                  }}),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             return std::string(info.param.name);
                         });

// Cut inside its picture data, libjpeg only warns and greys the rest.
TEST(JpegFile, APictureCutShortWithAnEndMarkerIsDamaged)
{
    const std::string good = encodeJpegBytes(test::detailedPicture(144, 233), 90);
    try {
        // The first third of a good picture plus the JPEG end marker. The expected message shows a
        // decoder warning becoming an error.
        decodeJpegBytes(good.substr(0, good.size() / 3) + "\xFF\xD9");
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("is damaged: Corrupt JPEG data"),
                  std::string::npos)
            << error.what();
    }
}

// Print programs store ink, not light; each form decodes to the colours shown.
class InkJpeg : public ::testing::TestWithParam<test::InkForm>
{
};

TEST_P(InkJpeg, DecodesToTheColoursOfThePicture)
{
    test::TempProgramFolder temp;
    const RgbImage original = twoColourImage(40, 24);
    const auto path = temp.writeRaw("print.jpg", test::inkJpegBytes(original, GetParam()));
    const RgbImage decoded = decodeJpeg(path);
    ASSERT_EQ(decoded.width, 40);
    ASSERT_EQ(decoded.height, 24);
    ASSERT_EQ(decoded.rgb.size(), original.rgb.size());
    for (const int x : {2, 37}) {
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE("x " + std::to_string(x) + ", channel " + std::to_string(c));
            // The columns x = 2 and x = 37 on row 12 lie well inside each colour half, away from
            // the border at x = 20, so a tolerance of 12 applies.
            EXPECT_NEAR(channel(decoded, x, 12, c), channel(original, x, 12, c), 12);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, InkJpeg,
                         ::testing::Values(test::InkForm::Cmyk, test::InkForm::AdobeCmyk,
                                           test::InkForm::AdobeYcck),
                         [](const ::testing::TestParamInfo<test::InkForm>& info) {
                             // Gives each instance a readable name. The return after the switch
                             // covers values outside the three enumerators.
                             switch (info.param) {
                             case test::InkForm::Cmyk:
                                 return std::string("Cmyk");
                             case test::InkForm::AdobeCmyk:
                                 return std::string("AdobeCmyk");
                             case test::InkForm::AdobeYcck:
                                 return std::string("AdobeYcck");
                             }
                             return std::string();
                         });

// A valid picture whose header is made to claim another size.
std::string withClaimedSize(std::string bytes, int width, int height)
{
    // The loop finds the first baseline (0xC0) or progressive (0xC2) frame marker. The bound i + 9
    // < size keeps i + 8 in range. After the marker come two length bytes and one precision byte,
    // then a big-endian height and width.
    for (std::size_t i = 2; i + 9 < bytes.size(); ++i) {
        const auto marker = static_cast<unsigned char>(bytes[i + 1]);
        if (static_cast<unsigned char>(bytes[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            // For 65000, the high byte is 65000 >> 8 = 253 and the low byte is 232, since 253 *
            // 256 + 232 = 65000.
            bytes[i + 5] = static_cast<char>(height >> 8);
            bytes[i + 6] = static_cast<char>(height & 0xFF);
            bytes[i + 7] = static_cast<char>(width >> 8);
            bytes[i + 8] = static_cast<char>(width & 0xFF);
            return bytes;
        }
    }
    ADD_FAILURE() << "no frame header";
    return bytes;
}

TEST(JpegFile, HeaderClaimingAHugePictureIsRefusedBeforeDecoding)
{
    test::TempProgramFolder temp;
    const std::string good = encodeJpegBytes(twoColourImage(16, 16), 90);
    const auto path = temp.writeRaw("normal/5.jpg", withClaimedSize(good, 65000, 65000));
    try {
        decodeJpeg(path);
        FAIL() << "no error";
    } catch (const Error& error) {
        // The size is checked from the header before any decoding. 65000 x 65000 exceeds the
        // stated limit of 67108864 pixels.
        EXPECT_EQ(std::string(error.what()), "The picture " + path.string() +
                                                 " is too large: 65000 x 65000 pixels, more "
                                                 "than 67108864.");
    }
    // 8193 x 8192 = 67117056, just 8192 pixels over the limit, so the bound is tested from the
    // in-memory path too.
    EXPECT_THROW(decodeJpegBytes(withClaimedSize(good, 8193, 8192)), Error);
}

TEST(JpegFile, EncodingRejectsAPictureWithTooFewBytes)
{
    // A 10 by 10 picture needs 10 * 10 * 3 = 300 bytes, but only 10 are given.
    RgbImage image{10, 10, std::vector<unsigned char>(10)};
    EXPECT_THROW(encodeJpegBytes(image, 90), Error);
}

} // namespace
} // namespace kestrava
