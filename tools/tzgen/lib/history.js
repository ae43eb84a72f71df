'use strict';
// ZoneHistory.dat (every zone and link of the release with its compiled TZif file, as Debian's
// package ships it) and PlaceZones.dat (the IANA zone of each installed location and gazetteer
// place). Layouts in src/timezones/zone_histories.h and src/timezones/place_zones.h.
const fs = require('fs');
const path = require('path');
const { countedText } = require('./datfile');

function recordCount(n) {
  if (n >= 0xffff) throw new Error(`${n} records: more than the 16-bit count these files use`);
  const b = Buffer.alloc(2);
  b.writeUInt16LE(n, 0);
  return b;
}

function u16(n) {
  const b = Buffer.alloc(2);
  b.writeUInt16LE(n, 0);
  return b;
}

const byteOrder = (a, b) => (Buffer.compare(Buffer.from(a, 'latin1'), Buffer.from(b, 'latin1')));

// Every zone ("Z") and link ("L") line of the release's tzdata.zi.
function zoneNames(zoneinfo) {
  return fs.readFileSync(path.join(zoneinfo, 'tzdata.zi'), 'latin1').split('\n')
    .map((line) => line.split(' '))
    .flatMap((f) => (f[0] === 'Z' ? [f[1]] : f[0] === 'L' ? [f[2]] : []))
    .sort(byteOrder);
}

function zoneHistoryFile(id, zoneinfo) {
  const names = zoneNames(zoneinfo);
  const files = [];
  const fileIndex = new Map();
  const entries = names.map((name) => {
    const bytes = fs.readFileSync(path.join(zoneinfo, name));
    if (bytes.toString('latin1', 0, 4) !== 'TZif' || bytes[4] < 0x32) throw new Error(`${name}: not a TZif file of version 2 or later`);
    const key = bytes.toString('base64');
    if (!fileIndex.has(key)) {
      fileIndex.set(key, files.length);
      files.push(bytes);
    }
    return Buffer.concat([countedText(name), u16(fileIndex.get(key))]);
  });
  const blobs = files.map((b) => {
    const len = Buffer.alloc(4);
    len.writeUInt32LE(b.length, 0);
    return Buffer.concat([len, b]);
  });
  return Buffer.concat([countedText(id), recordCount(names.length), ...entries, recordCount(files.length), ...blobs]);
}

// Names table, then the installed locations' and the gazetteer's places' zones as indices into
// it, each list in its file's order.
function placeZonesFile(id, locationZones, placeZones) {
  const names = [...new Set([...locationZones, ...placeZones])].sort(byteOrder);
  const index = new Map(names.map((n, i) => [n, i]));
  const list = (zones) => Buffer.concat([recordCount(zones.length), ...zones.map((z) => u16(index.get(z)))]);
  return Buffer.concat([countedText(id), recordCount(names.length), ...names.map((n) => countedText(n)),
    list(locationZones), list(placeZones)]);
}

module.exports = { zoneHistoryFile, placeZonesFile, zoneNames };
