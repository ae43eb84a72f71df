'use strict';
// Checks the generated rings before anything is written: they must agree with GMT's own land
// mask and be simple, or the renderer's even-odd fill would show wrong land and water.
const gmt = require('./gmt');
const geo = require('./geo');

// GMT's land mask as a grid of 0 (water) / 1 (land), gridline registered over the whole globe.
function gmtLandMask(resolution, minAreaKm2, stepDeg) {
  return gmt.withScratchDir((dir) => {
    gmt.runGmt(dir, ['grdlandmask', '-Rg', `-I${stepDeg}`, `-D${resolution}`, `-A${minAreaKm2}/0/4`,
      '-N0/1/0/1/0', '-Gmask.nc']);
    // Values only, rows from the north, as 32-bit floats.
    const bytes = gmt.runGmt(dir, ['grd2xyz', 'mask.nc', '-ZTLf']);
    return new Float32Array(Uint8Array.from(bytes).buffer);
  });
}

// Land value (sum of the codes of the rings around it) of every node of a lon/lat grid, by
// sweeping each grid meridian from the north pole southward across the ring edges it meets.
function landGrid(rings, stepDeg) {
  const cols = Math.round(360 / stepDeg) + 1;
  const rows = Math.round(180 / stepDeg) + 1;
  const crossings = Array.from({ length: cols }, () => []);
  rings.forEach((ring, ringIndex) => {
    const pts = ring.points;
    for (let i = 0; i < pts.length; ++i) {
      const a = pts[i];
      const b = pts[(i + 1) % pts.length];
      const dEdge = geo.wrap180(b[0] - a[0]);
      const lo = Math.min(a[0], a[0] + dEdge);
      const hi = Math.max(a[0], a[0] + dEdge);
      for (let k = Math.floor(lo / stepDeg) - 1; k <= Math.ceil(hi / stepDeg) + 1; ++k) {
        const lon = k * stepDeg;
        const lat = geo.meridianCrossingLat(a, b, lon);
        if (lat === null) continue;
        for (const col of columnsOfLongitude(lon, stepDeg, cols)) crossings[col].push([lat, ringIndex]);
      }
    }
  });
  const values = new Int8Array(cols * rows);
  const inside = new Uint8Array(rings.length);
  for (let col = 0; col < cols; ++col) {
    const list = crossings[col].sort((p, q) => q[0] - p[0]);
    inside.fill(0);
    let sum = 0;
    let next = 0;
    for (let row = 0; row < rows; ++row) {
      const lat = 90 - row * stepDeg;
      // A crossing strictly above the node has been passed.
      while (next < list.length && list[next][0] > lat) {
        const r = list[next++][1];
        inside[r] ^= 1;
        sum += inside[r] ? rings[r].code : -rings[r].code;
      }
      values[row * cols + col] = sum;
    }
  }
  return { cols, rows, values };
}

function columnsOfLongitude(lon, stepDeg, cols) {
  const k = Math.round((((lon % 360) + 360) % 360) / stepDeg);
  if (Math.abs(k * stepDeg - (((lon % 360) + 360) % 360)) > 1e-9) return [];
  // Longitude 0 and 360 are the same meridian, both columns of the grid.
  if (k === 0 || k === cols - 1) return [0, cols - 1];
  return [k];
}

function compareWithGmtMask(rings, { resolution, minAreaKm2, stepDeg }) {
  const floats = gmtLandMask(resolution, minAreaKm2, stepDeg);
  const grid = landGrid(rings, stepDeg);
  if (floats.length !== grid.cols * grid.rows) throw new Error('land mask size mismatch');
  const mismatches = [];
  for (let i = 0; i < floats.length; ++i) {
    const gmtLand = floats[i] > 0.5;
    const v = grid.values[i];
    if (v < 0 || v > 1) throw new Error(`ring nesting broken at node ${i}: code sum ${v}`);
    if ((v === 1) !== gmtLand) {
      const row = Math.floor(i / grid.cols);
      const col = i % grid.cols;
      mismatches.push({ lon: col * stepDeg, lat: 90 - row * stepDeg, gmtLand });
    }
  }
  return mismatches;
}

