'use strict';
// Time-zone boundaries over land, where the current standard UTC offset changes.
//
// geo-tz stores its zone polygons in a quadtree: each leaf is either a list of zones covering the
// whole cell or a geobuf chunk of polygons clipped to the cell; a missing leaf is open sea. Joining
// clipped polygons as vectors leaves T-junctions and steps on every cell border, so instead every
// zone is painted into a fine raster of standard offsets, the raster is cut to the land of the
// stored rings, and the boundaries are traced between cells of different offset. Tracing gives a
// staircase of cells; simplifying afterwards (further than the cell size) turns it back into the
// smooth line, and the quadtree's cell borders leave no trace at all.
const fs = require('fs');
const path = require('path');
const geobuf = require('geobuf');
const Pbf = require('pbf');
const geo = require('./geo');
const raster = require('./raster');
const tz = require('./tzoffsets');

const DATA_DIR = path.join(__dirname, '..', 'node_modules', 'geo-tz', 'data');
const DATA_SET = 'timezones-now.geojson';

// Walks geo-tz's quadtree with the cell bounds its own lookup uses.
function forEachLeaf(index, visit) {
  const walk = (node, b) => {
    if (node === undefined) return;
    if (Array.isArray(node)) {
      visit(b, { zones: node.map((i) => index.timezones[i]) });
      return;
    }
    if (typeof node.pos === 'number') {
      visit(b, { chunk: node });
      return;
    }
    const midLat = b.depth === 0 ? 0 : (b.top + b.bottom) / 2;
    const midLon = b.depth === 0 ? 0 : (b.left + b.right) / 2;
    const d = b.depth + 1;
    walk(node.a, { top: b.top, bottom: midLat, left: midLon, right: b.right, depth: d });
    walk(node.b, { top: b.top, bottom: midLat, left: b.left, right: midLon, depth: d });
    walk(node.c, { top: midLat, bottom: b.bottom, left: b.left, right: midLon, depth: d });
    walk(node.d, { top: midLat, bottom: b.bottom, left: midLon, right: b.right, depth: d });
  };
  walk(index.lookup, { top: 89.9999, bottom: -89.9999, left: -179.9999, right: 179.9999, depth: 0 });
}

function readChunk(fd, { pos, len }) {
  const bytes = Buffer.alloc(len);
  if (fs.readSync(fd, bytes, 0, len, pos) !== len) throw new Error('short read in geo-tz data');
  return geobuf.decode(new Pbf(bytes));
}

function polygonsOf(geometry) {
  if (geometry.type === 'Polygon') return [geometry.coordinates];
  if (geometry.type === 'MultiPolygon') return geometry.coordinates;
  throw new Error(`unexpected geometry ${geometry.type}`);
}

module.exports = { forEachLeaf, readChunk, polygonsOf, DATA_DIR, DATA_SET };

const SETTINGS = {
  cellDeg: 0.02,        // about 2 km: finer than the simplification below
  simplifyKm: 6,        // the staircase of cells and small wiggles go, the course stays
  minLengthKm: 40,      // shorter networks of lines are specks at the program's scales
  // Antarctica's stations keep the time of their supply bases; the data's sectors there are not
  // zones anyone lives by, and a world time-zone map leaves them out.
  southLimitDeg: -60,
};

