/*
 * Turns the land pass's row-sorted spans into a class per pixel (0 off the Earth, 1 land, 2
 * water), then each class into a brightness level in separate land and water planes. A
 * RowClassifier takes rows in ascending order; its classes then go to FlatLevels, to
 * ShadeGlobeRow, or to MercatorCosines followed by MercatorLevels, all lit through one ShadeLevels
 * from MakeShadeLevels. Each SSE2 loop repeats the plain loop's arithmetic in the same order, and
 * hands any eight-pixel block with a bad class or a negative lit level back to the one-pixel code,
 * which raises the error.
 */
#include "render/shading.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "geo/error.h"
#include "render/simd.h"

namespace zs {
namespace {

constexpr double kPercentToLevel = 2.5599;  // 100 per cent is level 255, never 256
constexpr double kQuarterPi = 0.7853981633974483;

// A summed code read as an unsigned byte: 0 off the Earth, 1 ... 64 water, 65 ... 255 land.
constexpr std::uint8_t ClassOfSum(unsigned sum) {
    return sum == 0 ? kPixelOffEarth : (sum <= 64 ? kPixelWater : kPixelLand);
}

// Built at compile time so that the plain tail of Classify maps each summed byte with one lookup;
// the SSE2 loop there computes the same mapping.
constexpr auto kClassTable = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        table[i] = ClassOfSum(i);
    }
    return table;
}();

constexpr std::uint8_t kFlatLandLevel = 200;
constexpr std::uint8_t kFlatWaterLevel = 255;

// Every row function converts only the shortest of the three spans, so a short output never gets
// written past its end.
std::size_t Count(std::span<const std::uint8_t> classes, const LevelRow& levels) {
    return std::min({classes.size(), levels.land.size(), levels.water.size()});
}

// The level goes into the plane of the pixel's own class and 0 into the other, so an off-Earth
// pixel ends with 0 in both; the clamp to 0 ... 255 matches the saturating pack of the SSE2 path.
void SetLevel(const LevelRow& levels, std::size_t i, std::uint8_t pixelClass, int level) {
    const auto value = static_cast<std::uint8_t>(std::clamp(level, 0, 255));
    levels.land[i] = pixelClass == kPixelLand ? value : std::uint8_t{0};
    levels.water[i] = pixelClass == kPixelWater ? value : std::uint8_t{0};
}

// The form with one PixelLevels per pixel (tests, benchmarks), from a row of land and water levels.
class PixelLevelsRow {
public:
    explicit PixelLevelsRow(std::size_t count) : land_(count), water_(count) {}
    LevelRow Row() { return {land_, water_}; }
    // Copies only as many pixels as both sides hold; the first member of each PixelLevels is
    // always 0 here.
    void CopyTo(std::span<PixelLevels> levels) const {
        for (std::size_t i = 0; i < land_.size() && i < levels.size(); ++i) {
            levels[i] = PixelLevels{0, land_[i], water_[i]};
        }
    }

private:
    std::vector<std::uint8_t> land_;
    std::vector<std::uint8_t> water_;
};

// The globe's level of one pixel from the cosine of the sun's zenith angle there.
int GlobeLevel(double cosine, const ShadeLevels& shade) {
    // Below the horizon every pixel gets the flat night level, whatever its angle; at cosine 0 the
    // lit formula gives exactly the terminator level.
    if (cosine < 0.0) {
        return shade.night;
    }
    // The product is truncated toward zero and then capped at 255, so only a negative result is
    // left to report.
    const int level = std::min(static_cast<int>(shade.dayRange * cosine + shade.terminator), 255);
    if (level < 0) {
        RaiseError(ErrorNumber::kNegativeShadedLevel);
    }
    return level;
}

// The map's: never negative with valid shade percentages; clamped rather than wrapped.
int MercatorLevel(double cosine, const ShadeLevels& shade) {
    if (cosine < 0.0) {
        return shade.night;
    }
    // Same truncation as the globe, but any out-of-range result is clamped instead of raising an
    // error.
    return std::clamp(static_cast<int>(cosine * shade.dayRange + shade.terminator), 0, 255);
}

