// SPDX-License-Identifier: GPL-3.0-or-later
// A phone game a first-time player gets through: on emulated phones at four
// sizes every control is a target a finger hits, with text of 16 px and
// rows high enough to read; a whole game by taps with Vemo's moves played on
// by themselves saves the native record with fewer taps; "end" asks before
// it gives the game up; j and n answer at once; the first tap on ⌨ brings up
// the keyboard; the take-back button gives the turn back; at "nach:" the
// targets are marked and the tray at the borne-off count bears off; the
// continue question has j and n; the settings are kept; the manual tells it.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { after, before, test } from "node:test";
import { nativeRun, pageScreen, start, untilWaiting } from "./helpers.mjs";
import { cellOf, measureControls, phonePage, phoneSizes, placesOf, playByTaps, tapCell, tapGame, tapKey,
         typedKeys } from "./phone.mjs";

let env;
before(async () => { env = await start(); });
after(async () => { await env.close(); });

// Typed dice on seed 7 up to the first "von :": Spieler opens 3-1.
async function toFirstFrom(page) {
  for (const keys of ["m", " ", "3\r", "1\r", " "]) {
    await untilWaiting(page);
    await page.evaluate((k) => window.vemoPage.pushText(k), keys);
  }
  await untilWaiting(page);
}
const helpText = (page) => page.locator("#help").textContent();
const barLabels = (page) => page.locator("#keybar button").allTextContents();

test("at every phone size each control is a target a finger hits, with text of 16 px", async () => {
  const table = [];
  for (const viewport of phoneSizes) {
    const { page, context, problems } = await phonePage(env, viewport);
    await toFirstFrom(page);
    const m = await measureControls(page);
    const size = `${viewport.width} x ${viewport.height}`;
    for (const c of m.controls) {
      table.push(`${size}  ${c.name.padEnd(22)} ${c.w.toFixed(0)} x ${c.h.toFixed(0)}, ${c.font} px` +
                 (c.box ? `, box ${c.box.join(" x ")}` : ""));
      assert.ok(c.w >= 44 && c.h >= 44, `${size}: ${c.name} is ${c.w} x ${c.h}`);
      assert.ok(c.font >= 16, `${size}: ${c.name} has text of ${c.font} px`);
      if (c.box) assert.ok(c.box[0] >= 24 && c.box[1] >= 24, `${size}: the box of ${c.name}`);
    }
    assert.ok(m.controls.length >= 12, `${size}: ${m.controls.map((c) => c.name)}`);
    assert.ok(m.help >= 16, `${size}: the help line's text of ${m.help} px`);
    // the board: rows to read, points and the borne-off tray to tap
    assert.ok(m.row >= (viewport.height > viewport.width ? 14 : 13), `${size}: rows of ${m.row} px`);
    assert.ok(m.point.w >= 24 && m.point.h >= 44, `${size}: a point is ${m.point.w} x ${m.point.h}`);
    assert.ok(m.tray.w >= 44 && m.tray.h >= 24, `${size}: the tray is ${m.tray.w} x ${m.tray.h}`);
    assert.ok(m.scrollWidth <= m.innerWidth, `${size}: nothing beyond the window's width`);
    table.push(`${size}  rows ${m.row.toFixed(1)} px, point ${m.point.w.toFixed(1)} x ${m.point.h.toFixed(0)}, ` +
               `tray ${m.tray.w.toFixed(0)} x ${m.tray.h.toFixed(0)}`);
    assert.deepEqual(problems, []);
    await context.close();
  }
  console.log(table.map((l) => "# " + l).join("\n"));
});

