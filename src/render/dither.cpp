#include "render/dither.h"

#include <algorithm>
#include <utility>

#include "render/palette.h"
#include "render/simd.h"

namespace zs {
namespace {

// The share k/16 of an error, rounded half away from zero.
constexpr int Share(int error, int k) { return (k * error + 7 + (error >= 0 ? 1 : 0)) >> 4; }

// An error of -1 ... 1 rounds to no share at all. The shades are about 2 levels apart, so almost
// every pixel passes nothing on and the pixels of a row can be quantised side by side.
constexpr bool PassesNothing(int error) { return error >= -1 && error <= 1; }

// Columns are stored one entry to the right: entry 0 is the guard left of column 0.
constexpr std::size_t At(int column) { return static_cast<std::size_t>(column + 1); }

// The int16 error entries wrap as they add; wrapping is the same in any order of the adds.
void AddShare(std::int16_t& entry, int share) { entry = static_cast<std::int16_t>(entry + share); }

struct PixelErrors {
    int land;
    int water;
};

// One pixel from its levels with the errors already added: the part that is larger picks the
// pixel; land overwrites it, water only the background and the shadow. Returns what is left of each
// part (the part not picked is left whole).
PixelErrors QuantisePixel(const RampTables& tables, int land, int water, std::uint8_t& pixel) {
    if (land > water) {
        land = std::clamp(land, 0, 255);
        const std::int16_t index = tables.landIndex[static_cast<std::size_t>(land)];
        pixel = static_cast<std::uint8_t>(index);
        land -= tables.level[static_cast<std::size_t>(index)];
    } else {
        water = std::clamp(water, 0, 255);
        const std::int16_t index = tables.waterIndex[static_cast<std::size_t>(water)];
        water -= tables.level[static_cast<std::size_t>(index)];
        if (pixel == kSlotBackground || pixel == kSlotShadow) {
            pixel = static_cast<std::uint8_t>(index);
        }
    }
    return {land, water};
}

PassedError Passed(int column, PixelErrors errors) {
    return {column, PassesNothing(errors.land) ? 0 : errors.land, PassesNothing(errors.water) ? 0 : errors.water};
}

bool IsStandard(const RampTables& tables) {
    const RampTables standard = MakeRampTables();
    return tables.level == standard.level && tables.landIndex == standard.landIndex &&
           tables.waterIndex == standard.waterIndex;
}

}  // namespace

ErrorDiffusion::ErrorRow::ErrorRow(int width)
    : land(static_cast<std::size_t>(width) + 2), water(static_cast<std::size_t>(width) + 2), dirtyFirst(width),
      dirtyLast(-2) {}

void ErrorDiffusion::ErrorRow::Touch(int first, int last) {
    dirtyFirst = std::min(dirtyFirst, first);
    dirtyLast = std::max(dirtyLast, last);
}

void ErrorDiffusion::ErrorRow::Clear() {
    if (dirtyFirst <= dirtyLast) {
        const auto begin = static_cast<std::ptrdiff_t>(At(dirtyFirst));
        const auto end = static_cast<std::ptrdiff_t>(At(dirtyLast)) + 1;
        std::fill(land.begin() + begin, land.begin() + end, std::int16_t{0});
        std::fill(water.begin() + begin, water.begin() + end, std::int16_t{0});
    }
    dirtyFirst = static_cast<int>(land.size());
    dirtyLast = -2;
}

ErrorDiffusion::ErrorDiffusion(int width, const RampTables& tables, bool firstRowLeftToRight)
    : width_(std::max(width, 0)),
      tables_(tables),
      standardTables_(IsStandard(tables)),
      leftToRight_(firstRowLeftToRight),
      current_(width_),
      next_(width_) {}

void ErrorDiffusion::DitherRow(std::span<const PixelLevels> levels, std::uint8_t* pixels) {
    DitherRow(levels, pixels, 0, static_cast<int>(levels.size()) - 1);
}

void ErrorDiffusion::DitherRow(std::span<const PixelLevels> levels, std::uint8_t* pixels, int first, int last) {
    first = std::max(first, 0);
    last = std::min({last, width_ - 1, static_cast<int>(levels.size()) - 1});
    landScratch_.resize(static_cast<std::size_t>(width_));
    waterScratch_.resize(static_cast<std::size_t>(width_));
    for (int column = first; column <= last; ++column) {
        const auto i = static_cast<std::size_t>(column);
        landScratch_[i] = levels[i].land;
        waterScratch_[i] = levels[i].water;
    }
    DitherRow(landScratch_.data(), waterScratch_.data(), pixels, first, last);
}

void ErrorDiffusion::DitherRow(const std::uint8_t* land, const std::uint8_t* water, std::uint8_t* pixels, int first,
                               int last) {
    first = std::max(first, 0);
    last = std::min(last, width_ - 1);
    if (first <= last) {
        if (leftToRight_) {
            DitherRange<1>(land, water, pixels, first, last);
        } else {
            DitherRange<-1>(land, water, pixels, first, last);
        }
    }
    // The row just finished becomes the next one's, cleared where anything was written.
    current_.Clear();
    std::swap(current_, next_);
    leftToRight_ = !leftToRight_;
}

void ErrorDiffusion::DitherRowAlone(const std::uint8_t* land, const std::uint8_t* water, std::uint8_t* pixels,
                                    int first, int last, bool leftToRight, std::vector<PassedError>& below) {
    first = std::max(first, 0);
    last = std::min(last, width_ - 1);
    if (first > last) {
        return;
    }
    const bool next = leftToRight_;
    leftToRight_ = leftToRight;
    passed_ = &below;
    struct Restore {
        ErrorDiffusion& self;
        bool next;
        ~Restore() {
            self.passed_ = nullptr;
            self.leftToRight_ = next;
            self.current_.Clear();
        }
    } restore{*this, next};
    if (leftToRight) {
        DitherRange<1>(land, water, pixels, first, last);
    } else {
        DitherRange<-1>(land, water, pixels, first, last);
    }
}

RowErrorCorrection::RowErrorCorrection(int width, const RampTables& tables)
    : width_(std::max(width, 0)),
      tables_(tables),
      fromAboveLand_(static_cast<std::size_t>(width_) + 2),
      fromAboveWater_(static_cast<std::size_t>(width_) + 2) {}

void RowErrorCorrection::AddFromAbove(int first, int last) {
    // The row above ran the other way: its pixel at c gave 3/16 to c + step, 5/16 to c and 1/16 to
    // c - step, where step is this row's direction.
    const int step = leftToRight_ ? 1 : -1;
    touched_.clear();
    // The row above's list backwards is in this row's scan order, and so are the three columns of
    // each entry: the columns touched come out in scan order, each once.
    for (auto e = above_.rbegin(); e != above_.rend(); ++e) {
        const int columns[3] = {e->column - step, e->column, e->column + step};
        const int parts[3] = {1, 5, 3};
        for (int k = 0; k < 3; ++k) {
            const int column = columns[k];
            if (column < first || column > last) {
                continue;
            }
            if (e->land != 0) {
                AddShare(fromAboveLand_[At(column)], Share(e->land, parts[k]));
            }
            if (e->water != 0) {
                AddShare(fromAboveWater_[At(column)], Share(e->water, parts[k]));
            }
            if (touched_.empty() || (step > 0 ? column > touched_.back() : column < touched_.back())) {
                touched_.push_back(column);
            }
        }
    }
}

void RowErrorCorrection::Redo(const std::uint8_t* land, const std::uint8_t* water, const std::uint8_t* original,
                              std::uint8_t* pixels, int column, int carryLand, int carryWater) {
    const auto c = static_cast<std::size_t>(column);
    if (land[c] == 0 && water[c] == 0) {
        redone_.push_back({column, 0, 0});
        return;
    }
    const auto landError = static_cast<std::int16_t>(fromAboveLand_[At(column)] + carryLand);
    const auto waterError = static_cast<std::int16_t>(fromAboveWater_[At(column)] + carryWater);
    pixels[c] = original[c];
    redone_.push_back(Passed(column, QuantisePixel(tables_, land[c] + landError, water[c] + waterError, pixels[c])));
}

void RowErrorCorrection::CorrectRow(const std::uint8_t* land, const std::uint8_t* water, const std::uint8_t* original,
                                    std::uint8_t* pixels, int first, int last, std::span<const PassedError> passed) {
    first = std::max(first, 0);
    last = std::min(last, width_ - 1);
    const int step = leftToRight_ ? 1 : -1;
    redone_.clear();
    if (first <= last) {
        AddFromAbove(first, last);
        const auto before = [&](int a, int b) { return step > 0 ? a < b : a > b; };
        // What DitherRowAlone passed along the row into column: its list is in scan order, and the
        // columns asked for only move on.
        std::size_t along = 0;
        const auto aloneCarryInto = [&](int column) {
            while (along < passed.size() && before(passed[along].column, column - step)) {
                ++along;
            }
            if (along < passed.size() && passed[along].column == column - step) {
                const PassedError& e = passed[along];
                return std::pair{e.land != 0 ? Share(e.land, 7) : 0, e.water != 0 ? Share(e.water, 7) : 0};
            }
            return std::pair{0, 0};
        };
        const auto fromAbove = [&](int column) {
            return fromAboveLand_[At(column)] != 0 || fromAboveWater_[At(column)] != 0;
        };
        std::size_t next = 0;
        while (next < touched_.size()) {
            int column = touched_[next];
            if (!fromAbove(column)) {
                ++next;  // the shares cancelled or rounded to nothing
                continue;
            }
            auto [carryLand, carryWater] = aloneCarryInto(column);
            for (;;) {
                Redo(land, water, original, pixels, column, carryLand, carryWater);
                while (next < touched_.size() && !before(column, touched_[next])) {
                    ++next;
                }
                const int following = column + step;
                if (following < first || following > last) {
                    break;
                }
                const PassedError& e = redone_.back();
                const int passLand = e.land != 0 ? Share(e.land, 7) : 0;
                const int passWater = e.water != 0 ? Share(e.water, 7) : 0;
                const auto [aloneLand, aloneWater] = aloneCarryInto(following);
                if (!fromAbove(following) && passLand == aloneLand && passWater == aloneWater) {
                    break;  // from here on the row is the one DitherRowAlone made
                }
                column = following;
                carryLand = passLand;
                carryWater = passWater;
            }
        }
        for (const int column : touched_) {
            fromAboveLand_[At(column)] = 0;
            fromAboveWater_[At(column)] = 0;
        }
    }
    MergeFinalList(passed);
    std::swap(above_, final_);
    leftToRight_ = !leftToRight_;
}

void RowErrorCorrection::MergeFinalList(std::span<const PassedError> passed) {
    // The row's list from DitherRowAlone with the redone pixels' entries in place of theirs; both
    // lists are in scan order.
    const bool forward = leftToRight_;
    const auto before = [forward](int a, int b) { return forward ? a < b : a > b; };
    final_.clear();
    std::size_t r = 0;
    for (const PassedError& e : passed) {
        while (r < redone_.size() && before(redone_[r].column, e.column)) {
            if (redone_[r].land != 0 || redone_[r].water != 0) {
                final_.push_back(redone_[r]);
            }
            ++r;
        }
        if (r < redone_.size() && redone_[r].column == e.column) {
            continue;  // redone: its new entry comes with the redone ones
        }
        final_.push_back(e);
    }
    for (; r < redone_.size(); ++r) {
        if (redone_[r].land != 0 || redone_[r].water != 0) {
            final_.push_back(redone_[r]);
        }
    }
}

template <int kStep>
void ErrorDiffusion::DitherRange(const std::uint8_t* land, const std::uint8_t* water, std::uint8_t* pixels, int first,
                                 int last) {
    int column = kStep > 0 ? first : last;
    const int end = kStep > 0 ? last + 1 : first - 1;
#if ZS_SIMD_SSE2
    if (standardTables_) {
        // Whole blocks of pixels while they fit between column and the end of the range.
        while (kStep > 0 ? column + kSimdBlock <= end : column - kSimdBlock >= end) {
            column += kStep * DitherBlock<kStep>(land, water, pixels, column);
        }
    }
#endif
    for (; column != end; column += kStep) {
        DitherPixel<kStep>(land, water, pixels, column);
    }
}

template <int kStep>
void ErrorDiffusion::DitherPixel(const std::uint8_t* landLevels, const std::uint8_t* waterLevels,
                                 std::uint8_t* pixels, int column) {
    const auto c = static_cast<std::size_t>(column);
    if (landLevels[c] == 0 && waterLevels[c] == 0) {
        return;
    }
    const PixelErrors errors = QuantisePixel(tables_, landLevels[c] + current_.land[At(column)],
                                             waterLevels[c] + current_.water[At(column)], pixels[c]);
    // The guard entries absorb the shares past either end of the row.
    const auto spread = [&](int error, std::vector<std::int16_t>& here, std::vector<std::int16_t>& below) {
        if (PassesNothing(error)) {
            return;
        }
        AddShare(here[At(column + kStep)], Share(error, 7));
        current_.Touch(column + kStep, column + kStep);
        if (passed_ == nullptr) {
            AddShare(below[At(column - kStep)], Share(error, 3));
            AddShare(below[At(column)], Share(error, 5));
            AddShare(below[At(column + kStep)], Share(error, 1));
            next_.Touch(column - 1, column + 1);
        }
    };
    spread(errors.land, current_.land, next_.land);
    spread(errors.water, current_.water, next_.water);
    if (passed_ != nullptr && !(PassesNothing(errors.land) && PassesNothing(errors.water))) {
        passed_->push_back(Passed(column, errors));
    }
}

#if ZS_SIMD_SSE2

// Eight pixels side by side, in 16-bit lanes, as long as none of them passes an error on: each
// is then quantised from its own level and the errors already in the row. The first pixel (in
// scan order) that would pass an error on is done alone, and the next block starts after it.
// Returns how many pixels were done.
template <int kStep>
int ErrorDiffusion::DitherBlock(const std::uint8_t* landLevels, const std::uint8_t* waterLevels,
                                std::uint8_t* pixels, int column) {
    const int base = kStep > 0 ? column : column - (kSimdBlock - 1);
    const auto c = static_cast<std::size_t>(base);
    const __m128i zero = _mm_setzero_si128();
    const __m128i landLevel = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(landLevels + c)), zero);
    const __m128i waterLevel =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(waterLevels + c)), zero);
    const __m128i landError = _mm_loadu_si128(reinterpret_cast<const __m128i*>(current_.land.data() + At(base)));
    const __m128i waterError = _mm_loadu_si128(reinterpret_cast<const __m128i*>(current_.water.data() + At(base)));
    const __m128i old = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels + c)), zero);

    const __m128i skip = _mm_cmpeq_epi16(_mm_or_si128(landLevel, waterLevel), zero);
    const __m128i land = _mm_add_epi16(landLevel, landError);
    const __m128i water = _mm_add_epi16(waterLevel, waterError);
    const __m128i isLand = _mm_cmpgt_epi16(land, water);
    const __m128i value = SelectEpi16(isLand, land, water);
    const __m128i clamped = _mm_min_epi16(_mm_max_epi16(value, zero), _mm_set1_epi16(255));
    // landIndex[v] = (v * 123 + 127) / 255 and level[i] = 255 * i / 123, without tables.
    const __m128i scaled = _mm_add_epi16(_mm_mullo_epi16(clamped, _mm_set1_epi16(123)), _mm_set1_epi16(127));
    const __m128i index =
        _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(scaled, _mm_srli_epi16(scaled, 8)), _mm_set1_epi16(1)), 8);
    const __m128i level =
        _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(index, _mm_set1_epi16(255)), _mm_set1_epi16(17051)), 5);
    const __m128i residual = _mm_sub_epi16(clamped, level);
    const __m128i unquantised = SelectEpi16(isLand, water, land);
    // Errors far from any the shading makes could overflow 16 bits here: those pixels go alone.
    const __m128i limit = _mm_set1_epi16(1024);
    const __m128i large = _mm_or_si128(OutsideEpi16(landError, limit), OutsideEpi16(waterError, limit));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i passes = _mm_or_si128(_mm_or_si128(OutsideEpi16(residual, one), OutsideEpi16(unquantised, one)), large);
    const auto alone = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(_mm_andnot_si128(skip, passes), zero)));

    const __m128i waterIndex =
        _mm_andnot_si128(_mm_cmpeq_epi16(index, zero), _mm_add_epi16(index, _mm_set1_epi16(kRampLength)));
    const __m128i overwritable = _mm_or_si128(_mm_cmpeq_epi16(old, _mm_set1_epi16(kSlotBackground)),
                                              _mm_cmpeq_epi16(old, _mm_set1_epi16(kSlotShadow)));
    const __m128i write = _mm_andnot_si128(skip, _mm_or_si128(isLand, overwritable));
    const __m128i quantised = SelectEpi16(isLand, index, waterIndex);
    if (alone == 0) {
        // The usual block: every lane is finished and passes nothing on.
        const __m128i result = SelectEpi16(write, quantised, old);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels + c), _mm_packus_epi16(result, zero));
        return kSimdBlock;
    }
    // Lanes before the first lone one in scan order are finished; the lone one goes alone.
    const int aloneLane = kStep > 0 ? LowestBit(alone) : HighestBit(alone);
    const unsigned finished = kStep > 0 ? (1u << aloneLane) - 1u : 0xFFu & ~((2u << aloneLane) - 1u);
    const int done = kStep > 0 ? aloneLane + 1 : kSimdBlock - aloneLane;
    const __m128i keep = _mm_or_si128(_mm_andnot_si128(write, _mm_set1_epi16(-1)), LaneMaskEpi16(~finished & 0xFFu));
    const __m128i result = SelectEpi16(keep, old, quantised);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels + c), _mm_packus_epi16(result, zero));
    DitherPixel<kStep>(landLevels, waterLevels, pixels, base + aloneLane);
    return done;
}

#endif

}  // namespace zs
