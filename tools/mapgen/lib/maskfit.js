'use strict';
// Rounding points to 1/30000 moves the coast by up to about 0.2 km, enough to put a few nodes of
// GMT's land mask on the other side. For each such node one nearby stored point is moved by one
// unit in its components (staying a unit vector within 2.5e-5) so the node comes back to the
// right side, provided no other node of the mask flips and the ring stays simple.
const geo = require('./geo');
const checks = require('./checks');

const MAX_LENGTH_ERROR = 2.5e-5;
const DELTAS = [];
for (let dx = -1; dx <= 1; ++dx) {
  for (let dy = -1; dy <= 1; ++dy) {
    for (let dz = -1; dz <= 1; ++dz) if (dx || dy || dz) DELTAS.push([dx, dy, dz]);
  }
}

function sameAs(p, q) {
  return p[0] === q[0] && p[1] === q[1] && p[2] === q[2];
}

function nodeLonLat(grid, stepDeg, index) {
  const row = Math.floor(index / grid.cols);
  const col = index % grid.cols;
  return [geo.wrap180(col * stepDeg), 90 - row * stepDeg];
}

function isUnit(p) {
  const len = Math.hypot(p[0], p[1], p[2]) / geo.MAP_POINT_SCALE;
  return Math.abs(len - 1) <= MAX_LENGTH_ERROR;
}

// Edges of all rings, nearest first, within maxKm of a point.
function nearestEdges(decoded, lonLat, maxKm) {
  const found = [];
  decoded.forEach((ring, r) => {
    const pts = ring.points;
    for (let i = 0; i < pts.length; ++i) {
      const a = pts[i];
      if (Math.abs(a[1] - lonLat[1]) > 0.5) continue;
      const km = checks.distanceToRingsKm([{ points: [a, pts[(i + 1) % pts.length]] }], lonLat);
      if (km <= maxKm) found.push({ r, i, km });
    }
  });
  return found.sort((p, q) => p.km - q.km || p.r - q.r || p.i - q.i);
}

// Mask nodes whose land value can change when the edges around one point move: those on the
// meridians the old or new edges span, between the old and new crossings.
function affectedNodes(grid, stepDeg, oldEdges, newEdges) {
  const nodes = new Set();
  const lonSpan = [...oldEdges, ...newEdges].flat();
  let lo = Infinity;
  let hi = -Infinity;
  const base = lonSpan[0][0];
  for (const p of lonSpan) {
    const d = geo.wrap180(p[0] - base);
    lo = Math.min(lo, d);
    hi = Math.max(hi, d);
  }
  for (let k = Math.floor((base + lo) / stepDeg) - 1; k <= Math.ceil((base + hi) / stepDeg) + 1; ++k) {
    const lon = k * stepDeg;
    const lats = [];
    for (const [a, b] of [...oldEdges, ...newEdges]) {
      const lat = geo.meridianCrossingLat(a, b, lon);
      if (lat !== null) lats.push(lat);
    }
    if (lats.length === 0) continue;
    const north = Math.max(...lats);
    const south = Math.min(...lats);
    const rowFirst = Math.max(0, Math.ceil((90 - north) / stepDeg));
    const rowLast = Math.min(grid.rows - 1, Math.floor((90 - south) / stepDeg));
    for (const col of checks.columnsOfLongitude(lon, stepDeg, grid.cols)) {
      for (let row = rowFirst; row <= rowLast; ++row) nodes.add(row * grid.cols + col);
    }
  }
  return [...nodes];
}

function landValueAt(decoded, lonLat) {
  let sum = 0;
  for (const ring of decoded) if (geo.meridianCrossings(ring.points, lonLat[0], lonLat[1]) % 2) sum += ring.code;
  return sum;
}

function ringIsSimple(ring) {
  return checks.findIntersections([ring]).length === 0;
}

function tryFix(encoded, decoded, grid, mask, stepDeg, node) {
  const at = nodeLonLat(grid, stepDeg, node);
  for (const edge of nearestEdges(decoded, at, 1.0)) {
    const ring = encoded[edge.r];
    const n = ring.encoded.length;
    for (const k of [edge.i, (edge.i + 1) % n]) {
      const prev = decoded[edge.r].points[(k + n - 1) % n];
      const next = decoded[edge.r].points[(k + 1) % n];
      const original = ring.encoded[k];
      for (const d of DELTAS) {
        const moved = [original[0] + d[0], original[1] + d[1], original[2] + d[2]];
        if (!isUnit(moved) || sameAs(moved, ring.encoded[(k + n - 1) % n]) || sameAs(moved, ring.encoded[(k + 1) % n])) {
          continue;
        }
        const movedLonLat = geo.decodeMapPoint(moved);
        const oldPoint = decoded[edge.r].points[k];
        const nodes = affectedNodes(grid, stepDeg, [[prev, oldPoint], [oldPoint, next]],
          [[prev, movedLonLat], [movedLonLat, next]]);
        if (!nodes.includes(node)) continue;
        decoded[edge.r].points[k] = movedLonLat;
        const good = nodes.every((i) => (landValueAt(decoded, nodeLonLat(grid, stepDeg, i)) === 1) === mask[i]);
        if (good && ringIsSimple(decoded[edge.r])) {
          ring.encoded[k] = moved;
          for (const i of nodes) grid.values[i] = mask[i] ? 1 : 0;
          return true;
        }
        decoded[edge.r].points[k] = oldPoint;
      }
    }
  }
  return false;
}

// Moves stored points until the rings agree with the mask; returns the nodes left unfixed.
function fitToMask(encoded, decodeRing, { resolution, minAreaKm2, stepDeg }) {
  const floats = checks.gmtLandMask(resolution, minAreaKm2, stepDeg);
  const mask = Array.from(floats, (v) => v > 0.5);
  const decoded = encoded.map(decodeRing);
  const grid = checks.landGrid(decoded, stepDeg);
  const wrong = [];
  for (let i = 0; i < mask.length; ++i) if ((grid.values[i] === 1) !== mask[i]) wrong.push(i);
  let moved = 0;
  const left = [];
  for (const node of wrong) {
    if ((grid.values[node] === 1) === mask[node]) continue;  // fixed along with another node
    if (tryFix(encoded, decoded, grid, mask, stepDeg, node)) ++moved;
    else left.push(nodeLonLat(grid, stepDeg, node));
  }
  return { flipped: wrong.length, moved, left };
}

module.exports = { fitToMask };
