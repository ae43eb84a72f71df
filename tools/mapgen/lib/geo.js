'use strict';
// Small spherical helpers shared by the generator stages. Points are [longitude, latitude] in
// degrees; unit vectors use the program's Earth-fixed axes (x toward 0N 90E, y toward the north
// pole, z toward 0N 0E).

const EARTH_RADIUS_KM = 6371.0;
const RAD = Math.PI / 180;
// Stored map points are the unit-vector components times this, as int16.
const MAP_POINT_SCALE = 30000;

function wrap180(lon) {
  let l = ((lon + 180) % 360 + 360) % 360 - 180;
  if (l === -180 && lon > 0) l = 180;
  return l;
}

function toUnit([lon, lat]) {
  const phi = lat * RAD;
  const lambda = lon * RAD;
  return [Math.cos(phi) * Math.sin(lambda), Math.sin(phi), Math.cos(phi) * Math.cos(lambda)];
}

function fromUnit([x, y, z]) {
  const lat = Math.atan2(y, Math.hypot(x, z)) / RAD;
  const lon = Math.atan2(x, z) / RAD;
  return [lon, lat];
}

function distanceKm(a, b) {
  const u = toUnit(a);
  const v = toUnit(b);
  const cross = Math.hypot(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]);
  const dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
  return Math.atan2(cross, dot) * EARTH_RADIUS_KM;
}

// Rounds half away from zero, the same rule the C++ encoder uses.
function roundHalfAway(v) {
  return v < 0 ? -Math.round(-v) : Math.round(v);
}

function encodeMapPoint(lonLat) {
  return toUnit(lonLat).map((c) => roundHalfAway(c * MAP_POINT_SCALE));
}

function decodeMapPoint(p) {
  return fromUnit(p.map((c) => c / MAP_POINT_SCALE));
}

// Even-odd test of one ring with a ray from the point north along its meridian to the pole.
// Edges are straight lines in longitude/latitude, taken the short way round in longitude, so a
// ring around a pole (Antarctica) needs no special case.
function meridianCrossings(ring, lon, lat) {
  let count = 0;
  const n = ring.length;
  for (let i = 0; i < n; ++i) {
    const a = ring[i];
    const b = ring[(i + 1) % n];
    if (crossesAbove(a, b, lon, lat)) ++count;
  }
  return count;
}

// Each end's side of the meridian is decided from that end alone, so an end lying exactly on the
// meridian is counted the same way by both of its edges (half-open rule). An edge whose ends lie
// more than 180 degrees apart this way crosses the opposite meridian instead.
function crossesAbove(a, b, lon, lat) {
  const crossing = meridianCrossingLat(a, b, lon);
  return crossing !== null && crossing > lat;
}

function meridianCrossingLat(a, b, lon) {
  const da = wrap180(a[0] - lon);
  const db = wrap180(b[0] - lon);
  if ((da < 0) === (db < 0) || Math.abs(da - db) >= 180) return null;
  return a[1] + (b[1] - a[1]) * (da / (da - db));
}

module.exports = {
  EARTH_RADIUS_KM, RAD, MAP_POINT_SCALE, wrap180, toUnit, fromUnit, distanceKm, roundHalfAway,
  encodeMapPoint, decodeMapPoint, meridianCrossings, crossesAbove, meridianCrossingLat,
};
