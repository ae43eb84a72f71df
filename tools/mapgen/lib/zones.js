'use strict'; module.exports = { buildZoneLines: () => [] };
