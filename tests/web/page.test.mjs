// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game: the grid whole at a phone's width and in a large
// window, the address options (their messages, the parameters other sites
// add, the values of a setting), the help line, the mute control, and
// readable messages when WebAssembly or the program is missing.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { countAudioStarts, nativeRun, openPage, pageScreen, sendKey, start, untilWaiting } from "./helpers.mjs";

let env;
before(async () => { env = await start(); });
after(async () => { await env.close(); });

for (const viewport of [{ width: 360, height: 640 }, { width: 1920, height: 1080 }]) {
  test(`the whole grid is shown at ${viewport.width} x ${viewport.height}`, async () => {
    const { page, context, problems } = await openPage(env, "?seed=1", viewport);
    const box = await page.locator("#screen").boundingBox();
    assert.ok(box.x >= 0 && box.y >= 0, "starts inside the window");
    assert.ok(box.x + box.width <= viewport.width && box.y + box.height <= viewport.height, "ends inside the window");
    // 40 x 25 cells of equal size: the proportions of the text screen.
    const last = await page.locator("#screen > div:nth-child(25) > span:nth-child(40)").boundingBox();
    const first = await page.locator("#screen > div:nth-child(1) > span:nth-child(1)").boundingBox();
    assert.ok(Math.abs(last.x + last.width - (box.x + box.width)) < 1.5, "row 25 reaches the right edge");
    assert.ok(Math.abs(first.width * 40 - box.width) < 1.5 && Math.abs(first.height * 25 - box.height) < 1.5);
    // A narrow portrait screen takes the single-width face (9 x 16), so that a
    // row is high enough to read and tap; elsewhere the PC's double width.
    const cell = viewport.width < viewport.height ? { w: 9, h: 16 } : { w: 9, h: 8 };
    assert.ok(Math.abs(box.width / box.height - (40 * cell.w) / (25 * cell.h)) < 0.02, "proportions of 40 x 25 cells");
    if (viewport.width < viewport.height) assert.ok(first.height >= 14, `rows of ${first.height} px`);
    if (viewport.width > 1000) assert.ok(box.width > 1000, "a large window gets a large grid");
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test("bad values of the address options get a clear message in the page's language, never a broken page", async () => {
  const german = "Mit dieser Adresse startet das Spiel nicht: ", english = "This address cannot be used: ";
  for (const [query, says] of [
    ["?seed=abc", `${german}seed=abc: der Startwert ist eine ganze Zahl ab 0, zum Beispiel ?seed=7`],
    ["?seed=abc&lang=en", `${english}seed=abc: the seed is a whole number 0 or more, for example ?seed=7`],
    ["?lang=en&seed=-3", `${english}seed=-3: the seed is a whole number 0 or more, for example ?seed=7`],
    ["?seed=7x&lang=en", `${english}seed=7x: the seed is a whole number 0 or more, for example ?seed=7`],
    ["?seed", `${german}seed=: der Startwert ist eine ganze Zahl ab 0, zum Beispiel ?seed=7`],
    ["?seed=99999999999999999999999", `${german}seed=99999999999999999999999: der Startwert ist zu groß (0 bis 18446744073709551615)`],
    ["?lang=en&seed=99999999999999999999999", `${english}seed=99999999999999999999999: the seed is too large (0 to 18446744073709551615)`],
    ["?mute=2", `${german}mute=2: ?mute oder ?mute=1 schaltet ein, ?mute=0 aus`],
    ["?lang=en&glyphs=yes", `${english}glyphs=yes: ?glyphs or ?glyphs=1 turns it on, ?glyphs=0 off`],
    ["?lang=fr", `${german}lang=fr: diese Sprache gibt es nicht (bekannt: de, en), zum Beispiel ?lang=en`],
    ["?lang=", `${german}lang=: diese Sprache gibt es nicht (bekannt: de, en), zum Beispiel ?lang=en`],
    ["?lang=EN&fbclid=y", `${german}lang=EN: diese Sprache gibt es nicht (bekannt: de, en), zum Beispiel ?lang=en`],
  ]) {
    const context = await env.browser.newContext();
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(e.message));
    await page.goto(env.base + query);
    await page.waitForSelector("#message:not([hidden])");
    assert.equal(await page.locator("#message").textContent(), says, query);
    assert.equal(await page.evaluate(() => window.vemoPage.waits), 0, `${query}: no game`);
    assert.deepEqual(errors, [], query);
    await context.close();
  }
});

test("parameters that other sites add to a link are ignored and named once in the console", async () => {
  const keys = [" ", " "];
  const [seven, eight] = [7, 8].map((seed) => nativeRun(keys, { seed, screens: 3 }));
  assert.notDeepEqual(seven.screens[2].text, eight.screens[2].text, "the opening roll shows the seed");
  const notes = [];
  const context = await env.browser.newContext();
  const page = await context.newPage();
  page.on("console", (m) => { if (m.text().includes("ignored")) notes.push(`${m.type()}: ${m.text()}`); });
  await page.goto(env.base + "?utm_source=x&fbclid=y&seed=7&color");
  const cdp = await context.newCDPSession(page);
  for (const key of keys) {
    await untilWaiting(page);
    await sendKey(cdp, key);
  }
  await page.waitForFunction(() => window.vemoPage.waits === 3 && window.vemoPage.waiting);
  assert.deepEqual((await pageScreen(page)).text, seven.screens[2].text);
  assert.equal(await page.locator("#message").isHidden(), true);
  assert.deepEqual(notes, ["info: Vemo: not an option of the page, ignored: utm_source, fbclid, color"]);
  await context.close();
});

test("a setting is on as ?mute, ?mute=1 or ?mute=true and off as ?mute=0 or ?mute=false", async () => {
  for (const [query, on] of [["?seed=3&mute", true], ["?seed=3&mute=1", true], ["?seed=3&mute=true", true],
                             ["?seed=3&mute=0", false], ["?seed=3&mute=false", false]]) {
    const { page, context, problems } = await openPage(env, query, undefined, countAudioStarts);
    assert.equal(await page.locator("#mute").isChecked(), on, query);
    // the key field has the keys (a click on the board would be a key itself)
    await page.locator("#keys").focus();
    await page.keyboard.press("x");
    await page.waitForFunction(() => window.vemoPage.soundLog.length === 1 && window.vemoPage.waiting);
    if (on) assert.equal(await page.evaluate(() => window.audioStarts), 0, `${query}: silent`);
    assert.deepEqual(problems, [], query);
    await context.close();
  }
  for (const [query, hidden] of [["?seed=3&classic=1", true], ["?seed=3&classic=0", false]]) {
    const { page, context } = await openPage(env, query);
    await page.waitForFunction(() => window.vemoPage.waits === 1);
    assert.equal(await page.locator("#help").isHidden(), hidden, query);
    await context.close();
  }
});

test("the help line below the grid says what the game waits for, ?classic hides it; ?mute checks the control", async () => {
  const { page, context } = await openPage(env, "?seed=2&mute");
  // The title screen waits for "m" (dice typed in) or any other key.
  await page.waitForFunction(() => document.querySelector("#help").textContent !== "");
  assert.match(await page.locator("#help").textContent(), /^m: Würfel selbst eingeben/);
  assert.ok((await page.locator("#help").boundingBox()).height > 0);
  await page.evaluate(() => window.vemoPage.setHelpLine("von : 1..24, bar, end"));
  assert.equal(await page.locator("#help").textContent(), "von : 1..24, bar, end");
  assert.ok(await page.locator("#help").isVisible());
  assert.equal(await page.locator("#mute").isChecked(), true);
  assert.match(await page.locator("#credits").textContent(), /Ultimate Oldschool PC Font Pack.*VileR.*CC BY-SA 4\.0/s);
  assert.equal(await page.locator("a#manual[href='manual.html#de'][target='_blank']").count(), 1);
  await context.close();

  const classic = await openPage(env, "?seed=2&classic");
  await classic.page.evaluate(() => window.vemoPage.setHelpLine("von : 1..24, bar, end"));
  assert.equal(await classic.page.locator("#help").isVisible(), false);
  assert.equal(await classic.page.locator("#mute").isChecked(), false);
  await classic.context.close();
});

test("no WebAssembly, or a program that does not load: a readable message", async () => {
  const cases = [
    ["no WebAssembly", (c) => c.addInitScript(() => { delete window.WebAssembly; }), /kein WebAssembly/],
    ["vemo.js missing", (c) => c.route("**/vemo.js", (r) => r.fulfill({ status: 404, body: "" })), /vemo\.js/],
    ["vemo.wasm broken", (c) => c.route("**/vemo.wasm", (r) => r.fulfill({ status: 200, contentType: "application/wasm",
                                                                          body: "not wasm" })), /Internal error/],
  ];
  for (const [name, prepare, says] of cases) {
    const context = await env.browser.newContext();
    await prepare(context);
    const page = await context.newPage();
    await page.goto(env.base + "?seed=1");
    await page.waitForSelector("#message:not([hidden])");
    assert.match(await page.locator("#message").textContent(), says, name);
    await context.close();
  }
});

test("an internal error shows a message with the seed that replays the game", async () => {
  for (const [query, seed] of [["?seed=31", "31"], ["", null]]) {
    const { page, context } = await openPage(env, query);
    // The page's sound fails at the next click: the error goes up through the game.
    await page.evaluate(() => { window.vemoPage.playSamples = () => { throw new Error("audio broke"); }; });
    await page.keyboard.press("x");
    await page.waitForSelector("#message:not([hidden])");
    const text = await page.locator("#message").textContent();
    assert.match(text, /Internal error: .*audio broke/);
    // Without ?seed the game's seed comes from the clock when the title is left.
    const used = seed ?? (await page.evaluate(() => window.vemoPage.seed));
    assert.match(used, /^\d+$/);
    assert.ok(text.includes(`?seed=${used} `), text);
    await context.close();
  }
});

test("the mute control silences the sounds and turns them back on", async () => {
  const { page, context, problems } = await openPage(env, "?seed=3", undefined, countAudioStarts);
  await page.locator("#mute").check();
  await page.locator("#keys").focus();  // a click on the screen would be a key of its own
  await page.keyboard.press("x");
  await page.waitForFunction(() => window.vemoPage.waits === 2 && window.vemoPage.waiting);
  assert.deepEqual(await page.evaluate(() => window.vemoPage.soundLog.map((s) => s.sound)), ["O2EL64"]);
  assert.equal(await page.evaluate(() => window.audioStarts), 0);
  await page.locator("#mute").uncheck();
  await page.keyboard.press("m");
  await page.waitForFunction(() => window.vemoPage.soundLog.length === 2);
  assert.equal(await page.evaluate(() => window.audioStarts), 1);
  assert.deepEqual(problems, []);
  await context.close();
});
