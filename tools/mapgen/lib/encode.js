'use strict';
// Turns rings of [lon, lat] into the program's stored form: int16 unit-vector triples (x30000).
// Rounding to about 200 m can fold a narrow inlet onto itself; such folds are cut out so every
// stored ring stays simple for the even-odd fill.
const geo = require('./geo');
const checks = require('./checks');

function samePoint(p, q) {
  return p[0] === q[0] && p[1] === q[1] && p[2] === q[2];
}

// Drops points equal to their predecessor, round the closing edge too.
function withoutRepeats(points) {
  const out = [];
  for (const p of points) if (!out.length || !samePoint(out[out.length - 1], p)) out.push(p);
  while (out.length > 1 && samePoint(out[0], out[out.length - 1])) out.pop();
  return out;
}

function encodePoints(points) {
  return withoutRepeats(points.map(geo.encodeMapPoint));
}

function hasRepeats(points) {
  return points.some((p, k) => samePoint(p, points[(k + 1) % points.length]));
}

function decodedRing(ring) {
  return { code: ring.code, points: ring.encoded.map(geo.decodeMapPoint) };
}

// Cuts folds out until the ring is simple. For each touching pair of edges the candidates are
// removing one point of the shorter side between them, or that whole side; the one leaving the
// fewest touching edges wins (then the one removing fewer points), so a fold usually costs one
// point and the coast moves as little as possible.
function untangle(ring, log) {
  const count = (points) => checks.findIntersections([{ code: ring.code, points: points.map(geo.decodeMapPoint) }]).length;
  let hits = count(ring.encoded);
  for (let round = 0; hits > 0; ++round) {
    if (round >= 100) throw new Error('ring could not be made simple');
    const first = checks.findIntersections([decodedRing(ring)])[0];
    const n = ring.encoded.length;
    const i = Math.min(first.edgeA, first.edgeB);
    const j = Math.max(first.edgeA, first.edgeB);
    // Indexes of the points between the two edges, on the shorter side.
    const side = [];
    if (j - i <= n - (j - i)) for (let k = i + 1; k <= j; ++k) side.push(k);
    else for (let k = j + 1; k < n + i + 1; ++k) side.push(k % n);
    const candidates = side.map((k) => [k]);
    if (side.length > 1) candidates.push(side);
    let best = null;
    for (const drop of candidates) {
      const gone = new Set(drop);
      const points = withoutRepeats(ring.encoded.filter((_, k) => !gone.has(k)));
      if (points.length < 3) continue;
      const left = count(points);
      if (!best || left < best.left || (left === best.left && drop.length < best.drop.length)) {
        best = { drop, points, left };
      }
    }
    if (!best) throw new Error('ring folds down to nothing');
    log.removedPoints += n - best.points.length;
    log.largestFold = Math.max(log.largestFold, best.drop.length);
    ring.encoded = best.points;
    hits = best.left;
  }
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

module.exports = { encodeRings, decodedRing, hasRepeats };
