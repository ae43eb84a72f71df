'use strict';
// Land, lake and island rings from the GSHHG shorelines, read through GMT. GMT hands the
// shorelines out as pieces cut at its bin borders; the pieces meet end to end and are chained
// here back into closed rings.
const gmt = require('./gmt');
const geo = require('./geo');

// Levels 1 (land) and 3 (island in a lake) add land, 2 (lake) and 4 (pond on such an island)
// take it away again.
const CODE_OF_LEVEL = { 1: 1, 2: -1, 3: 1, 4: -1 };

function runGmtCoast(resolution, minAreaKm2) {
  const text = gmt.withScratchDir((dir) => gmt.runGmt(dir, ['coast', '-Rg', `-D${resolution}`, '-W', '-M',
    `-A${minAreaKm2}/0/4`], { encoding: 'utf8' }));
  return parsePieces(text);
}

function parsePieces(text) {
  const pieces = [];
  let current = null;
  for (const line of text.split('\n')) {
    if (line.startsWith('>')) {
      const m = /Level (\d+)/.exec(line);
      if (!m) throw new Error(`shoreline header without a level: ${line}`);
      current = { level: Number(m[1]), points: [] };
      pieces.push(current);
    } else if (line.trim() !== '') {
      const [lon, lat] = line.trim().split(/\s+/).map(Number);
      if (!current || !Number.isFinite(lon) || !Number.isFinite(lat)) {
        throw new Error(`bad shoreline line: ${line}`);
      }
      current.points.push([lon, lat]);
    }
  }
  return pieces;
}

// Ends are matched on the sphere: longitude taken mod 360 and both rounded to 1e-6 degrees.
function endKey(p) {
  const lon = Math.round((((p[0] % 360) + 360) % 360) * 1e6) % 360000000;
  const lat = Math.round(p[1] * 1e6);
  return `${lon},${lat}`;
}

// Chains the pieces of one level into closed rings. Every piece must be used exactly once.
function chainRings(pieces) {
  const byStart = new Map();
  pieces.forEach((piece, index) => {
    const key = endKey(piece.points[0]);
    if (!byStart.has(key)) byStart.set(key, []);
    byStart.get(key).push(index);
  });
  const used = new Array(pieces.length).fill(false);
  const rings = [];
  for (let first = 0; first < pieces.length; ++first) {
    if (used[first]) continue;
    used[first] = true;
    const level = pieces[first].level;
    const ring = pieces[first].points.slice();
    const startKey = endKey(ring[0]);
    for (let guard = 0; endKey(ring[ring.length - 1]) !== startKey; ++guard) {
      if (guard > pieces.length) throw new Error('shoreline chaining does not close');
      const candidates = (byStart.get(endKey(ring[ring.length - 1])) || [])
        .filter((i) => !used[i] && pieces[i].level === level);
      if (candidates.length === 0) {
        throw new Error(`open shoreline at ${ring[ring.length - 1]} (level ${level})`);
      }
      const next = candidates[0];
      used[next] = true;
      // The joining point is shared: keep one copy, in the longitude of the growing ring.
      const shift = ring[ring.length - 1][0] - pieces[next].points[0][0];
      for (const p of pieces[next].points.slice(1)) ring.push([p[0] + shift, p[1]]);
    }
    ring.pop();  // the closing point repeats the first
    rings.push({ level, code: CODE_OF_LEVEL[level], points: ring });
  }
  return rings;
}

// Normalises longitudes into -180 ... 180 and drops points that repeat their predecessor.
function cleanRing(points) {
  const out = [];
  for (const [lon0, lat] of points) {
    const lon = geo.wrap180(lon0);
    const prev = out[out.length - 1];
    if (prev && prev[0] === lon && prev[1] === lat) continue;
    out.push([lon, lat]);
  }
  while (out.length > 1 && out[0][0] === out[out.length - 1][0] && out[0][1] === out[out.length - 1][1]) {
    out.pop();
  }
  return out;
}

// Splits edges longer than maxKm along the straight line in longitude/latitude (the line GMT's
// own mask uses), so the renderer's straight chords stay close to the coast.
function densifyRing(points, maxKm) {
  const out = [];
  for (let i = 0; i < points.length; ++i) {
    const a = points[i];
    const b = points[(i + 1) % points.length];
    out.push(a);
    const dLon = geo.wrap180(b[0] - a[0]);
    const km = geo.distanceKm(a, b);
    const parts = Math.ceil(km / maxKm);
    for (let k = 1; k < parts; ++k) {
      const t = k / parts;
      out.push([geo.wrap180(a[0] + dLon * t), a[1] + (b[1] - a[1]) * t]);
    }
  }
  return out;
}

function loadRings({ resolution, minAreaKm2, maxEdgeKm }) {
  const pieces = runGmtCoast(resolution, minAreaKm2);
  const byLevel = new Map();
  for (const p of pieces) {
    if (!(p.level in CODE_OF_LEVEL)) throw new Error(`unexpected shoreline level ${p.level}`);
    if (!byLevel.has(p.level)) byLevel.set(p.level, []);
    byLevel.get(p.level).push(p);
  }
  const rings = [];
  for (const level of [...byLevel.keys()].sort()) rings.push(...chainRings(byLevel.get(level)));
  return rings.map((r) => ({ ...r, points: densifyRing(cleanRing(r.points), maxEdgeKm) }));
}

module.exports = { loadRings, parsePieces, chainRings, cleanRing, densifyRing, endKey };
