'use strict';
// A global longitude/latitude raster: cols x rows cells of stepDeg degrees, row 0 at the north
// pole, column 0 at longitude -180. Polygons are filled cell by cell (a cell belongs to a polygon
// when its centre does) by sweeping each cell column from north to south across the polygon's
// edges, so rings around a pole need no special case.
const geo = require('./geo');

function makeGrid(stepDeg) {
  const cols = Math.round(360 / stepDeg);
  const rows = Math.round(180 / stepDeg);
  return {
    stepDeg, cols, rows,
    lonOfCol: (c) => -180 + (c + 0.5) * stepDeg,
    latOfRow: (r) => 90 - (r + 0.5) * stepDeg,
  };
}

// Calls visit(col, lat, ringIndex) for each crossing of a ring edge with a cell-centre meridian.
function forEachColumnCrossing(grid, rings, visit) {
  rings.forEach((ring, ringIndex) => {
    const n = ring.length;
    for (let i = 0; i < n; ++i) {
      const a = ring[i];
      const b = ring[(i + 1) % n];
      const dEdge = geo.wrap180(b[0] - a[0]);
      const lo = Math.min(a[0], a[0] + dEdge);
      const hi = Math.max(a[0], a[0] + dEdge);
      // One column more on each side: the crossing test alone decides, so a vertex lying on a
      // cell-centre meridian is seen the same way by both of its edges.
      const c0 = Math.ceil((lo + 180) / grid.stepDeg - 0.5) - 1;
      const c1 = Math.floor((hi + 180) / grid.stepDeg - 0.5) + 1;
      for (let c = c0; c <= c1; ++c) {
        const col = ((c % grid.cols) + grid.cols) % grid.cols;
        const lat = geo.meridianCrossingLat(a, b, grid.lonOfCol(col));
        if (lat !== null) visit(col, lat, ringIndex);
      }
    }
  });
}

// Rows whose centre lies between two latitudes (north > south).
function rowRange(grid, north, south) {
  const first = Math.max(0, Math.ceil((90 - north) / grid.stepDeg - 0.5));
  const last = Math.min(grid.rows - 1, Math.floor((90 - south) / grid.stepDeg - 0.5));
  return [first, last];
}

// Fills the cells inside a polygon (rings taken together, even-odd) by calling fill(col, r0, r1).
function fillPolygon(grid, rings, fill) {
  const perColumn = new Map();
  forEachColumnCrossing(grid, rings, (col, lat) => {
    if (!perColumn.has(col)) perColumn.set(col, []);
    perColumn.get(col).push(lat);
  });
  for (const [col, lats] of perColumn) {
    if (lats.length % 2 !== 0) throw new Error(`polygon open at column ${col}`);
    lats.sort((p, q) => q - p);
    for (let k = 0; k < lats.length; k += 2) {
      const [r0, r1] = rowRange(grid, lats[k], lats[k + 1]);
      if (r0 <= r1) fill(col, r0, r1);
    }
  }
}

// Land mask from coded rings: a cell is land where the codes of the rings around it sum to 1.
function landMask(grid, rings) {
  const crossings = Array.from({ length: grid.cols }, () => []);
  forEachColumnCrossing(grid, rings.map((r) => r.points), (col, lat, ringIndex) => {
    crossings[col].push(lat, ringIndex);
  });
  const mask = new Uint8Array(grid.cols * grid.rows);
  const inside = new Uint8Array(rings.length);
  for (let col = 0; col < grid.cols; ++col) {
    const flat = crossings[col];
    const order = [];
    for (let k = 0; k < flat.length; k += 2) order.push(k);
    order.sort((p, q) => flat[q] - flat[p]);
    inside.fill(0);
    let sum = 0;
    let next = 0;
    for (let row = 0; row < grid.rows; ++row) {
      const lat = grid.latOfRow(row);
      while (next < order.length && flat[order[next]] > lat) {
        const r = flat[order[next++] + 1];
        inside[r] ^= 1;
        sum += inside[r] ? rings[r].code : -rings[r].code;
      }
      if (sum === 1) mask[row * grid.cols + col] = 1;
    }
  }
  return mask;
}

module.exports = { makeGrid, fillPolygon, landMask, rowRange, forEachColumnCrossing };
