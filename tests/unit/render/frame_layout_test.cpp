/*
 * Checks how a screen size, magnification and label font become a frame layout. GlobeSize picks
 * the picture's side from the smaller screen side. ComputeFrameLayout then either puts label
 * margins around a globe or doubles the width for Mercator, and it refuses frames too large for a
 * bitmap.
 */
#include "render/frame_layout.h"

#include <gtest/gtest.h>

#include <limits>

#include "scene/scene_builder.h"

namespace zs {
namespace {

// Swapping width and height gives the same size, and a magnification of 100 fills the smaller side
// exactly. Sizes that are too large, NaN or infinite give no size at all.
TEST(FrameLayout, GlobeSizeFollowsTheSmallerScreenSide) {
    struct Case {
        int width;
        int height;
        double magnification;
        std::optional<int> size;
    };
    const Case cases[] = {
        {1024, 768, 33.0, 253},   // 768 * 0.33 = 253.44
        {768, 1024, 33.0, 253},
        {1920, 1080, 100.0, 1080},
        {640, 480, 0.1, 10},      // 0.48 truncates to 0, which becomes 10
        {1024, 768, 1e6, std::nullopt},
        {1024, 768, std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {1024, 768, std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GlobeSize(c.width, c.height, c.magnification), c.size) << c.magnification;
    }
}

TEST(FrameLayout, GlobeLeavesRoomForLabels) {
    const SettingsRecord settings = SettingsRecord::Defaults();
    const auto layout = ComputeFrameLayout(RenderOptionsFrom(settings), 1024, 768, LabelFontMetrics{6, 13});
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->globeSize, 253);
    EXPECT_EQ(layout->labelMarginX, 144);
    EXPECT_EQ(layout->labelMarginY, 6);
    // Each margin is added on both sides of the globe: 253 + 2 * 144 across and 253 + 2 * 6 down.
    EXPECT_EQ(layout->width, 253 + 288);
    EXPECT_EQ(layout->height, 253 + 12);
    EXPECT_EQ(layout->radius, 126.0) << "an odd size loses its last pixel";
    // The picture starts at the two margins and spans the globe's 253 pixels: 144 + 253 = 397 and
    // 6 + 253 = 259.
    EXPECT_EQ(layout->PictureRect(), (PixelRect{144, 6, 397, 259}));
    EXPECT_EQ(layout->SourceX(), 0);
}

TEST(FrameLayout, MercatorIsTwiceAsWideAndShowsOneWorldWidth) {
    SettingsRecord settings = SettingsRecord::Defaults();
    settings.Projection = Projection::Mercator;
    const auto layout = ComputeFrameLayout(RenderOptionsFrom(settings), 1024, 768, LabelFontMetrics{6, 13});
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->labelMarginX, 0);
    EXPECT_EQ(layout->width, 506);
    EXPECT_EQ(layout->height, 253);
    // The Mercator picture shows 10/7 of D, 253 * 10 / 7 = 361.43 pixels, and its rectangle is 361
    // pixels wide.
    EXPECT_NEAR(layout->mercatorRight - layout->mercatorLeft, 253 * 10.0 / 7.0, 1e-9);
    EXPECT_EQ(layout->PictureRect().Width(), 361);
}

TEST(FrameLayout, AFrameTooLargeForAnyBitmapIsRefused) {
    SettingsRecord settings = SettingsRecord::Defaults();
    settings.Magnification = 2000.0;  // D = 15360: the Mercator bitmap would hold 472 million pixels
    settings.Projection = Projection::Mercator;
    EXPECT_FALSE(ComputeFrameLayout(RenderOptionsFrom(settings), 1024, 768, {}).has_value());
    // The same D is accepted for the globe, whose bitmap does not have Mercator's doubled width.
    settings.Projection = Projection::Globe;
    EXPECT_TRUE(ComputeFrameLayout(RenderOptionsFrom(settings), 1024, 768, {}).has_value());
}

}  // namespace
}  // namespace zs
