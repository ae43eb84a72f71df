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

// Zones sorted west to east (Bias descending), then by name.
function buildZones(windowsZonesJson, years) {
  const { byWindows, ianaToWindows, territoryZones } = windowsZoneTable(windowsZonesJson);
  const zones = [];
  for (const [windowsName, iana] of byWindows) {
    const tz = loadZone(iana);
    const made = zoneRecord(tz, years);
    zones.push({ windowsName, name: shortZoneName(windowsName), iana, footer: tz.footer, ...made.record, method: made.method, bad: made.bad, notes: made.notes });
  }
  const names = new Set(zones.map((z) => z.name));
  if (names.size !== zones.length) throw new Error('two zones share a shortened name');
  zones.sort((a, b) => b.bias - a.bias || (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
  return { zones, ianaToWindows, territoryZones };
}

module.exports = { buildZones, shortZoneName };
