// The page around the game: the grid whole at a phone's width and in a large
// window, the address options and their messages, the help line, the mute
// control, and readable messages when WebAssembly or the program is missing.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { countAudioStarts, openPage, start } from "./helpers.mjs";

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

test("bad address options get a clear message, never a broken page", async () => {
  for (const [query, says] of [["?seed=abc", /seed=abc.*whole number/], ["?seed=-3", /seed=-3/],
                               ["?seed=99999999999999999999999", /seed=9+: the seed is too large \(0 to 18446744073709551615\)/],
                               ["?seed=7x", /seed=7x.*whole number/],
                               ["?color", /unknown option 'color'/], ["?mute=2", /'mute' takes no value/],
                               ["?lang=fr", /lang=fr: no such language \(known: de, en\)/],
                               ["?lang=", /lang=: no such language/], ["?lang=EN", /lang=EN: no such language/]]) {
    const context = await env.browser.newContext();
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(e.message));
    await page.goto(env.base + query);
    await page.waitForSelector("#message:not([hidden])");
    assert.match(await page.locator("#message").textContent(), says, query);
    assert.deepEqual(errors, [], query);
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
  assert.equal(await page.locator("a[href='vemo.6.txt']").count(), 1);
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
