'use strict';
// Runs GMT in a scratch folder of its own: GMT leaves session files (gmt.history) where it runs.
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

function withScratchDir(fn) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mapgen-'));
  try {
    return fn(dir);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

function runGmt(dir, args, options = {}) {
  return execFileSync('gmt', args, { cwd: dir, maxBuffer: 1 << 28, ...options });
}

module.exports = { withScratchDir, runGmt };
