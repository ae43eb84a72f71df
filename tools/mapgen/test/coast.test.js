'use strict';
const test = require('node:test');
const assert = require('node:assert');
const coast = require('../lib/coast');
const geo = require('../lib/geo');

test('pieces cut at bin borders chain into one ring, across 0/360 and round the pole', () => {
  const pieces = [
    { level: 1, points: [[180, -70], [270, -71], [360, -70]] },
    { level: 2, points: [[10, 10], [11, 10], [11, 11], [10, 10]] },  // closed on its own
    { level: 1, points: [[0, -70], [90, -71], [180, -70]] },
  ];
  const rings = coast.chainRings(pieces);
  assert.strictEqual(rings.length, 2);
  const polar = rings.find((r) => r.level === 1);
  assert.strictEqual(polar.code, 1);
  assert.deepStrictEqual(coast.cleanRing(polar.points), [[180, -70], [-90, -71], [0, -70], [90, -71]]);
  const lake = rings.find((r) => r.level === 2);
  assert.strictEqual(lake.code, -1);
  assert.strictEqual(lake.points.length, 3, 'the closing point is not repeated');
});

test('a piece whose end meets nothing is an error, not a silently open ring', () => {
  assert.throws(() => coast.chainRings([{ level: 1, points: [[0, 0], [1, 0], [1, 1]] }]), /open shoreline/);
});

test('pieces of different levels are never joined', () => {
  const pieces = [
    { level: 1, points: [[0, 0], [1, 0], [1, 1]] },
    { level: 3, points: [[1, 1], [0, 1], [0, 0]] },
  ];
  assert.throws(() => coast.chainRings(pieces), /open shoreline/);
});

test('long edges are split the short way round, none longer than the limit', () => {
  const ring = [[179, 0], [-179, 0], [-179, 2], [179, 2]];
  const dense = coast.densifyRing(ring, 25);
  for (let i = 0; i < dense.length; ++i) {
    const a = dense[i];
    const b = dense[(i + 1) % dense.length];
    assert.ok(geo.distanceKm(a, b) <= 25, `edge ${i} is ${geo.distanceKm(a, b)} km`);
    assert.ok(Math.abs(a[0]) >= 179 - 1e-9, `point ${i} at ${a[0]} went the long way round`);
  }
});
