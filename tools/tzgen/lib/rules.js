'use strict';
// Turns a zone's tz rules into the program's yearly (or one-year fixed-date) daylight rules, and
// evaluates those rules the way the program does, so every record can be checked against tzdata.
const { daysFromCivil, daysInMonth, weekdayFromDays, civilFromSeconds, yearFromSeconds } = require('./civil');
const { transitionsBetween, stateAt } = require('./tzif');

const NO_RULE = Object.freeze({ year: 0, month: 0, dayOfWeek: 0, day: 0, hour: 0, minute: 0, second: 0, ms: 0 });

// The program's reading of a yearly rule: the wDay-th wDayOfWeek of the month, 5 = the last.
function resolveYearly(year, r) {
  if (r.month < 1 || r.month > 12) return null;
  const first = daysFromCivil(year, r.month, 1);
  const w1 = weekdayFromDays(first);
  const k = r.dayOfWeek < w1 ? r.day : r.day - 1;
  let day = 7 * k + r.dayOfWeek - w1 + 1;
  while (day > daysInMonth(year, r.month)) day -= 7;
  return momentOf(year, r.month, day, r);
}

function momentOf(year, month, day, r) {
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return null;
  if (r.hour > 23 || r.minute > 59 || r.second > 59) return null;
  return (daysFromCivil(year, month, day) * 86400) + r.hour * 3600 + r.minute * 60 + r.second;
}

// Mirrors the program: rules are wall-clock moments (daylight rule on the standard clock,
// standard rule on the daylight clock); yearly rules are taken in the year of local standard
// time; daylight runs from the daylight moment (included) to the standard moment (excluded).
function isDaylight(rec, now) {
  const S = rec.standardDate;
  const D = rec.daylightDate;
  if (S.month === 0 || D.month === 0) return false;
  const stdOff = (rec.bias + rec.standardBias) * 60;
  const dstOff = (rec.bias + rec.daylightBias) * 60;
  let s = null;
  let d = null;
  if (S.year === 0 && D.year === 0) {
    const year = yearFromSeconds(now - stdOff);
    s = resolveYearly(year, S);
    d = resolveYearly(year, D);
  } else if (S.year !== 0 && D.year !== 0) {
    s = momentOf(S.year + 1900, S.month, S.day, S);
    d = momentOf(D.year + 1900, D.month, D.day, D);
  }
  if (s === null || d === null || s === d) return false;
  const dBegins = d + stdOff;
  const sBegins = s + dstOff;
  if (dBegins < sBegins) return now >= dBegins && now < sBegins;
  if (sBegins < dBegins) return now < sBegins || now >= dBegins;
  return false;
}

// { utoff (seconds east), isdst } the program shows at now
function modelStateAt(rec, now) {
  const d = isDaylight(rec, now);
  return { utoff: -60 * (rec.bias + (d ? rec.daylightBias : rec.standardBias)), isdst: d };
}

function ruleFromParts(p) {
  return { year: 0, month: 0, dayOfWeek: 0, day: 0, hour: 0, minute: 0, second: 0, ms: 0, ...p };
}

function clockOf(sec) {
  return { hour: Math.floor(sec / 3600), minute: Math.floor((sec % 3600) / 60), second: sec % 60 };
}

// A POSIX Mm.w.d/time rule as a yearly rule. A time outside 0 ... 24 h moves the weekday by
// whole days and keeps the week number; whether that still names the same date in the years
// we care about is checked afterwards against tzdata.
function yearlyFromPosix(r, notes) {
  if (r.form !== 'M') throw new Error('only Mm.w.d rules map to yearly rules');
  const days = Math.floor(r.time / 86400);
  const tod = r.time - days * 86400;
  if (days !== 0) notes.push(`M${r.month}.${r.week}.${r.weekday}/${r.time / 3600} taken as weekday ${((r.weekday + days) % 7 + 7) % 7} at ${tod / 3600} h`);
  return ruleFromParts({ month: r.month, dayOfWeek: ((r.weekday + days) % 7 + 7) % 7, day: r.week, ...clockOf(tod) });
}

function noDaylight(utoff) {
  return { bias: -utoff / 60, standardBias: 0, daylightBias: 0, standardDate: NO_RULE, daylightDate: NO_RULE };
}

