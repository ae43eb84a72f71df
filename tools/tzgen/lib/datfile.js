'use strict';
// The data-file layout: counted identification text, record count, raw little-endian records.
const { encodeCp1252 } = require('./text');

function countedText(s) {
  const bytes = encodeCp1252(s);
  const n = bytes.length;
  let prefix;
  if (n < 255) {
    prefix = Buffer.from([n]);
  } else if (n < 0xfffe) {
    prefix = Buffer.alloc(3);
    prefix[0] = 0xff;
    prefix.writeUInt16LE(n, 1);
  } else {
    prefix = Buffer.alloc(7);
    prefix[0] = 0xff;
    prefix.writeUInt16LE(0xffff, 1);
    prefix.writeUInt32LE(n, 3);
  }
  return Buffer.concat([prefix, bytes]);
}

function recordCount(n) {
  if (n < 0xffff) {
    const b = Buffer.alloc(2);
    b.writeUInt16LE(n, 0);
    return b;
  }
  const b = Buffer.alloc(6);
  b.writeUInt16LE(0xffff, 0);
  b.writeUInt32LE(n, 2);
  return b;
}

// char[32] with at least one NUL
function fixedText(s) {
  const bytes = encodeCp1252(s);
  if (bytes.length > 31) throw new Error(`"${s}" is longer than 31 bytes`);
  const b = Buffer.alloc(32);
  bytes.copy(b);
  return b;
}

function systemTime(r) {
  const b = Buffer.alloc(16);
  [r.year, r.month, r.dayOfWeek, r.day, r.hour, r.minute, r.second, r.ms].forEach((v, i) => b.writeUInt16LE(v, 2 * i));
  return b;
}

function zoneRecordBytes(z) {
  const nums = Buffer.alloc(12);
  nums.writeInt32LE(z.bias, 0);
  nums.writeInt32LE(z.standardBias, 4);
  nums.writeInt32LE(z.daylightBias, 8);
  return Buffer.concat([fixedText(z.name), nums, systemTime(z.standardDate), systemTime(z.daylightDate)]);
}

function locationRecordBytes(l) {
  const b = Buffer.alloc(24);
  b.writeDoubleLE(l.latitude, 0);
  b.writeDoubleLE(l.longitude, 8);
  b.writeUInt32LE(l.flags, 16);
  b.writeInt32LE(l.timeZoneIndex, 20);
  return Buffer.concat([fixedText(l.country), fixedText(l.name), b]);
}

function dataFile(id, records, recordBytes) {
  return Buffer.concat([countedText(id), recordCount(records.length), ...records.map(recordBytes)]);
}

// Reading back, for the checks: the same layout, strict (no UTF-16 form, nothing left over).
function readDataFile(buf, recordSize) {
  let p = 0;
  let n = buf[p++];
  if (n === 0xff) {
    n = buf.readUInt16LE(p);
    p += 2;
    if (n === 0xffff) {
      n = buf.readUInt32LE(p);
      p += 4;
    }
  }
  const id = buf.toString('latin1', p, p + n);
  p += n;
  let count = buf.readUInt16LE(p);
  p += 2;
  if (count === 0xffff) {
    count = buf.readUInt32LE(p);
    p += 4;
  }
  if (buf.length !== p + count * recordSize) throw new Error(`file size ${buf.length} does not match ${count} records`);
  const records = [];
  for (let i = 0; i < count; i++) records.push(buf.subarray(p + i * recordSize, p + (i + 1) * recordSize));
  return { id, records };
}

function cString(b) {
  const end = b.indexOf(0);
  return b.toString('latin1', 0, end < 0 ? b.length : end);
}

function parseSystemTime(b, at) {
  const f = [];
  for (let i = 0; i < 8; i++) f.push(b.readUInt16LE(at + 2 * i));
  const [year, month, dayOfWeek, day, hour, minute, second, ms] = f;
  return { year, month, dayOfWeek, day, hour, minute, second, ms };
}

function parseZoneRecord(b) {
  return {
    name: cString(b.subarray(0, 32)),
    bias: b.readInt32LE(32),
    standardBias: b.readInt32LE(36),
    daylightBias: b.readInt32LE(40),
    standardDate: parseSystemTime(b, 44),
    daylightDate: parseSystemTime(b, 60),
  };
}

function parseLocationRecord(b) {
  return {
    country: cString(b.subarray(0, 32)),
    name: cString(b.subarray(32, 64)),
    latitude: b.readDoubleLE(64),
    longitude: b.readDoubleLE(72),
    flags: b.readUInt32LE(80),
    timeZoneIndex: b.readInt32LE(84),
  };
}

module.exports = {
  ZONE_RECORD_SIZE: 76,
  LOCATION_RECORD_SIZE: 88,
  countedText,
  dataFile,
  zoneRecordBytes,
  locationRecordBytes,
  readDataFile,
  parseZoneRecord,
  parseLocationRecord,
};
