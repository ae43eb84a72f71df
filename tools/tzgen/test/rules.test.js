'use strict';
// The parts of the generator whose faults would ship wrong times or unreadable files.
const test = require('node:test');
const assert = require('node:assert/strict');
const { parsePosixTz, posixTransitionsInYear } = require('../lib/posix');
const { recordFromPosix, isDaylight, resolveYearly } = require('../lib/rules');
const { daysFromCivil } = require('../lib/civil');
const { countedText, dataFile, zoneRecordBytes, readDataFile, parseZoneRecord } = require('../lib/datfile');
const { toCp1252 } = require('../lib/text');
const { shortZoneName } = require('../lib/zones');

const utc = (y, mo, d, h = 0, mi = 0, s = 0) => daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;

test('POSIX TZ strings: offsets, names and transition moments', () => {
  const cases = [
    // [TZ, year, expected UTC moments of the two changes, in order]
    ['GMT0BST,M3.5.0/1,M10.5.0', 2026, [utc(2026, 3, 29, 1), utc(2026, 10, 25, 1)]],
    ['ACST-9:30ACDT,M10.1.0,M4.1.0/3', 2026, [utc(2026, 4, 4, 16, 30), utc(2026, 10, 3, 16, 30)]],
    ['<-02>2<-01>,M3.5.0/-1,M10.5.0/0', 2026, [utc(2026, 3, 29, 1), utc(2026, 10, 25, 1)]],
    ['EET-2EEST,M4.5.5/0,M10.5.4/24', 2026, [utc(2026, 4, 23, 22), utc(2026, 10, 29, 21)]],
    ['EET-2EEST,M3.4.4/50,M10.4.4/50', 2027, [utc(2027, 3, 27, 0), utc(2027, 10, 29, 23)]],
    ['<+1030>-10:30<+11>-11,M10.1.0,M4.1.0', 2026, [utc(2026, 4, 4, 15), utc(2026, 10, 3, 15, 30)]],
  ];
  for (const [tz, year, moments] of cases) {
    assert.deepEqual(posixTransitionsInYear(parsePosixTz(tz), year).map((t) => t.at), moments, tz);
  }
  assert.equal(parsePosixTz('<+0545>-5:45').std.utoff, 5 * 3600 + 45 * 60);
  assert.equal(parsePosixTz('<+0545>-5:45').dst, null);
  assert.throws(() => parsePosixTz('EST5EDT'), /without rules/);
});

test('records from POSIX rules', () => {
  const cases = [
    {
      tz: 'GMT0BST,M3.5.0/1,M10.5.0',
      want: { bias: 0, daylightBias: -60, daylight: [3, 0, 5, 1], standard: [10, 0, 5, 2] },
    },
    {
      // Dublin: tzdata's winter GMT is its "daylight" time; stored with GMT as standard.
      tz: 'IST-1GMT0,M10.5.0,M3.5.0/1',
      want: { bias: 0, daylightBias: -60, daylight: [3, 0, 5, 1], standard: [10, 0, 5, 2] },
    },
    {
      // 24:00 on the last Thursday is 0:00 on the following (last) Friday
      tz: 'EET-2EEST,M4.5.5/0,M10.5.4/24',
      want: { bias: -120, daylightBias: -60, daylight: [4, 5, 5, 0], standard: [10, 5, 5, 0] },
    },
    {
      // -1:00 on the last Sunday is 23:00 on the Saturday before
      tz: '<-02>2<-01>,M3.5.0/-1,M10.5.0/0',
      want: { bias: 120, daylightBias: -60, daylight: [3, 6, 5, 23], standard: [10, 0, 5, 0] },
    },
    {
      tz: '<+1030>-10:30<+11>-11,M10.1.0,M4.1.0',
      want: { bias: -630, daylightBias: -30, daylight: [10, 0, 1, 2], standard: [4, 0, 1, 2] },
    },
  ];
  const fields = (r) => [r.month, r.dayOfWeek, r.day, r.hour];
  for (const { tz, want } of cases) {
    const rec = recordFromPosix(parsePosixTz(tz), []);
    assert.deepEqual(
      { bias: rec.bias, daylightBias: rec.daylightBias, daylight: fields(rec.daylightDate), standard: fields(rec.standardDate) },
      want, tz);
  }
  const none = recordFromPosix(parsePosixTz('<+0545>-5:45'), []);
  assert.equal(none.bias, -345);
  assert.equal(none.daylightDate.month, 0);
});

test('rules evaluated on the wall clock, as the program does', () => {
  const adelaide = recordFromPosix(parsePosixTz('ACST-9:30ACDT,M10.1.0,M4.1.0/3'), []);
  const london = recordFromPosix(parsePosixTz('GMT0BST,M3.5.0/1,M10.5.0'), []);
  const cases = [
    [london, utc(2026, 3, 29, 0, 59, 59), false],
    [london, utc(2026, 3, 29, 1), true],
    [london, utc(2026, 10, 25, 0, 59, 59), true],
    [london, utc(2026, 10, 25, 1), false],
    [adelaide, utc(2026, 1, 15), true],
    [adelaide, utc(2026, 4, 4, 16, 29, 59), true],
    [adelaide, utc(2026, 4, 4, 16, 30), false],
    [adelaide, utc(2026, 10, 3, 16, 30), true],
    // Local standard time is already 2027 here: the 2027 rules apply.
    [adelaide, utc(2026, 12, 31, 20), true],
  ];
  for (const [rec, t, want] of cases) assert.equal(isDaylight(rec, t), want, `${t}`);
});

