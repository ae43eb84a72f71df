#!/usr/bin/env node
'use strict';
// Rebuilds the zone map (src/places/generated/zone_map_data.cpp): the zone at any point, as
// 0.1 degree cells stored in runs per row, and, for every cell where two zones meet, a block of
// 16 x 16 finer cells (about 700 m). geo-tz's full polygon set (land and territorial sea, every
// IANA zone) gives the zones north of 60 S, the tz database's Antarctic stations south of it
// (lib/antarctica.js); each IANA zone carries the TimeZone.dat zone tools/tzgen gives it
// (data/iana_zones.tsv). Also writes the samples the native tests check the map against.
// `--check` regenerates into memory and compares.
const fs = require('fs');
const path = require('path');
const { find } = require('geo-tz/all');
const { find: findNow } = require('geo-tz/now');
const antarctica = require('./lib/antarctica');
const finezones = require('./lib/finezones');
const geo = require('./lib/geo');
const raster = require('./lib/raster');
const tzdata = require('./lib/tzdata');

const REPO = path.resolve(__dirname, '..', '..');
const MAP_FILE = path.join(REPO, 'src', 'places', 'generated', 'zone_map_data.cpp');
const SAMPLE_FILE = path.join(REPO, 'tests', 'unit', 'places', 'zone_map_sample.tsv');
const BORDER_SAMPLE_FILE = path.join(REPO, 'tests', 'unit', 'places', 'zone_border_sample.tsv');
const BLOCK_SAMPLE_FILE = path.join(REPO, 'tests', 'unit', 'places', 'zone_block_sample.tsv');
const IANA_ZONES = path.join(REPO, 'data', 'iana_zones.tsv');
const MAP_RINGS = path.join(REPO, 'src', 'mapdata', 'generated', 'map_polygons.cpp');
const PINS = JSON.parse(fs.readFileSync(path.join(__dirname, 'pins.json'), 'utf8'));

const CELLS_PER_DEGREE = 10;
const SIDE = 16;  // fine cells along a cell's side
const COLS = 360 * CELLS_PER_DEGREE;
const ROWS = 180 * CELLS_PER_DEGREE;
const FINE = raster.makeGrid(1 / (CELLS_PER_DEGREE * SIDE));
const ANTARCTIC_ROW = (90 - antarctica.LIMIT_LAT) * CELLS_PER_DEGREE;
// Stored zone numbers: zones first, then these; a run's number from FIRST_DETAIL up to NO_ZONE
// names the fine block of its first cell (the run's further cells take the blocks that follow).
const FIRST_DETAIL = 0x0400;
const NO_ZONE = 0xfffe;
const SEA = 0xffff;
// While painting: 0 open sea, 1 land without a zone, 2... the zones in order of appearance.
const P_SEA = 0;
const P_NO_ZONE = 1;
const TERRITORIAL_KM = 22.2;  // 12 nautical miles
// The moments lie in the years the installed zone rules are made for (tools/tzgen/pins.json).
const SAMPLE = { points: 3000, seed: 20261215, moments: ['2027-01-15T12:00:00Z', '2027-07-15T12:00:00Z'] };
const BORDER_SAMPLE = { points: 3000, seed: 20261218, km: 15, bearings: 16 };
const BLOCK_SAMPLE = { blocksPerForm: 24, cellsPerBlock: 16, seed: 20261219 };

function log(...args) {
  process.stderr.write(`${args.join(' ')}\n`);
}

function windowsZoneNames() {
  const rows = fs.readFileSync(IANA_ZONES, 'utf8').trim().split('\n').slice(1).map((l) => l.split('\t'));
  return new Map(rows.map(([iana, zone]) => [iana, zone]));
}

function geoTzVersion() {
  return JSON.parse(fs.readFileSync(path.join(__dirname, 'node_modules', 'geo-tz', 'package.json'), 'utf8')).version;
}

