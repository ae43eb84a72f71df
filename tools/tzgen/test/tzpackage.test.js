'use strict';
// The pinned tz package: a pin that names no version or digest is refused before apt-get runs,
// and a cached release with the pinned digest is used as it is.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { readPin, ensureZoneinfo, repin } = require('../lib/tzpackage');
const { zoneHistoryFile } = require('../lib/history');

function tempDir() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'tzpackage-test-'));
}

test('the pin file names a Debian version and a SHA-256, or is refused', () => {
  const dir = tempDir();
  try {
    const file = path.join(dir, 'pin.json');
    const digest = 'a'.repeat(64);
    for (const bad of [{}, { package: '2026f', sha256: digest }, { package: '2026f-0+deb12u1; rm -rf /', sha256: digest },
      { package: '2026f-0+deb12u1', sha256: 'abc' }]) {
      fs.writeFileSync(file, JSON.stringify(bad));
      assert.throws(() => readPin(file), /needs "package"/, JSON.stringify(bad));
    }
    fs.writeFileSync(file, JSON.stringify({ package: '2026f-0+deb12u1', sha256: digest }));
    assert.equal(readPin(file).release, '2026f');
    assert.throws(() => repin('--option-for-apt', file), /not a tzdata version/);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('a cached release with the pinned digest is used without fetching', () => {
  const cache = tempDir();
  try {
    const pin = { package: '2099z-0', sha256: 'b'.repeat(64), release: '2099z' };
    const zoneinfo = path.join(cache, pin.package, 'usr', 'share', 'zoneinfo');
    fs.mkdirSync(zoneinfo, { recursive: true });
    fs.writeFileSync(path.join(cache, pin.package, 'sha256'), `${pin.sha256}\n`);
    assert.equal(ensureZoneinfo(pin, cache), zoneinfo);
  } finally {
    fs.rmSync(cache, { recursive: true, force: true });
  }
});

test('ZoneHistory.dat keeps each zone file whole and links share one', () => {
  const zoneinfo = tempDir();
  try {
    const tzif = Buffer.concat([Buffer.from('TZif2'), Buffer.alloc(50, 0)]);
    fs.writeFileSync(path.join(zoneinfo, 'tzdata.zi'), '# version 2099z\nZ Europe/Moscow 2:30:17 - LMT 1880\nL Europe/Moscow W-SU\n');
    fs.mkdirSync(path.join(zoneinfo, 'Europe'));
    fs.writeFileSync(path.join(zoneinfo, 'Europe', 'Moscow'), tzif);
    fs.writeFileSync(path.join(zoneinfo, 'W-SU'), tzif);
    const file = zoneHistoryFile('id', zoneinfo);
    // id, 2 names each pointing at file 0, one file of the bytes as they were.
    const expected = Buffer.concat([Buffer.from([2]), Buffer.from('id'), Buffer.from([2, 0]),
      Buffer.from([13]), Buffer.from('Europe/Moscow'), Buffer.from([0, 0]), Buffer.from([4]), Buffer.from('W-SU'), Buffer.from([0, 0]),
      Buffer.from([1, 0]), Buffer.from([tzif.length, 0, 0, 0]), tzif]);
    assert.deepEqual(file, expected);
  } finally {
    fs.rmSync(zoneinfo, { recursive: true, force: true });
  }
});