// Paints every zone into a raster of zone numbers (0 = no zone: open sea). Where two zones with
// different offsets claim a cell (disputed areas; Xinjiang carries both Beijing time and its own
// unofficial time), the zone covering the larger area in total wins, which picks the time kept
// by the administering country in every overlap of the data set.
// With claimAll, a cell claimed by two zones of the same offset is recorded as contested too, and
// resolveClaim(cell, zoneIds) may pick the winner instead of the larger area.
function paintZones(grid, log, { dataSet = DATA_SET, claimAll = false, resolveClaim = null } = {}) {
  const index = JSON.parse(fs.readFileSync(path.join(DATA_DIR, `${dataSet}.index.json`), 'utf8'));
  const fd = fs.openSync(path.join(DATA_DIR, `${dataSet}.geo.dat`), 'r');
  const cells = new Uint16Array(grid.cols * grid.rows);
  const names = [null];
  const offsets = [null];
  const idOf = new Map();
  const zoneId = (name) => {
    if (!idOf.has(name)) {
      idOf.set(name, names.length);
      names.push(name);
      offsets.push(tz.standardOffsetMinutes(name));
    }
    return idOf.get(name);
  };
  const claims = [];  // cell, zone: second claims by a zone of another offset
  const paint = (col, r0, r1, id) => {
    for (let r = r0; r <= r1; ++r) {
      const k = r * grid.cols + col;
      const old = cells[k];
      if (old === 0) cells[k] = id;
      else if (old !== id && (claimAll || offsets[old] !== offsets[id])) claims.push(k, id);
    }
  };
  try {
    forEachLeaf(index, (b, leaf) => {
      if (leaf.zones) {
        const [r0, r1] = raster.rowRange(grid, b.top, b.bottom);
        const c0 = Math.max(0, Math.ceil((b.left + 180) / grid.stepDeg - 0.5));
        const c1 = Math.min(grid.cols - 1, Math.floor((b.right + 180) / grid.stepDeg - 0.5));
        for (const name of leaf.zones) {
          const id = zoneId(name);
          for (let c = c0; c <= c1; ++c) paint(c, r0, r1, id);
        }
        return;
      }
      for (const feature of readChunk(fd, leaf.chunk).features) {
        const id = zoneId(feature.properties.tzid);
        for (const polygon of polygonsOf(feature.geometry)) {
          raster.fillPolygon(grid, polygon, (col, r0, r1) => paint(col, r0, r1, id));
        }
      }
    });
  } finally {
    fs.closeSync(fd);
  }
  const area = new Float64Array(names.length);
  for (let k = 0; k < cells.length; ++k) area[cells[k]] += Math.cos(grid.latOfRow(Math.floor(k / grid.cols)) * geo.RAD);
  for (let i = 0; i < claims.length; i += 2) area[claims[i + 1]] += Math.cos(grid.latOfRow(Math.floor(claims[i] / grid.cols)) * geo.RAD);
  const larger = (p, q) => area[p] > area[q] || (area[p] === area[q] && names[p] < names[q]);
  let changed = 0;
  const firstOwner = new Map();
  if (resolveClaim) {
    for (let i = 0; i < claims.length; i += 2) {
      if (!firstOwner.has(claims[i])) firstOwner.set(claims[i], [cells[claims[i]]]);
      firstOwner.get(claims[i]).push(claims[i + 1]);
    }
    for (const [k, ids] of firstOwner) {
      const id = resolveClaim(k, ids, names);
      if (id !== cells[k]) {
        cells[k] = id;
        ++changed;
      }
    }
  }
  for (let i = 0; i < claims.length && !resolveClaim; i += 2) {
    const k = claims[i];
    if (larger(claims[i + 1], cells[k])) {
      cells[k] = claims[i + 1];
      ++changed;
    }
  }
  log(`zones: ${names.length - 1} zones painted; ${claims.length / 2} contested cells, ${changed} changed hands`);
  return { cells, offsets, names };
}

// Lattice vertex (row r = 0 ... rows, column c = 0 ... cols-1, wrapping in longitude).
function vertexId(grid, r, c) {
  return r * grid.cols + (((c % grid.cols) + grid.cols) % grid.cols);
}

// Boundary edges of the lattice between two land cells of different offset.
function boundaryGraph(grid, label) {
  const adjacency = new Map();
  const link = (u, v) => {
    if (!adjacency.has(u)) adjacency.set(u, []);
    if (!adjacency.has(v)) adjacency.set(v, []);
    adjacency.get(u).push(v);
    adjacency.get(v).push(u);
  };
  for (let r = 0; r < grid.rows; ++r) {
    for (let c = 0; c < grid.cols; ++c) {
      const here = label[r * grid.cols + c];
      if (here === 0) continue;
      const east = label[r * grid.cols + ((c + 1) % grid.cols)];
      if (east !== 0 && east !== here) link(vertexId(grid, r, c + 1), vertexId(grid, r + 1, c + 1));
      if (r + 1 < grid.rows) {
        const south = label[(r + 1) * grid.cols + c];
        if (south !== 0 && south !== here) link(vertexId(grid, r + 1, c), vertexId(grid, r + 1, c + 1));
      }
    }
  }
  return adjacency;
}

// Chains the boundary edges into polylines that end where three or more boundaries meet, or at
// the coast; closed loops (a zone enclosed by another) come out as rings with the first point
// repeated at the end.
function chainEdges(adjacency) {
  const used = new Set();
  const key = (u, v) => (u < v ? `${u},${v}` : `${v},${u}`);
  const walk = (start, next) => {
    const line = [start];
    let prev = start;
    let cur = next;
    used.add(key(prev, cur));
    for (;;) {
      line.push(cur);
      const around = adjacency.get(cur);
      if (around.length !== 2) break;
      const following = around[0] === prev ? around[1] : around[0];
      if (used.has(key(cur, following))) break;
      used.add(key(cur, following));
      prev = cur;
      cur = following;
    }
    return line;
  };
  const vertices = [...adjacency.keys()].sort((a, b) => a - b);
  const lines = [];
  for (const v of vertices) {
    if (adjacency.get(v).length === 2) continue;
    for (const w of adjacency.get(v)) if (!used.has(key(v, w))) lines.push(walk(v, w));
  }
  for (const v of vertices) {
    for (const w of adjacency.get(v)) if (!used.has(key(v, w))) lines.push(walk(v, w));
  }
  return lines;
}

