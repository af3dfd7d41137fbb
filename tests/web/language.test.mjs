// SPDX-License-Identifier: GPL-3.0-or-later
// The game in English on the page (?lang=en): the screens equal the native
// English ones cell by cell, and the page's language choice names the
// languages and reloads in the one chosen. (An unknown language is among the
// bad address options of page.test.mjs.)
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { nativeRun, openPage, pageScreen, sendKey, start, untilWaiting } from "./helpers.mjs";

let env;
before(async () => { env = await start(); });
after(async () => { await env.close(); });

const cells = (s) => ({ text: s.text, fg: s.fg, bg: s.bg });

test("?lang=en: the title, the board and the help line in English, the screens equal to the native ones", async () => {
  const native = nativeRun([" "], { seed: 7, screens: 2, lang: "en" });
  const { page, context, problems } = await openPage(env, "?seed=7&lang=en");
  const cdp = await context.newCDPSession(page);
  const title = await pageScreen(page);
  assert.deepEqual(cells(title), cells(native.screens[0]));
  assert.match(title.text[4], /Backgammon program/);
  assert.equal(await page.locator("#help").textContent(), "m: type the dice yourself, any other key: roll the dice");
  await sendKey(cdp, " ");
  await page.waitForFunction(() => window.vemoPage.waits === 2);
  await untilWaiting(page);
  const board = await pageScreen(page);
  assert.deepEqual(cells(board), cells(native.screens[1]));
  assert.match(board.text[23], /Player  167/);
  assert.equal(await page.locator("#lang").inputValue(), "en");
  assert.deepEqual(await page.locator("#lang option").allTextContents(), ["de", "en"]);
  assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
  assert.deepEqual(problems, []);
  await context.close();
});

test("the language choice reloads the page in that language, keeping the other options", async () => {
  const { page, context, problems } = await openPage(env, "?seed=4&mute");
  assert.equal(await page.locator("#lang").inputValue(), "de");
  assert.match((await pageScreen(page)).text[4], /Backgammonprogramm/);
  await Promise.all([page.waitForURL(/lang=en/), page.locator("#lang").selectOption("en")]);
  await untilWaiting(page);
  const url = new URL(page.url());
  assert.equal(url.searchParams.get("seed"), "4");
  assert.equal(url.searchParams.has("mute"), true);
  assert.match((await pageScreen(page)).text[4], /Backgammon program/);
  await Promise.all([page.waitForURL((u) => !u.searchParams.has("lang")), page.locator("#lang").selectOption("de")]);
  await untilWaiting(page);
  assert.match((await pageScreen(page)).text[4], /Backgammonprogramm/);
  assert.deepEqual(problems, []);
  await context.close();
});
