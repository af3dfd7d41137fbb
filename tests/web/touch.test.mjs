// SPDX-License-Identifier: GPL-3.0-or-later
// The page on an emulated phone (touch, no keyboard), upright and on its
// side: a whole game played by taps alone, on the board's points and the key
// bar, saves the record the native program saves for the same seed and
// entries typed; a refused tap gets the refusal and the tone of the typed
// entry; the rows are high enough to read, the board, the help line and the
// key bar stay in the window and none of them moves from one prompt to the
// next nor after the farewell; then a new game starts; the page's controls
// keep the on-screen keyboard down.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { after, before, test } from "node:test";
import { nativeRun, pageScreen, start, untilWaiting } from "./helpers.mjs";
import { cellOf, placesOf, playByTaps, refusedAt, tapCell, tapGame, typedKeys } from "./phone.mjs";

let env;
before(async () => { env = await start(); });
after(async () => { await env.close(); });

// Where the board, its help line and the key bar stand, and what of them is
// outside the window; the settings below them may be scrolled to, sideways
// nothing is.
function layout(page) {
  return page.evaluate(() => {
    const outside = [];
    for (const el of document.querySelectorAll("#keybar button, #help, #screen")) {
      if (el.offsetParent === null) continue;
      const r = el.getBoundingClientRect();
      if (r.left < 0 || r.top < 0 || r.right > innerWidth + 0.5 || r.bottom > innerHeight + 0.5)
        outside.push(`${el.id || el.textContent.trim()} at ${[r.left, r.top, r.right, r.bottom].map(Math.round)}`);
    }
    if (document.documentElement.scrollWidth > innerWidth) outside.push(`the page is ${document.documentElement.scrollWidth} px wide`);
    const keybar = document.querySelector("#keybar").getBoundingClientRect();
    const help = document.querySelector("#help").getBoundingClientRect();
    const row = document.querySelector("#screen > div").getBoundingClientRect().height;
    return { outside, fixed: [keybar.top, keybar.height, help.top, help.height].map(Math.round), row };
  });
}