// Zone names numbered as they are met (painting numbers).
function zoneNumbering() {
  const names = ['', ''];
  const ids = new Map();
  return {
    names,
    id(name) {
      if (!ids.has(name)) {
        ids.set(name, names.length);
        names.push(name);
      }
      return ids.get(name);
    },
  };
}

// Calls visit(k, fineRow0, fineRow1) for each cell a fine column span crosses: k = row * COLS + column,
// with the span's fine rows inside that cell.
function forEachCellOfSpan(col, r0, r1, visit) {
  const column = Math.floor(col / SIDE);
  for (let row = Math.floor(r0 / SIDE); row <= Math.floor(r1 / SIDE); ++row) {
    visit(row * COLS + column, Math.max(r0, row * SIDE), Math.min(r1, row * SIDE + SIDE - 1));
  }
}

// North of 60 S, geo-tz's zones. Two passes over the polygons: the first finds the cells that more
// than one zone reaches, the second paints those cells' fine blocks, first claim winning.
function paintNorth(numbering, cellZone, blocks) {
  const lastFineRow = ANTARCTIC_ROW * SIDE - 1;
  const multi = new Uint8Array(COLS * ROWS);
  finezones.forEachZoneSpan(FINE, 'timezones.geojson', (col, r0, r1, name) => {
    if (r0 > lastFineRow) return;
    const id = numbering.id(name);
    forEachCellOfSpan(col, r0, Math.min(r1, lastFineRow), (k) => {
      if (cellZone[k] === P_SEA) cellZone[k] = id;
      else if (cellZone[k] !== id) multi[k] = 1;
    });
  });
  const fine = new Map();
  multi.forEach((m, k) => {
    if (m) fine.set(k, new Uint16Array(SIDE * SIDE));
  });
  finezones.forEachZoneSpan(FINE, 'timezones.geojson', (col, r0, r1, name) => {
    if (r0 > lastFineRow) return;
    const id = numbering.id(name);
    forEachCellOfSpan(col, r0, Math.min(r1, lastFineRow), (k, a, b) => {
      const block = fine.get(k);
      if (!block) return;
      const row = Math.floor(k / COLS);
      for (let r = a; r <= b; ++r) {
        const i = (r - row * SIDE) * SIDE + (col % SIDE);
        if (block[i] === P_SEA) block[i] = id;
      }
    });
  });
  for (const [k, block] of fine) settleCell(k, block, cellZone, blocks);
  return fine.size;
}

// A cell whose block holds two zones (or a zone and zone-less land) keeps the block; otherwise the
// cell takes its one zone (the territorial sea reaching to the cell's edge), or the more common of
// zone-less land and open sea.
function settleCell(k, block, cellZone, blocks) {
  const zonesIn = new Set();
  let land = 0;
  for (const v of block) {
    if (v !== P_SEA) zonesIn.add(v);
    if (v === P_NO_ZONE) ++land;
  }
  const named = [...zonesIn].filter((v) => v !== P_NO_ZONE);
  if (zonesIn.size >= 2) blocks.set(k, block);
  else if (named.length === 1) cellZone[k] = named[0];
  else cellZone[k] = land * 2 >= block.length ? P_NO_ZONE : P_SEA;
}

