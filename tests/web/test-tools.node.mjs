// The page's test tools run on the Node each supported system ships: every
// package in the lock that names the Node versions it accepts (its
// `engines`) accepts Debian 12's own Node and the one running this test.
// npm ci only warns about a package that refuses the Node it runs on; the
// package then stops when the tests start.
//   node --test tests/web/test-tools.node.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import semver from 'semver';

const lock = JSON.parse(readFileSync(new URL('package-lock.json', import.meta.url), 'utf8'));
const packages = Object.entries(lock.packages).filter(([name]) => name !== '');

const nodes = [
  ["Debian 12's Node", '18.20.4'],
  ['the Node running this test', process.versions.node],
];

test('the lock names the Node versions that the drivers and the runner accept', () => {
  const drivers = ['@playwright/test', 'playwright-core', 'puppeteer-core', 'selenium-webdriver'];
  const unnamed = drivers.filter((name) => !lock.packages[`node_modules/${name}`]?.engines?.node);
  assert.deepEqual(unnamed, []);
});

for (const [system, version] of nodes) {
  test(`every locked package accepts ${system} (${version})`, () => {
    const refusing = packages
      .filter(([, entry]) => entry.engines?.node && !semver.satisfies(version, entry.engines.node))
      .map(([name, entry]) => `${name.replace(/^.*node_modules\//, '')} ${entry.version} wants Node ${entry.engines.node}`);
    assert.deepEqual(refusing, []);
  });
}
