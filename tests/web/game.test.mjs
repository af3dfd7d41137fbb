// SPDX-License-Identifier: GPL-3.0-or-later
// Two whole games played by real key events in the page: the downloaded
// records are byte for byte the native build's for the same seed and keys;
// the sounds are scheduled as the game plays them; a key typed during a tune
// is read afterwards; a waiting page uses no script time; a reload keeps the
// stored records, which can be downloaded again and deleted; a save never
// replaces a name the store holds; the hint button and the tutor.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { after, before, test } from "node:test";
import { expandKeys, gameScript, inputMethodText, key, keyDuringTune } from "./game_script.mjs";
import { countAudioStarts, nativeRun, openPage, pageScreen, sendKey, start, typeWhenAsked, untilWaiting } from "./helpers.mjs";

let env;
before(async () => { env = await start(); });
after(async () => { await env.close(); });

async function downloadBytes(download) {
  return new Uint8Array(await readFile(await download.path()));
}

test("two games by keys (?mat): records, sounds, the key during the tune, reload", async () => {
  const keys = expandKeys(gameScript);
  const cut = expandKeys(gameScript.slice(0, keyDuringTune)).length;
  const native = nativeRun(keys, { seed: 7, screens: 0, mat: true });
  const names = ["VEMO.001", "VEMO.001.mat", "VEMO.002", "VEMO.002.mat"];
  assert.deepEqual(Object.keys(native.files), names);
  assert.equal(native.exited, true);

  const { page, context, problems } = await openPage(env, "?seed=7&mat", undefined, countAudioStarts);
  const cdp = await context.newCDPSession(page);
  const downloads = [];
  page.on("download", (d) => downloads.push(d));

  // Up to the refusal of Vemo's double; then a key while its tune plays.
  await typeWhenAsked(page, cdp, keys.slice(0, cut));
  const tune = "O2CL4P12EL4P12GL4";
  await page.waitForFunction((t) => window.vemoPage.soundLog.some((s) => s.sound === t), tune);
  await sendKey(cdp, keys[cut]);
  const timing = await page.evaluate((t) => {
    const s = window.vemoPage.soundLog.find((e) => e.sound === t);
    return { started: s.at, ends: s.at + s.seconds * 1000, now: performance.now() };
  }, tune);
  assert.ok(timing.now < timing.ends, "the key came while the tune played");
  await typeWhenAsked(page, cdp, keys.slice(cut + 1), inputMethodText);
  await page.waitForFunction(() => window.vemoPage.done);

  // Every key was used where the native run used it: the last one left the
  // farewell and ended the program, with nothing left over.
  assert.equal(await page.evaluate(() => window.vemoPage.pollKey()), "");

  // The records and match files, downloaded at each save, are the native bytes.
  await page.waitForFunction(() => document.querySelectorAll("#record-list li").length === 4);
  assert.deepEqual(downloads.map((d) => d.suggestedFilename()), names);
  for (const d of downloads)
    assert.deepEqual(await downloadBytes(d), Uint8Array.from(native.files[d.suggestedFilename()]), d.suggestedFilename());

  // The sounds: the same order as the native run's, with the click after
  // each partial move, the 220 Hz tone after each wrong entry and the tune.
  const sounds = await page.evaluate(() => window.vemoPage.soundLog.map((s) => s.sound));
  assert.deepEqual(sounds, native.sounds);
  assert.equal(sounds.filter((s) => s === "tone 220 15").length, 2);
  assert.ok(sounds.includes(tune) && sounds.includes("O1EL64"));
  // Audio starts with the first key; from then on every sound is played.
  assert.equal(await page.evaluate(() => window.audioStarts), sounds.length);
  assert.deepEqual(problems, []);

  // A reload keeps the records; each can be downloaded again and deleted.
  await page.reload();
  await untilWaiting(page);
  assert.deepEqual(await page.locator("#record-list a.record").allTextContents(), names);
  const [again] = await Promise.all([page.waitForEvent("download"), page.locator("#record-list a.record").first().click()]);
  assert.deepEqual(await downloadBytes(again), Uint8Array.from(native.files["VEMO.001"]));
  page.once("dialog", (dialog) => dialog.accept());
  await page.locator("#record-list button.delete").first().click();
  assert.deepEqual(await page.locator("#record-list a.record").allTextContents(), names.slice(1));
  await context.close();
});

