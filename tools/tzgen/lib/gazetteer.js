'use strict';
// The gazetteer: every GeoNames place of at least pins.minPopulation people and every capital,
// with its country (the names Location.dat uses), its region where city-timezones names one, its
// coordinates, population, the TimeZone.dat zone Location.dat's rule gives it and the other names
// people type for it.
const { toCp1252, encodeCp1252 } = require('./text');
const { countedText } = require('./datfile');
const { distanceKm } = require('./locations');

const MAX_NAME = 31;
const NO_REGION = 0xffff;

// The typed-name rule: Windows-1252, a character with no form there '?', cut to 31 characters.
function typedName(s) {
  let out = '';
  for (const ch of s.normalize('NFC')) {
    try {
      out += toCp1252(ch);
    } catch {
      out += '?';
    }
  }
  return out.slice(0, MAX_NAME);
}

function foldKey(s) {
  return s.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase();
}

function wanted(g, pins) {
  if (g.featureCode === 'PPLC') return true;
  return g.population >= pins.minPopulation && !pins.excludedFeatureCodes.includes(g.featureCode);
}

// city-timezones gives a province for the cities it holds; every place of the same first-level
// division (GeoNames' admin code) takes the province most of its matched cities name.
function regionsByAdminCode(places, ctByCountry, pins) {
  const votes = new Map();
  for (const p of places) {
    for (const c of ctByCountry.get(p.country) || []) {
      if (!c.province || foldKey(c.city) !== foldKey(p.name)) continue;
      if (distanceKm(p.lat, p.lon, c.lat, c.lng) > pins.regionMatchKm) continue;
      const key = `${p.country}|${p.adminCode}`;
      if (!votes.has(key)) votes.set(key, new Map());
      const tally = votes.get(key);
      tally.set(c.province, (tally.get(c.province) || 0) + 1);
    }
  }
  const regions = new Map();
  for (const [key, tally] of votes) {
    const ranked = [...tally].sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0));
    regions.set(key, ranked[0][0]);
  }
  return regions;
}

// Other names: city-timezones' name for the same place when it differs (nearest of its cities
// of the country within pins.alternateMatchKm), and the table of former and foreign names.
function alternateNames(p, ctByCountry, pins) {
  const names = [...(pins.alternateNames[`${p.country}|${p.name}`] || [])];
  let best = null;
  let bestKm = Infinity;
  for (const c of ctByCountry.get(p.country) || []) {
    const km = distanceKm(p.lat, p.lon, c.lat, c.lng);
    if (km < bestKm) [best, bestKm] = [c, km];
  }
  if (best && bestKm <= pins.alternateMatchKm && p.pop >= best.pop / 4) names.push(best.city);
  const own = foldKey(typedName(p.name));
  const seen = new Set([own]);
  const out = [];
  for (const n of names.map(typedName)) {
    const key = foldKey(n);
    if (!seen.has(key)) {
      seen.add(key);
      out.push(n);
    }
  }
  return out;
}

function buildGazetteer({ geonames, ctCities, countryName, zoneFor, pins }) {
  const ctByCountry = new Map();
  for (const c of ctCities) {
    if (!ctByCountry.has(c.iso2)) ctByCountry.set(c.iso2, []);
    ctByCountry.get(c.iso2).push(c);
  }
  const places = geonames.filter((g) => wanted(g, pins)).map((g) => ({
    name: g.name, country: g.country, adminCode: g.adminCode, pop: g.population,
    lat: g.loc.coordinates[1], lon: g.loc.coordinates[0], cityId: g.cityId,
  }));
  const regions = regionsByAdminCode(places, ctByCountry, pins);
  const entries = places.map((p) => {
    const region = regions.get(`${p.country}|${p.adminCode}`);
    const zone = zoneFor(p);
    return {
      name: typedName(p.name),
      country: countryName(p.country),
      region: region ? typedName(region) : '',
      latitude: Math.round(p.lat * 1e5),
      longitude: Math.round(p.lon * 1e5),
      population: p.pop,
      zoneIndex: zone.index,
      iana: zone.iana,
      alternates: alternateNames(p, ctByCountry, pins),
      cityId: p.cityId,
    };
  });
  // Most populous first, so a search that keeps the source order is already ranked.
  entries.sort((a, b) => b.population - a.population || a.cityId - b.cityId);
  return entries;
}

