// SPDX-License-Identifier: GPL-3.0-or-later
// The game in progress survives the page: a reload in the middle of a game
// and a navigation away and back both offer to continue it, and the game
// continued ends with the same downloaded record and match file as the
// native run that was never cut off. A second tab leaves the first one's
// journal alone, and ?new starts afresh with the old journal kept aside. A
// game played by taps on a phone, reloaded after a tapped move, comes back
// with the move made. A journal of a version that plays otherwise is taken up
// where the page still agrees with it.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { start, openPage, nativeRun, pageScreen, sendKey, typeWhenAsked, untilWaiting } from "./helpers.mjs";
import { key, expandKeys } from "./game_script.mjs";
import { cellOf, phonePage, tapCell, tapKey } from "./phone.mjs";

let env;
before(async () => { env = await start(); });
after(async () => { await env.close(); });

// One game on seed 7 with typed dice, abandoned after Spieler's double and
// saved as "Max".
const script = [
  key("m"), key(), "7", key(), "3", "1", key(),
  "17", "20", "19", "20",
  "6", "5", key(), key(),
  key(), "6", "4", "1", "7", "1", "5",
  "3", "1", key(), key(),
  key("v"), key(),
  "2", "6", "end", "j", "Max", "n", key(),
];
// The keys up to and with the script's entry number n (from 0).
const cutAt = (n) => expandKeys(script.slice(0, n + 1)).length;

async function screenText(page) { return (await pageScreen(page)).text.join("\n"); }

// The page back after a reload or a navigation: the question, answered yes.
async function continueGame(page, cdp) {
  await untilWaiting(page);
  const text = await screenText(page);
  assert.match(text, /Unterbrochenes Spiel/);
  assert.match(text, /fortsetzen j\/n \?/);
  await sendKey(cdp, "j");
  await sendKey(cdp, "\r");
}

test("a reload and a navigation away and back: continued, the same record", async () => {
  const keys = expandKeys(script);
  const native = nativeRun(keys, { seed: 7, screens: 0, mat: true });
  assert.deepEqual(Object.keys(native.files), ["VEMO.001", "VEMO.001.mat"]);
  const cut1 = cutAt(9), cut2 = cutAt(27);  // in the middle of a turn; once Vemo took the double

  const { page, context, problems } = await openPage(env, "?seed=7&mat");
  let cdp = await context.newCDPSession(page);
  const downloads = [];
  page.on("download", (d) => downloads.push(d));
  await typeWhenAsked(page, cdp, keys.slice(0, cut1));
  await untilWaiting(page);
  const before = await pageScreen(page);

  await page.reload();
  cdp = await context.newCDPSession(page);
  await continueGame(page, cdp);
  await untilWaiting(page);
  assert.deepEqual(await pageScreen(page), before, "the screen as it was");
  await typeWhenAsked(page, cdp, keys.slice(cut1, cut2));

  await page.goto("about:blank");
  await page.goBack();
  cdp = await context.newCDPSession(page);
  await continueGame(page, cdp);
  await typeWhenAsked(page, cdp, keys.slice(cut2));
  await page.waitForFunction(() => window.vemoPage.done);
  assert.deepEqual(downloads.map((d) => d.suggestedFilename()), ["VEMO.001", "VEMO.001.mat"]);
  for (const d of downloads)
    assert.deepEqual(new Uint8Array(await readFile(await d.path())), Uint8Array.from(native.files[d.suggestedFilename()]),
                     d.suggestedFilename());
  assert.equal(await page.evaluate(() => localStorage.getItem("vemo.journal")), null, "no journal once the session ended");
  assert.deepEqual(problems, []);
  await context.close();
});

test("a second tab plays without the journal; ?new keeps the old one aside", async () => {
  const keys = expandKeys(script);
  const { page, context, problems } = await openPage(env, "?seed=7");
  const cdp = await context.newCDPSession(page);
  await typeWhenAsked(page, cdp, keys.slice(0, cutAt(9)));
  await untilWaiting(page);
  const journal = await page.evaluate(() => localStorage.getItem("vemo.journal"));
  assert.ok(journal && journal.split("\n").length > 10);

  const second = await context.newPage();
  await second.goto(env.base + "?seed=7");
  await untilWaiting(second);
  assert.match(await screenText(second), /V E M O/, "no question in the second tab");
  assert.match(await second.locator("#help").textContent(), /Vemo läuft schon/);
  await second.close();
  assert.equal(await page.evaluate(() => localStorage.getItem("vemo.journal")), journal);

  await page.goto(env.base + "?seed=7&new");
  await untilWaiting(page);
  assert.match(await screenText(page), /V E M O/);
  const aside = await page.evaluate(() =>
    Object.keys(localStorage).filter((k) => k.startsWith("vemo.journal.declined-")).map((k) => localStorage.getItem(k)));
  assert.deepEqual(aside, [journal]);
  assert.deepEqual(problems, []);
  await context.close();
});

