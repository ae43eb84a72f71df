'use strict';
// The tz database the generators and the data checks read: one exact version of Debian's tzdata
// package, fetched with apt-get into a cache folder and unpacked there, never the build machine's
// own /usr/share/zoneinfo (which changes with every system update). The package's SHA-256 is
// pinned beside its version, so a regenerated file is byte for byte the committed one.
const fs = require('fs');
const os = require('os');
const path = require('path');
const crypto = require('crypto');
const { execFileSync } = require('child_process');

const REPO = path.resolve(__dirname, '../../..');
const DEFAULT_CACHE = path.join(REPO, 'build', 'tzdata-cache');
const PIN_FILE = path.resolve(__dirname, '../tzdata-pin.json');

// A Debian version: upstream release, then the Debian revision ("2026f-0+deb12u1").
const VERSION_PATTERN = /^[0-9]{4}[a-z]+-[0-9A-Za-z.+~]+$/;

function readPin(file = PIN_FILE) {
  const pin = JSON.parse(fs.readFileSync(file, 'utf8'));
  if (!VERSION_PATTERN.test(pin.package || '') || !/^[0-9a-f]{64}$/.test(pin.sha256 || '')) {
    throw new Error(`${file}: needs "package" (a tzdata version such as 2026f-0+deb12u1) and "sha256"`);
  }
  return { ...pin, release: pin.package.split('-')[0] };
}

function cacheDir() {
  return process.env.ZS_TZDATA_CACHE ? path.resolve(process.env.ZS_TZDATA_CACHE) : DEFAULT_CACHE;
}

function zoneinfoDir(version, cache = cacheDir()) {
  return path.join(cache, version, 'usr', 'share', 'zoneinfo');
}

function sha256(file) {
  return crypto.createHash('sha256').update(fs.readFileSync(file)).digest('hex');
}

// Downloads tzdata=version into a temporary folder and returns the .deb's path (the caller
// removes the folder). The version is checked against its pattern first: it goes to apt-get as
// one argument, never through a shell.
function download(version, tmp) {
  if (!VERSION_PATTERN.test(version)) throw new Error(`not a tzdata version: ${version}`);
  const fetch = () => execFileSync('apt-get', ['download', '-q', `tzdata=${version}`], { cwd: tmp, stdio: ['ignore', 'ignore', 'pipe'] });
  try {
    try {
      fetch();
    } catch (e) {
      // Package lists older than the pinned version: as root, bring them up to date once.
      if (typeof process.getuid !== 'function' || process.getuid() !== 0) throw e;
      execFileSync('apt-get', ['update', '-qq', '-o', 'DPkg::Lock::Timeout=600'], { stdio: ['ignore', 'ignore', 'pipe'] });
      fetch();
    }
  } catch (e) {
    const why = e.stderr ? e.stderr.toString().trim().split('\n').pop() : e.message;
    throw new Error(`apt-get could not download tzdata=${version} (${why}); ` +
      '`apt-cache policy tzdata` lists the versions Debian offers (apt-get update first)');
  }
  const debs = fs.readdirSync(tmp).filter((f) => f.endsWith('.deb'));
  if (debs.length !== 1) throw new Error(`apt-get download left ${debs.length} packages`);
  return path.join(tmp, debs[0]);
}

// The unpacked zoneinfo folder of the pinned package: from the cache when it is there, else
// downloaded, checked against the pinned digest and unpacked (into a fresh folder renamed into
// place, so an interrupted run never leaves half a release in the cache).
function ensureZoneinfo(pin = readPin(), cache = cacheDir()) {
  const dir = zoneinfoDir(pin.package, cache);
  const stamp = path.join(cache, pin.package, 'sha256');
  if (fs.existsSync(stamp) && fs.readFileSync(stamp, 'utf8').trim() === pin.sha256 && fs.existsSync(dir)) return dir;
  fs.mkdirSync(cache, { recursive: true });
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'tzdata-'));
  try {
    const deb = download(pin.package, tmp);
    const digest = sha256(deb);
    if (digest !== pin.sha256) {
      throw new Error(`tzdata ${pin.package} has SHA-256 ${digest}, the pin says ${pin.sha256}; not used`);
    }
    const staging = fs.mkdtempSync(path.join(cache, `.${pin.package}-`));
    execFileSync('dpkg-deb', ['-x', deb, staging]);
    fs.writeFileSync(path.join(staging, 'sha256'), `${digest}\n`);
    fs.rmSync(path.join(cache, pin.package), { recursive: true, force: true });
    fs.renameSync(staging, path.join(cache, pin.package));
  } finally {
    fs.rmSync(tmp, { recursive: true, force: true });
  }
  return dir;
}

// Moves the pin to another package version: downloads it, records its digest. The caller
// regenerates the data from it.
function repin(version, file = PIN_FILE) {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'tzdata-'));
  let digest;
  try {
    digest = sha256(download(version, tmp));
  } finally {
    fs.rmSync(tmp, { recursive: true, force: true });
  }
  const pin = { package: version, sha256: digest };
  fs.writeFileSync(file, JSON.stringify(pin, null, 2) + '\n');
  return readPin(file);
}

module.exports = { readPin, ensureZoneinfo, repin, zoneinfoDir, cacheDir, PIN_FILE };