for (const viewport of [{ width: 390, height: 844 }, { width: 640, height: 360 }]) {
  test(`a whole game by taps at ${viewport.width} x ${viewport.height}, Vemo playing on by itself: the native record`, async () => {
    const native = nativeRun(typedKeys(tapGame), { seed: 7, screens: 0 });
    assert.deepEqual(Object.keys(native.files), ["VEMO.001"]);
    const { page, context, problems } = await phonePage(env, viewport);
    const downloads = [];
    page.on("download", (d) => downloads.push(d));
    await page.locator("#autoplay").tap();
    assert.equal(await page.locator("#autoplay").isChecked(), true);
    const places = await placesOf(page);
    const taps = await playByTaps(page, tapGame, { autoPlay: true });
    await page.waitForFunction(() => window.vemoPage.done);
    const all = typedKeys(tapGame).length;
    console.log(`# taps at ${viewport.width} x ${viewport.height} with Vemo playing on by itself: ${taps} ` +
                `(tapped on: ${await page.evaluate(() => window.vemoPage.tapCount)} counted by the page; ` +
                `${all} keys typed)`);
    assert.ok(taps < playByTapsCount(tapGame), "fewer taps than with every move of Vemo tapped on");
    await page.waitForFunction(() => document.querySelectorAll("#record-list li").length === 1);
    assert.deepEqual(new Uint8Array(await readFile(await downloads[0].path())), Uint8Array.from(native.files["VEMO.001"]));
    assert.deepEqual(await page.evaluate(() => window.vemoPage.soundLog.map((x) => x.sound)), native.sounds);
    assert.deepEqual(await placesOf(page), places, "nothing moved after the farewell");
    assert.equal(await helpText(page), "", "the help line says nothing once the program has ended");
    // kept with the settings
    await page.reload();
    await untilWaiting(page);
    assert.equal(await page.locator("#autoplay").isChecked(), true);
    assert.deepEqual(problems, []);
    await context.close();
  });
}

// The taps of the game with every wait tapped on.
function playByTapsCount(steps) {
  return steps.reduce((n, s) => n + (s.line !== undefined ? s.line.length + 1 : 1), 0);
}

test("end asks once; j and n answer at once; the first tap on ⌨ brings up the keyboard", async () => {
  const { page, context, problems } = await phonePage(env, { width: 360, height: 640 });
  const focused = () => page.evaluate(() => document.activeElement === document.getElementById("keys"));
  // ⌨: the first tap opens the keyboard (the field has the focus), the next closes it
  await page.locator("#keybar button.keyboard").tap();
  assert.equal(await focused(), true, "the first tap on ⌨ focuses the field");
  await page.locator("#keybar button.keyboard").tap();
  assert.equal(await focused(), false);
  await toFirstFrom(page);
  const labels = await barLabels(page);
  assert.equal(labels[labels.length - 1], "end", "end comes last");
  assert.ok(labels.indexOf("end") >= 3, `end is not among the first buttons: ${labels}`);
  const before = await helpText(page);
  // "end", then no: the game goes on where it was
  await page.locator("#keybar button.asks").tap();
  assert.equal(await helpText(page), "Spiel aufgeben? j/n");
  assert.deepEqual(await barLabels(page), ["j", "n"]);
  await page.locator('#keybar button[data-answer="no"]').tap();
  assert.equal(await helpText(page), before);
  assert.deepEqual(await barLabels(page), labels);
  // a tap on the board while it asks is a no too, and enters nothing
  await page.locator("#keybar button.asks").tap();
  await tapCell(page, cellOf(17));
  assert.equal(await helpText(page), before);
  assert.deepEqual(await barLabels(page), labels);
  assert.equal((await pageScreen(page)).text[22].slice(11, 20), "von :    ", "nothing entered");
  await tapCell(page, cellOf(17));
  await page.waitForFunction(() => /^nach: 20 oder 18 tippen/.test(document.querySelector("#help").textContent));
  // at "nach:" the targets are marked on the board
  const marked = await page.evaluate(() => [...document.querySelectorAll("#screen span[data-target]")].map((el) => {
    const row = el.parentElement, rows = [...row.parentElement.children];
    return [rows.indexOf(row) + 1, [...row.children].indexOf(el) + 1];
  }));
  const cols = new Set(marked.map(([, c]) => c));
  assert.ok(marked.length > 0 && marked.every(([r]) => r >= 14 && r <= 22), `the targets in the lower half: ${marked}`);
  for (const p of [18, 20]) assert.ok(cols.has(cellOf(p).col), `point ${p} marked: ${[...cols]}`);
  assert.ok(!cols.has(cellOf(19).col) && !cols.has(cellOf(21).col), `only the targets: ${[...cols]}`);
  await tapCell(page, cellOf(20));
  await untilWaiting(page);
  assert.equal(await page.locator("#screen span[data-target]").count(), 0, "the marks go with the question");
  // a tap off the points says which points can be tapped
  await tapCell(page, { row: 13, col: 10 });
  await page.waitForFunction(() => document.querySelector("#help").textContent.startsWith("Dort ist kein Stein zu ziehen. Tippen: "));
  // "end", then yes: the game is given up, at once the save question; one tap on j answers it
  await page.locator("#keybar button.asks").tap();
  await page.locator('#keybar button[data-answer="yes"]').tap();
  await page.waitForFunction(() => document.querySelector("#screen > div:nth-child(23)").textContent.startsWith("Speichern"));
  await untilWaiting(page);
  assert.deepEqual(await barLabels(page), ["j", "n", "\u2328"]);
  await tapKey(page, "j\r");
  await page.waitForFunction(() => document.querySelector("#screen > div:nth-child(23)").textContent.startsWith("Spieler ?"));
  await untilWaiting(page);
  await tapKey(page, "\r");
  await page.waitForFunction(() => document.querySelector("#screen > div:nth-child(24)").textContent.startsWith("Neues Spiel"));
  await untilWaiting(page);
  await tapKey(page, "n\r");
  await page.waitForFunction(() => /Bis zum/.test(document.querySelector("#screen").textContent));
  assert.deepEqual(problems, []);
  await context.close();
});

