/*
 * Fills a RasterGeometry from size and scale, precomputing 1/R and the centre, so a width of 640
 * gives cx 320.
 */
#include "geo/raster_geometry.h"

namespace zs {

RasterGeometry MakeRasterGeometry(int width, int height, double scale) {
    RasterGeometry g;
    g.width = width;
    g.height = height;
    g.scale = scale;
    g.inverse_scale = 1.0 / scale;
    g.cx = width * 0.5;
    g.cy = height * 0.5;
    return g;
}

}  // namespace zs