// The record the footer's POSIX string describes. Daylight time below standard time (tzdata's
// "negative DST") is stored the other way round, as the program knows only daylight time that
// is ahead of standard time.
function recordFromPosix(p, notes) {
  if (!p.dst) return noDaylight(p.std.utoff);
  let low = p.std;
  let high = p.dst;
  let toHigh = p.start;
  let toLow = p.end;
  if (p.dst.utoff < p.std.utoff) {
    [low, high, toHigh, toLow] = [p.dst, p.std, p.end, p.start];
    notes.push('daylight offset below standard in tzdata: standard and daylight swapped');
  }
  return {
    bias: -low.utoff / 60,
    standardBias: 0,
    daylightBias: -(high.utoff - low.utoff) / 60,
    daylightDate: yearlyFromPosix(toHigh, notes),
    standardDate: yearlyFromPosix(toLow, notes),
  };
}

// Week numbers (1 ... 5, 5 = last) under which the program's yearly rule names this date.
function weeksNaming(year, month, day) {
  const out = [Math.ceil(day / 7)];
  if (day + 7 > daysInMonth(year, month) && out[0] !== 5) out.push(5);
  return out;
}

// A yearly rule that names every one of these wall-clock moments, or null.
function yearlyRuleFor(moments) {
  const cs = moments.map((m) => civilFromSeconds(m));
  const c0 = cs[0];
  if (!cs.every((c) => c.month === c0.month && c.weekday === c0.weekday && c.hour === c0.hour && c.minute === c0.minute && c.second === c0.second)) {
    return null;
  }
  let weeks = [1, 2, 3, 4, 5];
  for (const c of cs) weeks = weeks.filter((w) => weeksNaming(c.year, c.month, c.day).includes(w));
  if (!weeks.length) return null;
  return ruleFromParts({ month: c0.month, dayOfWeek: c0.weekday, day: weeks[0], hour: c0.hour, minute: c0.minute, second: c0.second });
}

function fixedRuleFor(moment) {
  const c = civilFromSeconds(moment);
  return ruleFromParts({ year: c.year - 1900, month: c.month, dayOfWeek: c.weekday, day: c.day, hour: c.hour, minute: c.minute, second: c.second });
}

function yearStart(y) {
  return daysFromCivil(y, 1, 1) * 86400;
}

// tzdata's transitions of each year, when the year has exactly one change to the higher of two
// offsets and one back; otherwise null.
function yearlyPairs(zone, years) {
  const out = [];
  for (const y of years) {
    const ts = transitionsBetween(zone, yearStart(y), yearStart(y + 1)).filter((t) => t.before.utoff !== t.after.utoff);
    if (ts.length !== 2) return null;
    const up = ts.find((t) => t.after.utoff > t.before.utoff);
    const down = ts.find((t) => t.after.utoff < t.before.utoff);
    if (!up || !down || up.after.utoff !== down.before.utoff || up.before.utoff !== down.after.utoff) return null;
    out.push({ year: y, low: up.before.utoff, high: up.after.utoff, up, down });
  }
  if (!out.every((p) => p.low === out[0].low && p.high === out[0].high)) return null;
  return out;
}

function recordFromPairs(pairs, makeRule) {
  const { low, high } = pairs[0];
  return {
    bias: -low / 60,
    standardBias: 0,
    daylightBias: -(high - low) / 60,
    daylightDate: makeRule(pairs.map((p) => p.up.at + low)),
    standardDate: makeRule(pairs.map((p) => p.down.at + high)),
  };
}

const STEP = 900;

// Sample grids, cached per zone or record object and years.
const grids = new WeakMap();
function cacheFor(obj, years) {
  if (!grids.has(obj)) grids.set(obj, new Map());
  const byYears = grids.get(obj);
  const key = years.join(',');
  if (!byYears.has(key)) byYears.set(key, {});
  return byYears.get(key);
}

function span(years) {
  return { from: yearStart(years[0]), to: yearStart(years[years.length - 1] + 1) };
}

// tzdata's offsets on the quarter-hour grid of the years (cached per zone and years).
function truthGrid(zone, years) {
  const cache = cacheFor(zone, years);
  if (cache.grid) return cache.grid;
  const { from, to } = span(years);
  const grid = new Int32Array((to - from) / STEP);
  const changes = transitionsBetween(zone, from, to);
  let utoff = stateAt(zone, from).utoff;
  let next = 0;
  for (let i = 0; i < grid.length; i++) {
    const t = from + i * STEP;
    while (next < changes.length && changes[next].at <= t) utoff = changes[next++].after.utoff;
    grid[i] = utoff;
  }
  cache.grid = grid;
  return grid;
}