// One pixel at a time: 0 off the Earth, levelAt(i) for land and water, and the error badClass for
// any other class.
template <typename LevelAt>
void ShadePixels(std::size_t begin, std::size_t end, ErrorNumber badClass, std::span<const std::uint8_t> classes,
                 const LevelRow& levels, LevelAt levelAt) {
    for (std::size_t i = begin; i < end; ++i) {
        const std::uint8_t pixelClass = classes[i];
        // Off-Earth pixels never call levelAt, so no cosine is computed for them.
        if (pixelClass == kPixelOffEarth) {
            SetLevel(levels, i, pixelClass, 0);
            continue;
        }
        if (pixelClass != kPixelLand && pixelClass != kPixelWater) {
            RaiseError(badClass);
        }
        SetLevel(levels, i, pixelClass, levelAt(i));
    }
}

void ShadeGlobePixels(std::size_t begin, std::size_t end, double d, double rowTerm, std::span<const double> columns,
                      const Vec3& sun, const ShadeLevels& shade, std::span<const std::uint8_t> classes,
                      const LevelRow& levels) {
    ShadePixels(begin, end, ErrorNumber::kOrthographicPixelClass, classes, levels, [&](std::size_t i) {
        const double x = columns[i];
        // d is 1 - y*y, so zz is what the unit sphere leaves for z at this column; outside the
        // disc it is negative and z becomes 0.
        const double zz = d - x * x;
        const double z = zz > 0.0 ? std::sqrt(zz) : 0.0;
        // The dot product of the sun with the surface point (x, y, z), summed in this order
        // because the SSE2 pair lambda adds its terms in the same order and must produce the same
        // bits.
        return GlobeLevel(sun.z * z + rowTerm + x * sun.x, shade);
    });
}

void MercatorPixels(std::size_t begin, std::size_t end, std::span<const double> cosines, const ShadeLevels& shade,
                    std::span<const std::uint8_t> classes, const LevelRow& levels) {
    ShadePixels(begin, end, ErrorNumber::kMercatorPixelClass, classes, levels,
                [&](std::size_t i) { return MercatorLevel(cosines[i], shade); });
}

// The start of a Mercator row: the sine and cosine of its latitude on the turned sphere.
struct MercatorRowStart {
    double e;  // cos(latitude) * sin(longitude of the first column)
    double f;  // cos(latitude) * cos(longitude of the first column)
    double rowTerm;
};

MercatorRowStart StartMercatorRow(int row, const RasterGeometry& g, const Vec3& sun, double sinL0, double cosL0) {
    // Row cy gives t = 0, so s = sin(0) = 0 and c = 1: the equator; rows above it give t > 0 and
    // northern latitudes.
    const double t = (g.cy - row) * g.inverse_scale;
    // 2 * (atan(exp(t)) - pi/4) is the inverse Mercator latitude of normalised height t, so s is
    // its sine.
    const double s = std::sin(2.0 * (std::atan(std::exp(t)) - kQuarterPi));
    const double c = std::sqrt(std::max(1.0 - s * s, 0.0));
    // The surface point is (c sin L, s, c cos L); only the y term is fixed along the row, so it is
    // folded into rowTerm once.
    return {c * sinL0, c * cosL0, s * sun.y};
}

#if ZS_SIMD_SSE2

// Eight 32-bit levels from four pairs, as 16-bit lanes (saturated, which keeps every comparison
// with 0 and 255 the same).
__m128i PackLevels(__m128d a, __m128d b, __m128d c, __m128d d) {
    // _mm_cvttpd_epi32 truncates toward zero, as static_cast<int> does in the one-pixel path;
    // lanes come out in the order a0, a1, b0, b1, c0, c1, d0, d1.
    const __m128i low = _mm_unpacklo_epi64(_mm_cvttpd_epi32(a), _mm_cvttpd_epi32(b));
    const __m128i high = _mm_unpacklo_epi64(_mm_cvttpd_epi32(c), _mm_cvttpd_epi32(d));
    return _mm_packs_epi32(low, high);
}