// The game cut off under a version of Vemo that plays otherwise (BEWERT's rule 2
// changed), just after its reply 6-1 to Spieler's 6-4: that reply goes another
// way on this page. Taken up from the last wait the page agrees with, said once
// on the help line, the old journal kept aside, and the game goes on.
test("a journal of a version that plays otherwise: continued after the update, told once", async () => {
  // Spieler's 6-4 played (its last point "5"), then Vemo's dice 6-1.
  const keys = expandKeys([...script.slice(0, script.lastIndexOf("5") + 1), "6", "1", key(), key()]);
  const old = nativeRun(keys, { seed: 7, screens: 0, journal: true, updated: true });
  assert.match(old.journal, /^vemo-journal 2 \S+ play=updated /);
  assert.notEqual(nativeRun(keys, { seed: 7, screens: 0, journal: true }).journal.replace(/^.*\n/, ""),
                  old.journal.replace(/^.*\n/, ""), "the two versions play these keys alike");
  // The old version's journal in the page's storage before its first script.
  const stored = `if (!sessionStorage.getItem("seeded")) {
    localStorage.setItem("vemo.journal", ${JSON.stringify(old.journal)});
    sessionStorage.setItem("seeded", "1");
  }`;
  const { page, context, problems } = await openPage(env, "?seed=7", undefined, stored);
  const cdp = await context.newCDPSession(page);
  await continueGame(page, cdp);
  await untilWaiting(page);
  const help = () => page.locator("#help").textContent();
  assert.equal(await help(), "Vemo wurde erneuert: der Zug geht ab hier neu weiter");
  const text = await screenText(page);
  assert.doesNotMatch(text, /kann nicht weitergehen/);
  assert.match(text, /BAR/, "the board");
  const aside = await page.evaluate(() =>
    Object.keys(localStorage).filter((k) => k.startsWith("vemo.journal.updated-")).map((k) => localStorage.getItem(k)));
  assert.deepEqual(aside, [old.journal], "the old journal kept aside");
  const journal = () => page.evaluate(() => localStorage.getItem("vemo.journal"));
  assert.match(await journal(), /^vemo-journal 2 \S+ play=18244717774569936722 /, "the journal goes on as this version's");

  const before = (await journal()).length;
  for (const k of [" ", " "]) {
    await untilWaiting(page);
    await sendKey(cdp, k);
  }
  await untilWaiting(page);
  assert.notEqual(await help(), "Vemo wurde erneuert: der Zug geht ab hier neu weiter", "told once");
  assert.ok((await journal()).length > before, "the game goes on, journaled");
  assert.match(await screenText(page), /BAR/);
  assert.deepEqual(problems, []);
  await context.close();
});

// --- a game by taps on a phone, reloaded after the first tapped move and again
// after Vemo's reply --------------------------------------------------------------
// Taps on the key bar (its keys) and on the board (a point).
async function tapAll(page, steps) {
  for (const s of steps) {
    await untilWaiting(page);
    if (typeof s === "number") await tapCell(page, cellOf(s));
    else await tapKey(page, s);
  }
}

