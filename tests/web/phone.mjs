// SPDX-License-Identifier: GPL-3.0-or-later
// What the phone tests share: the four phone sizes, taps on the board's
// points and on the key bar's buttons, a whole game by taps (with Vemo's
// moves played on by themselves or tapped on), and the sizes of the page's
// controls and of the board.
import { untilWaiting } from "./helpers.mjs";

export const phoneSizes = [
  { width: 360, height: 640 }, { width: 390, height: 844 }, { width: 844, height: 390 }, { width: 640, height: 360 },
];

export async function phonePage(env, viewport, query = "?seed=7", initScript = null) {
  const context = await env.browser.newContext({ viewport, isMobile: true, hasTouch: true, acceptDownloads: true });
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  page.on("console", (m) => { if (m.type() === "error") problems.push(`console error: ${m.text()}`); });
  await page.goto(env.base + query);
  await untilWaiting(page);
  return { page, context, problems };
}

// The centre of a cell of the board that stands for the point.
export function cellOf(point) {
  if (point === "bar") return { row: 21, col: 20 };
  if (point === "ab") return { row: 17, col: 40 };
  const p = Number(point);
  const base = p <= 6 ? 42 - 3 * p : p <= 12 ? 38 - 3 * p : p <= 18 ? 3 * p - 37 : 3 * p - 33;
  return { row: p <= 12 ? 7 : 19, col: base };
}
export async function tapCell(page, { row, col }) {
  const box = await page.locator("#screen").boundingBox();
  await page.touchscreen.tap(box.x + ((col - 0.5) * box.width) / 40, box.y + ((row - 0.5) * box.height) / 25);
}
// The key bar's button that sends these keys ("3\r" for a die, " " to go on).
export async function tapKey(page, keys) {
  const at = await page.evaluate((k) => [...document.querySelectorAll("#keybar button")].findIndex((b) => b.dataset.key === k), keys);
  if (at < 0) throw new Error(`no button for ${JSON.stringify(keys)} in ${await page.locator("#keybar").textContent()}`);
  await page.locator("#keybar button").nth(at).tap();
}

// A game's steps: a button of the key bar, a line typed on the ⌫/Enter bar
// (a name), a tap on the board (a point, "bar" or "ab"), a tap on the board
// where any key goes on.
export const bar = (keys) => ({ bar: keys });
export const line = (text) => ({ line: text });
export const tap = (point) => ({ tap: String(point) });
export const tapOn = { tapOn: true };
export const go = bar(" ");
export const answer = (k) => bar(k + "\r");

// Seed 7 with typed dice (the first game of game_script.mjs, by taps): the
// dice and the answers are one tap each.
export const tapGame = [
  bar("m"), go,                                   // title: dice typed in; the new board
  answer("3"), answer("1"), go,                   // opening: 3 for Spieler, 1 for Vemo
  tap(17), tap(20), tap(19), tap(20),             // Spieler 3-1
  answer("6"), answer("5"), go, tapOn,            // Vemo 6-5 (a tap on the board goes on too)
  go, answer("6"), answer("4"), tap(1), tap(7), tap(1), tap(5),
  answer("3"), answer("1"), go, go,               // Vemo 3-1 hits on 5
  bar("v"), go,                                   // Spieler doubles, Vemo takes
  answer("2"), answer("6"), tap("bar"), tap(2), tap(12), tap(18),
  answer("3"), answer("3"), go, go, go, go,       // Vemo 3-3 hits twice
  go, answer("1"), answer("2"), tap(13),          // refused: both on the bar
  go, tap("bar"), tap(1), tap("bar"), tap(2),
  answer("n"), go, go, go,                        // Vemo doubles, Spieler gives up
  answer("j"), line(""),                          // saved as VEMO.001 under the default name
  answer("n"), go,                                // no new game; the farewell
];
export const refusedAt = tapGame.findIndex((s) => s.tap === "13");

// The keys the native program gets for the same entries.
export function typedKeys(steps) {
  const keys = [];
  for (const s of steps) {
    if (s.bar !== undefined) keys.push(...s.bar);
    else if (s.tapOn) keys.push(" ");
    else keys.push(...(s.line ?? s.tap), "\r");
  }
  return keys;
}

// Plays the steps by taps; with autoPlay, a step that would go on after one
// of Vemo's partial moves is left to the page, which plays on by itself.
// before(i) runs at each wait first. The number of taps made.
export async function playByTaps(page, steps, { autoPlay = false, before = async () => {}, afterStep = async () => {} } = {}) {
  let taps = 0;
  for (let i = 0; i < steps.length; ++i) {
    const s = steps[i];
    await untilWaiting(page);
    await before(i);
    if (autoPlay && (s.tapOn || s.bar === " ") && await page.evaluate(() => window.vemoPage.waitKind === "vemo-move")) {
      const waits = await page.evaluate(() => window.vemoPage.waits);
      await page.waitForFunction((w) => window.vemoPage.waits > w, waits);
      continue;
    }
    if (s.bar !== undefined) { await tapKey(page, s.bar); ++taps; }
    else if (s.tapOn) { await tapCell(page, { row: 13, col: 30 }); ++taps; }
    else if (s.tap !== undefined) { await tapCell(page, cellOf(s.tap)); ++taps; }
    else {
      for (const ch of s.line) { await untilWaiting(page); await tapKey(page, ch); ++taps; }
      await untilWaiting(page);
      await tapKey(page, "\r");
      ++taps;
    }
    await afterStep(i);
  }
  return taps;
}

// In the page: each visible control with the box a tap on it hits (a
// checkbox's is its label), its text size, and the board's measures.
export function measureControls(page) {
  return page.evaluate(() => {
    const controls = [];
    const seen = new Set();
    for (const el of document.querySelectorAll("button, input:not(#keys), select, a")) {
      if (el.offsetParent === null || el.closest("[hidden]")) continue;
      const target = el.matches("input[type=checkbox]") && el.closest("label") ? el.closest("label") : el;
      if (seen.has(target)) continue;
      seen.add(target);
      const r = target.getBoundingClientRect();
      const name = el.id || el.dataset.key || el.getAttribute("aria-label") || el.textContent.trim().slice(0, 20);
      controls.push({ name: name.replace(/[\r\b]/g, (c) => (c === "\r" ? "⏎" : "⌫")), w: r.width, h: r.height,
                      font: parseFloat(getComputedStyle(target).fontSize),
                      box: el.matches("input[type=checkbox]") ? [el.offsetWidth, el.offsetHeight] : null });
    }
    const screen = document.getElementById("screen").getBoundingClientRect();
    const row = screen.height / 25, cell = screen.width / 40;
    return { controls, row, point: { w: 3 * cell, h: 9 * row }, tray: { w: 9 * cell, h: 3 * row },
             help: parseFloat(getComputedStyle(document.getElementById("help")).fontSize),
             scrollWidth: document.documentElement.scrollWidth, innerWidth };
  });
}

// Where the board, the help line, the key bar and the settings stand.
export function placesOf(page) {
  return page.evaluate(() => ["screen", "help", "keybar", "controls"].map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [id, ...[r.left, r.top, r.width, r.height].map(Math.round)].join(" ");
  }));
}
