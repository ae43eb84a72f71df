'use strict';
// Proleptic Gregorian calendar on day numbers counted from 1970-01-01 (after H. Hinnant's
// days_from_civil / civil_from_days).

function daysFromCivil(y, m, d) {
  y -= m <= 2 ? 1 : 0;
  const era = Math.floor(y / 400);
  const yoe = y - era * 400;
  const doy = Math.floor((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5) + d - 1;
  const doe = yoe * 365 + Math.floor(yoe / 4) - Math.floor(yoe / 100) + doy;
  return era * 146097 + doe - 719468;
}

function civilFromDays(z) {
  z += 719468;
  const era = Math.floor(z / 146097);
  const doe = z - era * 146097;
  const yoe = Math.floor((doe - Math.floor(doe / 1460) + Math.floor(doe / 36524) - Math.floor(doe / 146096)) / 365);
  const doy = doe - (365 * yoe + Math.floor(yoe / 4) - Math.floor(yoe / 100));
  const mp = Math.floor((5 * doy + 2) / 153);
  const d = doy - Math.floor((153 * mp + 2) / 5) + 1;
  const m = mp + (mp < 10 ? 3 : -9);
  return { year: era * 400 + yoe + (m <= 2 ? 1 : 0), month: m, day: d };
}

function isLeap(y) {
  return (y % 4 === 0 && y % 100 !== 0) || y % 400 === 0;
}

function daysInMonth(y, m) {
  return [31, isLeap(y) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][m - 1];
}

// 0 = Sunday
function weekdayFromDays(z) {
  return (((z + 4) % 7) + 7) % 7;
}

// Seconds counted like UTC seconds, on any clock, to a civil date and time.
function civilFromSeconds(s) {
  const days = Math.floor(s / 86400);
  const rest = s - days * 86400;
  return {
    ...civilFromDays(days),
    hour: Math.floor(rest / 3600),
    minute: Math.floor((rest % 3600) / 60),
    second: rest % 60,
    weekday: weekdayFromDays(days),
  };
}

function yearFromSeconds(s) {
  return civilFromDays(Math.floor(s / 86400)).year;
}

function isoOf(s) {
  const c = civilFromSeconds(s);
  const p = (n, w = 2) => String(n).padStart(w, '0');
  return `${p(c.year, 4)}-${p(c.month)}-${p(c.day)}T${p(c.hour)}:${p(c.minute)}:${p(c.second)}`;
}

module.exports = { yearFromSeconds, daysFromCivil, civilFromDays, civilFromSeconds, daysInMonth, weekdayFromDays, isLeap, isoOf };
