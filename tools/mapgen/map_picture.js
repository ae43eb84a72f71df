#!/usr/bin/env node
'use strict';
// Draws docs/map.png from the committed tables (not from the generator's inputs), so the picture
// shows exactly what the program holds: land, lakes and the time-zone lines on an equirectangular
// map, 2048 x 1024.
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const raster = require('./lib/raster');
const geo = require('./lib/geo');

const REPO = path.resolve(__dirname, '..', '..');
const GENERATED = path.join(REPO, 'src', 'mapdata', 'generated');
const WIDTH = 2048;
const HEIGHT = 1024;
const WATER = [28, 58, 112];
const LAND = [126, 154, 92];
const ZONE_LINE = [230, 115, 0];

function readPolygons() {
  const text = fs.readFileSync(path.join(GENERATED, 'map_polygons.cpp'), 'utf8');
  const points = [...text.matchAll(/\{(-?\d+),(-?\d+),(-?\d+)\}/g)].map((m) => [+m[1], +m[2], +m[3]]);
  return [...text.matchAll(/\{(-?1), (\d+), kPoints \+ (\d+)\}/g)].map((m) => ({
    code: Number(m[1]),
    points: points.slice(Number(m[3]), Number(m[3]) + Number(m[2])).map(geo.decodeMapPoint),
  }));
}

function readZoneLines() {
  const text = fs.readFileSync(path.join(GENERATED, 'zone_boundaries.cpp'), 'utf8');
  const num = '(-?[0-9.]+(?:e-?\\d+)?)f';
  const points = [...text.matchAll(new RegExp(`\\{${num},${num},${num}\\}`, 'g'))]
    .map((m) => geo.fromUnit([Number(m[1]), Number(m[2]), Number(m[3])]));
  return [...text.matchAll(/\{kPoints \+ (\d+), (\d+)\}/g)]
    .map((m) => points.slice(Number(m[1]), Number(m[1]) + Number(m[2])));
}

function drawLine(pixels, a, b) {
  const x0 = ((a[0] + 180) / 360) * WIDTH;
  const y0 = ((90 - a[1]) / 180) * HEIGHT;
  const x1 = x0 + (geo.wrap180(b[0] - a[0]) / 360) * WIDTH;
  const y1 = ((90 - b[1]) / 180) * HEIGHT;
  const steps = Math.ceil(Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0))) + 1;
  for (let s = 0; s <= steps; ++s) {
    const x = (((Math.floor(x0 + ((x1 - x0) * s) / steps)) % WIDTH) + WIDTH) % WIDTH;
    const y = Math.min(HEIGHT - 1, Math.max(0, Math.floor(y0 + ((y1 - y0) * s) / steps)));
    pixels.set(ZONE_LINE, (y * WIDTH + x) * 3);
  }
}

function crc32(bytes) {
  let c = ~0;
  for (const byte of bytes) {
    c ^= byte;
    for (let k = 0; k < 8; ++k) c = (c >>> 1) ^ (0xedb88320 & -(c & 1));
  }
  return ~c >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}

function png(pixels) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(WIDTH, 0);
  header.writeUInt32BE(HEIGHT, 4);
  header.set([8, 2, 0, 0, 0], 8);  // 8-bit RGB
  const rows = Buffer.alloc(HEIGHT * (WIDTH * 3 + 1));
  for (let y = 0; y < HEIGHT; ++y) {
    rows[y * (WIDTH * 3 + 1)] = 0;
    rows.set(pixels.subarray(y * WIDTH * 3, (y + 1) * WIDTH * 3), y * (WIDTH * 3 + 1) + 1);
  }
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

function main() {
  const grid = raster.makeGrid(360 / WIDTH);
  const land = raster.landMask(grid, readPolygons());
  const pixels = new Uint8Array(WIDTH * HEIGHT * 3);
  for (let k = 0; k < WIDTH * HEIGHT; ++k) pixels.set(land[k] ? LAND : WATER, k * 3);
  for (const line of readZoneLines()) {
    for (let i = 1; i < line.length; ++i) drawLine(pixels, line[i - 1], line[i]);
  }
  const out = path.join(REPO, 'docs', 'map.png');
  fs.writeFileSync(out, png(pixels));
  process.stderr.write(`wrote ${path.relative(REPO, out)}\n`);
}

main();