// Distance in km from a point to the nearest ring edge (edges as lon/lat lines, measured in a
// local flat approximation, plenty for a few hundred metres).
function distanceToRingsKm(rings, lonLat) {
  let best = Infinity;
  const kx = Math.cos(lonLat[1] * geo.RAD) * 111.195;
  const ky = 111.195;
  for (const ring of rings) {
    const pts = ring.points;
    for (let i = 0; i < pts.length; ++i) {
      const a = pts[i];
      const b = pts[(i + 1) % pts.length];
      if (Math.abs(a[1] - lonLat[1]) > 1 && Math.abs(b[1] - lonLat[1]) > 1) continue;
      const ax = geo.wrap180(a[0] - lonLat[0]) * kx;
      const ay = (a[1] - lonLat[1]) * ky;
      const bx = ax + geo.wrap180(b[0] - a[0]) * kx;
      const by = (b[1] - lonLat[1]) * ky;
      const dx = bx - ax;
      const dy = by - ay;
      const len2 = dx * dx + dy * dy;
      const t = len2 > 0 ? Math.max(0, Math.min(1, -(ax * dx + ay * dy) / len2)) : 0;
      best = Math.min(best, Math.hypot(ax + t * dx, ay + t * dy));
    }
  }
  return best;
}

// Segments of all rings in lon/lat, edges across the antimeridian cut in two there.
function ringSegments(rings) {
  const segs = [];
  rings.forEach((ring, r) => {
    const pts = ring.points;
    for (let i = 0; i < pts.length; ++i) {
      const a = pts[i];
      const b = pts[(i + 1) % pts.length];
      // Ends keep their exact values unless the edge crosses the antimeridian, so shared points
      // of neighbouring edges stay equal.
      const bx = Math.abs(b[0] - a[0]) <= 180 ? b[0] : a[0] + geo.wrap180(b[0] - a[0]);
      if (bx > 180 || bx < -180) {
        const edge = bx > 180 ? 180 : -180;
        const t = (edge - a[0]) / (bx - a[0]);
        const lat = a[1] + (b[1] - a[1]) * t;
        segs.push({ r, i, a, b: [edge, lat] });
        segs.push({ r, i, a: [-edge, lat], b: [bx - 2 * edge, b[1]] });
      } else {
        segs.push({ r, i, a, b: [bx, b[1]] });
      }
    }
  });
  return segs;
}

function orient(p, q, s) {
  return (q[0] - p[0]) * (s[1] - p[1]) - (q[1] - p[1]) * (s[0] - p[0]);
}

function onSegment(p, q, s) {
  return Math.min(p[0], q[0]) <= s[0] && s[0] <= Math.max(p[0], q[0]) &&
    Math.min(p[1], q[1]) <= s[1] && s[1] <= Math.max(p[1], q[1]);
}

function segmentsMeet(s, t) {
  const d1 = orient(t.a, t.b, s.a);
  const d2 = orient(t.a, t.b, s.b);
  const d3 = orient(s.a, s.b, t.a);
  const d4 = orient(s.a, s.b, t.b);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return (d1 === 0 && onSegment(t.a, t.b, s.a)) || (d2 === 0 && onSegment(t.a, t.b, s.b)) ||
    (d3 === 0 && onSegment(s.a, s.b, t.a)) || (d4 === 0 && onSegment(s.a, s.b, t.b));
}

// Pairs of edges that touch or cross, other than neighbours along one ring (which share a point).
function findIntersections(rings, cellDeg = 1) {
  const segs = ringSegments(rings);
  const cells = new Map();
  segs.forEach((s, k) => {
    const x0 = Math.floor(Math.min(s.a[0], s.b[0]) / cellDeg);
    const x1 = Math.floor(Math.max(s.a[0], s.b[0]) / cellDeg);
    const y0 = Math.floor(Math.min(s.a[1], s.b[1]) / cellDeg);
    const y1 = Math.floor(Math.max(s.a[1], s.b[1]) / cellDeg);
    for (let x = x0; x <= x1; ++x) {
      for (let y = y0; y <= y1; ++y) {
        const key = x * 1000 + y;
        if (!cells.has(key)) cells.set(key, []);
        cells.get(key).push(k);
      }
    }
  });
  const found = new Set();
  const result = [];
  for (const list of cells.values()) {
    for (let p = 0; p < list.length; ++p) {
      for (let q = p + 1; q < list.length; ++q) {
        const s = segs[list[p]];
        const t = segs[list[q]];
        if (s.r === t.r) {
          const n = rings[s.r].points.length;
          const d = Math.abs(s.i - t.i);
          if (d <= 1 || d === n - 1) continue;  // same edge or neighbours
        }
        if (!segmentsMeet(s, t)) continue;
        const key = `${s.r}:${s.i}:${t.r}:${t.i}`;
        if (found.has(key)) continue;
        found.add(key);
        result.push({ ringA: s.r, edgeA: s.i, ringB: t.r, edgeB: t.i });
      }
    }
  }
  return result;
}

module.exports = {
  compareWithGmtMask, gmtLandMask, landGrid, columnsOfLongitude, distanceToRingsKm, findIntersections,
};
