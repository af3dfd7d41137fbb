// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the phone page (a script, not a test; scripts/web-test does not
// run it):
//   node tests/web/measure_taps.mjs [games]
// the taps a whole game takes on an emulated phone (360 x 640) with rolled
// dice, played by a tapper that takes the first point the help line names,
// with Vemo's moves tapped on and played on by themselves; the row height
// and the time to the drawn title at the four phone sizes.
import { start } from "./helpers.mjs";
import { phonePage, phoneSizes, tapCell, tapKey } from "./phone.mjs";

const games = Number(process.argv[2] || 3);
const env = await start();
const help = (page) => page.locator("#help").textContent();
const cellOfPoint = (p) => {
  if (p === "bar") return { row: 21, col: 20 };
  const n = Number(p);
  const base = n <= 6 ? 42 - 3 * n : n <= 12 ? 38 - 3 * n : n <= 18 ? 3 * n - 37 : 3 * n - 33;
  return { row: n <= 12 ? 7 : 19, col: base };
};

// One game from the title to the farewell; the taps it took.
async function tapGame(seed, autoPlay) {
  const { page, context } = await phonePage(env, { width: 360, height: 640 }, `?seed=${seed}`);
  if (autoPlay) await page.locator("#autoplay").tap();
  let taps = 0, skip = 0;
  const press = async (keys) => { await tapKey(page, keys); ++taps; };
  let waits = -1;
  for (let step = 0; step < 3000; ++step) {
    // the next wait, once the last tap was taken
    await page.waitForFunction((w) => window.vemoPage.done || (window.vemoPage.waiting && window.vemoPage.waits > w), waits);
    waits = await page.evaluate(() => window.vemoPage.waits);
    if (await page.evaluate(() => window.vemoPage.done)) break;
    const kind = await page.evaluate(() => window.vemoPage.waitKind);
    const keys = await page.evaluate(() => [...document.querySelectorAll("#keybar button")].map((b) => b.dataset.key));
    const screen = await page.evaluate(() => document.querySelector("#screen").textContent);
    if (kind === "vemo-move" && autoPlay) {
      continue;  // the page goes on by itself
    }
    if (kind === "from") {
      if (keys.includes("0\r")) { await press("0\r"); continue; }
      if (keys.includes("bar\r")) { await press("bar\r"); continue; }
      await tapCell(page, { row: 13, col: 10 });  // off the points: the help line names them (not counted)
      await page.waitForFunction(() => window.vemoPage.waiting && /Tippen: /.test(document.querySelector("#help").textContent));
      waits = await page.evaluate(() => window.vemoPage.waits);  // the same field, asked on
      const points = /Tippen: (.*)$/.exec(await help(page))[1].split(", ");
      await tapCell(page, cellOfPoint(points[skip % points.length]));
      ++taps;
      continue;
    }
    if (kind === "to") {
      const line = await help(page);
      const target = /nach: (\d+|ab)\b/.exec(line) || /to: tap (\d+|off)\b/.exec(line);
      if (!target) { ++skip; await press("<\r"); continue; }
      skip = 0;
      if (target[1] === "ab") await press("ab\r");
      else { await tapCell(page, cellOfPoint(target[1])); ++taps; }
      continue;
    }
    if (keys.includes("j\r")) { await press(/Verdopp/.test(screen) ? "j\r" : "n\r"); continue; }  // takes Vemo's double; no save, no new game
    if (keys.includes(" ")) { await press(" "); continue; }
    if (/Spieler \?/.test(screen)) { await press("\r"); continue; }
    throw new Error(`seed ${seed}: stuck at ${kind} with ${keys}`);
  }
  await context.close();
  return taps;
}

for (const autoPlay of [false, true]) {
  const counts = [];
  for (let seed = 1; seed <= games; ++seed) counts.push(await tapGame(seed, autoPlay));
  const mean = counts.reduce((a, b) => a + b, 0) / counts.length;
  console.log(`taps per game at 360 x 640, ${autoPlay ? "Vemo playing on by itself" : "every move of Vemo tapped on"}: ` +
              `mean ${mean.toFixed(0)} (seeds 1-${games}: ${counts.join(", ")})`);
}

const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
for (const viewport of phoneSizes) {
  const drawn = [];
  let row = 0;
  for (let i = 0; i < 5; ++i) {
    const context = await env.browser.newContext({ viewport, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    await page.goto(env.base + "?seed=1");
    await page.waitForFunction(() => window.vemoPage && window.vemoPage.waiting);
    drawn.push(await page.evaluate(() => window.vemoPage.firstDrawnAt));
    row = await page.evaluate(() => document.querySelector("#screen > div").getBoundingClientRect().height);
    await context.close();
  }
  console.log(`${viewport.width} x ${viewport.height}: rows of ${row} px, navigation to the drawn title median ` +
              `${median(drawn).toFixed(0)} ms (${drawn.map((t) => t.toFixed(0)).join(", ")})`);
}
await env.close();
