#include "core/jpeg/PictureTransform.h"

#include "core/Error.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

namespace kestrava::test {
namespace {

TEST(PictureTransforms, ScaleAveragesAndTurnReverses)
{
    RgbImage source{4, 2, {}};
    for (int i = 0; i < 8; ++i)
        source.rgb.insert(source.rgb.end(), {static_cast<unsigned char>(i * 10), 0, 255});
    const RgbImage half = scalePicture(source, 2, 1);
    // Each output pixel averages a 2 x 2 block: (0+10+40+50)/4 and (20+30+60+70)/4.
    EXPECT_EQ(half.rgb, (std::vector<unsigned char>{25, 0, 255, 45, 0, 255}));
    const RgbImage grown = scalePicture(RgbImage{1, 1, {7, 8, 9}}, 2, 3);
    EXPECT_EQ(grown.rgb.size(), 18u);
    EXPECT_EQ(grown.rgb[15], 7);
    const RgbImage turned = turnPicture(source);
    EXPECT_EQ(turned.rgb[0], 70);
    EXPECT_EQ(turned.rgb[21], 0);
    EXPECT_THROW(scalePicture(RgbImage{}, 2, 2), Error);
}

TEST(PictureTransforms, FittingKeepsProportionsAndFillsTheMarginFromTheEdge)
{
    // A square is as wide as the card: bands above and below, in the colour of the edge.
    const RgbImage card = fitPicture(bandedSquare(300), 144, 233);
    ASSERT_EQ(card.width, 144);
    ASSERT_EQ(card.height, 233);
    expectColour(card, 72, 5, {0, 200, 0}, 0);   // margin above: the top edge's green
    expectColour(card, 72, 50, {0, 200, 0}, 0);  // the picture's own green band
    expectColour(card, 72, 116, {220, 0, 0}, 0); // its middle, undistorted
    expectColour(card, 72, 180, {0, 0, 200}, 0); // its blue band
    expectColour(card, 72, 228, {0, 0, 200}, 0); // margin below
    // Stretched, the middle would reach from row 23 to 210.
    expectColour(card, 72, 30, {0, 200, 0}, 0);

    // A picture whose edges are of many colours gets white margins.
    RgbImage wide{4, 2, {0, 0, 0, 90, 90, 90, 180, 180, 180, 255, 0, 0,
                         0, 0, 0, 90, 90, 90, 180, 180, 180, 255, 0, 0}};
    const RgbImage framed = fitPicture(wide, 8, 8);
    expectColour(framed, 0, 0, {255, 255, 255}, 0);
    expectColour(framed, 7, 7, {255, 255, 255}, 0);
    expectColour(framed, 0, 3, {0, 0, 0}, 0);

    // A tall picture is as high as the card, with margins left and right.
    const RgbImage tall = fitPicture(RgbImage{1, 4, std::vector<unsigned char>(12, 40)}, 6, 8);
    EXPECT_EQ(pixelAt(tall, 0, 0), (std::vector<int>{40, 40, 40}));
    // A picture of the card's proportions is only scaled.
    const RgbImage same = fitPicture(RgbImage{2, 2, std::vector<unsigned char>(12, 7)}, 4, 4);
    EXPECT_EQ(same.rgb, std::vector<unsigned char>(48, 7));
    EXPECT_THROW(fitPicture(RgbImage{}, 2, 2), Error);
}

} // namespace
} // namespace kestrava::test
