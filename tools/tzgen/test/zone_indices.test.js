'use strict';
// A city of the user's own list names its zone by index: a regenerated TimeZone.dat must keep every
// zone where it was.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { stableOrder, parseZoneIndices, zoneIndicesText, buildZones } = require('../lib/zones');
const dat = require('../lib/datfile');
const { tzdataVersion } = require('../lib/tzif');
const pins = { ...require('../pins.json'), tzdata: require('../lib/tzpackage').readPin().release };

const DATA_DIR = path.resolve(__dirname, '../../../data');
const keptNames = () => parseZoneIndices(fs.readFileSync(path.join(DATA_DIR, 'zone-indices.txt'), 'utf8'));
const zoneNamesOf = (bytes) => dat.readDataFile(bytes, dat.ZONE_RECORD_SIZE).records.map((r) => dat.parseZoneRecord(r).name);

test('kept zones keep their index; new zones follow, west to east', () => {
  const z = (name, bias) => ({ name, bias });
  const cases = [
    // [zones as built, kept names, expected order]
    [[z('B', 60), z('A', 0)], ['A', 'B'], ['A', 'B']],
    // a country that changes its offset does not move its zone
    [[z('A', 300), z('B', 0)], ['B', 'A'], ['B', 'A']],
    [[z('New East', -600), z('A', 0), z('New West', 600), z('New West B', 600)], ['A'], ['A', 'New West', 'New West B', 'New East']],
    // the first generation: no kept list, all by bias and name
    [[z('B', 0), z('C', 60), z('A', 0)], [], ['C', 'A', 'B']],
  ];
  for (const [zones, kept, expected] of cases) {
    assert.deepEqual(stableOrder(zones, kept).map((x) => x.name), expected, `kept ${kept}`);
  }
  assert.throws(() => stableOrder([z('A', 0)], ['A', 'Gone']), /Gone: no longer in CLDR.*retiredZones/);
});

test('the list of indices reads back as written', () => {
  const names = ['Dateline Standard Time', 'UTC-11', 'W. Europe Standard Time'];
  assert.deepEqual(parseZoneIndices(zoneIndicesText(names.map((name) => ({ name })))), names);
});

// The 139 zones of the first release, in their order: every Location.usr ever written names these.
// Regenerating may only add names after them; editing the list by hand must not move one.
const FIRST_RELEASE = { count: 139, sha256: '81e46743266e61014a4038c054499f4f0806674d72af71f8e04cf2ba74c2e349' };

test('the kept list still begins with the first release\'s zones, in order', () => {
  const names = keptNames();
  assert.ok(names.length >= FIRST_RELEASE.count);
  const digest = require('crypto').createHash('sha256').update(names.slice(0, FIRST_RELEASE.count).join('\n')).digest('hex');
  assert.equal(digest, FIRST_RELEASE.sha256);
});

test('the installed TimeZone.dat holds every zone at its kept index', () => {
  assert.deepEqual(zoneNamesOf(fs.readFileSync(path.join(DATA_DIR, 'TimeZone.dat'))), keptNames());
});

test('a TimeZone.dat regenerated with one zone more keeps every earlier index', (t) => {
  let windowsZones;
  try {
    windowsZones = structuredClone(require('cldr-core/supplemental/windowsZones.json'));
  } catch {
    if (process.env.ZS_REQUIRE_DATA_CHECKS === '1') assert.fail('cldr-core is not installed (npm ci in tools/tzgen)');
    t.skip('cldr-core is not installed (npm ci in tools/tzgen)');
    return;
  }
  if (tzdataVersion() !== pins.tzdata) {
    t.skip(`the pinned package does not hold tzdata ${pins.tzdata}`);
    return;
  }
  const added = 'Zonescape Test Standard Time';
  windowsZones.supplemental.windowsZones.mapTimezones.push({ mapZone: { _other: added, _type: 'Asia/Tokyo', _territory: '001' } });
  const kept = keptNames();
  const { zones } = buildZones(windowsZones, pins.years, kept, pins.retiredZones);
  const regenerated = zoneNamesOf(dat.dataFile('test', zones, dat.zoneRecordBytes));
  assert.deepEqual(regenerated, [...kept, added]);
});