function vertexLonLat(grid, id) {
  const r = Math.floor(id / grid.cols);
  const c = id % grid.cols;
  return [-180 + c * grid.stepDeg, 90 - r * grid.stepDeg];
}

// Douglas-Peucker on the sphere: distances from the chord between unit vectors.
function simplify(points, toleranceKm) {
  const units = points.map(geo.toUnit);
  const keep = new Uint8Array(points.length);
  keep[0] = 1;
  keep[points.length - 1] = 1;
  const tol = toleranceKm / geo.EARTH_RADIUS_KM;
  const stack = [[0, points.length - 1]];
  while (stack.length) {
    const [i, j] = stack.pop();
    let best = -1;
    let bestDist = tol;
    for (let k = i + 1; k < j; ++k) {
      const d = distanceToChord(units[k], units[i], units[j]);
      if (d > bestDist) {
        bestDist = d;
        best = k;
      }
    }
    if (best >= 0) {
      keep[best] = 1;
      stack.push([i, best], [best, j]);
    }
  }
  // A closed loop keeps at least a triangle.
  if (samePoint(points[0], points[points.length - 1])) {
    const middle = Math.floor(points.length / 2);
    keep[middle] = 1;
  }
  return points.filter((_, k) => keep[k]);
}

function samePoint(p, q) {
  return p[0] === q[0] && p[1] === q[1];
}

function distanceToChord(p, a, b) {
  const ab = [b[0] - a[0], b[1] - a[1], b[2] - a[2]];
  const ap = [p[0] - a[0], p[1] - a[1], p[2] - a[2]];
  const len2 = ab[0] * ab[0] + ab[1] * ab[1] + ab[2] * ab[2];
  const t = len2 > 0 ? Math.max(0, Math.min(1, (ap[0] * ab[0] + ap[1] * ab[1] + ap[2] * ab[2]) / len2)) : 0;
  return Math.hypot(ap[0] - t * ab[0], ap[1] - t * ab[1], ap[2] - t * ab[2]);
}

function lengthKm(points) {
  let km = 0;
  for (let i = 1; i < points.length; ++i) km += geo.distanceKm(points[i - 1], points[i]);
  return km;
}

// The polylines, each a list of unit vectors [x, y, z], for the generated table.
function buildZoneLines(rings, log) {
  const grid = raster.makeGrid(SETTINGS.cellDeg);
  const { cells, offsets } = paintZones(grid, log);
  const land = raster.landMask(grid, rings);
  // Offsets number the cells from here on; water and zone-less land take no part.
  const offsetIds = new Map();
  const label = new Uint16Array(cells.length);
  const lastRow = raster.rowRange(grid, 90, SETTINGS.southLimitDeg)[1];
  for (let k = 0; k < (lastRow + 1) * grid.cols; ++k) {
    if (!land[k] || cells[k] === 0) continue;
    const offset = offsets[cells[k]];
    if (!offsetIds.has(offset)) offsetIds.set(offset, offsetIds.size + 1);
    label[k] = offsetIds.get(offset);
  }
  const chains = chainEdges(boundaryGraph(grid, label)).map((chain) => chain.map((id) => vertexLonLat(grid, id)));
  const network = networkLengths(chains);
  let dropped = 0;
  const lines = [];
  chains.forEach((points, i) => {
    if (network[i] < SETTINGS.minLengthKm) {
      ++dropped;
      return;
    }
    lines.push(simplify(points, SETTINGS.simplifyKm).map(geo.toUnit));
  });
  const total = lines.reduce((s, l) => s + l.length, 0);
  log(`zone lines: ${offsetIds.size} offsets on land, ${chains.length} traced, ${dropped} in networks under ` +
    `${SETTINGS.minLengthKm} km dropped, ${lines.length} lines, ${total} points`);
  return lines;
}

// Total length of the connected set of lines each chain belongs to: a short piece between two
// junctions is part of a long boundary and stays, a lone speck goes.
function networkLengths(chains) {
  const parent = new Map();
  const find = (k) => {
    while (parent.get(k) !== k) {
      parent.set(k, parent.get(parent.get(k)));
      k = parent.get(k);
    }
    return k;
  };
  const endKey = (p) => `${p[0]},${p[1]}`;
  for (const chain of chains) {
    for (const p of [chain[0], chain[chain.length - 1]]) if (!parent.has(endKey(p))) parent.set(endKey(p), endKey(p));
    parent.set(find(endKey(chain[0])), find(endKey(chain[chain.length - 1])));
  }
  const total = new Map();
  const lengths = chains.map(lengthKm);
  chains.forEach((chain, i) => {
    const root = find(endKey(chain[0]));
    total.set(root, (total.get(root) || 0) + lengths[i]);
  });
  return chains.map((chain) => total.get(find(endKey(chain[0]))));
}

module.exports.buildZoneLines = buildZoneLines;
module.exports.simplify = simplify;
module.exports.chainEdges = chainEdges;
module.exports.paintZones = paintZones;
