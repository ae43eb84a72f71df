'use strict';
// Texts in the data files are Windows-1252 bytes. Characters outside that code page are
// transliterated by a fixed table, then by dropping their accents; anything left is an error
// so that no name is silently mangled.

const CP1252_HIGH = [
  0x20ac, null, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, null, 0x017d, null,
  null, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, null, 0x017e, 0x0178,
];
const TO_BYTE = new Map();
for (let b = 0; b < 256; b++) {
  if (b >= 0x80 && b < 0xa0) {
    if (CP1252_HIGH[b - 0x80] !== null) TO_BYTE.set(CP1252_HIGH[b - 0x80], b);
  } else {
    TO_BYTE.set(b, b);
  }
}

const TRANSLIT = {
  'ł': 'l', 'Ł': 'L', 'ı': 'i', 'İ': 'I', 'đ': 'd', 'Đ': 'D', 'ħ': 'h', 'Ħ': 'H', 'ə': 'e', 'Ə': 'E',
  'ŀ': 'l', 'ŉ': "'n", 'ʻ': "'", 'ʼ': "'", 'ʿ': "'", 'ʾ': "'", '‘': "'", '’': "'", 'ǧ': 'g',
};

function toCp1252(s) {
  s = s.normalize('NFC');
  let out = '';
  for (const ch of s) {
    if (ch === "\u2019" || ch === "\u2018") {
      out += "'";
    } else if (TO_BYTE.has(ch.codePointAt(0))) {
      out += ch;
    } else if (TRANSLIT[ch] !== undefined) {
      out += TRANSLIT[ch];
    } else {
      const bare = ch.normalize('NFD').replace(/\p{M}/gu, '');
      if (![...bare].every((c) => TO_BYTE.has(c.codePointAt(0)))) throw new Error(`no Windows-1252 form for "${ch}" in "${s}"`);
      out += bare;
    }
  }
  return out;
}

function encodeCp1252(s) {
  return Buffer.from([...s].map((c) => {
    const b = TO_BYTE.get(c.codePointAt(0));
    if (b === undefined) throw new Error(`"${c}" is not Windows-1252`);
    return b;
  }));
}

module.exports = { toCp1252, encodeCp1252 };
