'use strict';
// Current standard UTC offsets of IANA zones, from Debian's tzdata: the POSIX TZ string at the
// end of a version 2+ TZif file describes the rule in force now.
const fs = require('fs');
const path = require('path');

const ZONEINFO = '/usr/share/zoneinfo';

// Standard offset in minutes east of UTC from a POSIX TZ string such as "CET-1CEST,M3.5.0,..."
// or "<+0545>-5:45". POSIX counts west positive, so the sign is turned round. A few zones (Dublin)
// write their winter time as the daylight-saving part, with a negative shift: the standard
// (winter) offset is then the smaller of the two, as on any time-zone map.
const NAME = '(?:<[^>]*>|[A-Za-z]{3,})';
const OFFSET = '([+-]?)(\\d{1,2})(?::(\\d{2}))?(?::(\\d{2}))?';
const POSIX_TZ = new RegExp(`^${NAME}${OFFSET}(?:(${NAME})(?:${OFFSET})?)?(?:,|$)`);

function minutesEast(sign, h, m, s) {
  const west = Number(h) * 60 + Number(m || 0) + Number(s || 0) / 60;
  return (sign === '-' ? west : -west) || 0;  // no negative zero
}

function standardOffsetFromPosix(tz) {
  const m = POSIX_TZ.exec(tz);
  if (!m) throw new Error(`unreadable TZ string "${tz}"`);
  const std = minutesEast(m[1], m[2], m[3], m[4]);
  if (m[5] === undefined) return std;
  const dst = m[7] === undefined ? std + 60 : minutesEast(m[6], m[7], m[8], m[9]);
  return Math.min(std, dst);
}

function posixFooter(bytes) {
  if (bytes.toString('latin1', 0, 4) !== 'TZif' || bytes[4] < 0x32) {
    throw new Error('not a version 2+ TZif file');
  }
  const text = bytes.toString('latin1');
  const end = text.length - 1;
  const start = text.lastIndexOf('\n', end - 1);
  if (text[end] !== '\n' || start < 0) throw new Error('TZif file without a TZ string');
  return text.slice(start + 1, end);
}

function standardOffsetMinutes(zone) {
  if (!/^[A-Za-z0-9_+\-/]+$/.test(zone) || zone.includes('..')) throw new Error(`bad zone name ${zone}`);
  const footer = posixFooter(fs.readFileSync(path.join(ZONEINFO, zone)));
  if (footer === '') throw new Error(`zone ${zone} has no rule for now`);
  return standardOffsetFromPosix(footer);
}

module.exports = { standardOffsetMinutes, standardOffsetFromPosix, posixFooter };
