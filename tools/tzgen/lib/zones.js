'use strict';
// The Windows time zones named by CLDR, each with the current rules of its representative
// ("001") IANA zone.
const { loadZone, zoneIdentity } = require('./tzif');
const { zoneRecord } = require('./rules');

const NAME_MAX = 31;

// Windows names longer than a record holds: "Standard Time" becomes "Std. Time", then the name
// is cut at 31 characters. (CLDR 48 has no such name; the rule keeps the output defined.)
function shortZoneName(name) {
  if (name.length <= NAME_MAX) return name;
  const abbreviated = name.replace('Standard Time', 'Std. Time');
  return abbreviated.length <= NAME_MAX ? abbreviated : abbreviated.slice(0, NAME_MAX).trimEnd();
}

function windowsZoneTable(windowsZonesJson) {
  const byWindows = new Map();
  const ianaToWindows = new Map();
  const territoryZones = new Map();
  for (const { mapZone } of windowsZonesJson.supplemental.windowsZones.mapTimezones) {
    const win = mapZone._other;
    if (mapZone._territory === '001') byWindows.set(win, mapZone._type);
    if (!territoryZones.has(mapZone._territory)) territoryZones.set(mapZone._territory, []);
    territoryZones.get(mapZone._territory).push(win);
    // keyed by file identity: CLDR keeps old names (Asia/Calcutta) that geo-tz does not use
    for (const iana of mapZone._type.split(' ').filter(Boolean)) {
      const id = zoneIdentity(iana);
      if (!ianaToWindows.has(id)) ianaToWindows.set(id, win);
    }
  }
  return { byWindows, ianaToWindows, territoryZones };
}

const byBiasThenName = (a, b) => b.bias - a.bias || (a.name < b.name ? -1 : a.name > b.name ? 1 : 0);

function zoneFromIana(windowsName, iana, years) {
  const tz = loadZone(iana);
  const made = zoneRecord(tz, years);
  return { windowsName, name: shortZoneName(windowsName), iana, footer: tz.footer, ...made.record, method: made.method, bad: made.bad, notes: made.notes };
}

// Location.usr stores a city's zone as its index, so an index is for good: the zones of
// keptNames stay where they are, and zones new to CLDR follow them, west to east (Bias
// descending), then by name. A kept zone that CLDR no longer names keeps its place with the
// IANA zone that retiredZones gives it.
function stableOrder(zones, keptNames) {
  const byName = new Map(zones.map((z) => [z.name, z]));
  const missing = keptNames.filter((n) => !byName.has(n));
  if (missing.length) {
    throw new Error(`${missing.join(', ')}: no longer in CLDR's windowsZones, but a zone keeps its index; ` +
      'name its IANA zone in pins.json "retiredZones"');
  }
  const kept = new Set(keptNames);
  return [...keptNames.map((n) => byName.get(n)), ...zones.filter((z) => !kept.has(z.name)).sort(byBiasThenName)];
}

function buildZones(windowsZonesJson, years, keptNames = [], retiredZones = {}) {
  const { byWindows, ianaToWindows, territoryZones } = windowsZoneTable(windowsZonesJson);
  const zones = [];
  for (const [windowsName, iana] of byWindows) zones.push(zoneFromIana(windowsName, iana, years));
  const names = new Set(zones.map((z) => z.name));
  if (names.size !== zones.length) throw new Error('two zones share a shortened name');
  for (const [windowsName, iana] of Object.entries(retiredZones)) {
    if (!names.has(shortZoneName(windowsName))) zones.push(zoneFromIana(windowsName, iana, years));
  }
  return { zones: stableOrder(zones, keptNames), ianaToWindows, territoryZones };
}

// The kept list: one name per line, '#' lines are comments.
function parseZoneIndices(text) {
  return text.split('\n').map((l) => l.trimEnd()).filter((l) => l && !l.startsWith('#'));
}

const ZONE_INDICES_HEADER = `# The index of every zone in TimeZone.dat, for good: line n (not counting these comments) is
# index n - 1. Location.usr stores a city's zone as this index, so a zone never moves or leaves;
# the generator appends new zones at the end and rewrites this file. Do not edit by hand.
`;

function zoneIndicesText(zones) {
  return ZONE_INDICES_HEADER + zones.map((z) => z.name).join('\n') + '\n';
}

module.exports = { buildZones, shortZoneName, stableOrder, parseZoneIndices, zoneIndicesText };
