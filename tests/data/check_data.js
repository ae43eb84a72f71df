#!/usr/bin/env node
'use strict';
// Checks the installed data files: their structure, and that every location's local time agrees
// with the tz database for the city's own zone at many moments of the covered years (every
// transition and the hour and second either side, every six hours, and the hours around each
// new year). The times come from zonescape-cli when --cli is given, else from the stored rules
// evaluated the way the program evaluates them. The reference comes from --truth (a program
// reading the zone files through the C library) when given, else from our own TZif reader.
//
//   node check_data.js --data DIR [--cli PATH] [--truth PATH] [--grid-hours N] [--structure-only]
//
// --grid-hours sets the spacing of the regular samples (6 by default; a spacing that is not a
// divisor of 24, such as 25, still visits every hour of the day).
//
// The reference is the pinned tzdata package (tools/tzgen/tzdata-pin.json), fetched into the
// cache folder ZS_TZDATA_CACHE (build/tzdata-cache by default) when it is not there yet.
//
// Exit status: 0 agreed, 1 disagreed (or the data was made from another release), 2 could not run.
const fs = require('fs');
const path = require('path');
const { spawnSync, execFile } = require('child_process');
const { promisify } = require('util');

const LIB = path.resolve(__dirname, '../../tools/tzgen/lib');
const dat = require(path.join(LIB, 'datfile'));
const { loadZone, transitionsBetween, stateAt, tzdataVersion, zoneinfoRoot } = require(path.join(LIB, 'tzif'));
const { modelStateAt, yearStart } = require(path.join(LIB, 'rules'));
const { isoOf } = require(path.join(LIB, 'civil'));

// The years the stored rules are made for (tools/tzgen/pins.json).
const YEARS = require(path.resolve(__dirname, '../../tools/tzgen/pins.json')).years;

// Zones no Windows rule can follow through these years (a rule that moves with Ramadan, a
// weekday rule that lands in different weeks, a year off the yearly rule); their differences are
// reported, not failed. The program gives these places their zone's own history
// (ZoneHistory.dat, checked by data_place_clocks_match_tzdata); the stored rules are the
// fall-back for places without a known IANA zone.
const KNOWN_APPROXIMATIONS = new Map([
  ['Africa/Casablanca', 'the Ramadan change moves by about eleven days a year'],
  ['Asia/Hebron', "the Saturday after the fourth Thursday lands in different weeks of October"],
  ['America/Havana', 'Cuba keeps -04 until November 2027 before its yearly rule returns'],
]);

function parseArgs(argv) {
  const args = { structureOnly: false };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    if (a === '--structure-only') args.structureOnly = true;
    else if (['--data', '--cli', '--truth', '--grid-hours'].includes(a)) args[a.slice(2)] = argv[++i];
    else throw new Error(`unknown argument ${a}`);
  }
  if (!args.data) throw new Error('--data DIR is required');
  args.gridHours = Number(args['grid-hours'] || 6);
  if (!(args.gridHours >= 1)) throw new Error('--grid-hours must be at least 1');
  return args;
}

function readTsv(file) {
  const [head, ...rows] = fs.readFileSync(file, 'utf8').trimEnd().split('\n');
  const keys = head.split('\t');
  return rows.map((r) => Object.fromEntries(r.split('\t').map((v, i) => [keys[i], v])));
}

function loadData(dir) {
  const zf = dat.readDataFile(fs.readFileSync(path.join(dir, 'TimeZone.dat')), dat.ZONE_RECORD_SIZE);
  const lf = dat.readDataFile(fs.readFileSync(path.join(dir, 'Location.dat')), dat.LOCATION_RECORD_SIZE);
  return {
    zoneId: zf.id,
    locationId: lf.id,
    zones: zf.records.map((b) => ({ raw: b, ...dat.parseZoneRecord(b) })),
    locations: lf.records.map((b) => ({ raw: b, ...dat.parseLocationRecord(b) })),
    listing: readTsv(path.join(dir, 'locations.tsv')),
  };
}