function modelGrid(rec, years) {
  const cache = cacheFor(rec, years);
  if (cache.grid) return cache.grid;
  const { from, to } = span(years);
  const grid = new Int32Array((to - from) / STEP);
  for (let i = 0; i < grid.length; i++) grid[i] = modelStateAt(rec, from + i * STEP).utoff;
  cache.grid = grid;
  return grid;
}

// Seconds (in quarter-hour samples, plus one second either side of each tzdata transition) in
// which the record's offset differs from tzdata's for this zone over the years.
function mismatch(rec, zone, years) {
  const { from, to } = span(years);
  const a = truthGrid(zone, years);
  const b = modelGrid(rec, years);
  let bad = 0;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) bad += STEP;
  for (const tr of transitionsBetween(zone, from, to)) {
    if (modelStateAt(rec, tr.at - 1).utoff !== tr.before.utoff) bad += 1;
    if (modelStateAt(rec, tr.at).utoff !== tr.after.utoff) bad += 1;
  }
  return bad;
}

// Notes, for an approximated zone, the later years up to 2037 (the end of the listed transitions)
// that it gets wrong somewhere.
function withLaterYears(made, zone, years) {
  if (!made.notes.length) return made;
  const wrong = [];
  for (let y = years[years.length - 1] + 1; y <= 2037; y++) if (mismatch(made.record, zone, [y]) > 0) wrong.push(y);
  if (wrong.length) made.notes.push(`differs from tzdata in ${wrong.join(', ')}`);
  return made;
}

// The zone's record: the footer rule when it gives tzdata's own offsets throughout the years;
// else a yearly rule fitted to tzdata's transitions of those years; else the closest of the
// single-year fits (yearly and fixed-date).
function zoneRecord(zone, years) {
  const notes = [];
  const fromFooter = recordFromPosix(zone.posix, notes);
  const footerBad = mismatch(fromFooter, zone, years);
  if (footerBad === 0) return withLaterYears({ record: fromFooter, notes, method: 'footer', bad: 0 }, zone, years);

  const pairs = yearlyPairs(zone, years);
  const candidates = [{ record: fromFooter, method: 'footer', bad: footerBad }];
  if (pairs) {
    const both = yearlyRuleFor(pairs.map((p) => p.up.at + p.low)) && yearlyRuleFor(pairs.map((p) => p.down.at + p.high));
    if (both) {
      const record = recordFromPairs(pairs, yearlyRuleFor);
      candidates.push({ record, method: `yearly rule fitted to tzdata ${years.join('-')}`, bad: mismatch(record, zone, years) });
    }
    for (const p of [...pairs].reverse()) {
      const yearly = recordFromPairs([p], yearlyRuleFor);
      candidates.push({ record: yearly, method: `yearly rule fitted to tzdata ${p.year}`, bad: mismatch(yearly, zone, years) });
      const fixed = recordFromPairs([p], (ms) => fixedRuleFor(ms[0]));
      candidates.push({ record: fixed, method: `fixed dates of ${p.year}`, bad: mismatch(fixed, zone, years) });
    }
  }
  // Fewest wrong hours over all the years; on a tie the one right for longer in the last year
  // (the data is used from now on), then the earlier candidate.
  const last = [years[years.length - 1]];
  for (const c of candidates) c.badLast = mismatch(c.record, zone, last);
  const best = candidates.reduce((a, b) => (b.bad < a.bad || (b.bad === a.bad && b.badLast < a.badLast) ? b : a));
  if (best.method !== 'footer') notes.push(`footer rule "${zone.footer}" differs from tzdata's ${years.join('-')} transitions; used ${best.method}`);
  if (best.bad > 0) notes.push(`APPROXIMATE: ${(best.bad / 3600).toFixed(2)} h of ${years.join('-')} differ from tzdata`);
  return withLaterYears({ record: best.record, notes, method: best.method, bad: best.bad }, zone, years);
}

module.exports = { NO_RULE, isDaylight, modelStateAt, recordFromPosix, zoneRecord, mismatch, resolveYearly, yearStart };