test("a page waiting at \"von :\" uses no script time", async () => {
  const { page, context, problems } = await openPage(env, "?seed=7");
  const cdp = await context.newCDPSession(page);
  await typeWhenAsked(page, cdp, expandKeys(gameScript.slice(0, 7)));
  await untilWaiting(page);
  assert.match((await pageScreen(page)).text[22], /von :/);
  await cdp.send("Performance.enable");
  const metric = async (name) => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === name).value;
  const before = await metric("ScriptDuration");
  await new Promise((ok) => setTimeout(ok, 2000));
  const spent = (await metric("ScriptDuration")) - before;
  assert.ok(spent < 0.005, `script time while waiting: ${(spent * 1000).toFixed(2)} ms`);
  assert.deepEqual(problems, []);
  await context.close();
});

test("the hint button at \"von :\" shows Vemo's advice and leaves the screen; ?tutor judges the turn", async () => {
  const { page, context, problems } = await openPage(env, "?seed=7&tutor");
  const cdp = await context.newCDPSession(page);
  const help = () => page.locator("#help").textContent();
  assert.equal(await page.locator("#tutor").isChecked(), true);
  await typeWhenAsked(page, cdp, expandKeys(gameScript.slice(0, 7)));  // the human opens with 3-1
  await untilWaiting(page);
  await page.waitForFunction(() => !document.querySelector("#hint").disabled);
  const before = await pageScreen(page);
  assert.match(before.text[22], /von :/);
  await page.locator("#hint").click();
  await page.waitForFunction(() => document.querySelector("#help").textContent.startsWith("Vemo würde"));
  assert.equal(await page.evaluate(() => document.activeElement.id), "keys", "the keys go back to the game");
  // the keys would not fit beside it
  assert.equal(await help(), "Vemo würde 17/20 19/20 ziehen (Eröffnungsbuch): macht den 5er-Punkt (20).");
  await untilWaiting(page);
  assert.deepEqual(await pageScreen(page), before);
  await typeWhenAsked(page, cdp, expandKeys(["17", "20", "19", "20"]));
  // Vemo's dice are typed in next; the verdict is told beside that
  await page.waitForFunction(() => document.querySelector("#help").textContent ===
                             "Vemo hätte genauso gezogen. Wurf von Vemo von Hand: Würfel 1-6 + Enter");
  assert.deepEqual(problems, []);
  await context.close();

  const classic = await openPage(env, "?seed=7&classic");
  assert.equal(await classic.page.locator("#hint").isVisible(), false);
  assert.equal(await classic.page.locator("#tutor").isVisible(), false);
  await classic.context.close();
});

test("a save never replaces what the store holds: it takes the first number free for both names (?mat)", async () => {
  const keys = expandKeys([key("m"), key(), "4", "2", key(), "end", "j", "Max", "n", key()]);
  const native = nativeRun(keys, { seed: 7, screens: 0, mat: true });
  assert.deepEqual(Object.keys(native.files), ["VEMO.001", "VEMO.001.mat"]);

  const { page, context, problems } = await openPage(env, "?seed=7&mat");
  // A record kept from before, and a match file left without its record.
  await page.evaluate(() => {
    localStorage.setItem("vemo.record:VEMO.001", "old record\r\n");
    localStorage.setItem("vemo.record:VEMO.002.mat", "stale match\n");
  });
  await page.reload();
  await untilWaiting(page);
  const cdp = await context.newCDPSession(page);
  const downloads = [];
  page.on("download", (d) => downloads.push(d));
  await typeWhenAsked(page, cdp, keys);
  await page.waitForFunction(() => window.vemoPage.done);
  await page.waitForFunction(() => document.querySelectorAll("#record-list li").length === 4);

  assert.deepEqual(await page.locator("#record-list a.record").allTextContents(),
                   ["VEMO.001", "VEMO.002.mat", "VEMO.003", "VEMO.003.mat"]);
  assert.deepEqual(await page.evaluate(() => [localStorage.getItem("vemo.record:VEMO.001"),
                                              localStorage.getItem("vemo.record:VEMO.002.mat")]),
                   ["old record\r\n", "stale match\n"]);
  assert.deepEqual(downloads.map((d) => d.suggestedFilename()), ["VEMO.003", "VEMO.003.mat"]);
  assert.deepEqual(await downloadBytes(downloads[0]), Uint8Array.from(native.files["VEMO.001"]));
  assert.deepEqual(problems, []);
  await context.close();
});