test("bearing off is one tap on the tray at the borne-off count, at a \"nach:\" that allows it", async () => {
  const { page, context, problems } = await phonePage(env, { width: 640, height: 360 });
  // "nach:" with bearing off among the targets (column 40 marked), as the game tells it
  const keys = await page.evaluate(() => {
    const sent = [], push = window.vemoPage.pushKey;
    window.vemoPage.pushKey = (k) => sent.push(k);
    window.sentKeys = sent;
    window.restoreKeys = () => { window.vemoPage.pushKey = push; };
    const mask = [...Array(1000)].map((_, i) => (i % 40 === 39 && i >= 13 * 40 && i < 22 * 40 ? "1" : "0")).join("");
    window.vemoPage.waitingFor("to", mask);
    return sent;
  });
  assert.deepEqual(keys, []);
  const m = await measureControls(page);
  assert.ok(m.tray.w >= 44 && m.tray.h >= 24, `the tray is ${m.tray.w} x ${m.tray.h}`);
  for (const cell of [{ row: 23, col: 33 }, { row: 24, col: 39 }, { row: 25, col: 36 }]) await tapCell(page, cell);
  await tapCell(page, cellOf("ab"));  // the bear-off column itself
  assert.deepEqual(await page.evaluate(() => window.sentKeys),
                   ["\x1b@23,33", "\x1b@23,33", "\x1b@23,33", "\x1b@17,40"]);
  // elsewhere than at such a "nach:" the corner is what it is
  await page.evaluate(() => window.vemoPage.waitingFor("from", ""));
  await tapCell(page, { row: 24, col: 39 });
  assert.equal(await page.evaluate(() => window.sentKeys[4]), "\x1b@24,39");
  await page.evaluate(() => window.restoreKeys());
  assert.deepEqual(problems, []);
  await context.close();
});