// Territorial sea where geo-tz's polygon stops at the shore (Gaza's does). geo-tz's zones carry
// their territorial sea, so the cells of a zone beside open sea are sea themselves; a zone whose
// cells beside open sea mostly hold land (the built-in map's) has none in the data. Open-sea cells,
// and the open sea of blocks, whose centre lies within TERRITORIAL_KM of the centre of a land cell
// of such a zone take that zone (the nearest such cell's).
function fillTerritorialSea(numbering, cellZone, blocks) {
  const land = new Uint8Array(COLS * ROWS);
  antarctica.forEachLandSpan(FINE, antarctica.readMapRings(MAP_RINGS), (col, r0, r1) => {
    forEachCellOfSpan(col, r0, r1, (k) => {
      land[k] = 1;
    });
  }, 90, antarctica.LIMIT_LAT);
  const openSea = (k) => cellZone[k] === P_SEA && !blocks.has(k);
  const zonesOf = (k) => (blocks.has(k) ? [...new Set(blocks.get(k))] : [cellZone[k]]).filter((z) => z > P_NO_ZONE);
  const besideSea = new Map();
  for (let k = COLS; k < ANTARCTIC_ROW * COLS; ++k) {
    const c = k % COLS;
    const row = k - c;
    if (!(openSea(k - COLS) || openSea(k + COLS) || openSea(row + ((c + 1) % COLS)) || openSea(row + ((c + COLS - 1) % COLS)))) continue;
    for (const z of zonesOf(k)) {
      const counts = besideSea.get(z) || { cells: 0, land: 0 };
      counts.cells += 1;
      counts.land += land[k];
      besideSea.set(z, counts);
    }
  }
  const shoreOnly = new Set([...besideSea].filter(([, n]) => n.land * 2 > n.cells).map(([z]) => z));
  const best = new Map();
  const kmPerCell = (geo.EARTH_RADIUS_KM * Math.PI) / 180 / CELLS_PER_DEGREE;
  const rowReach = Math.ceil(TERRITORIAL_KM / kmPerCell);
  const centre = (k) => [-180 + ((k % COLS) + 0.5) / CELLS_PER_DEGREE, 90 - (Math.floor(k / COLS) + 0.5) / CELLS_PER_DEGREE];
  for (let k = 0; k < ANTARCTIC_ROW * COLS && shoreOnly.size; ++k) {
    if (!land[k]) continue;
    const zone = zonesOf(k).find((z) => shoreOnly.has(z));
    if (zone === undefined) continue;
    const row = Math.floor(k / COLS);
    const cos = Math.cos(Math.min(89, Math.abs(90 - (row + 0.5) / CELLS_PER_DEGREE) + rowReach / CELLS_PER_DEGREE) * geo.RAD);
    const colReach = Math.min(COLS / 2, Math.ceil(TERRITORIAL_KM / (kmPerCell * cos)));
    for (let r = Math.max(0, row - rowReach); r <= Math.min(ANTARCTIC_ROW - 1, row + rowReach); ++r) {
      for (let c = (k % COLS) - colReach; c <= (k % COLS) + colReach; ++c) {
        const n = r * COLS + ((c % COLS) + COLS) % COLS;
        if (!openSea(n) && !(blocks.has(n) && blocks.get(n).includes(P_SEA))) continue;
        const km = geo.distanceKm(centre(k), centre(n));
        const held = best.get(n);
        if (km <= TERRITORIAL_KM && (!held || km < held.km)) best.set(n, { km, zone });
      }
    }
  }
  for (const [n, { zone }] of best) {
    const block = blocks.get(n);
    if (!block) {
      cellZone[n] = zone;
      continue;
    }
    blocks.delete(n);
    settleCell(n, block.map((v) => (v === P_SEA ? zone : v)), cellZone, blocks);
  }
  return { zones: [...shoreOnly].map((z) => numbering.names[z]).sort(), cells: best.size };
}

