'use strict';
// geo-tz's polygons painted into a fine global raster, one column span at a time, in the order
// geo-tz's own lookup tries them: the first zone to claim a cell keeps it, as find(...)[0] would.
// The raster itself is never held whole (57,600 x 28,800 cells); callers keep what they need of
// each span.
const fs = require('fs');
const path = require('path');
const raster = require('./raster');
const zones = require('./zones');

// Calls span(col, r0, r1, name) for every column span of every zone, leaf by leaf.
function forEachZoneSpan(grid, dataSet, span) {
  const index = JSON.parse(fs.readFileSync(path.join(zones.DATA_DIR, `${dataSet}.index.json`), 'utf8'));
  const fd = fs.openSync(path.join(zones.DATA_DIR, `${dataSet}.geo.dat`), 'r');
  try {
    zones.forEachLeaf(index, (b, leaf) => {
      if (leaf.zones) {
        const [r0, r1] = raster.rowRange(grid, b.top, b.bottom);
        const c0 = Math.max(0, Math.ceil((b.left + 180) / grid.stepDeg - 0.5));
        const c1 = Math.min(grid.cols - 1, Math.floor((b.right + 180) / grid.stepDeg - 0.5));
        if (r0 > r1) return;
        for (const name of leaf.zones) {
          for (let c = c0; c <= c1; ++c) span(c, r0, r1, name);
        }
        return;
      }
      for (const feature of zones.readChunk(fd, leaf.chunk).features) {
        const name = feature.properties.tzid;
        for (const polygon of zones.polygonsOf(feature.geometry)) {
          raster.fillPolygon(grid, polygon, (col, r0, r1) => span(col, r0, r1, name));
        }
      }
    });
  } finally {
    fs.closeSync(fd);
  }
}

module.exports = { forEachZoneSpan };