test("a game by taps on a phone, reloaded after the first tapped move and after Vemo's reply", async () => {
  // Seed 7, dice typed in: Spieler opens 3-1 (17-20, 19-20), Vemo replies 6-5.
  const opening = ["m", " ", "3\r", "1\r", " "];
  const move = [17, 20, 19, 20];
  const reply = ["6\r", "5\r", " ", " "];
  const rest = [" ", "6\r", "4\r"];
  const typed = (steps) => steps.flatMap((s) => (typeof s === "number" ? [String(s), "\r"] : [...s]));
  const ending = ["e", "n", "d", "\r", "j", "\r", "\r", "n", "\r", " "];
  const native = nativeRun([...typed([...opening, ...move, ...reply, ...rest]), ...ending], { seed: 7, screens: 0 });
  assert.deepEqual(Object.keys(native.files), ["VEMO.001"]);

  const { page, context, problems } = await phonePage(env, { width: 360, height: 640 });
  const downloads = [];
  page.on("download", (d) => downloads.push(d));
  await tapAll(page, opening);
  for (const steps of [move, reply]) {
    await tapAll(page, steps);
    await untilWaiting(page);
    const before = await pageScreen(page);
    await page.reload();
    await untilWaiting(page);
    assert.match(await screenText(page), /fortsetzen j\/n \?/);
    await tapKey(page, "j\r");  // answered by a tap alone
    await untilWaiting(page);
    assert.deepEqual(await pageScreen(page), before, "the screen as it was, the tapped move made");
  }
  await tapAll(page, rest);
  for (const k of ending) { await untilWaiting(page); await page.evaluate((x) => window.vemoPage.pushText(x), k); }
  await page.waitForFunction(() => window.vemoPage.done);
  assert.deepEqual(downloads.map((d) => d.suggestedFilename()), ["VEMO.001"]);
  assert.deepEqual(new Uint8Array(await readFile(await downloads[0].path())), Uint8Array.from(native.files["VEMO.001"]));
  assert.deepEqual(problems, []);
  await context.close();
});

test("a resumed game reports the seed it plays, drawn from the clock before the cut", async () => {
  const { page, context, problems } = await openPage(env, "");
  for (const k of [" ", " ", " "]) { await untilWaiting(page); await page.evaluate((x) => window.vemoPage.pushText(x), k); }
  await untilWaiting(page);
  const seed = await page.evaluate(() => window.vemoPage.seed);
  assert.ok(Number(seed) > 0, `the drawn seed ${seed}`);
  const before = await pageScreen(page);
  await page.reload();
  await untilWaiting(page);
  await page.evaluate(() => window.vemoPage.pushText("j\r"));
  await untilWaiting(page);
  assert.deepEqual(await pageScreen(page), before);
  assert.equal(await page.evaluate(() => window.vemoPage.seed), seed, "the journal's seed, not 0");
  assert.deepEqual(problems, []);
  await context.close();
});

test("a full storage is told once on the help line in the page's language, and the game goes on", async () => {
  for (const [lang, told] of [["de", "Das Spiel wird nicht mehr für später aufgehoben: kein Platz mehr"],
                              ["en", "The game is no longer kept for later: no room left"]]) {
    // The storage takes the journal's first 3 writes, then no more.
    const full = () => {
      const set = Storage.prototype.setItem;
      let writes = 0;
      Storage.prototype.setItem = function (k, v) {
        if (k === "vemo.journal" && ++writes > 3) throw new DOMException("full", "QuotaExceededError");
        return set.call(this, k, v);
      };
    };
    const { page, context, problems } = await openPage(env, `?seed=7&lang=${lang}`, undefined, full);
    const seen = [];
    for (const k of ["m", " ", "3\r", "1\r", " ", "17\r", "20\r"]) {
      await untilWaiting(page);
      seen.push(await page.locator("#help").textContent());
      await page.evaluate((x) => window.vemoPage.pushText(x), k);
    }
    await untilWaiting(page);
    seen.push(await page.locator("#help").textContent());
    assert.equal(seen.filter((h) => h === told).length, 1, seen.join(" | "));
    assert.match((await pageScreen(page)).text[22], /von :|from:/, "the game goes on");
    assert.deepEqual(problems, []);
    await context.close();
  }
});

test("journals put aside are listed beside the records, the last five, each to remove", async () => {
  const { page, context, problems } = await openPage(env, "?seed=7");
  page.on("dialog", (d) => d.accept());
  for (let n = 0; n < 7; ++n) {
    for (const k of [" ", " "]) { await untilWaiting(page); await page.evaluate((x) => window.vemoPage.pushText(x), k); }
    await untilWaiting(page);
    await page.goto(env.base + "?seed=7&new");
    await untilWaiting(page);
  }
  const listed = () => page.locator("#record-list li.journal-aside").allTextContents();
  const names = await listed();
  assert.equal(names.length, 5, names.join(", "));
  assert.ok(names.every((n) => n.startsWith("vemo.journal.declined-")), names.join(", "));
  await page.locator("#record-list li.journal-aside button.delete").first().click();
  await page.waitForFunction(() => document.querySelectorAll("#record-list li.journal-aside").length === 4);
  assert.equal(await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith("vemo.journal.")).length), 4);
  assert.deepEqual(problems, []);
  await context.close();
});