// South of 60 S: the stations' zones, zone-less land and open sea.
function paintAntarctica(numbering, stations, cellZone, blocks) {
  const rings = antarctica.readMapRings(MAP_RINGS);
  const landCount = new Uint16Array(COLS * ROWS);
  const fine = new Map();
  const kmPerDegree = (geo.EARTH_RADIUS_KM * Math.PI) / 180;
  for (const s of stations) {
    const dLat = antarctica.STATION_KM / kmPerDegree;
    const dLon = Math.min(180, dLat / Math.cos(Math.min(89, Math.abs(s.lat) + dLat) * geo.RAD));
    const [r0, r1] = raster.rowRange(FINE, s.lat + dLat, s.lat - dLat);
    for (let row = Math.floor(r0 / SIDE); row <= Math.floor(r1 / SIDE); ++row) {
      for (let c = Math.floor((s.lon - dLon + 180) * CELLS_PER_DEGREE) - 1; c <= Math.floor((s.lon + dLon + 180) * CELLS_PER_DEGREE) + 1; ++c) {
        const k = row * COLS + ((c % COLS) + COLS) % COLS;
        if (!fine.has(k)) fine.set(k, new Uint16Array(SIDE * SIDE));
      }
    }
  }
  antarctica.forEachLandSpan(FINE, rings, (col, r0, r1) => {
    forEachCellOfSpan(col, r0, r1, (k, a, b) => {
      landCount[k] += b - a + 1;
      const block = fine.get(k);
      if (!block) return;
      const row = Math.floor(k / COLS);
      for (let r = a; r <= b; ++r) block[(r - row * SIDE) * SIDE + (col % SIDE)] = P_NO_ZONE;
    });
  });
  const poleRow = (90 - antarctica.POLE_LAT) * CELLS_PER_DEGREE;
  const poleId = numbering.id(antarctica.POLE_ZONE);
  for (let row = ANTARCTIC_ROW; row < ROWS; ++row) {
    for (let c = 0; c < COLS; ++c) {
      const k = row * COLS + c;
      cellZone[k] = row >= poleRow ? poleId : landCount[k] * 2 >= SIDE * SIDE ? P_NO_ZONE : P_SEA;
    }
  }
  for (const [k, block] of [...fine].sort((p, q) => p[0] - q[0])) {
    const row = Math.floor(k / COLS);
    if (row >= poleRow) continue;
    for (let i = 0; i < block.length; ++i) {
      const lat = FINE.latOfRow(row * SIDE + Math.floor(i / SIDE));
      const lon = FINE.lonOfCol((k % COLS) * SIDE + (i % SIDE));
      const zone = antarctica.stationZoneAt(stations, lat, lon);
      if (zone) block[i] = numbering.id(zone);
    }
    settleCell(k, block, cellZone, blocks);
  }
}

// The stored form: zone numbers, runs per row and the fine blocks.
function encode(numbering, cellZone, blocks, windows) {
  const usedIds = new Set();
  for (const v of cellZone) usedIds.add(v);
  for (const block of blocks.values()) for (const v of block) usedIds.add(v);
  const used = [...usedIds].filter((v) => v > P_NO_ZONE).map((v) => numbering.names[v]).sort();
  const missing = used.filter((n) => !windows.has(n));
  if (missing.length) throw new Error(`no TimeZone.dat zone listed for ${missing.join(', ')}`);
  if (used.length >= FIRST_DETAIL) throw new Error(`${used.length} zones: more than the numbering holds`);
  const stored = new Map(used.map((n, i) => [n, i]));
  const storedOf = (v) => (v === P_SEA ? SEA : v === P_NO_ZONE ? NO_ZONE : stored.get(numbering.names[v]));
  const rowStarts = [0];
  const starts = [];
  const values = [];
  const detailStarts = [];
  const words = [];
  for (let row = 0; row < ROWS; ++row) {
    let last = -1;
    for (let c = 0; c < COLS; ++c) {
      const k = row * COLS + c;
      const block = blocks.get(k);
      if (block) {
        if (last !== 'detail') {
          starts.push(c);
          values.push(FIRST_DETAIL + detailStarts.length);
          last = 'detail';
        }
        detailStarts.push(words.length);
        words.push(...blockWords(Array.from(block, storedOf)));
        continue;
      }
      const v = storedOf(cellZone[k]);
      if (v !== last) {
        starts.push(c);
        values.push(v);
        last = v;
      }
    }
    rowStarts.push(starts.length);
  }
  if (FIRST_DETAIL + detailStarts.length > NO_ZONE) throw new Error(`${detailStarts.length} fine blocks: more than the numbering holds`);
  return { names: used, rowStarts, starts, values, detailStarts, words };
}

