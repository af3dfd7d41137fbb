// SPDX-License-Identifier: GPL-3.0-or-later
// The page for a player with the keyboard alone or a screen reader: Tab goes
// round every control and back to the game with the focus shown; a letter on
// the language list neither switches it nor reaches the game; the live region
// says a seeded game's moves in words (also with ?classic), F2 reads the
// position and what the game waits for; every control is named in the page's language; the page's own
// text has the contrast to be read; the page's settings are kept.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { expandKeys, key } from "./game_script.mjs";
import { openPage, pageScreen, sendKey, start, typeWhenAsked, untilWaiting } from "./helpers.mjs";

let env;
before(async () => { env = await start(); });
after(async () => { await env.close(); });

// Typed dice on seed 7: Spieler opens 3-1 with 17/20 19/20, Vemo rolls 6-5
// and plays 24/18 18/13.
const openingKeys = expandKeys([key("m"), key(), "3", "1", key(), "17", "20", "19", "20", "6", "5", key(), key()]);
const said = (page) => page.locator("#said p").allTextContents();

// What has the focus: its id (or its text), and whether a focus mark shows
// on it (or, for the key field, on the board).
const focused = (page) => page.evaluate(() => {
  const el = document.activeElement;
  if (!el || el === document.body) return { id: "", outline: false };
  const marked = el.id === "keys" ? document.getElementById("screen") : el;
  const style = getComputedStyle(marked);
  return { id: el.id || el.textContent.trim(), outline: style.outlineStyle !== "none" && parseFloat(style.outlineWidth) >= 2 };
});

test("Tab goes from the game through every control and back, the focus always shown", async () => {
  const { page, context, problems } = await openPage(env, "?seed=7");
  // A saved record puts its download link and delete button on the page.
  await page.evaluate(() => localStorage.setItem("vemo.record:VEMO.001", "x\r\n"));
  await page.reload();
  await untilWaiting(page);
  assert.deepEqual(await focused(page), { id: "keys", outline: true });
  assert.deepEqual(await page.locator("#keybar button").allTextContents(), ["weiter", "m"], "the key bar is shown");
  const waits = await page.evaluate(() => window.vemoPage.waits);
  const order = [];
  for (let i = 0; i < 20; ++i) {
    await page.keyboard.press("Tab");
    const now = await focused(page);
    if (now.id === "keys") break;
    if (now.id) order.push(now);  // past the last control the browser's own UI may have it
  }
  assert.deepEqual(order.map((f) => f.id),
                   ["read", "mute", "tutor", "autoplay", "show-help", "glyphs", "keybar-shown", "lang", "manual",
                    "int10h.org", "CC BY-SA 4.0", "VEMO.001", "×"], "the key bar's keys are typed at the board, not tab stops");
  for (const f of order) assert.ok(f.outline, `focus shown on ${f.id}`);
  assert.equal((await focused(page)).id, "keys", "Tab comes back to the game");
  await page.keyboard.press("Tab");
  assert.equal((await focused(page)).id, "read");
  await page.keyboard.press("Shift+Tab");
  assert.equal((await focused(page)).id, "keys", "Shift+Tab comes back to the game");
  // Space on a box toggles it and leaves the focus there.
  await page.locator("#mute").focus();
  await page.keyboard.press("Space");
  assert.equal(await page.locator("#mute").isChecked(), true);
  assert.equal((await focused(page)).id, "mute");
  // None of these keys went to the game.
  assert.equal(await page.evaluate(() => window.vemoPage.waits), waits);
  // Every link leaves the game in a tab of its own.
  assert.deepEqual(await page.locator("a[href]:not([target='_blank']):not(.record)").count(), 0);
  assert.deepEqual(problems, []);
  await context.close();
});

test("a letter on the language list neither switches the language nor reaches the game; arrows and Enter do switch", async () => {
  const { page, context, problems } = await openPage(env, "?seed=4");
  const url = page.url();
  const waits = await page.evaluate(() => window.vemoPage.waits);
  await page.locator("#lang").focus();
  for (const k of ["e", "n", "E", "d"]) await page.keyboard.press(k);
  await page.keyboard.press("ArrowDown");  // chosen, not yet taken
  await page.locator("#mute").focus();     // leaving the list undoes it
  assert.equal(await page.locator("#lang").inputValue(), "de");
  assert.equal(page.url(), url);
  assert.equal(await page.evaluate(() => window.vemoPage.waits), waits, "no key reached the game");
  assert.match((await pageScreen(page)).text[4], /Backgammonprogramm/);

  await page.locator("#lang").focus();
  await page.keyboard.press("ArrowDown");
  await Promise.all([page.waitForURL(/lang=en/), page.keyboard.press("Enter")]);
  await untilWaiting(page);
  assert.match((await pageScreen(page)).text[4], /Backgammon program/);
  assert.deepEqual(problems, []);
  await context.close();
});

