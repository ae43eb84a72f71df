'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { standardOffsetFromPosix } = require('../lib/tzoffsets');

test('standard offsets from TZ strings, minutes east of UTC', () => {
  const cases = [
    ['CET-1CEST,M3.5.0,M10.5.0/3', 60],
    ['EST5EDT,M3.2.0,M11.1.0', -300],
    ['HST10', -600],
    ['<-03>3', -180],
    ['<+0545>-5:45', 345],
    ['NST3:30NDT,M3.2.0,M11.1.0', -210],
    ['<+1030>-10:30<+11>-11,M10.1.0,M4.1.0', 630],
    ['<-02>2<-01>,M3.5.0/-1,M10.5.0/0', -120],
    // Winter time written as the daylight-saving part with a negative shift: still +0 standard.
    ['IST-1GMT0,M10.5.0,M3.5.0/1', 0],
    ['GMT0BST,M3.5.0/1,M10.5.0', 0],
  ];
  for (const [tz, minutes] of cases) assert.strictEqual(standardOffsetFromPosix(tz), minutes, tz);
});

test('unreadable TZ strings are refused', () => {
  for (const tz of ['', '5', 'X-1', '<+01']) assert.throws(() => standardOffsetFromPosix(tz), /unreadable/, tz);
});
