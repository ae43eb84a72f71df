// The fatal error of the drawing and geometry code. Nothing there returns failure codes: an
// allocation failure or a broken internal invariant raises a CZonescapeException with a fixed
// number, which unwinds to the main window's update. That shows the number and closes the program,
// so the numbers are what a user can report to us; never renumber them.
#pragma once

#include <array>
#include <exception>

namespace zs {

enum class ErrorNumber : int {
    kShadingRowBuffers = 1,        // row buffers of the shading step cannot be allocated
    kColumnTable = 2,              // the column table cannot be allocated
    kDiffusionBufferFirst = 3,     // first error-diffusion buffer cannot be allocated
    kDiffusionBufferSecond = 4,    // second error-diffusion buffer cannot be allocated
    kNegativeShadedLevel = 5,      // a shaded level comes out negative
    kOrthographicPixelClass = 6,   // pixel class other than 0, 1, 2 in orthographic shading
    kMercatorPixelClass = 7,       // pixel class other than 0, 1, 2 in Mercator shading
    kRimCrossingSortSide = 8,      // a Mercator rim crossing sorted with a side other than 0 or 2
    kRowIntersectionLists = 9,     // the per-row intersection lists cannot be allocated
    kJulianDayBeforeGregorian = 10,  // a Julian day asked for a year before 1583
    // 11 ... 13 were the growable list's, which is gone: kept free so no number changes meaning.
    kHorizonArcOrder = 14,         // a horizon arc whose start angle is not below its end angle
    kOddRowIntersections = 15,     // a row has an odd number of edge intersections
    kRotatedPolygonPoints = 16,    // rotated points of a polygon (orthographic) cannot be allocated
    kOddHorizonCrossings = 17,     // a polygon has an odd number of horizon crossings
    kProjectedPolygonPoints = 18,  // projected points of a polygon (Mercator) cannot be allocated
    kOddRimCrossings = 19,         // a polygon has an odd number of east/west rim crossings
    kRimWalkSide = 20,             // the rim walk meets a side number outside 0 ... 3
    kFlatPixelClass = 21,          // FlatLevels meets a class other than 0, 1, 2
    kHorizonPairFirst = 22,        // horizon pair not leaving-then-entering, from the 1st crossing
    kHorizonWrapPair = 23,         // horizon wrap-around pair wrong way round or out of order
    kHorizonPairSecond = 24,       // horizon pair not leaving-then-entering, from the 2nd crossing
    kRimPairFirst = 25,            // rim pair not leaving-then-entering, from the 1st crossing
    kRimWrapPair = 26,             // rim wrap-around pair wrong way round or out of order
    kRimPairSecond = 27,           // rim pair not leaving-then-entering, from the 2nd crossing
    kWorkerThreads = 28,           // the frame's worker threads cannot be started
    kKeptLinePixels = 29,          // the line pixels kept for drawing later cannot be allocated
};

class CZonescapeException : public std::exception {
public:
    CZonescapeException() : CZonescapeException(0) {}
    explicit CZonescapeException(int number);
    explicit CZonescapeException(ErrorNumber number)
        : CZonescapeException(static_cast<int>(number)) {}

    int Number() const noexcept { return number_; }

    // "Exception: Number (N)": the first line of the fatal-error message box.
    const char* what() const noexcept override { return message_.data(); }

private:
    int number_;
    // A fixed buffer keeps copying the exception free of allocation (and of throwing).
    std::array<char, 40> message_{};
};

// Throws a CZonescapeException carrying number.
[[noreturn]] void RaiseError(ErrorNumber number);
[[noreturn]] void RaiseError(int number);

}  // namespace zs
