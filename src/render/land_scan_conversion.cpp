/*
 * Collects one ring's row crossings and turns them into spans, and orders a pass's spans by row.
 * AddEdge records, for each row centre line an edge crosses, the x where it crosses. EmitSpans
 * groups those crossings by row with a counting sort, sorts each row's x values, and pairs them
 * into even-odd spans tagged with the ring's code. It then empties the list for the next ring. So
 * each ring needs all its AddEdge calls, then one EmitSpans. SortedByRow uses the same counting
 * idea over all spans; every span's row must lie in [0, height).
 */
#include "render/land_scan_conversion.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "geo/error.h"

namespace zs {

std::vector<LandSpan> SortedByRow(const std::vector<LandSpan>& spans, int height) {
    // Counts go in at row + 1, so after the prefix sum start[row] is the first slot for that row.
    // For example, rows 2, 0, 2 with height 3 give counts [0,1,0,2], then [0,1,1,3]: row 0 goes to
    // slot 0 and row 2 to slots 1 and 2.
    std::vector<std::size_t> start(static_cast<std::size_t>(std::max(height, 0)) + 1);
    for (const LandSpan& span : spans) {
        ++start[static_cast<std::size_t>(span.row) + 1];
    }
    for (std::size_t row = 1; row < start.size(); ++row) {
        start[row] += start[row - 1];
    }
    std::vector<LandSpan> sorted(spans.size());
    for (const LandSpan& span : spans) {
        // Each span is placed in input order, so within a row the spans keep the order they were
        // made.
        sorted[start[static_cast<std::size_t>(span.row)]++] = span;
    }
    return sorted;
}

RowIntersections::RowIntersections(int width, int height)
    : width_(width), height_(height), lowest_(height), highest_(-1) {
    try {
        // The table is sized once for every row, so EmitSpans can zero part of it without growing
        // it.
        rowStart_.resize(static_cast<std::size_t>(std::max(height, 0)) + 1);
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kRowIntersectionLists);
    }
}

void RowIntersections::ResetTouched() {
    lowest_ = height_;
    highest_ = -1;
}

RowIntersections::RowRange RowIntersections::RowsCrossed(double y0, double y1) const {
    const double ylo = std::min(y0, y1);
    const double yhi = std::max(y0, y1);
    // Rows whose centre r + 0.5 lies in [ylo, yhi). Clamped in double first: the poles of the
    // Mercator map lie a million radii away.
    const double top = std::ceil(ylo - 0.5);
    const double bottomEdge = yhi - 0.5;
    // Subtracting one when yhi - 0.5 is a whole number makes the interval half-open. A vertex
    // lying exactly on a centre line is then counted by only one of the two edges meeting there.
    double bottom = std::floor(bottomEdge);
    if (bottom == bottomEdge) {
        bottom -= 1.0;
    }
    const double firstRow = std::max(top, 0.0);
    const double lastRow = std::min(bottom, static_cast<double>(height_ - 1));
    if (!(firstRow <= lastRow)) {
        return {};  // also a horizontal edge, and NaN
    }
    return {static_cast<int>(firstRow), static_cast<int>(lastRow)};
}

bool RowIntersections::CrossesAnyRow(double y0, double y1) const { return !RowsCrossed(y0, y1).empty(); }

void RowIntersections::AddEdge(double x0, double y0, double x1, double y1) {
    const RowRange rows = RowsCrossed(y0, y1);
    if (rows.empty()) {
        return;
    }
    const int first = rows.first;
    const int last = rows.last;
    // The touched band lets EmitSpans count and scan only these rows, not the whole raster.
    lowest_ = std::min(lowest_, first);
    highest_ = std::max(highest_, last);
    // The y values differ here, because an edge with no rows crossed has already returned, so this
    // division is never by zero.
    const double slope = (x1 - x0) / (y1 - y0);
    // This is x at the first row's centre, then one slope per row. For example, the edge (0,0) to
    // (4,4) crosses rows 0 to 3 at x = 0.5, 1.5, 2.5, 3.5.
    double x = x0 + (first + 0.5 - y0) * slope;
    try {
        for (int row = first; row <= last; ++row) {
            crossings_.push_back({row, x});
            x += slope;
        }
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kRowIntersectionLists);
    }
}

void RowIntersections::EmitSpans(std::int16_t code, std::vector<LandSpan>& spans) {
    if (!AnyTouched()) {
        return;
    }
    // The crossings grouped by row (counted, then placed), each row's then sorted.
    const auto base = static_cast<std::size_t>(lowest_);
    const auto rows = static_cast<std::size_t>(highest_ - lowest_ + 1);
    // Only rows + 1 entries are zeroed; the band lies in [0, height), so they exist.
    std::fill(rowStart_.begin(), rowStart_.begin() + static_cast<std::ptrdiff_t>(rows + 1), std::size_t{0});
    for (const Crossing& crossing : crossings_) {
        ++rowStart_[static_cast<std::size_t>(crossing.row) - base + 1];
    }
    for (std::size_t k = 1; k <= rows; ++k) {
        rowStart_[k] += rowStart_[k - 1];
    }
    try {
        grouped_.resize(crossings_.size());
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kRowIntersectionLists);
    }
    for (const Crossing& crossing : crossings_) {
        grouped_[rowStart_[static_cast<std::size_t>(crossing.row) - base]++] = crossing.x;
    }
    // Placing moved each start to the next row's: the row k's crossings end at rowStart_[k].
    const double maxColumn = static_cast<double>(width_ - 1);
    std::size_t begin = 0;
    for (std::size_t k = 0; k < rows; ++k) {
        const std::size_t end = rowStart_[k];
        // A closed ring crosses each row an even number of times; an odd count raises the error
        // before any pairing.
        if ((end - begin) % 2 != 0) {
            RaiseError(ErrorNumber::kOddRowIntersections);
        }
        const auto first = grouped_.begin() + static_cast<std::ptrdiff_t>(begin);
        const auto last = grouped_.begin() + static_cast<std::ptrdiff_t>(end);
        std::sort(first, last);
        // Even-odd fill: the 1st and 2nd crossings bound a span, then the 3rd and 4th, and so on.
        for (std::size_t i = begin; i + 1 < end; i += 2) {
            // Columns whose centre c + 0.5 lies within [xa, xb].
            const double c0 = std::max(std::ceil(grouped_[i] - 0.5), 0.0);
            const double c1 = std::min(std::floor(grouped_[i + 1] - 0.5), maxColumn);
            if (c0 <= c1) {
                spans.push_back({static_cast<std::int16_t>(lowest_ + static_cast<int>(k)),
                                 static_cast<std::int16_t>(c0), static_cast<std::int16_t>(c1), code});
            }
        }
        begin = end;
    }
    // Clearing keeps the capacity, so the next ring reuses the buffers.
    crossings_.clear();
    ResetTouched();
}

}  // namespace zs
