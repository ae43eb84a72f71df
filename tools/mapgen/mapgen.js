#!/usr/bin/env node
'use strict';
// Rebuilds the built-in map tables under src/mapdata/generated/ from the pinned inputs:
// GSHHG shorelines through GMT, the geo-tz zone polygons and Debian's tzdata. See README.md.
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const coast = require('./lib/coast');
const checks = require('./lib/checks');
const encode = require('./lib/encode');
const maskfit = require('./lib/maskfit');
const emit = require('./lib/emit');
const zones = require('./lib/zones');

const REPO = path.resolve(__dirname, '..', '..');
const OUT_DIR = path.join(REPO, 'src', 'mapdata', 'generated');

const LAND = {
  resolution: 'l',   // GSHHG low; crude is full of slivers
  minAreaKm2: 1500,  // keeps every large lake, drops specks
  maxEdgeKm: 25,     // straight chords stay close to the coast
  maskStepDeg: 0.25,
};

function log(...args) {
  process.stderr.write(`${args.join(' ')}\n`);
}

function buildRings() {
  const rings = coast.loadRings(LAND);
  const maskOptions = { resolution: LAND.resolution, minAreaKm2: LAND.minAreaKm2, stepDeg: LAND.maskStepDeg };
  const exact = checks.compareWithGmtMask(rings, maskOptions);
  if (exact.length > 0) {
    throw new Error(`rings disagree with GMT's land mask at ${exact.length} nodes, e.g. ${JSON.stringify(exact[0])}`);
  }
  // Largest first; ties in a fixed order so the output never depends on sort stability.
  rings.sort((a, b) => b.points.length - a.points.length || a.points[0][1] - b.points[0][1] ||
    a.points[0][0] - b.points[0][0]);
  const { rings: encoded, log: foldLog } = encode.encodeRings(rings);
  const fit = maskfit.fitToMask(encoded, encode.decodedRing, maskOptions);
  const decoded = encoded.map(encode.decodedRing);
  const folds = checks.findIntersections(decoded).filter((x) => x.ringA === x.ringB);
  if (folds.length > 0) throw new Error(`ring ${folds[0].ringA} is not simple`);
  const repeating = encoded.findIndex((r) => r.encoded.length < 3 || encode.hasRepeats(r.encoded));
  if (repeating >= 0) throw new Error(`ring ${repeating} repeats a point or has fewer than 3`);
  const stored = checks.compareWithGmtMask(decoded, maskOptions);
  if (stored.length > 0) {
    throw new Error(`stored rings disagree with GMT's land mask at ${stored.length} nodes, e.g. ${JSON.stringify(stored[0])}`);
  }
  const points = encoded.reduce((s, r) => s + r.encoded.length, 0);
  log(`land: ${encoded.length} rings, ${points} points; ${foldLog.removedPoints} points cut from folds;`,
    `${fit.flipped} mask nodes flipped by rounding, ${fit.moved} points moved by one unit to put them back`);
  return { encoded, decoded };
}

function writeIfChanged(file, text) {
  const old = fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : null;
  if (old !== text) fs.writeFileSync(file, text);
  log(`${old === text ? 'unchanged' : 'wrote'} ${path.relative(REPO, file)}`);
}

function debianVersion(pkg) {
  return execFileSync('dpkg-query', ['-W', '-f=${Version}', pkg], { encoding: 'utf8' }).trim();
}

function inputVersions() {
  const geoTz = JSON.parse(fs.readFileSync(path.join(__dirname, 'node_modules', 'geo-tz', 'package.json'), 'utf8')).version;
  return `GSHHG via Debian gmt-gshhg-low ${debianVersion('gmt-gshhg-low')} and gmt ${debianVersion('gmt')}, ` +
    `geo-tz ${geoTz}, Debian tzdata ${debianVersion('tzdata')}`;
}

function main() {
  emit.setInputs(inputVersions());
  const { encoded, decoded } = buildRings();
  const zoneLines = process.argv.includes('--land-only') ? [] : zones.buildZoneLines(decoded, log);
  fs.mkdirSync(OUT_DIR, { recursive: true });
  writeIfChanged(path.join(OUT_DIR, 'map_counts.h'), emit.countsHeader({ polygons: encoded, zoneLines }));
  writeIfChanged(path.join(OUT_DIR, 'map_polygons.cpp'), emit.polygonsSource(encoded));
  writeIfChanged(path.join(OUT_DIR, 'zone_boundaries.cpp'), emit.zoneLinesSource(zoneLines));
}

main();
