'use strict';
// The tz database's zone.tab from one exact Debian tzdata package, fetched with apt (whose signed
// indices check the package) and kept in a cache folder by version, so that a build machine's own
// tzdata never decides what the generator reads.
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

function cacheDir(version) {
  const base = process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache');
  return path.join(base, 'zonescape', `tzdata-${version}`);
}

// The text of usr/share/zoneinfo/<name> in package tzdata=<version>.
function zoneinfoText(version, name) {
  if (!/^[0-9A-Za-z.+~:-]+$/.test(version)) throw new Error(`unusable tzdata version ${version}`);
  const dir = cacheDir(version);
  const file = path.join(dir, name);
  if (!fs.existsSync(file)) {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zonescape-tzdata-'));
    try {
      execFileSync('apt-get', ['download', `tzdata=${version}`], { cwd: work, stdio: ['ignore', 'ignore', 'pipe'] });
      const deb = fs.readdirSync(work).find((f) => f.endsWith('.deb'));
      if (!deb) throw new Error(`apt-get download tzdata=${version} gave no package`);
      execFileSync('dpkg-deb', ['-x', deb, 'root'], { cwd: work });
      fs.mkdirSync(dir, { recursive: true });
      for (const tab of ['zone.tab', 'zone1970.tab']) {
        fs.copyFileSync(path.join(work, 'root', 'usr', 'share', 'zoneinfo', tab), path.join(dir, tab));
      }
    } finally {
      fs.rmSync(work, { recursive: true, force: true });
    }
  }
  return fs.readFileSync(file, 'utf8');
}

// "-720041+0023206" or "-7750+16636": degrees, minutes and optional seconds.
function parseIsoCoordinates(text) {
  const m = /^([+-]\d{2})(\d{2})(\d{2})?([+-]\d{3})(\d{2})(\d{2})?$/.exec(text);
  if (!m) throw new Error(`unreadable coordinates ${text}`);
  const value = (d, mm, ss) => (d.startsWith('-') ? -1 : 1) * (Math.abs(Number(d)) + Number(mm) / 60 + Number(ss || 0) / 3600);
  return { lat: value(m[1], m[2], m[3]), lon: value(m[4], m[5], m[6]) };
}

// Rows of zone.tab for one country code: { zone, lat, lon, comment }.
function zoneTabRows(text, country) {
  return text.split('\n').filter((l) => l && !l.startsWith('#')).map((l) => l.split('\t'))
    .filter(([codes]) => codes.split(',').includes(country))
    .map(([, coords, zone, comment]) => ({ zone, ...parseIsoCoordinates(coords), comment: comment || '' }));
}

module.exports = { zoneinfoText, zoneTabRows, parseIsoCoordinates };
