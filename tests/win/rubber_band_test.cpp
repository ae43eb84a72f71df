#include "interaction/rubber_band_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "interaction/resize_band_win.h"
#include "test_window.h"
#include "winui/handles.h"

namespace zs {
namespace {

constexpr int kSide = 200;
constexpr DWORD kGround = 0x00205080;

// A 32-bit picture of one colour to draw bands on.
class Canvas {
public:
    Canvas() {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), kSide, -kSide, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap_.reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        pixels_ = static_cast<DWORD*>(bits);
        dc_.reset(::CreateCompatibleDC(nullptr));
        previous_ = ::SelectObject(dc_.get(), bitmap_.get());
        std::fill(pixels_, pixels_ + kSide * kSide, kGround);
    }
    ~Canvas() { ::SelectObject(dc_.get(), previous_); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return dc_.get(); }
    bool Changed(int x, int y) const {
        ::GdiFlush();
        return pixels_[y * kSide + x] != kGround;
    }
    int ChangedCount() const {
        int count = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                count += Changed(x, y) ? 1 : 0;
            }
        }
        return count;
    }

private:
    winui::UniqueBitmap bitmap_;
    winui::UniqueMemoryDc dc_;
    DWORD* pixels_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

TEST(RubberBand, FrameBandInvertsEveryOtherPixelOfItsStripsOnceAndNothingElse) {
    Canvas canvas;
    const PixelRect band{20, 30, 180, 150};
    // Strips of unequal width and height, so swapping them shows.
    constexpr SIZE kFrame{4, 7};
    DrawFrameBand(canvas.Dc(), band, kFrame);
    const int fx = kFrame.cx;
    const int fy = kFrame.cy;
    int parity = -1;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool inside = x >= band.left && x < band.right && y >= band.top && y < band.bottom;
            const bool onStrip = inside && (x < band.left + fx || x >= band.right - fx || y < band.top + fy ||
                                            y >= band.bottom - fy);
            if (!onStrip) {
                ASSERT_FALSE(canvas.Changed(x, y)) << x << "," << y;
                continue;
            }
            // One checkerboard phase everywhere: a pixel covered by two strips would be back as it was.
            if (canvas.Changed(x, y)) {
                if (parity < 0) {
                    parity = (x + y) % 2;
                }
                ASSERT_EQ((x + y) % 2, parity) << x << "," << y;
            } else if (parity >= 0) {
                ASSERT_NE((x + y) % 2, parity) << x << "," << y;
            }
        }
    }
    EXPECT_GE(parity, 0);
    DrawFrameBand(canvas.Dc(), band, kFrame);
    EXPECT_EQ(canvas.ChangedCount(), 0);
}

TEST(RubberBand, RingBandInvertsOnlyTheRingAndASecondDrawingRemovesIt) {
    Canvas canvas;
    const PixelRect band{40, 40, 160, 160};
    constexpr int kThickness = 4;
    DrawRingBand(canvas.Dc(), band, kThickness);
    EXPECT_GT(canvas.ChangedCount(), 0);
    EXPECT_FALSE(canvas.Changed(100, 100));  // the middle of the disc
    EXPECT_FALSE(canvas.Changed(38, 38));    // the corner of the grown square, outside the ring
    EXPECT_FALSE(canvas.Changed(100, 30));   // beyond the ring
    // Across the top of the ring, every other pixel.
    EXPECT_NE(canvas.Changed(100, 40), canvas.Changed(101, 40));
    EXPECT_NE(canvas.Changed(100, 40), canvas.Changed(100, 41));
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (canvas.Changed(x, y)) {
                const double dx = x + 0.5 - 100.0;
                const double dy = y + 0.5 - 100.0;
                const double distance = std::sqrt(dx * dx + dy * dy);
                ASSERT_GT(distance, 60.0 - kThickness - 1.5) << x << "," << y;
                ASSERT_LT(distance, 60.0 + kThickness + 1.5) << x << "," << y;
            }
        }
    }
    DrawRingBand(canvas.Dc(), band, kThickness);
    EXPECT_EQ(canvas.ChangedCount(), 0);
}

