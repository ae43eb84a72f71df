'use strict';
// Reads compiled zone files (TZif, RFC 8536): the 64-bit transition table and the POSIX TZ
// string that continues it, and answers "offset in force at t" from both.
const fs = require('fs');
const path = require('path');
const crypto = require('crypto');
const { parsePosixTz, posixTransitionsInYear } = require('./posix');

const { ensureZoneinfo } = require('./tzpackage');

// The pinned package's zoneinfo, unpacked on first use (lib/tzpackage.js).
let zoneinfo = null;
function zoneinfoRoot() {
  if (!zoneinfo) zoneinfo = ensureZoneinfo();
  return zoneinfo;
}

function readCounts(buf, at) {
  if (buf.toString('latin1', at, at + 4) !== 'TZif') throw new Error('not a TZif file');
  const c = [];
  for (let i = 0; i < 6; i++) c.push(buf.readUInt32BE(at + 20 + 4 * i));
  const [isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt] = c;
  return { version: buf[at + 4], isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt };
}

function parseTzif(buf) {
  const v1 = readCounts(buf, 0);
  if (v1.version < 0x32) throw new Error('TZif version 1 has no 64-bit data');
  const v1size = v1.timecnt * 5 + v1.typecnt * 6 + v1.charcnt + v1.leapcnt * 8 + v1.isstdcnt + v1.isutcnt;
  const h = readCounts(buf, 44 + v1size);
  let p = 44 + v1size + 44;
  const times = [];
  for (let i = 0; i < h.timecnt; i++, p += 8) times.push(Number(buf.readBigInt64BE(p)));
  const idx = [];
  for (let i = 0; i < h.timecnt; i++, p++) idx.push(buf[p]);
  const types = [];
  for (let i = 0; i < h.typecnt; i++, p += 6) {
    types.push({ utoff: buf.readInt32BE(p), isdst: buf[p + 4] === 1, abbrIndex: buf[p + 5] });
  }
  const chars = buf.toString('latin1', p, p + h.charcnt);
  p += h.charcnt + h.leapcnt * 12 + h.isstdcnt + h.isutcnt;
  for (const t of types) t.abbr = chars.slice(t.abbrIndex, chars.indexOf('\0', t.abbrIndex));
  const end = buf.indexOf(0x0a, p + 1);
  const footer = buf.toString('latin1', p + 1, end);
  return {
    transitions: times.map((at, i) => ({ at, type: types[idx[i]] })),
    types,
    footer,
  };
}

function loadZone(name) {
  const file = path.join(zoneinfoRoot(), name);
  const zone = parseTzif(fs.readFileSync(file));
  zone.name = name;
  zone.posix = parsePosixTz(zone.footer);
  return zone;
}

// Every change of offset or daylight flag with from <= at < to, as
// { at, before: {utoff, isdst}, after: {utoff, isdst} }; the footer rule takes over after the
// last listed transition.
function transitionsBetween(zone, from, to) {
  const out = [];
  // Type 0 is in force before the first listed transition.
  let prev = { utoff: zone.types[0].utoff, isdst: zone.types[0].isdst };
  const push = (at, st) => {
    if ((prev.utoff !== st.utoff || prev.isdst !== st.isdst) && at >= from && at < to) {
      out.push({ at, before: prev, after: st });
    }
    prev = { utoff: st.utoff, isdst: st.isdst };
  };
  for (const t of zone.transitions) push(t.at, t.type);
  const last = zone.transitions.length ? zone.transitions[zone.transitions.length - 1].at : -Infinity;
  if (zone.posix.dst) {
    const y0 = Math.max(new Date(Math.max(last, from) * 1000).getUTCFullYear() - 1, 1970);
    const y1 = new Date(to * 1000).getUTCFullYear() + 1;
    for (let y = y0; y <= y1; y++) {
      for (const t of posixTransitionsInYear(zone.posix, y)) {
        if (t.at > last) push(t.at, t.after);
      }
    }
  }
  return out;
}

// Offset and daylight flag in force at t.
function stateAt(zone, t) {
  let st = { utoff: zone.types[0].utoff, isdst: zone.types[0].isdst };
  let last = -Infinity;
  for (const tr of zone.transitions) {
    if (tr.at > t) return { utoff: st.utoff, isdst: st.isdst };
    st = tr.type;
    last = tr.at;
  }
  if (!zone.posix.dst) return { utoff: zone.posix.std.utoff, isdst: false };
  const y = new Date(t * 1000).getUTCFullYear();
  const all = [y - 1, y, y + 1].flatMap((yy) => posixTransitionsInYear(zone.posix, yy));
  let cur = { utoff: st.utoff, isdst: st.isdst };
  for (const tr of all) {
    if (tr.at <= last) continue;
    if (tr.at > t) break;
    cur = tr.after;
  }
  return cur;
}

// Names that tzdata links to one another (Asia/Calcutta and Asia/Kolkata) compile to the same
// bytes; the digest makes them comparable whatever name a source uses.
function zoneIdentity(name) {
  return crypto.createHash('sha256').update(fs.readFileSync(path.join(zoneinfoRoot(), name))).digest('hex');
}

function tzdataVersion() {
  const first = fs.readFileSync(path.join(zoneinfoRoot(), 'tzdata.zi'), 'latin1').split('\n')[0];
  const m = /^# version (\S+)$/.exec(first);
  if (!m) throw new Error('cannot read the tz database version from tzdata.zi');
  return m[1];
}

module.exports = { zoneIdentity, zoneinfoRoot, parseTzif, loadZone, transitionsBetween, stateAt, tzdataVersion };
