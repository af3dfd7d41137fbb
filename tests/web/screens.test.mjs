// SPDX-License-Identifier: GPL-3.0-or-later
// The title and the new game's board in the page, every cell equal to the
// native in-memory console's for the same seed and keys; with ?classic every
// screen of a turn as the classic game shows it, nothing marked on it.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { nativeRun, openPage, pageScreen, sendKey, start, untilWaiting } from "./helpers.mjs";

let env;
before(async () => { env = await start(); });
after(async () => { await env.close(); });

const cells = (s) => ({ text: s.text, fg: s.fg, bg: s.bg });

for (const [name, query, flags] of [["plain", "?seed=7", {}], ["with ?glyphs", "?seed=7&glyphs", { glyphs: true }]]) {
  test(`title and new-game screens equal the native ones, cell by cell (${name})`, async () => {
    const keys = [" "];
    const native = nativeRun(keys, { seed: 7, screens: 2, ...flags });
    const { page, context, problems } = await openPage(env, query);
    const cdp = await context.newCDPSession(page);

    const title = await pageScreen(page);
    assert.deepEqual(title.cells, Array(25).fill(40), "25 rows of 40 cells");
    assert.deepEqual(cells(title), cells(native.screens[0]));
    assert.match(title.text[1], /V E M O/);

    await sendKey(cdp, " ");
    await page.waitForFunction(() => window.vemoPage.waits === 2);
    await untilWaiting(page);
    const board = await pageScreen(page);
    assert.deepEqual(cells(board), cells(native.screens[1]));
    assert.deepEqual([board.row, board.col], [native.screens[1].row, native.screens[1].col], "the cursor");
    // The whole screen is on blue, as the game sets it.
    assert.ok(board.bg.every((row) => row === "1".repeat(40)));
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test("?classic keeps every screen of a turn cell for cell, with no marks, no help line and no key bar", async () => {
  const keys = ["m", " ", "3", "\r", "1", "\r", " ", "1", "7", "\r", "2", "0", "\r", "1", "9", "\r", "2", "0", "\r",
                "6", "\r", "5", "\r", " ", " ", " "];
  const native = nativeRun(keys, { seed: 7, classic: true });
  assert.equal(native.screens.length, keys.length + 1);
  const { page, context, problems } = await openPage(env, "?seed=7&classic", { width: 360, height: 640 });
  for (let i = 0; i < keys.length; ++i) {
    await untilWaiting(page);
    assert.deepEqual(cells(await pageScreen(page)), cells(native.screens[i]), `screen ${i}`);
    assert.equal(await page.locator("#screen span[data-target]").count(), 0, `screen ${i}: nothing marked`);
    await page.evaluate((k) => window.vemoPage.pushKey(k), keys[i]);
  }
  assert.equal(await page.locator("#help").isVisible(), false);
  assert.equal(await page.locator("#keybar").isVisible(), false);
  assert.equal(await page.locator("#autoplay").isVisible(), false);
  assert.deepEqual(problems, []);
  await context.close();
});
