'use strict';
// Turns rings of [lon, lat] into the program's stored form: int16 unit-vector triples (x30000).
// Rounding to about 200 m can fold a narrow inlet onto itself; such folds are cut out so every
// stored ring stays simple for the even-odd fill.
const geo = require('./geo');
const checks = require('./checks');

function samePoint(p, q) {
  return p[0] === q[0] && p[1] === q[1] && p[2] === q[2];
}

function encodePoints(points) {
  const out = [];
  for (const p of points) {
    const e = geo.encodeMapPoint(p);
    if (out.length && samePoint(out[out.length - 1], e)) continue;
    out.push(e);
  }
  while (out.length > 1 && samePoint(out[0], out[out.length - 1])) out.pop();
  return out;
}

function decodedRing(ring) {
  return { code: ring.code, points: ring.encoded.map(geo.decodeMapPoint) };
}

// Removes the shorter side of each self-touching fold, repeating until the ring is simple.
function untangle(ring, log) {
  for (let round = 0; round < 100; ++round) {
    const hits = checks.findIntersections([decodedRing(ring)]);
    if (hits.length === 0) return;
    const n = ring.encoded.length;
    const { edgeA, edgeB } = hits[0];
    const i = Math.min(edgeA, edgeB);
    const j = Math.max(edgeA, edgeB);
    let keep;
    if (j - i <= n - (j - i)) {
      keep = ring.encoded.filter((_, k) => k <= i || k > j);  // drop points i+1 ... j
    } else {
      keep = ring.encoded.filter((_, k) => k > i && k <= j);  // drop j+1 ... i, round the end
    }
    log.removedPoints += n - keep.length;
    log.largestFold = Math.max(log.largestFold, n - keep.length);
    ring.encoded = keep;
  }
  throw new Error('ring could not be made simple');
}

function encodeRings(rings) {
  const log = { removedPoints: 0, largestFold: 0, droppedRings: 0 };
  const out = [];
  for (const ring of rings) {
    const r = { code: ring.code, level: ring.level, encoded: encodePoints(ring.points) };
    untangle(r, log);
    if (r.encoded.length < 3) {
      ++log.droppedRings;
      continue;
    }
    out.push(r);
  }
  return { rings: out, log };
}

module.exports = { encodeRings, decodedRing };