for (const viewport of [{ width: 360, height: 640 }, { width: 844, height: 390 }]) {
  test(`a whole game by taps on a phone at ${viewport.width} x ${viewport.height}: the native record`, async () => {
    const native = nativeRun(typedKeys(tapGame), { seed: 7, screens: 0 });
    assert.deepEqual(Object.keys(native.files), ["VEMO.001"]);
    assert.equal(native.exited, true);

    const context = await env.browser.newContext({ viewport, isMobile: true, hasTouch: true, acceptDownloads: true });
    const page = await context.newPage();
    const problems = [];
    page.on("pageerror", (e) => problems.push(e.message));
    const downloads = [];
    page.on("download", (d) => downloads.push(d));
    await page.goto(env.base + "?seed=7");
    await untilWaiting(page);
    const first = await layout(page);
    const places = await placesOf(page);
    if (viewport.width === 360) assert.ok(first.row >= 14, `rows of ${first.row} px`);

    const taps = await playByTaps(page, tapGame, {
      before: async (i) => {
        const now = await layout(page);
        assert.deepEqual(now.outside, [], `step ${i}: controls outside the window`);
        assert.deepEqual(now.fixed, first.fixed, `step ${i}: the help line and the key bar stay where they are`);
      },
      afterStep: async (i) => {
        if (i !== refusedAt) return;
        // the refusal of the typed entry: the message, the tone, the reason
        await page.waitForFunction(() => window.vemoPage.soundLog.some((x) => x.sound === "tone 220 15"));
        await untilWaiting(page);
        assert.equal((await pageScreen(page)).text[2].slice(0, 17), "Falsche Eingabe !");
        assert.match(await page.locator("#help").textContent(), /^Falsch: .*Taste: weiter$/);
      },
    });
    console.log(`# taps for the whole game at ${viewport.width} x ${viewport.height}, every move of Vemo tapped on: ${taps}`);
    await page.waitForFunction(() => window.vemoPage.done);

    // the record as the native program saved it, the sounds in its order
    await page.waitForFunction(() => document.querySelectorAll("#record-list li").length === 1);
    assert.deepEqual(downloads.map((d) => d.suggestedFilename()), ["VEMO.001"]);
    assert.deepEqual(new Uint8Array(await readFile(await downloads[0].path())), Uint8Array.from(native.files["VEMO.001"]));
    assert.deepEqual(await page.evaluate(() => window.vemoPage.soundLog.map((x) => x.sound)), native.sounds);

    // after the farewell nothing has moved, the help line is empty; a new
    // game, from the title
    assert.deepEqual((await layout(page)).outside, []);
    assert.deepEqual(await placesOf(page), places, "the board, the help line, the key bar and the settings stay put");
    assert.equal(await page.locator("#help").textContent(), "");
    await page.locator("#keybar button.new-game").tap();
    await page.waitForFunction(() => window.vemoPage && window.vemoPage.waiting && !window.vemoPage.done);
    assert.match((await pageScreen(page)).text[1], /V E M O/);
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test("the key bar has the wait's keys in the page's language; a desktop can hide it and does not scroll", async () => {
  const context = await env.browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  await page.goto(env.base + "?seed=7&lang=en");
  await untilWaiting(page);
  const labels = () => page.locator("#keybar button").allTextContents();
  assert.deepEqual(await labels(), ["go on", "m"]);
  const fits = () => page.evaluate(() => document.documentElement.scrollHeight <= innerHeight &&
                                         document.documentElement.scrollWidth <= innerWidth);
  assert.equal(await fits(), true, "no scrolling at 1280 x 800");
  await page.locator("#keybar button").first().click();
  await page.waitForFunction(() => window.vemoPage.waits === 2 && window.vemoPage.waiting);
  assert.deepEqual(await labels(), ["go on"]);
  await page.locator("#keybar-shown").uncheck();
  assert.equal(await page.locator("#keybar").isVisible(), false);
  assert.equal(await fits(), true);
  await page.reload();
  await untilWaiting(page);
  assert.equal(await page.locator("#keybar").isVisible(), false, "the choice is kept");
  await context.close();
});

// Typed dice on seed 7 up to the first "von :": Spieler opens 3-1.
async function toFirstFrom(page) {
  for (const keys of ["m", " ", "3\r", "1\r", " "]) {
    await untilWaiting(page);
    await page.evaluate((k) => window.vemoPage.pushText(k), keys);
  }
  await untilWaiting(page);
}

test("on a phone the hint, the tutor and the mute box leave the on-screen keyboard down; the bar goes on", async () => {
  const context = await env.browser.newContext({ viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  await page.goto(env.base + "?seed=7");
  await toFirstFrom(page);
  await page.waitForFunction(() => !document.querySelector("#hint").disabled);
  const keyField = () => page.evaluate(() => document.activeElement === document.getElementById("keys"));
  await page.evaluate(() => document.getElementById("keys").blur());
  await page.locator("#hint").tap();
  await page.waitForFunction(() => document.querySelector("#help").textContent.startsWith("Vemo würde"));
  assert.equal(await keyField(), false, "the hint does not bring up the on-screen keyboard");
  for (const box of ["#tutor", "#mute"]) {
    await page.locator(box).tap();
    assert.equal(await page.locator(box).isChecked(), true, box);
    assert.equal(await keyField(), false, `${box} does not bring up the on-screen keyboard`);
  }
  // the move is still played on the key bar and the board
  await untilWaiting(page);
  assert.equal(await page.locator("#keybar").getAttribute("aria-label"), "Tastenleiste");
  await tapCell(page, cellOf(17));
  await page.waitForFunction(() => /^nach: 20 oder 18/.test(document.querySelector("#help").textContent));
  assert.equal(await keyField(), false);
  assert.deepEqual(problems, []);
  await context.close();
});

// An on-screen keyboard that covers the lower part of the window (a visual
// viewport of that height, as a phone's browser reports it).
function fakeKeyboard() {
  const vv = new EventTarget();
  let covered = 0;
  Object.defineProperties(vv, {
    height: { get: () => window.innerHeight - covered }, width: { get: () => window.innerWidth },
    offsetTop: { value: 0 }, offsetLeft: { value: 0 }, scale: { value: 1 },
  });
  Object.defineProperty(window, "visualViewport", { value: vv, configurable: true });
  window.keyboardCovers = (px) => { covered = px; vv.dispatchEvent(new Event("resize")); };
}

test("an on-screen keyboard over the page leaves the row being asked in sight", async () => {
  const context = await env.browser.newContext({ viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true });
  await context.addInitScript(fakeKeyboard);
  const page = await context.newPage();
  await page.goto(env.base + "?seed=7");
  await toFirstFrom(page);
  assert.match((await pageScreen(page)).text[22], /von :/);
  const rowBox = () => page.locator("#screen > div:nth-child(23)").boundingBox();
  const before = await rowBox();
  for (const covered of [200, 120]) {
    await page.evaluate((px) => window.keyboardCovers(px), covered);
    const row = await rowBox();
    assert.ok(row.y >= 0 && row.y + row.height <= 390 - covered + 0.5, `row 23 at ${row.y}..${row.y + row.height}, ${covered} px covered`);
  }
  // the cursor moves on to "nach:" in row 24: still in sight
  await page.evaluate(() => window.vemoPage.pushText("17\r"));
  await page.waitForFunction(() => document.querySelector("#screen > div:nth-child(24) .cursor"));
  const to = await page.locator("#screen > div:nth-child(24)").boundingBox();
  assert.ok(to.y + to.height <= 390 - 120 + 0.5, `row 24 ends at ${to.y + to.height}`);
  await page.evaluate(() => window.keyboardCovers(0));
  assert.deepEqual(await rowBox(), before, "back in place without the keyboard");
  await context.close();
});

test("on a phone the tutor's words wrap on the rows below its verdict, inside the width, nothing cut", async () => {
  const context = await env.browser.newContext({ viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  await page.goto(env.base + "?seed=7&tutor");
  await toFirstFrom(page);
  for (const keys of ["12\r", "15\r", "15\r", "16\r"]) {  // not the book's 17/20 19/20
    await untilWaiting(page);
    await page.evaluate((k) => window.vemoPage.pushText(k), keys);
  }
  await page.waitForFunction(() => document.querySelector("#help").textContent.startsWith("Vemo hätte 17/20 19/20 gezogen."));
  const help = await page.evaluate(() => {
    const el = document.querySelector("#help");
    const r = el.getBoundingClientRect();
    return { text: el.textContent, scrollWidth: el.scrollWidth, clientWidth: el.clientWidth,
             scrollHeight: el.scrollHeight, clientHeight: el.clientHeight, right: r.right,
             rows: Math.round(r.height / parseFloat(getComputedStyle(el).fontSize)) };
  });
  assert.match(help.text, /\n17\/20 19\/20 macht den 5er-Punkt \(20\) und lässt keinen Einzelstein; dein Zug\n12\/15 15\/16 lässt einen Einzelstein/);
  assert.ok(help.scrollWidth <= help.clientWidth, `${help.scrollWidth} wide in ${help.clientWidth}`);
  assert.ok(help.right <= 360.5, `right edge at ${help.right}`);
  assert.ok(help.scrollHeight <= help.clientHeight + 1, "nothing cut off below");
  assert.ok(help.rows >= 4, `${help.rows} rows`);
  assert.deepEqual(problems, []);
  await context.close();
});
