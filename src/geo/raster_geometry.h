// The pixel raster a frame is drawn into, and the scale between the unit sphere and pixels.
#pragma once

namespace zs {

struct RasterGeometry {
    int width = 0;           // pixels
    int height = 0;          // pixels
    double scale = 0;        // R: pixels per unit of the sphere's radius (= per radian of Mercator longitude)
    double inverse_scale = 0;  // 1 / R
    double cx = 0;           // width * 0.5
    double cy = 0;           // height * 0.5
};

// Derives 1/R and the centre from the size and scale. scale must be positive.
RasterGeometry MakeRasterGeometry(int width, int height, double scale);

}  // namespace zs