test("the take-back button gives the turn back as it was after the roll", async () => {
  const { page, context, problems } = await phonePage(env, { width: 390, height: 844 });
  await toFirstFrom(page);
  const start = await pageScreen(page);
  assert.equal((await barLabels(page)).includes("\u21b6 zurück"), false, "nothing to take back yet");
  await tapCell(page, cellOf(1));
  await untilWaiting(page);
  assert.ok((await barLabels(page)).includes("\u21b6 zurück"), "at nach: the chosen checker can be given back");
  await tapCell(page, cellOf(4));
  await untilWaiting(page);
  assert.notDeepEqual((await pageScreen(page)).text, start.text);
  await tapKey(page, "<\r");
  await page.waitForFunction(() => document.querySelector("#help").textContent.startsWith("Zurückgenommen."));
  await untilWaiting(page);
  const back = await pageScreen(page);
  assert.deepEqual({ text: back.text, fg: back.fg }, { text: start.text, fg: start.fg }, "the board as after the roll");
  // the turn played again ends as the native run of the final moves
  for (const p of [17, 20, 19, 20]) { await tapCell(page, cellOf(p)); await untilWaiting(page); }
  const native = nativeRun(["m", " ", "3", "\r", "1", "\r", " ", "1", "7", "\r", "2", "0", "\r", "1", "9", "\r", "2", "0", "\r"],
                           { seed: 7 });
  const last = native.screens[native.screens.length - 1];
  const now = await pageScreen(page);
  assert.deepEqual({ text: now.text, fg: now.fg }, { text: last.text, fg: last.fg });
  assert.deepEqual(problems, []);
  await context.close();
});

test("after a reload the question to continue has j and n on the key bar: a tap on j continues", async () => {
  const { page, context, problems } = await phonePage(env, { width: 360, height: 640 });
  await toFirstFrom(page);
  for (const entry of ["17\r", "20\r"]) {
    await page.evaluate((k) => window.vemoPage.pushText(k), entry);
    await untilWaiting(page);
  }
  const before = await pageScreen(page);
  await page.reload();
  await untilWaiting(page);
  assert.match((await pageScreen(page)).text.join("\n"), /fortsetzen j\/n \?/);
  assert.deepEqual(await barLabels(page), ["j", "n", "\u2328"]);
  await tapKey(page, "j\r");
  await page.waitForFunction(() => /von :/.test(document.querySelector("#screen > div:nth-child(23)").textContent));
  await untilWaiting(page);
  const after = await pageScreen(page);
  assert.deepEqual(after.text, before.text, "the game continued where it was");
  assert.deepEqual(problems, []);
  await context.close();
});

test("mute and the tutor are kept like the other settings", async () => {
  const { page, context, problems } = await phonePage(env, { width: 360, height: 640 });
  await page.locator("#mute").tap();
  await page.locator("#tutor").tap();
  await page.goto(env.base + "?seed=7");
  await untilWaiting(page);
  assert.equal(await page.locator("#mute").isChecked(), true);
  assert.equal(await page.locator("#tutor").isChecked(), true);
  assert.equal(await page.evaluate(() => window.vemoPage.muted), true);
  await page.locator("#mute").tap();
  await page.goto(env.base + "?seed=7");
  await untilWaiting(page);
  assert.equal(await page.locator("#mute").isChecked(), false);
  assert.deepEqual(problems, []);
  await context.close();
});


test("the manual tells the key bar, Tipp, the tutor, continuing and the rules with a picture, in both languages", async () => {
  const context = await env.browser.newContext({ viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  await page.goto(env.base + "manual.html");
  for (const [id, words] of [["de", ["Tastenleiste", "↶ zurück", "Spiel aufgeben? j/n", "Tipp", "Tutor", "fortsetzen j/n ?",
                                     "Vemo zieht ohne Tippen weiter", "Gammon", "Doppler", "geschlagen"]],
                             ["en", ["key bar", "↶ undo", "Give up the game? y/n", "Hint", "Tutor", "continue  y/n ?",
                                     "Vemo moves on without a tap", "gammon", "cube", "hit"]]]) {
    const text = await page.locator(`section#${id}`).textContent();
    for (const w of words) assert.ok(text.includes(w), `${id}: ${w}`);
    const picture = await page.locator(`section#${id} figure svg`).boundingBox();
    assert.ok(picture && picture.width > 300 && picture.width <= 360, `${id}: the picture of the board fits the phone`);
  }
  // the start position: 15 checkers a side
  assert.equal(await page.locator("#board-picture circle").count(), 30);
  await context.close();
});