test("the live region says the game in words, also with ?classic; F2 and the button read the position", async () => {
  for (const [query, words] of [
    ["?seed=7", { human: "Spieler zieht von 17 nach 20. von: 1, 17, 19 oder 20 + Enter, zu ziehen 1",
                  vemo: "Vemo würfelt 6 und 5. Vemo zieht von 24 nach 18. Taste: weiter",
                  next: "Vemo zieht von 18 nach 13.",
                  position: "Punkt 1: 2 Steine Spieler. Punkt 6: 5 Steine Vemo. Punkt 8: 3 Steine Vemo. " +
                            "Punkt 12: 5 Steine Spieler. Punkt 13: 6 Steine Vemo. Punkt 17: 2 Steine Spieler. " +
                            "Punkt 19: 4 Steine Spieler. Punkt 20: 2 Steine Spieler. Punkt 24: 1 Stein Vemo. " +
                            "Augen: Spieler 163, Vemo 156. Doppler 1 in der Mitte. Stand: Spieler 0, Vemo 0." }],
    ["?seed=7&classic&lang=en", { human: "Player moves from 17 to 20. from: 1, 17, 19 or 20 + Enter, to play 1",
                                  vemo: "Vemo rolls 6 and 5. Vemo moves from 24 to 18. Key: go on",
                                  next: "Vemo moves from 18 to 13.",
                                  position: "point 1: 2 checkers of Player. point 6: 5 checkers of Vemo. " +
                                            "point 8: 3 checkers of Vemo. point 12: 5 checkers of Player. " +
                                            "point 13: 6 checkers of Vemo. point 17: 2 checkers of Player. " +
                                            "point 19: 4 checkers of Player. point 20: 2 checkers of Player. " +
                                            "point 24: 1 checker of Vemo. pips: Player 163, Vemo 156. " +
                                            "cube 1 in the middle. score: Player 0, Vemo 0." }],
  ]) {
    const { page, context, problems } = await openPage(env, query);
    const cdp = await context.newCDPSession(page);
    await typeWhenAsked(page, cdp, openingKeys);
    await untilWaiting(page);
    const log = await said(page);
    for (const line of [words.human, words.vemo, words.next]) assert.ok(log.includes(line), `${query}: ${line}\n${log.join("\n")}`);
    assert.ok(log.indexOf(words.vemo) < log.indexOf(words.next), "in the order played");
    assert.equal(await page.locator("#said").getAttribute("aria-live"), "polite");
    assert.equal(await page.locator("#help").isVisible(), !query.includes("classic"));

    // The position, then what the game waits for.
    await page.keyboard.press("F2");
    const read = (await said(page)).at(-1);
    assert.ok(read.startsWith(words.position + " ") && read.length > words.position.length + 5, read);
    await page.locator("#read").click();
    assert.deepEqual((await said(page)).slice(-2), [read, read], "said again when asked again");
    assert.deepEqual(problems, []);
    await context.close();
  }
});