// The same for comparison masks.
__m128i PackMasks(__m128d a, __m128d b, __m128d c, __m128d d) {
    // Each all-ones or all-zero 64-bit mask is cut to its low 32 bits, which keeps the lane order
    // of PackLevels so that mask lane j belongs to level lane j.
    const auto half = [](__m128d x, __m128d y) {
        return _mm_castps_si128(_mm_shuffle_ps(_mm_castpd_ps(x), _mm_castpd_ps(y), _MM_SHUFFLE(2, 0, 2, 0)));
    };
    return _mm_packs_epi32(half(a, b), half(c, d));
}

// Levels of eight pixels into the two rows; false (nothing written) when a class is not 0, 1, 2
// or a lit level came out negative, which the one-pixel path reports.
bool StoreLevels(std::size_t i, __m128i level, __m128i negative, std::span<const std::uint8_t> classes,
                 const LevelRow& levels) {
    const __m128i zero = _mm_setzero_si128();
    // Reads exactly eight class bytes at i; callers only get here with i + kSimdBlock no greater
    // than the converted count.
    const __m128i pixelClass = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&classes[i])), zero);
    const __m128i land = _mm_cmpeq_epi16(pixelClass, _mm_set1_epi16(kPixelLand));
    const __m128i water = _mm_cmpeq_epi16(pixelClass, _mm_set1_epi16(kPixelWater));
    // Any class above 2 is rejected, and a negative level counts only on land or water lanes,
    // because off-Earth lanes store 0 whatever their level.
    const __m128i broken = _mm_or_si128(_mm_cmpgt_epi16(pixelClass, _mm_set1_epi16(kPixelWater)),
                                        _mm_and_si128(negative, _mm_or_si128(land, water)));
    if (_mm_movemask_epi8(broken) != 0) {
        return false;
    }
    // Masking with the class lanes leaves off-Earth lanes 0 in both planes, as SetLevel does, and
    // _mm_packus_epi16 clamps to 0 ... 255 like its std::clamp.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&levels.land[i]), _mm_packus_epi16(_mm_and_si128(land, level), zero));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&levels.water[i]), _mm_packus_epi16(_mm_and_si128(water, level), zero));
    return true;
}

struct LevelConstants {
    __m128d dayRange;
    __m128d terminator;
    __m128i night;
    explicit LevelConstants(const ShadeLevels& shade)
        : dayRange(_mm_set1_pd(shade.dayRange)),
          terminator(_mm_set1_pd(static_cast<double>(shade.terminator))),
          night(_mm_set1_epi16(static_cast<short>(std::clamp(shade.night, -32768, 32767)))) {}
};

#endif

}  // namespace

void FlatLevels(std::span<const std::uint8_t> classes, LevelRow levels) {
    const std::size_t count = Count(classes, levels);
    for (std::size_t i = 0; i < count; ++i) {
        switch (classes[i]) {
            case kPixelOffEarth: SetLevel(levels, i, kPixelOffEarth, 0); break;
            case kPixelLand: SetLevel(levels, i, kPixelLand, kFlatLandLevel); break;
            case kPixelWater: SetLevel(levels, i, kPixelWater, kFlatWaterLevel); break;
            // Shading being off changes nothing about class checking: an unknown class still
            // raises its error.
            default: RaiseError(ErrorNumber::kFlatPixelClass);
        }
    }
}

ShadeLevels MakeShadeLevels(const RenderOptions& options) {
    ShadeLevels shade;
    shade.night = static_cast<int>(options.nightShadePercentage * kPercentToLevel);
    // The terminator lies one per cent of the way from night to day. Night 20 and day 100 give
    // night 51 (51.198), terminator 53 (20.8 * 2.5599 = 53.246) and dayRange 255.99 - 53 = 202.99,
    // so a pixel with the sun overhead gets 255.
    shade.terminator = static_cast<int>(
        (options.nightShadePercentage * 0.99 + options.dayShadePercentage * 0.01) * kPercentToLevel);
    shade.dayRange = options.dayShadePercentage * kPercentToLevel - shade.terminator;
    return shade;
}

RowClassifier::RowClassifier(std::span<const LandSpan> spans, int firstRow) : spans_(spans) {
    // Needs spans sorted by row; next_ starts at the first span whose row is at least firstRow.
    const auto start = std::lower_bound(spans.begin(), spans.end(), firstRow,
                                        [](const LandSpan& span, int row) { return span.row < row; });
    next_ = static_cast<std::size_t>(start - spans.begin());
}