// A block as 32-bit words: the count of its zones (the low 8 bits; bit 8 marks a block stored by
// rows) and the zones (16 bits each, two a word), then the cells, north to south and west to east.
// A block of two zones whose every row changes zone at most once is stored by rows, 5 bits each
// and 6 to a word: the zone of the row's first cell (its place in the list) and the column where
// the row turns to the other (0: it does not). Any other block gives each cell's place in the list
// in 1, 2, 4 or 8 bits.
function blockWords(cells) {
  const { palette, place, rowCodes } = blockForm(cells);
  const halves = [palette.length | (rowCodes ? 0x100 : 0), ...palette];
  if (halves.length % 2) halves.push(0);
  const out = [];
  for (let i = 0; i < halves.length; i += 2) out.push((halves[i] | (halves[i + 1] << 16)) >>> 0);
  if (rowCodes) {
    for (let r = 0; r < SIDE; r += 6) {
      let w = 0;
      for (let j = 0; j < 6 && r + j < SIDE; ++j) w |= rowCodes[r + j] << (5 * j);
      out.push(w >>> 0);
    }
    return out;
  }
  const bits = palette.length <= 2 ? 1 : palette.length <= 4 ? 2 : palette.length <= 16 ? 4 : 8;
  const perWord = 32 / bits;
  for (let i = 0; i < cells.length; i += perWord) {
    let w = 0;
    for (let j = 0; j < perWord; ++j) w |= place.get(cells[i + j]) << (j * bits);
    out.push(w >>> 0);
  }
  return out;
}

// A block's list of zones, each zone's place in it, and its rows' codes when it is stored by rows.
function blockForm(cells) {
  const palette = [...new Set(cells)].sort((a, b) => a - b);
  if (palette.length > 255) throw new Error('a fine block of more than 255 zones');
  const place = new Map(palette.map((z, i) => [z, i]));
  const rowCodes = palette.length === 2 ? rowsTurningOnce(cells.map((z) => place.get(z))) : null;
  const bits = palette.length <= 2 ? 1 : palette.length <= 4 ? 2 : palette.length <= 16 ? 4 : 8;
  return { palette, place, rowCodes, name: rowCodes ? 'rows' : `${bits} bits` };
}

// Each row's 5-bit code (first place | turning column << 1), or null when a row turns twice.
function rowsTurningOnce(places) {
  const codes = [];
  for (let r = 0; r < SIDE; ++r) {
    const row = places.slice(r * SIDE, r * SIDE + SIDE);
    let turn = 0;
    for (let c = 1; c < SIDE; ++c) {
      if (row[c] === row[c - 1]) continue;
      if (turn !== 0) return null;
      turn = c;
    }
    codes.push(row[0] | (turn << 1));
  }
  return codes;
}

function numberRows(values, perLine = 24) {
  const lines = [];
  for (let i = 0; i < values.length; i += perLine) lines.push(`    ${values.slice(i, i + perLine).join(',')},`);
  return lines.join('\n');
}

function tableBytes(t) {
  return t.rowStarts.length * 4 + t.starts.length * 4 + t.detailStarts.length * 4 + t.words.length * 4;
}

