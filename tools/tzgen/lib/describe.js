'use strict';
// Readable form of a rule for the listings.
const WEEKDAYS = ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat'];
const ORDINALS = ['', '1st', '2nd', '3rd', '4th', 'last'];

function describeRule(r) {
  if (r.month === 0) return '-';
  const p = (n) => String(n).padStart(2, '0');
  const time = `${p(r.hour)}:${p(r.minute)}:${p(r.second)}`;
  if (r.year !== 0) return `${r.year + 1900}-${p(r.month)}-${p(r.day)} ${time}`;
  return `${ORDINALS[r.day] || `#${r.day}`} ${WEEKDAYS[r.dayOfWeek]} of month ${r.month} ${time}`;
}

module.exports = { describeRule };
