#!/usr/bin/env node
'use strict';
// Makes sure the pinned tzdata package is unpacked in the cache (downloading it with apt-get when
// it is not) and prints its zoneinfo folder. The data checks run it before they start.
const { ensureZoneinfo, readPin } = require('./lib/tzpackage');

try {
  const pin = readPin();
  console.log(ensureZoneinfo(pin));
} catch (e) {
  console.error(`fetch-tzdata: ${e.message}`);
  process.exitCode = 2;
}