test("every control, the board and the live region are named in the page's language", async () => {
  for (const [query, names, foreign] of [
    ["?seed=1&lang=en", ['img "Game board, 40 × 25 characters. F2 reads the position, F3 the points one by one."',
                         'listbox "Points one by one: arrow keys, Esc back to the game"', 'textbox "Keyboard for the game"',
                         'log "Announcements"', 'group "Settings"', 'button "Read the position (F2)"',
                         'checkbox "Mute"', 'checkbox "Help line"', 'checkbox "Vemo\'s checkers as X"',
                         'combobox "Language"', 'link "Manual"', 'button "Delete VEMO.001"', 'toolbar "Key bar"',
                         'checkbox "Key bar"'],
     /Ton aus|Hilfezeile|Sprache|Anleitung|Tastatur|Spielbrett|Stellung|löschen|Tastenleiste/],
    ["?seed=1", ['img "Spielbrett, 40 × 25 Zeichen. F2 liest die Stellung vor, F3 die Punkte einzeln."',
                 'listbox "Punkte einzeln: Pfeiltasten, Esc zurück zum Spiel"', 'textbox "Tastatur für das Spiel"',
                 'log "Ansagen"', 'group "Einstellungen"', 'button "Stellung vorlesen (F2)"', 'checkbox "Ton aus"',
                 'checkbox "Hilfezeile"', 'checkbox "Vemos Steine als X"', 'combobox "Sprache"', 'link "Anleitung"',
                 'button "VEMO.001 löschen"', 'toolbar "Tastenleiste"', 'checkbox "Tastenleiste"'],
     /Mute|Help line|Language|Manual|Keyboard|Game board|Delete|Key bar/],
  ]) {
    const { page, context, problems } = await openPage(env, query);
    await page.evaluate(() => localStorage.setItem("vemo.record:VEMO.001", "x\r\n"));
    await page.reload();
    await untilWaiting(page);
    const tree = await page.locator("main").ariaSnapshot();
    for (const name of names) assert.ok(tree.includes(name), `${query}: ${name}\n${tree}`);
    // Only the record names and the font's credits (bilingual) may stay as they are.
    const labels = tree.split("\n").filter((l) => !/paragraph: "Schrift|Font Pack|\/url:/.test(l)).join("\n");
    assert.doesNotMatch(labels, foreign, query);
    assert.equal(await page.locator("#screen > div:not([aria-hidden='true'])").count(), 0, "the cells are not read one by one");
    assert.equal(await page.evaluate(() => document.documentElement.lang), query.includes("en") ? "en" : "de");
    assert.deepEqual(problems, []);
    await context.close();
  }
});

test("the page's own text has at least the contrast 4.5:1 of WCAG AA", async () => {
  const { page, context, problems } = await openPage(env, "?seed=1");
  await page.evaluate(() => {
    localStorage.setItem("vemo.record:VEMO.001", "x\r\n");
    window.vemoPage.showMessage("warning", "a warning");
  });
  await page.evaluate(() => window.vemoPage.setHelpLine("von : 1..24, bar, end"));
  const low = await page.evaluate(() => {
    const rgb = (c) => (c.match(/[\d.]+/g) || []).map(Number);
    const lum = ([r, g, b]) => [r, g, b].map((v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; })
      .reduce((s, v, i) => s + v * [0.2126, 0.7152, 0.0722][i], 0);
    const background = (el) => {
      for (; el; el = el.parentElement) {
        const c = rgb(getComputedStyle(el).backgroundColor);
        if (c.length === 3 || c[3] > 0) return c.slice(0, 3);
      }
      return [255, 255, 255];
    };
    const out = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
      const el = n.parentElement;
      if (!n.textContent.trim() || el.closest("#screen, .unseen, [hidden], noscript, script")) continue;
      const [a, b] = [lum(rgb(getComputedStyle(el).color)), lum(background(el))];
      const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
      if (ratio < 4.5) out.push(`${n.textContent.trim().slice(0, 30)}: ${ratio.toFixed(2)}`);
    }
    return out;
  });
  assert.deepEqual(low, []);
  assert.deepEqual(problems, []);
  await context.close();
});

test("the help line and the X for Vemo's checkers are page settings, kept for the next visit", async () => {
  const { page, context, problems } = await openPage(env, "?seed=7");
  const cdp = await context.newCDPSession(page);
  await page.locator("#show-help").uncheck();
  assert.equal(await page.locator("#help").isVisible(), false, "the help line goes at once");
  await page.locator("#glyphs").check();
  assert.equal(await page.locator("#glyphs-next").isVisible(), true, "the X comes with the next load");
  await page.reload();
  await untilWaiting(page);
  assert.equal(await page.locator("#show-help").isChecked(), false);
  assert.equal(await page.locator("#help").isVisible(), false);
  assert.equal(await page.locator("#glyphs").isChecked(), true);
  await sendKey(cdp, " ");
  await page.waitForFunction(() => window.vemoPage.waits === 2);
  await untilWaiting(page);
  const board = (await pageScreen(page)).text.slice(4, 21).join("");
  assert.equal([...board].filter((c) => c === "X").length, 15, "Vemo's 15 checkers as X");
  // The address wins over what is kept.
  await page.locator("#show-help").check();
  await page.goto(env.base + "?seed=7&classic");
  await untilWaiting(page);
  assert.equal(await page.locator("#show-help").isChecked(), false);
  assert.equal(await page.locator("#help").isVisible(), false);
  assert.deepEqual(problems, []);
  await context.close();
});

test("the manual link opens the browser edition's own page in a new tab, at the page's language", async () => {
  for (const [query, section, heading] of [["?seed=1", "de", "Vemo im Browser"], ["?seed=1&lang=en", "en", "Vemo in the browser"]]) {
    const { page, context, problems } = await openPage(env, query);
    const [manual] = await Promise.all([context.waitForEvent("page"), page.locator("#manual").click()]);
    await manual.waitForLoadState();
    assert.equal(new URL(manual.url()).hash, `#${section}`);
    assert.equal(await manual.locator(`section#${section}[lang=${section}] h1`).textContent(), heading);
    // How to play by keys, the address options, offline, the records; the terminal's manual from there.
    const text = await manual.locator(`section#${section}`).textContent();
    for (const said of ["?seed=7", "?lang=en", "?mute", "?glyphs", "?classic", "?mat", "localStorage", "vemo-single.html", "F2"])
      assert.ok(text.includes(said), `${section}: ${said}`);
    const terminal = manual.locator(`section#${section} a[href='vemo.6.txt']`);
    assert.equal(await terminal.count(), 1);
    assert.equal((await manual.request.get(await terminal.evaluate((a) => a.href))).status(), 200);
    assert.equal(page.url().startsWith(env.base), true, "the game stays in its own tab");
    assert.deepEqual(problems, []);
    await context.close();
  }
});