function mapSource(t, windows) {
  const zoneRows = t.names.map((n) => `    {"${n}", "${windows.get(n)}"},`).join('\n');
  const hex = t.words.map((w) => `0x${w.toString(16).padStart(8, '0')}`);
  return `// Generated by tools/mapgen (npm run zonemap): the zone of every ${1 / CELLS_PER_DEGREE} degree cell, with
// ${SIDE} x ${SIDE} finer cells where zones meet. Do not edit.
// Inputs: geo-tz ${geoTzVersion()} (all zones, territorial sea included), zone.tab of Debian tzdata ${PINS.tzdata},
// the land of src/mapdata/generated/map_polygons.cpp, data/iana_zones.tsv. ${tableBytes(t)} bytes of tables.
#include "places/zone_map_data.h"

namespace zs::detail {
namespace {

constexpr ZoneMapZone kZones[] = {
${zoneRows}
};

// Index into kRunStarts of each row's first run, north to south, and one past the last.
constexpr std::uint32_t kRowFirstRun[] = {
${numberRows(t.rowStarts, 16)}
};

constexpr std::uint16_t kRunStarts[] = {
${numberRows(t.starts)}
};

// kZones index, kZoneMapNoZone, kZoneMapSea, or kZoneMapFirstBlock + the first cell's block.
constexpr std::uint16_t kRunZones[] = {
${numberRows(t.values)}
};

// Where each block starts in kBlockWords.
constexpr std::uint32_t kBlockStarts[] = {
${numberRows(t.detailStarts, 12)}
};

constexpr std::uint32_t kBlockWords[] = {
${numberRows(hex, 8)}
};

}  // namespace

const ZoneMapTables kZoneMapTables = {
    ${CELLS_PER_DEGREE}, ${SIDE},
    kZones, sizeof(kZones) / sizeof(kZones[0]),
    kRowFirstRun, kRunStarts, kRunZones, sizeof(kRunStarts) / sizeof(kRunStarts[0]),
    kBlockStarts, sizeof(kBlockStarts) / sizeof(kBlockStarts[0]),
    kBlockWords, sizeof(kBlockWords) / sizeof(kBlockWords[0]),
};

}  // namespace zs::detail
`;
}

// A fixed-seed generator, so the sample is the same on every run.
function random(seed) {
  let s = seed >>> 0;
  return () => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s / 2 ** 32;
  };
}

// The offset in force, from the pinned tz package the installed data is made from (tools/tzgen),
// not the tz release node happens to carry.
function offsetMinutes(iana, moment) {
  const { loadZone, stateAt } = require('../tzgen/lib/tzif');
  return stateAt(loadZone(iana), Date.parse(moment) / 1000).utoff / 60;
}

// Uniform on the sphere; only points north of 60 S where geo-tz has a zone of its own (not an Etc/
// sea zone).
function sampleSource() {
  const next = random(SAMPLE.seed);
  const rows = [`latitude\tlongitude\tiana\t${SAMPLE.moments.join('\t')}`];
  while (rows.length <= SAMPLE.points) {
    const lat = (Math.asin(2 * next() - 1) * 180) / Math.PI;
    const lon = next() * 360 - 180;
    if (lat < antarctica.LIMIT_LAT) continue;
    const iana = find(lat, lon)[0];
    if (iana.startsWith('Etc/')) continue;
    const offsets = SAMPLE.moments.map((m) => offsetMinutes(iana, m));
    rows.push([lat.toFixed(4), lon.toFixed(4), iana, ...offsets].join('\t'));
  }
  return rows.join('\n') + '\n';
}

// The point reached going km along a great circle at a bearing (degrees from north).
function destination(lat, lon, bearing, km) {
  const d = km / geo.EARTH_RADIUS_KM;
  const p = lat * geo.RAD;
  const b = bearing * geo.RAD;
  const p2 = Math.asin(Math.sin(p) * Math.cos(d) + Math.cos(p) * Math.sin(d) * Math.cos(b));
  const l2 = lon * geo.RAD + Math.atan2(Math.sin(b) * Math.sin(d) * Math.cos(p), Math.cos(d) - Math.sin(p) * Math.sin(p2));
  return [p2 / geo.RAD, geo.wrap180(l2 / geo.RAD)];
}

