'use strict';
// POSIX TZ strings as found at the end of TZif files, with the RFC 8536 extension that lets a
// transition time run from -167 to 167 hours.
const { daysFromCivil, daysInMonth, weekdayFromDays } = require('./civil');

function parseName(s, i) {
  if (s[i] === '<') {
    const end = s.indexOf('>', i);
    if (end < 0) throw new Error(`unterminated <name> in "${s}"`);
    return [s.slice(i + 1, end), end + 1];
  }
  let j = i;
  while (j < s.length && /[A-Za-z]/.test(s[j])) j++;
  if (j - i < 3) throw new Error(`bad zone abbreviation in "${s}"`);
  return [s.slice(i, j), j];
}

// [+-]hh[:mm[:ss]] as signed seconds
function parseClock(s, i) {
  const m = /^([+-]?)(\d{1,3})(?::(\d{2}))?(?::(\d{2}))?/.exec(s.slice(i));
  if (!m) throw new Error(`bad time at ${i} in "${s}"`);
  const v = Number(m[2]) * 3600 + Number(m[3] || 0) * 60 + Number(m[4] || 0);
  return [m[1] === '-' ? -v : v, i + m[0].length];
}

function parseRule(s, i) {
  let rule;
  let m;
  if ((m = /^M(\d{1,2})\.(\d)\.(\d)/.exec(s.slice(i)))) {
    rule = { form: 'M', month: Number(m[1]), week: Number(m[2]), weekday: Number(m[3]) };
  } else if ((m = /^J(\d{1,3})/.exec(s.slice(i)))) {
    rule = { form: 'J', day: Number(m[1]) };
  } else if ((m = /^(\d{1,3})/.exec(s.slice(i)))) {
    rule = { form: 'n', day: Number(m[1]) };
  } else {
    throw new Error(`bad rule at ${i} in "${s}"`);
  }
  i += m[0].length;
  rule.time = 7200;
  if (s[i] === '/') [rule.time, i] = parseClock(s, i + 1);
  return [rule, i];
}

// { std: {abbr, utoff}, dst: {abbr, utoff} | null, start, end } with utoff in seconds east of UTC.
function parsePosixTz(s) {
  let i = 0;
  let abbr;
  let off;
  [abbr, i] = parseName(s, i);
  [off, i] = parseClock(s, i);
  const out = { text: s, std: { abbr, utoff: -off }, dst: null };
  if (i === s.length) return out;
  [abbr, i] = parseName(s, i);
  let dstUtoff = out.std.utoff + 3600;
  if (i < s.length && s[i] !== ',') {
    [off, i] = parseClock(s, i);
    dstUtoff = -off;
  }
  out.dst = { abbr, utoff: dstUtoff };
  if (s[i] !== ',') throw new Error(`daylight time without rules in "${s}"`);
  [out.start, i] = parseRule(s, i + 1);
  if (s[i] !== ',') throw new Error(`missing end rule in "${s}"`);
  [out.end, i] = parseRule(s, i + 1);
  if (i !== s.length) throw new Error(`trailing text in "${s}"`);
  return out;
}

// Day number (days since 1970-01-01) of a rule's date in year y.
function ruleDay(rule, y) {
  if (rule.form === 'M') {
    const first = daysFromCivil(y, rule.month, 1);
    const w1 = weekdayFromDays(first);
    let day = 1 + ((rule.weekday - w1 + 7) % 7) + 7 * (rule.week - 1);
    while (day > daysInMonth(y, rule.month)) day -= 7;
    return first + day - 1;
  }
  if (rule.form === 'J') {
    const leapShift = rule.day >= 60 && daysInMonth(y, 2) === 29 ? 1 : 0;
    return daysFromCivil(y, 1, 1) + rule.day - 1 + leapShift;
  }
  return daysFromCivil(y, 1, 1) + rule.day;
}

// The year's two transitions in UTC seconds, sorted: each rule's time is on the clock in force
// before it.
function posixTransitionsInYear(p, y) {
  if (!p.dst) return [];
  const std = { utoff: p.std.utoff, isdst: false };
  const dst = { utoff: p.dst.utoff, isdst: true };
  const start = ruleDay(p.start, y) * 86400 + p.start.time - p.std.utoff;
  const end = ruleDay(p.end, y) * 86400 + p.end.time - p.dst.utoff;
  return [
    { at: start, after: dst, kind: 'dst' },
    { at: end, after: std, kind: 'std' },
  ].sort((a, b) => a.at - b.at);
}

module.exports = { parsePosixTz, posixTransitionsInYear, ruleDay };