ColumnRange RowClassifier::Classify(int row, std::span<std::uint8_t> classes) {
    // The whole row is cleared first, so every column outside the returned range reads 0, off the
    // Earth.
    std::memset(classes.data(), 0, classes.size());
    const auto width = static_cast<int>(classes.size());
    // Starts empty (first = width, last = -1), so a row with no spans makes both loops below do
    // nothing.
    ColumnRange range{width, -1};
    while (next_ < spans_.size() && spans_[next_].row <= row) {
        const LandSpan& span = spans_[next_++];
        // Spans of rows that were never asked for are consumed and dropped, which lets callers
        // skip rows.
        if (span.row < row) {
            continue;
        }
        const auto code = static_cast<std::uint8_t>(span.code);
        const int first = std::max<int>(span.first, 0);
        const int last = std::min<int>(span.last, width - 1);
        range.first = std::min(range.first, first);
        range.last = std::max(range.last, last);
        for (int c = first; c <= last; ++c) {
            // Overlapping spans add their codes in an unsigned byte, wrapping modulo 256; the sum
            // is only read after every span of the row is in.
            classes[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(classes[static_cast<std::size_t>(c)] + code);
        }
    }
    int c = range.first;
#if ZS_SIMD_SSE2
    // 0 stays 0, 1 ... 64 become water (2), 65 ... 255 land (1).
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi8(1);
    for (; c + 16 <= range.last + 1; c += 16) {
        auto* at = reinterpret_cast<__m128i*>(&classes[static_cast<std::size_t>(c)]);
        const __m128i sum = _mm_loadu_si128(at);
        // onEarth is 1 for any non-zero sum, and water adds another 1 where min(sum, 64) equals
        // sum, i.e. sum at most 64: 0 stays 0, 40 becomes 2, 100 becomes 1.
        const __m128i onEarth = _mm_andnot_si128(_mm_cmpeq_epi8(sum, zero), one);
        const __m128i water = _mm_and_si128(_mm_cmpeq_epi8(_mm_min_epu8(sum, _mm_set1_epi8(64)), sum), onEarth);
        _mm_storeu_si128(at, _mm_add_epi8(onEarth, water));
    }
#endif
    // Finishes the columns left after the 16-byte blocks, or the whole range without SSE2.
    for (; c <= range.last; ++c) {
        std::uint8_t& value = classes[static_cast<std::size_t>(c)];
        value = kClassTable[value];
    }
    return range;
}

void ShadeGlobeRow(int row, const RasterGeometry& g, std::span<const double> columns, const Vec3& sun,
                   const ShadeLevels& shade, std::span<const std::uint8_t> classes, LevelRow levels) {
    const double y = (g.cy - row) * g.inverse_scale;
    // y is the row's normalised height from the centre; for y outside -1 ... 1, d is negative and
    // every column gets z = 0.
    const double d = 1.0 - y * y;
    const double rowTerm = y * sun.y;
    const std::size_t count = std::min(Count(classes, levels), columns.size());
    std::size_t i = 0;
#if ZS_SIMD_SSE2
    const LevelConstants k(shade);
    const __m128d dd = _mm_set1_pd(d);
    const __m128d term = _mm_set1_pd(rowTerm);
    const __m128d sx = _mm_set1_pd(sun.x);
    const __m128d sz = _mm_set1_pd(sun.z);
    const __m128d zero = _mm_setzero_pd();
    // Day levels and whether the sun is up, two columns at a time, in the order of the one-pixel
    // path's arithmetic so that every value is the same.
    const auto pair = [&](std::size_t at, __m128d& day) {
        const __m128d x = _mm_loadu_pd(&columns[at]);
        // Taking the maximum with 0 before the square root gives 0 wherever the plain path's test
        // zz > 0 fails, so both paths agree.
        const __m128d z = _mm_sqrt_pd(_mm_max_pd(_mm_sub_pd(dd, _mm_mul_pd(x, x)), zero));
        const __m128d cosine = _mm_add_pd(_mm_add_pd(_mm_mul_pd(sz, z), term), _mm_mul_pd(x, sx));
        day = _mm_add_pd(_mm_mul_pd(k.dayRange, cosine), k.terminator);
        return _mm_cmpge_pd(cosine, zero);
    };
    for (; i + kSimdBlock <= count; i += kSimdBlock) {
        __m128d d0;
        __m128d d1;
        __m128d d2;
        __m128d d3;
        const __m128d u0 = pair(i, d0);
        const __m128d u1 = pair(i + 2, d1);
        const __m128d u2 = pair(i + 4, d2);
        const __m128d u3 = pair(i + 6, d3);
        // Truncated, saturated to 16 bits and capped at 255, which reproduces
        // std::min(static_cast<int>(...), 255).
        const __m128i dayLevel = _mm_min_epi16(PackLevels(d0, d1, d2, d3), _mm_set1_epi16(255));
        const __m128i up = PackMasks(u0, u1, u2, u3);
        // Only lit lanes can count as negative; unlit lanes take the night level, as GlobeLevel
        // does.
        const __m128i negative = _mm_and_si128(up, _mm_cmplt_epi16(dayLevel, _mm_setzero_si128()));
        if (!StoreLevels(i, SelectEpi16(up, dayLevel, k.night), negative, classes, levels)) {
            // The whole block is redone one pixel at a time, which rewrites every level and raises
            // the error for the pixel at fault.
            ShadeGlobePixels(i, i + kSimdBlock, d, rowTerm, columns, sun, shade, classes, levels);
        }
    }
#endif
    // The remaining fewer than eight columns, or the whole row without SSE2.
    ShadeGlobePixels(i, count, d, rowTerm, columns, sun, shade, classes, levels);
}

void ShadeGlobeRow(int row, const RasterGeometry& g, std::span<const double> columns, const Vec3& sun,
                   const ShadeLevels& shade, std::span<const std::uint8_t> classes, std::span<PixelLevels> levels) {
    // Works through planar scratch rows and then copies, so both overloads share one shading path.
    PixelLevelsRow planar(std::min(classes.size(), levels.size()));
    ShadeGlobeRow(row, g, columns, sun, shade, classes, planar.Row());
    planar.CopyTo(levels);
}

void MercatorCosines(std::span<const int> rows, const RasterGeometry& g, const Vec3& sun, int firstColumn, int count,
                     std::span<double* const> cosines) {
    // The longitude steps by 1/R per column: turn (e, f) by that angle instead of calling sin and
    // cos for every pixel. The turn is a chain of dependent steps, so rows go side by side.
    const double l0 = -g.inverse_scale * g.cx + firstColumn * g.inverse_scale;
    const double sinL0 = std::sin(l0);
    const double cosL0 = std::cos(l0);
    const double stepSin = std::sin(g.inverse_scale);
    const double stepCos = std::cos(g.inverse_scale);
    const std::size_t rowCount = std::min(rows.size(), cosines.size());
    // A negative count produces no values.
    const auto n = static_cast<std::size_t>(std::max(count, 0));
    std::size_t k = 0;
#if ZS_SIMD_SSE2
    // Four rows at a time, two in each vector; missing rows repeat the last one.
    constexpr std::size_t kRows = 4;
    const __m128d sS = _mm_set1_pd(stepSin);
    const __m128d sC = _mm_set1_pd(stepCos);
    const __m128d sx = _mm_set1_pd(sun.x);
    const __m128d sz = _mm_set1_pd(sun.z);
    // Runs while at least two rows are left; three rows give lanes 0, 1, 2, 2, the last row done
    // twice with identical values into the same output, and a single leftover row goes to the
    // plain loop.
    for (; k + 1 < rowCount; k += kRows) {
        std::size_t lane[kRows];
        MercatorRowStart start[kRows];
        for (std::size_t j = 0; j < kRows; ++j) {
            lane[j] = std::min(k + j, rowCount - 1);
            start[j] = StartMercatorRow(rows[lane[j]], g, sun, sinL0, cosL0);
        }
        __m128d e0 = _mm_set_pd(start[1].e, start[0].e);
        __m128d f0 = _mm_set_pd(start[1].f, start[0].f);
        __m128d e1 = _mm_set_pd(start[3].e, start[2].e);
        __m128d f1 = _mm_set_pd(start[3].f, start[2].f);
        const __m128d t0 = _mm_set_pd(start[1].rowTerm, start[0].rowTerm);
        const __m128d t1 = _mm_set_pd(start[3].rowTerm, start[2].rowTerm);
        double* out[kRows];
        for (std::size_t j = 0; j < kRows; ++j) {
            out[j] = cosines[lane[j]];
        }
        for (std::size_t i = 0; i < n; ++i) {
            const __m128d c0 = _mm_add_pd(_mm_add_pd(_mm_mul_pd(f0, sz), t0), _mm_mul_pd(e0, sx));
            const __m128d c1 = _mm_add_pd(_mm_add_pd(_mm_mul_pd(f1, sz), t1), _mm_mul_pd(e1, sx));
            _mm_storel_pd(out[0] + i, c0);
            _mm_storeh_pd(out[1] + i, c0);
            _mm_storel_pd(out[2] + i, c1);
            _mm_storeh_pd(out[3] + i, c1);
            // The angle-sum rule: with e = c sin L and f = c cos L, these give c sin(L + step) and
            // c cos(L + step) without calling sin or cos again.
            const __m128d nextE0 = _mm_add_pd(_mm_mul_pd(f0, sS), _mm_mul_pd(e0, sC));
            const __m128d nextE1 = _mm_add_pd(_mm_mul_pd(f1, sS), _mm_mul_pd(e1, sC));
            f0 = _mm_sub_pd(_mm_mul_pd(f0, sC), _mm_mul_pd(e0, sS));
            f1 = _mm_sub_pd(_mm_mul_pd(f1, sC), _mm_mul_pd(e1, sS));
            e0 = nextE0;
            e1 = nextE1;
        }
    }
#endif
    // Repeats the vector lanes' arithmetic and order exactly, so a row computed here matches one
    // computed four at a time.
    for (; k < rowCount; ++k) {
        const MercatorRowStart start = StartMercatorRow(rows[k], g, sun, sinL0, cosL0);
        double e = start.e;
        double f = start.f;
        double* out = cosines[k];
        for (std::size_t i = 0; i < n; ++i) {
            out[i] = f * sun.z + start.rowTerm + e * sun.x;
            const double nextE = f * stepSin + e * stepCos;
            f = f * stepCos - e * stepSin;
            e = nextE;
        }
    }
}

void MercatorLevels(std::span<const double> cosines, const ShadeLevels& shade, std::span<const std::uint8_t> classes,
                    LevelRow levels) {
    const std::size_t count = std::min(Count(classes, levels), cosines.size());
    std::size_t i = 0;
#if ZS_SIMD_SSE2
    const LevelConstants k(shade);
    const __m128d zero = _mm_setzero_pd();
    for (; i + kSimdBlock <= count; i += kSimdBlock) {
        __m128d c[4];
        __m128d day[4];
        for (std::size_t j = 0; j < 4; ++j) {
            c[j] = _mm_loadu_pd(&cosines[i + 2 * j]);
            day[j] = _mm_add_pd(_mm_mul_pd(c[j], k.dayRange), k.terminator);
            c[j] = _mm_cmpge_pd(c[j], zero);
        }
        // Clamped below 0 as well as capped at 255, matching MercatorLevel's std::clamp, so no
        // lane ever counts as negative.
        const __m128i dayLevel = _mm_min_epi16(_mm_max_epi16(PackLevels(day[0], day[1], day[2], day[3]),
                                                             _mm_setzero_si128()),
                                               _mm_set1_epi16(255));
        const __m128i up = PackMasks(c[0], c[1], c[2], c[3]);
        // A rejected block can only hold a bad class; the one-pixel redo raises the Mercator class
        // error for it.
        if (!StoreLevels(i, SelectEpi16(up, dayLevel, k.night), _mm_setzero_si128(), classes, levels)) {
            MercatorPixels(i, i + kSimdBlock, cosines, shade, classes, levels);
        }
    }
#endif
    // The remaining fewer than eight pixels, or the whole row without SSE2.
    MercatorPixels(i, count, cosines, shade, classes, levels);
}

}  // namespace zs