// Whether geo-tz's merged set ("now": zones that keep the same clock today are one) puts another
// clock within km: a ring of points every kilometre out to km.
function nearAnotherClock(lat, lon, km) {
  const clock = findNow(lat, lon)[0];
  for (let r = 1; r <= km; ++r) {
    for (let i = 0; i < BORDER_SAMPLE.bearings; ++i) {
      const [qLat, qLon] = destination(lat, lon, (360 * i) / BORDER_SAMPLE.bearings, r);
      const other = findNow(qLat, qLon)[0];
      if (!other.startsWith('Etc/') && other !== clock) return true;
    }
  }
  return false;
}

// Points uniform over the land and territorial sea north of 60 S within BORDER_SAMPLE.km of a
// border between two clocks, each with the zone geo-tz's own lookup gives it: drawn from the cells
// within that distance of a cell where zones meet, kept when another clock is that near.
function borderSampleSource(blocks) {
  const near = new Set();
  const kmPerCell = (geo.EARTH_RADIUS_KM * Math.PI) / 180 / CELLS_PER_DEGREE;
  for (const k of blocks.keys()) {
    const row = Math.floor(k / COLS);
    if (row >= ANTARCTIC_ROW) continue;
    const column = k % COLS;
    const rowReach = Math.ceil(BORDER_SAMPLE.km / kmPerCell);
    for (let r = Math.max(0, row - rowReach); r <= Math.min(ROWS - 1, row + rowReach); ++r) {
      const cos = Math.cos(Math.min(89.9, Math.max(Math.abs(90 - r / CELLS_PER_DEGREE), Math.abs(90 - (r + 1) / CELLS_PER_DEGREE))) * geo.RAD);
      const colReach = Math.min(COLS / 2, Math.ceil(BORDER_SAMPLE.km / (kmPerCell * cos)));
      for (let c = column - colReach; c <= column + colReach; ++c) near.add(r * COLS + ((c % COLS) + COLS) % COLS);
    }
  }
  const cells = [...near].sort((a, b) => a - b);
  const weight = [];
  let total = 0;
  for (const k of cells) {
    total += Math.cos((90 - (Math.floor(k / COLS) + 0.5) / CELLS_PER_DEGREE) * geo.RAD);
    weight.push(total);
  }
  const next = random(BORDER_SAMPLE.seed);
  const rows = ['latitude\tlongitude\tiana'];
  let tried = 0;
  while (rows.length <= BORDER_SAMPLE.points) {
    ++tried;
    const pick = next() * total;
    let lo = 0;
    let hi = weight.length - 1;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (weight[mid] < pick) lo = mid + 1;
      else hi = mid;
    }
    const k = cells[lo];
    const lat = Number((90 - (Math.floor(k / COLS) + next()) / CELLS_PER_DEGREE).toFixed(5));
    const lon = Number((-180 + (k % COLS + next()) / CELLS_PER_DEGREE).toFixed(5));
    if (lat < antarctica.LIMIT_LAT) continue;
    const iana = find(lat, lon)[0];
    if (iana.startsWith('Etc/') || !nearAnotherClock(lat, lon, BORDER_SAMPLE.km)) continue;
    rows.push([lat.toFixed(5), lon.toFixed(5), iana].join('\t'));
  }
  log(`border sample: ${BORDER_SAMPLE.points} of ${tried} points drawn near ${cells.length} cells`);
  return rows.join('\n') + '\n';
}