// An 8-bit frame laid out like a layered globe's: the colour key in a high slot, so that inverting
// its index with white's gives a low slot, which holds near-black.
class PaletteFrame {
public:
    static constexpr std::uint8_t kKey = 252;
    static constexpr std::uint8_t kWhite = 253;

    PaletteFrame() {
        struct {
            BITMAPINFOHEADER header;
            RGBQUAD colours[256];
        } info{};
        info.header = {sizeof(BITMAPINFOHEADER), kSide, kSide, 1, 8, BI_RGB, 0, 0, 0, 256, 0};
        for (int i = 0; i < 256; ++i) {
            const auto level = static_cast<BYTE>(i < 8 ? 8 : 128);
            info.colours[i] = {level, level, level, 0};
        }
        info.colours[0] = {0, 0, 0, 0};
        info.colours[kKey] = {255, 0, 255, 0};
        info.colours[kWhite] = {255, 255, 255, 0};
        void* bits = nullptr;
        bitmap_.reset(::CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits,
                                         nullptr, 0));
        pixels_ = static_cast<std::uint8_t*>(bits);
        dc_.reset(::CreateCompatibleDC(nullptr));
        previous_ = ::SelectObject(dc_.get(), bitmap_.get());
        std::fill(pixels_, pixels_ + kSide * kSide, kKey);
        pixels_[0] = 7;  // something that is not the key, to see it come back
    }
    ~PaletteFrame() { ::SelectObject(dc_.get(), previous_); }
    PaletteFrame(const PaletteFrame&) = delete;
    PaletteFrame& operator=(const PaletteFrame&) = delete;

    HDC Dc() const { return dc_.get(); }
    std::vector<std::uint8_t> Pixels() const {
        ::GdiFlush();
        return {pixels_, pixels_ + kSide * kSide};
    }
    // Takes the bitmap out of the DC, as a frame replaced during a drag would be.
    void TakeOut() { ::SelectObject(dc_.get(), previous_); }

private:
    winui::UniqueBitmap bitmap_;
    winui::UniqueMemoryDc dc_;
    std::uint8_t* pixels_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

// Over a layered globe's frame the band is painted in black and white, which show on any desktop,
// and the frame is given back to the pixel when the band goes, whether the drag ends or is dropped.
TEST(ResizeBand, InALayeredFrameTheRingIsBlackAndWhiteAndTheFrameComesBackWhole) {
    const test::TestWindow window;
    PaletteFrame frame;
    const std::vector<std::uint8_t> before = frame.Pixels();
    const POINT origin{0, 0};
    const PixelRect disc{60, 60, 140, 140};
    CResizeBand band;
    band.StartGlobe(window.get(), disc, POINT{139, 100}, frame.Dc(), origin);
    band.Follow(POINT{159, 100});
    const std::vector<std::uint8_t> during = frame.Pixels();
    int white = 0;
    int black = 0;
    int other = 0;
    for (std::size_t i = 0; i < during.size(); ++i) {
        if (during[i] != before[i]) {
            ++(during[i] == PaletteFrame::kWhite ? white : during[i] == 0 ? black : other);
        }
    }
    EXPECT_GT(white, 100);
    EXPECT_NEAR(black, white, white / 10) << "a checkerboard of the two";
    EXPECT_EQ(other, 0) << "no colour but black and white";
    EXPECT_NE(band.Band(), disc);
    band.Finish();
    EXPECT_EQ(frame.Pixels(), before);
}

TEST(ResizeBand, AFrameReplacedDuringTheDragIsNotWrittenAgain) {
    const test::TestWindow window;
    PaletteFrame frame;
    CResizeBand band;
    band.StartGlobe(window.get(), PixelRect{60, 60, 140, 140}, POINT{139, 100}, frame.Dc(), POINT{0, 0});
    const std::vector<std::uint8_t> withRing = frame.Pixels();
    frame.TakeOut();
    band.Follow(POINT{159, 100});
    band.Finish();
    EXPECT_EQ(frame.Pixels(), withRing) << "the band neither moved nor removed in memory it no longer owns";
}

}  // namespace
}  // namespace zs
