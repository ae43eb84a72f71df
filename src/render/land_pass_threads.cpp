// Land pass, stage 4 of 4 (after land_ring_clipping, land_crossing_pairing and
// land_scan_conversion): the thread split. The rings go out in pieces of about equal points, each
// scanned by whichever thread takes it, and the pieces' spans are joined in table order.
#include <algorithm>
#include <atomic>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "geo/error.h"
#include "render/land_ring_clipping.h"
#include "render/land_scan.h"
#include "render/land_scan_conversion.h"

namespace zs {
namespace {

// Pieces of the rings per thread in a pass with threads.
constexpr int kPiecesPerThread = 4;

// The rings of part `part` of `parts`: consecutive runs holding about the same number of points,
// so each thread scans about as much.
std::span<const MapPolygon> PartOfRings(std::span<const MapPolygon> polygons, int part, int parts) {
    std::size_t total = 0;
    for (const MapPolygon& polygon : polygons) {
        total += static_cast<std::size_t>(std::max(polygon.pointCount, 0));
    }
    const auto boundary = [&](int k) {
        if (k >= parts) {
            return polygons.size();
        }
        const std::size_t wanted = total * static_cast<std::size_t>(k) / static_cast<std::size_t>(parts);
        std::size_t sum = 0;
        std::size_t index = 0;
        while (index < polygons.size() && sum < wanted) {
            sum += static_cast<std::size_t>(std::max(polygons[index].pointCount, 0));
            ++index;
        }
        return index;
    };
    const std::size_t first = boundary(part);
    return polygons.subspan(first, boundary(part + 1) - first);
}

// The outline (with the first piece) and the piece's rings, in table order. One scanner serves
// all the pieces a thread takes, so its row lists grow only once.
std::vector<LandSpan> ScanPiece(LandScanner& scanner, bool globe, std::span<const MapPolygon> polygons,
                                bool outline) {
    try {
        if (globe) {
            if (outline) {
                scanner.GlobeOutline();
            }
            for (const MapPolygon& polygon : polygons) {
                scanner.GlobeRing(polygon);
            }
        } else {
            if (outline) {
                scanner.MercatorOutline();
            }
            for (const MapPolygon& polygon : polygons) {
                scanner.MercatorRing(polygon);
            }
        }
        return scanner.TakeSpans();
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kRowIntersectionLists);
    }
}

std::unique_ptr<LandScanner> MakeScanner(const RasterGeometry& g, const ViewRotation& r) {
    try {
        return std::make_unique<LandScanner>(g, r);
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kRowIntersectionLists);
    }
}

}  // namespace

std::vector<LandSpan> LandPass(bool globe, const RasterGeometry& g, const ViewRotation& r,
                               std::span<const MapPolygon> polygons, WorkerPool* pool,
                               const std::function<void()>& alongside,
                               const std::function<void(int slice, int slices)>& before) {
    const int parts = PartCount(pool);
    // With threads, the rings go out in more pieces than threads, taken as each thread comes
    // free, so that the one that also runs `alongside` simply scans fewer of them.
    const int pieces = parts == 1 ? 1 : parts * kPiecesPerThread;
    std::vector<std::vector<LandSpan>> pieceSpans;
    try {
        pieceSpans.resize(static_cast<std::size_t>(pieces));
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kRowIntersectionLists);
    }
    std::atomic<int> nextPiece{0};
    ClaimedOnce extra(alongside);
    const int slices = before ? parts : 0;
    std::atomic<int> nextSlice{0};
    std::atomic<int> slicesDone{0};
    RunParts(pool, [&](int part) {
        // The slices first, one thread each; the thread that ends the last one goes on with the
        // extra task at once.
        for (int slice = nextSlice++; slice < slices; slice = nextSlice++) {
            before(slice, slices);
            if (++slicesDone == slices) {
                extra.RunIfUnclaimed();
            }
        }
        // Without slices a worker takes the extra task first; without workers the caller runs it last.
        if (part != 0 && slices == 0) {
            extra.RunIfUnclaimed();
        }
        std::unique_ptr<LandScanner> scanner;
        for (int piece = nextPiece++; piece < pieces; piece = nextPiece++) {
            if (scanner == nullptr) {
                scanner = MakeScanner(g, r);
            }
            pieceSpans[static_cast<std::size_t>(piece)] =
                ScanPiece(*scanner, globe, PartOfRings(polygons, piece, pieces), piece == 0);
        }
        if (part == 0 && slices == 0) {
            extra.RunIfUnclaimed();
        }
    });
    // The pieces in order give the very list one scanner makes; the counting sort keeps that order
    // within each row.
    try {
        std::vector<LandSpan> spans = std::move(pieceSpans.front());
        for (std::size_t piece = 1; piece < pieceSpans.size(); ++piece) {
            spans.insert(spans.end(), pieceSpans[piece].begin(), pieceSpans[piece].end());
        }
        return SortedByRow(spans, g.height);
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kRowIntersectionLists);
    }
}

}  // namespace zs