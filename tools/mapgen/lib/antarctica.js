'use strict';
// South of 60 S (the Antarctic Treaty area) the zone map follows the tz database, not geo-tz's
// sectors (which hand the ice to Perth, Johannesburg or Ushuaia): the land and sea within
// STATION_KM of each station zone.tab lists keeps that station's zone, the South Pole (south of
// POLE_LAT) keeps McMurdo's ("McMurdo, South Pole" in zone.tab), other land has no time zone and
// the sea is open sea. Land is the program's own built-in shoreline (GSHHG, the committed rings of
// src/mapdata/generated/map_polygons.cpp), so the map and the picture agree on the coast.
const fs = require('fs');
const geo = require('./geo');
const raster = require('./raster');

const LIMIT_LAT = -60;
const STATION_KM = 50;
const POLE_LAT = -89.5;
const POLE_ZONE = 'Antarctica/McMurdo';

// The rings of the committed map table: { code, points: [[lon, lat], ...] }.
function readMapRings(file) {
  const text = fs.readFileSync(file, 'utf8');
  const pointsStart = text.indexOf('kPoints[');
  const polygonsStart = text.indexOf('kMapPolygons[');
  if (pointsStart < 0 || polygonsStart < 0) throw new Error(`no rings in ${file}`);
  const triples = [...text.slice(pointsStart, polygonsStart).matchAll(/\{(-?\d+),(-?\d+),(-?\d+)\}/g)]
    .map((m) => [Number(m[1]), Number(m[2]), Number(m[3])]);
  const rings = [...text.slice(polygonsStart).matchAll(/\{(-?\d+), (\d+), kPoints \+ (\d+)\}/g)].map((m) => {
    const first = Number(m[3]);
    const count = Number(m[2]);
    if (first + count > triples.length) throw new Error(`ring past the end of the points in ${file}`);
    return { code: Number(m[1]), points: triples.slice(first, first + count).map(geo.decodeMapPoint) };
  });
  if (!rings.length) throw new Error(`no rings in ${file}`);
  return rings;
}

// Calls land(col, r0, r1) for the spans of land of the fine grid between two latitudes (south of
// LIMIT_LAT unless told): a cell is land where the codes of the rings around its centre sum to 1,
// as the renderer fills them.
function forEachLandSpan(grid, allRings, land, north = LIMIT_LAT, south = -90) {
  const rings = allRings.filter((r) => r.points.some((p) => p[1] < north) && r.points.some((p) => p[1] > south));
  const perColumn = new Map();
  raster.forEachColumnCrossing(grid, rings.map((r) => r.points), (col, lat, ring) => {
    if (!perColumn.has(col)) perColumn.set(col, []);
    perColumn.get(col).push([lat, ring]);
  });
  const [firstRow, lastRow] = raster.rowRange(grid, north, south);
  const inside = new Uint8Array(rings.length);
  for (const col of [...perColumn.keys()].sort((a, b) => a - b)) {
    // From the north pole, outside every ring, southwards; a ring around the pole is crossed once.
    const crossings = perColumn.get(col).sort((p, q) => q[0] - p[0]);
    inside.fill(0);
    let sum = 0;
    let top = null;
    const close = (bottom) => {
      const [r0, r1] = raster.rowRange(grid, top, bottom);
      if (Math.max(r0, firstRow) <= Math.min(r1, lastRow)) land(col, Math.max(r0, firstRow), Math.min(r1, lastRow));
      top = null;
    };
    for (const [lat, ring] of crossings) {
      inside[ring] ^= 1;
      sum += inside[ring] ? rings[ring].code : -rings[ring].code;
      if (sum === 1 && top === null) top = lat;
      else if (sum !== 1 && top !== null) close(lat);
    }
    if (top !== null) close(-90);
  }
}

// zone.tab's Antarctic stations: { zone, lat, lon }.
function stationsOf(rows) {
  const stations = rows.map(({ zone, lat, lon }) => ({ zone, lat, lon }));
  if (!stations.some((s) => s.zone === POLE_ZONE)) throw new Error(`zone.tab lists no ${POLE_ZONE}`);
  return stations;
}

// The zone south of LIMIT_LAT, or null where none: for the sample and the checks.
function stationZoneAt(stations, lat, lon) {
  if (lat <= POLE_LAT) return POLE_ZONE;
  for (const s of stations) {
    if (geo.distanceKm([lon, lat], [s.lon, s.lat]) <= STATION_KM) return s.zone;
  }
  return null;
}

module.exports = { LIMIT_LAT, STATION_KM, POLE_LAT, POLE_ZONE, readMapRings, forEachLandSpan, stationsOf, stationZoneAt };