function structureProblems(d) {
  const problems = [];
  const zoneNames = new Set();
  d.zones.forEach((z, i) => {
    const where = `zone ${i} "${z.name}"`;
    if (!z.name || z.name.length > 31 || z.raw.indexOf(0) > 31) problems.push(`${where}: name empty or not NUL-terminated within 32 bytes`);
    if (zoneNames.has(z.name)) problems.push(`${where}: name used twice`);
    zoneNames.add(z.name);
    const rules = [z.standardDate, z.daylightDate];
    const hasRules = rules.map((r) => r.month !== 0);
    if (hasRules[0] !== hasRules[1]) problems.push(`${where}: only one of the two rules is set`);
    if (hasRules[0]) {
      if (z.daylightBias >= 0) problems.push(`${where}: daylight time not ahead of standard time`);
      for (const r of rules) {
        const yearly = r.year === 0;
        if (r.month > 12 || r.dayOfWeek > 6 || r.hour > 23 || r.minute > 59 || r.second > 59 || r.ms !== 0 ||
            (yearly && (r.day < 1 || r.day > 5)) || (!yearly && (r.day < 1 || r.day > 31))) {
          problems.push(`${where}: rule fields out of range ${JSON.stringify(r)}`);
        }
      }
    }
  });
  const seen = new Set();
  d.locations.forEach((l, i) => {
    const where = `location ${i} "${l.name}, ${l.country}"`;
    if (!l.name || !l.country) problems.push(`${where}: empty name or country`);
    if (l.raw.subarray(0, 32).indexOf(0) < 0 || l.raw.subarray(32, 64).indexOf(0) < 0) problems.push(`${where}: text not NUL-terminated`);
    if (l.flags !== 0 && l.flags !== 1) problems.push(`${where}: flags ${l.flags}`);
    if (l.timeZoneIndex < 0 || l.timeZoneIndex >= d.zones.length) problems.push(`${where}: zone index ${l.timeZoneIndex} outside the zone list`);
    if (!(Math.abs(l.latitude) <= 90 && Math.abs(l.longitude) <= 180)) problems.push(`${where}: coordinates out of range`);
    const key = `${l.name.toLowerCase()}|${l.country.toLowerCase()}`;
    if (seen.has(key)) problems.push(`${where}: same name and country as an earlier location`);
    seen.add(key);
    const row = d.listing[i];
    if (!row || Number(row.zone_index) !== l.timeZoneIndex || !fs.existsSync(path.join(zoneinfoRoot(), row.iana || '-'))) {
      problems.push(`${where}: locations.tsv does not describe it`);
    }
  });
  if (d.listing.length !== d.locations.length) problems.push('locations.tsv and Location.dat hold different counts');
  return problems;
}

function sampleInstants(ianaZones, gridHours) {
  const from = yearStart(YEARS[0]);
  const to = yearStart(YEARS[YEARS.length - 1] + 1);
  const set = new Set();
  for (let t = from; t < to; t += gridHours * 3600) set.add(t);
  for (const y of [...YEARS, YEARS[YEARS.length - 1] + 1]) {
    for (let h = -15; h <= 15; h++) set.add(yearStart(y) + h * 3600);
  }
  for (const name of ianaZones) {
    for (const tr of transitionsBetween(loadZone(name), from, to)) {
      for (const dt of [-3600, -1, 0, 1, 3600]) set.add(tr.at + dt);
    }
  }
  return [...set].filter((t) => t >= from && t < to).sort((a, b) => a - b);
}