test('the fifth occurrence of a weekday means the last', () => {
  const rule = (month, dayOfWeek, day) => ({ year: 0, month, dayOfWeek, day, hour: 0, minute: 0, second: 0, ms: 0 });
  assert.equal(resolveYearly(2009, rule(2, 6, 5)), utc(2009, 2, 28));
  assert.equal(resolveYearly(2001, rule(4, 0, 1)), utc(2001, 4, 1));
  assert.equal(resolveYearly(2026, rule(10, 0, 5)), utc(2026, 10, 25));
});

test('data file layout', () => {
  assert.deepEqual([...countedText('abc')], [3, 0x61, 0x62, 0x63]);
  assert.deepEqual([...countedText('x'.repeat(254)).subarray(0, 1)], [254]);
  assert.deepEqual([...countedText('x'.repeat(300)).subarray(0, 3)], [0xff, 0x2c, 0x01]);
  assert.deepEqual([...countedText('x'.repeat(70000)).subarray(0, 7)], [0xff, 0xff, 0xff, 0x70, 0x11, 0x01, 0x00]);

  const zone = {
    name: 'Cen. Australia Standard Time', bias: -570, standardBias: 0, daylightBias: -60,
    standardDate: { year: 0, month: 4, dayOfWeek: 0, day: 1, hour: 3, minute: 0, second: 0, ms: 0 },
    daylightDate: { year: 0, month: 10, dayOfWeek: 0, day: 1, hour: 2, minute: 0, second: 0, ms: 0 },
  };
  const file = dataFile('id', [zone, zone], zoneRecordBytes);
  assert.equal(file.length, 3 + 2 + 2 * 76);
  assert.deepEqual([...file.subarray(0, 5)], [2, 0x69, 0x64, 2, 0]);
  assert.deepEqual([...file.subarray(5 + 32, 5 + 36)], [0xc6, 0xfd, 0xff, 0xff]); // -570
  const back = readDataFile(file, 76);
  assert.deepEqual(parseZoneRecord(back.records[1]), zone);
  assert.throws(() => zoneRecordBytes({ ...zone, name: 'x'.repeat(32) }), /longer than 31/);
});

test('Windows-1252 texts', () => {
  const cases = [
    ['São Paulo', 'São Paulo'],
    ['Łódź', 'Lódz'],
    ['İzmir', 'Izmir'],
    ['Hải Phòng', 'Hai Phòng'],
    ['Côte d’Ivoire', "Côte d'Ivoire"],
    ['Bakı', 'Baki'],
  ];
  for (const [input, want] of cases) assert.equal(toCp1252(input), want);
  assert.throws(() => toCp1252('東京'), /no Windows-1252 form/);
});

test('zone names over 31 characters are shortened', () => {
  assert.equal(shortZoneName('Central Brazilian Standard Time'), 'Central Brazilian Standard Time');
  assert.equal(shortZoneName('Turks And Caicos Islands Standard Time'), 'Turks And Caicos Islands Std. T');
  assert.equal(shortZoneName('Very Long Place Standard Time'), 'Very Long Place Standard Time');
  assert.equal(shortZoneName('Somewhat Longer Place Standard Time'), 'Somewhat Longer Place Std. Time');
});

test('a rule that no yearly rule can follow is fitted to the later year', () => {
  const { zoneRecord, mismatch } = require('../lib/rules');
  // A zone known only by its TZ string, like a slim zone file: the string is the truth.
  const zoneOf = (tz) => {
    const posix = parsePosixTz(tz);
    return { footer: tz, posix, transitions: [], types: [{ utoff: posix.std.utoff, isdst: false }] };
  };
  // "Saturday after the fourth Thursday" is the fourth Saturday of October 2026 but the fifth
  // of October 2027.
  const hebron = zoneOf('EET-2EEST,M3.4.4/50,M10.4.4/50');
  const made = zoneRecord(hebron, [2026, 2027]);
  assert.equal(made.method, 'yearly rule fitted to tzdata 2027');
  assert.equal(mismatch(made.record, hebron, [2027]), 0);
  assert.equal(Math.round(made.bad / 3600), 7 * 24);
  assert.ok(made.notes.some((n) => n.startsWith('APPROXIMATE')));

  // Cairo's 24:00 on the last Thursday is the last Friday in both years: the footer rule stands.
  const cairo = zoneOf('EET-2EEST,M4.5.5/0,M10.5.4/24');
  const exact = zoneRecord(cairo, [2026, 2027]);
  assert.equal(exact.method, 'footer');
  assert.equal(exact.bad, 0);
  assert.ok(exact.notes.includes('differs from tzdata in 2030'));
});
