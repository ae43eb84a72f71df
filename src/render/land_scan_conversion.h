// Land pass, stage 3 of 4 (after land_ring_clipping and land_crossing_pairing, before
// land_pass_threads joins the pieces): scan conversion. The edges of one ring are collected as the
// rows they cross and paired, row by row, into spans; SortedByRow orders a pass's spans by row.
#pragma once

#include <cstdint>
#include <vector>

#include "render/land_scan.h"

namespace zs {

// The rows crossed by the edges of one ring, collected until the ring is turned into spans.
// A row counts an edge when its centre line lies in [smaller y, larger y) of the edge.
class RowIntersections {
public:
    RowIntersections(int width, int height);

    void ResetTouched();
    bool AnyTouched() const { return highest_ >= lowest_; }
    void AddEdge(double x0, double y0, double x1, double y1);
    // Whether AddEdge would add anything for an edge between these rows' ordinates.
    bool CrossesAnyRow(double y0, double y1) const;
    // Pairs the sorted crossings of each touched row into spans with code and empties the rows.
    void EmitSpans(std::int16_t code, std::vector<LandSpan>& spans);

private:
    struct RowRange {
        int first = 0;
        int last = -1;
        bool empty() const { return first > last; }
    };
    RowRange RowsCrossed(double y0, double y1) const;

    struct Crossing {
        int row;
        double x;
    };

    int width_;
    int height_;
    // One flat list for the ring, grouped by row when it is emitted: a scanner's lists grow to the
    // largest ring once and are then reused, so a frame allocates a handful of times, not once per row.
    std::vector<Crossing> crossings_;
    std::vector<double> grouped_;
    std::vector<std::size_t> rowStart_;
    int lowest_;
    int highest_;
};

// The spans by row, each row's in the order they were made (within a row the order does not
// matter: the shading step only adds codes). Rows are counted rather than compared.
std::vector<LandSpan> SortedByRow(const std::vector<LandSpan>& spans, int height);

}  // namespace zs