// reference[zone][i] = { utoff, isdst } at instants[i]
function referenceStates(ianaZones, instants, truthProgram) {
  const out = new Map();
  if (!truthProgram) {
    for (const name of ianaZones) {
      const zone = loadZone(name);
      out.set(name, instants.map((t) => stateAt(zone, t)));
    }
    return out;
  }
  const input = ianaZones.flatMap((name) => instants.map((t) => `${name} ${t}`)).join('\n') + '\n';
  // The C library reads the pinned package's zone files, not the machine's own.
  const env = { ...process.env, TZDIR: zoneinfoRoot() };
  const run = spawnSync(truthProgram, [], { input, env, maxBuffer: 1 << 30, encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`${truthProgram} failed: ${run.stderr}`);
  const lines = run.stdout.trimEnd().split('\n');
  ianaZones.forEach((name, z) => {
    out.set(name, instants.map((_, i) => {
      const [utoff, isdst] = lines[z * instants.length + i].split(' ').map(Number);
      return { utoff, isdst: isdst === 1 };
    }));
  });
  return out;
}

const localTexts = new Map();
// "YYYY-MM-DD HH:MM:SS" of a wall-clock reading (memoised: many locations share each value)
function localText(seconds) {
  let text = localTexts.get(seconds);
  if (text === undefined) {
    text = isoOf(seconds).replace('T', ' ');
    localTexts.set(seconds, text);
  }
  return text;
}

// shown[i][loc] = { utoff, daylight, local } at instants[i]
function programTimes(d, instants, cli, dataDir) {
  if (!cli) {
    return instants.map((t) => {
      const byZone = d.zones.map((z) => {
        const s = modelStateAt(z, t);
        return { utoff: s.utoff, daylight: s.isdst, local: localText(t + s.utoff) };
      });
      return d.locations.map((l) => byZone[l.timeZoneIndex]);
    });
  }
  return runCliAt(cli, dataDir, instants, d.locations.length);
}

// One `times` run per instant, two at a time.
async function runCliAt(cli, dataDir, instants, count) {
  const run = promisify(execFile);
  const out = new Array(instants.length);
  let next = 0;
  const worker = async () => {
    while (next < instants.length) {
      const i = next++;
      const at = `${isoOf(instants[i])}Z`;
      const { stdout } = await run(cli, ['times', '--at', at, '--data', dataDir], { encoding: 'utf8', maxBuffer: 1 << 26 });
      const rows = stdout.split('\n').filter((line) => line && !line.startsWith('#'));
      if (rows.length !== count) throw new Error(`${cli} printed ${rows.length} locations at ${at}, the file holds ${count}`);
      out[i] = rows.map((row) => {
        const f = row.split('\t');
        return { utoff: -60 * Number(f[5]), daylight: f[6] === '1', local: f[7] };
      });
    }
  };
  await Promise.all([worker(), worker()]);
  return out;
}

async function compareTimes(d, args) {
  const ianaOf = d.listing.map((r) => r.iana);
  const ianaZones = [...new Set(ianaOf)].sort();
  const instants = sampleInstants(ianaZones, args.gridHours);
  const reference = referenceStates(ianaZones, instants, args.truth);
  const shown = await programTimes(d, instants, args.cli, args.data);
  // Daylight time, as stored, is the higher of a zone's two offsets (tzdata's negative daylight
  // saving, as in Dublin, is stored the other way round).
  const lowest = new Map([...reference].map(([name, states]) => [name, Math.min(...states.map((s) => s.utoff))]));

  const failures = [];
  const known = new Map();
  let checks = 0;
  d.locations.forEach((l, li) => {
    const iana = ianaOf[li];
    const ref = reference.get(iana);
    instants.forEach((t, i) => {
      checks++;
      const want = ref[i];
      const wantLocal = localText(t + want.utoff);
      const wantDaylight = want.utoff > lowest.get(iana);
      const got = shown[i][li];
      if (got.utoff === want.utoff && got.local === wantLocal && got.daylight === wantDaylight) return;
      const text = `${l.name}, ${l.country} (${iana}, zone "${d.zones[l.timeZoneIndex].name}") at ${isoOf(t)}Z: ` +
        `shows ${got.local} offset ${got.utoff / 60} daylight ${got.daylight ? 1 : 0}, ` +
        `tz says ${wantLocal} offset ${want.utoff / 60} daylight ${wantDaylight ? 1 : 0}`;
      if (KNOWN_APPROXIMATIONS.has(iana)) {
        if (!known.has(l)) known.set(l, []);
        known.get(l).push(text);
      } else {
        failures.push(text);
      }
    });
  });
  return { checks, instants: instants.length, failures, known };
}

async function main() {
  const args = parseArgs(process.argv.slice(2));
  const d = loadData(args.data);
  const problems = structureProblems(d);
  for (const p of problems) console.log(`FAIL structure: ${p}`);
  console.log(`structure: ${d.zones.length} zones, ${d.locations.length} locations, ${problems.length} problems`);
  if (args.structureOnly) return problems.length ? 1 : 0;

  const pinned = /IANA tz (\S+)/.exec(d.zoneId);
  const release = tzdataVersion();
  if (!pinned || pinned[1] !== release) {
    console.log(`FAIL: the data was made from tz ${pinned ? pinned[1] : '?'}, the pinned package holds ${release}`);
    return 1;
  }
  const r = await compareTimes(d, args);
  for (const f of r.failures.slice(0, 50)) console.log(`FAIL ${f}`);
  for (const [l, texts] of r.known) {
    const iana = d.listing[d.locations.indexOf(l)].iana;
    console.log(`known approximation (${KNOWN_APPROXIMATIONS.get(iana)}): ${l.name}, ${l.country} differs at ${texts.length} of ${r.instants} instants, first: ${texts[0]}`);
  }
  const source = args.cli ? path.basename(args.cli) : 'stored rules';
  console.log(`times (${source} against ${args.truth ? 'C library' : 'TZif reader'}): ${r.instants} instants x ${d.locations.length} locations, ` +
    `${r.failures.length} disagreements, ${r.known.size} locations with known approximations`);
  return problems.length || r.failures.length ? 1 : 0;
}

main().then(
  (status) => {
    process.exitCode = status;
  },
  (e) => {
    console.error(`check_data: ${e.stack || e.message}`);
    process.exitCode = 2;
  });