// Fine cells of blocks of every stored form (by rows; 1, 2, 4 and 8 bits a cell), each at its
// centre with the zone painted there ("sea", "none" for land without a zone): the program must
// read every one back exactly.
function blockSampleSource(numbering, blocks) {
  const byForm = new Map();
  for (const k of [...blocks.keys()].sort((a, b) => a - b)) {
    const form = blockForm(Array.from(blocks.get(k))).name;
    if (!byForm.has(form)) byForm.set(form, []);
    byForm.get(form).push(k);
  }
  const next = random(BLOCK_SAMPLE.seed);
  const rows = ['latitude\tlongitude\tzone'];
  const nameOf = (v) => (v === P_SEA ? 'sea' : v === P_NO_ZONE ? 'none' : numbering.names[v]);
  for (const form of [...byForm.keys()].sort()) {
    const keys = byForm.get(form);
    const step = Math.max(1, Math.floor(keys.length / BLOCK_SAMPLE.blocksPerForm));
    for (let b = 0; b < keys.length && b / step < BLOCK_SAMPLE.blocksPerForm; b += step) {
      const k = keys[b];
      for (let j = 0; j < BLOCK_SAMPLE.cellsPerBlock; ++j) {
        const i = Math.floor(next() * SIDE * SIDE);
        const lat = FINE.latOfRow(Math.floor(k / COLS) * SIDE + Math.floor(i / SIDE));
        const lon = FINE.lonOfCol((k % COLS) * SIDE + (i % SIDE));
        rows.push([lat.toFixed(6), lon.toFixed(6), nameOf(blocks.get(k)[i])].join('\t'));
      }
    }
  }
  log(`block sample: ${[...byForm].map(([f, keys]) => `${keys.length} blocks of ${f}`).join(', ')}`);
  return rows.join('\n') + '\n';
}

function build(zoneTab) {
  const windows = windowsZoneNames();
  const numbering = zoneNumbering();
  const cellZone = new Uint16Array(COLS * ROWS);
  const blocks = new Map();
  const painted = paintNorth(numbering, cellZone, blocks);
  const filled = fillTerritorialSea(numbering, cellZone, blocks);
  const stations = antarctica.stationsOf(tzdata.zoneTabRows(zoneTab, 'AQ'));
  paintAntarctica(numbering, stations, cellZone, blocks);
  const t = encode(numbering, cellZone, blocks, windows);
  log(`zone map: ${t.names.length} zones, ${painted} cells painted finely, ${t.detailStarts.length} kept as blocks, ${filled.cells} cells of open sea given the zone of ${filled.zones.join(', ') || 'none'}, ` +
    `${t.starts.length} runs, ${tableBytes(t)} bytes of tables`);
  return {
    [MAP_FILE]: mapSource(t, windows),
    [SAMPLE_FILE]: sampleSource(),
    [BORDER_SAMPLE_FILE]: borderSampleSource(blocks),
    [BLOCK_SAMPLE_FILE]: blockSampleSource(numbering, blocks),
  };
}

function main(argv) {
  if (!fs.existsSync(path.join(__dirname, 'node_modules', 'geo-tz'))) {
    const required = process.env.ZS_REQUIRE_DATA_CHECKS === '1';
    console.log(`${required ? 'FAIL' : 'SKIP'}: the generator's packages are not installed (npm ci in tools/mapgen)`);
    return required ? 1 : 77;
  }
  let zoneTab;
  try {
    zoneTab = tzdata.zoneinfoText(PINS.tzdata, 'zone.tab');
  } catch (e) {
    const required = process.env.ZS_REQUIRE_DATA_CHECKS === '1';
    console.log(`${required ? 'FAIL' : 'SKIP'}: zone.tab of tzdata ${PINS.tzdata} is not at hand (${e.message.split('\n')[0]})`);
    return required ? 1 : 77;
  }
  const outputs = build(zoneTab);
  if (argv.includes('--check')) {
    const differing = Object.keys(outputs).filter((f) => !fs.existsSync(f) || fs.readFileSync(f, 'utf8') !== outputs[f]);
    if (differing.length) {
      console.error(`regenerated files differ: ${differing.map((f) => path.relative(REPO, f)).join(', ')}`);
      return 1;
    }
    console.log('zone map and samples: identical');
    return 0;
  }
  for (const [file, text] of Object.entries(outputs)) {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, text);
    log(`wrote ${path.relative(REPO, file)}`);
  }
  return 0;
}

process.exitCode = main(process.argv.slice(2));