// zone.tab's coordinates, ISO 6709: +DDMM[SS]+DDDMM[SS].
function iso6709(text) {
  const m = /^([+-])(\d{2})(\d{2})(\d{2})?([+-])(\d{3})(\d{2})(\d{2})?$/.exec(text);
  if (!m) throw new Error(`zone.tab coordinates "${text}" are not ISO 6709`);
  const part = (sign, d, mm, ss) => (sign === '-' ? -1 : 1) * (Number(d) + Number(mm) / 60 + Number(ss || 0) / 3600);
  return { lat: part(m[1], m[2], m[3], m[4]), lon: part(m[5], m[6], m[7], m[8]) };
}

// Rows of zone.tab: { country, lat, lon, zone, comment }.
function zoneTabRows(text) {
  return text.split('\n').filter((l) => l && !l.startsWith('#')).map((l) => {
    const [country, coords, zone, comment = ''] = l.split('\t');
    return { country, ...iso6709(coords), zone, comment };
  });
}

// The place that names a zone (Troll, Eucla, Lord Howe, Kiritimati...) is found by that name even
// where no town of the list is there: each zone.tab zone whose own name no listed place within
// ZONE_PLACE_KM begins with joins the list, in its own zone, with no population (so it follows
// every counted place). zone.tab's comment is another name when it reads as one.
const ZONE_PLACE_KM = 50;
function zoneNamedPlaces(entries, rows, { countryName, zoneIndexOf }) {
  const added = [];
  rows.forEach((row, i) => {
    const name = typedName(row.zone.split('/').pop().replace(/_/g, ' '));
    const key = foldKey(name);
    const near = entries.some((e) => {
      if (distanceKm(row.lat, row.lon, e.latitude / 1e5, e.longitude / 1e5) > ZONE_PLACE_KM) return false;
      const other = foldKey(e.name);
      return other.startsWith(key) || key.startsWith(other) ||
        e.alternates.some((a) => foldKey(a).startsWith(key));
    });
    if (near) return;
    const comment = typedName(row.comment);
    const alternates = /^[A-Za-z][A-Za-z .'-]*$/.test(row.comment) && foldKey(comment) !== key ? [comment] : [];
    added.push({
      name,
      country: countryName(row.country),
      region: '',
      latitude: Math.round(row.lat * 1e5),
      longitude: Math.round(row.lon * 1e5),
      population: 0,
      zoneIndex: zoneIndexOf(row.zone, row.country),
      iana: row.zone,
      alternates,
      cityId: 4e9 + i,
    });
  });
  return added;
}

function shortText(s) {
  const bytes = encodeCp1252(s);
  if (bytes.length > MAX_NAME) throw new Error(`"${s}" is longer than ${MAX_NAME} bytes`);
  return Buffer.concat([Buffer.from([bytes.length]), bytes]);
}

function textTable(texts) {
  const count = Buffer.alloc(2);
  count.writeUInt16LE(texts.length, 0);
  return Buffer.concat([count, ...texts.map(shortText)]);
}

function indexOf(list) {
  const sorted = [...new Set(list)].sort();
  return { texts: sorted, index: new Map(sorted.map((t, i) => [t, i])) };
}

// Layout: "ZSGZ", u16 version, counted identification text, the country and region tables
// (u16 count, then u8 length + bytes each), u32 place count, then each place: name (u8 length +
// bytes), u16 country, u16 region (FFFF none), i32 latitude and longitude in 1e-5 degrees,
// u32 population, u16 zone index, u8 count of other names and each (u8 length + bytes).
function gazetteerFile(id, entries) {
  const countries = indexOf(entries.map((e) => e.country));
  const regions = indexOf(entries.filter((e) => e.region).map((e) => e.region));
  const head = Buffer.alloc(6);
  head.write('ZSGZ', 0, 'latin1');
  head.writeUInt16LE(1, 4);
  const count = Buffer.alloc(4);
  count.writeUInt32LE(entries.length, 0);
  const records = entries.map((e) => {
    const b = Buffer.alloc(19);
    b.writeUInt16LE(countries.index.get(e.country), 0);
    b.writeUInt16LE(e.region ? regions.index.get(e.region) : NO_REGION, 2);
    b.writeInt32LE(e.latitude, 4);
    b.writeInt32LE(e.longitude, 8);
    b.writeUInt32LE(e.population, 12);
    b.writeUInt16LE(e.zoneIndex, 16);
    b.writeUInt8(e.alternates.length, 18);
    return Buffer.concat([shortText(e.name), b, ...e.alternates.map(shortText)]);
  });
  return Buffer.concat([head, countedText(id), textTable(countries.texts), textTable(regions.texts), count, ...records]);
}

module.exports = { buildGazetteer, gazetteerFile, typedName, foldKey, zoneTabRows, zoneNamedPlaces };
