// SPDX-License-Identifier: GPL-3.0-or-later
// A blind player's whole game in the page, by keyboard alone, in German and
// in English: the player reads nothing but the live region and the accessible
// names of the list of places (F3), and plays the first point "von :" names
// and the first target "nach:" names. On the way: Vemo's advice ("?") and the
// tutor's verdict are said; "von :" names the starting points; F3 goes
// through the points by their names; a reload in the middle of the game says
// the continue question, and F2 after "j" says where the game stands; the
// result is said once. The announcements per game are printed.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { openPage, sendKey, start, untilWaiting } from "./helpers.mjs";

let env;
before(async () => { env = await start(); });
after(async () => { await env.close(); });

const words = {
  de: {
    from: /von: ((?:\d+, )*\d+)(?: oder (\d+))? \+ Enter, zu ziehen [^.]+$/, fromBar: /von: bar \+ Enter/,
    pass: /Kein Zug möglich: bei von 0 \+ Enter$/, to: /nach: (\S+)(?:, | oder |\s).*\+ Enter[^.]*$|nach: (\S+) \+ Enter/,
    cube: /Vemo verdoppelt auf \d+:/, save: /Spiel speichern \(VEMO\.nnn\), sonst Enter$/, name: /Dateiname/,
    newGame: /neues Spiel, sonst Enter: Ende$/, farewell: /Programm beenden$/,
    title: /^V E M O .* Bedienungshinweise: Ziehen: .* Sonst: Weiter mit anderer Taste m: Würfel/,
    bye: /^Bis zum nächsten Mal Tschüüüüss \.{5} Taste: Programm beenden$/,
    result: / gewinnt/, point1: "Punkt 1: 2 Steine Spieler", point: (n) => `Punkt ${n}: `,
    question: "Unterbrochenes Spiel (Vemo 0 : Spieler 0) fortsetzen j/n ? " +
              "j + Enter: das Spiel fortsetzen, sonst Enter: neu beginnen",
    position: /^Punkt \d+: .* Augen: Spieler \d+, Vemo \d+\. .*Stand: Spieler 0, Vemo 0\. \S/,
    yes: "j", player: "Blind", goOn: ". Taste: weiter", vemoMoved: /Vemo (zieht|trägt|setzt)/, places: /^- '?listbox "Punkte einzeln: Pfeiltasten, Esc zurück zum Spiel"/,
  },
  en: {
    from: /from: ((?:\d+, )*\d+)(?: or (\d+))? \+ Enter, to play [^.]+$/, fromBar: /from: bar \+ Enter/,
    pass: /No move possible: 0 \+ Enter at from$/, to: /to: (\S+)(?:, | or |\s).*\+ Enter[^.]*$|to: (\S+) \+ Enter/,
    cube: /Vemo doubles to \d+:/, save: /save the game \(VEMO\.nnn\), else Enter$/, name: /File name/,
    newGame: /new game, else Enter: the end$/, farewell: /end the program$/,
    title: /^V E M O .* Instructions: /, bye: /^See you next time Byeeeeee \.+ .*end the program$/,
    result: / wins/, point1: "point 1: 2 checkers of Player", point: (n) => `point ${n}: `,
    question: null, position: /^point \d+: .* pips: Player \d+, Vemo \d+\. .*score: Player 0, Vemo 0\. \S/,
    yes: "y", player: "Blind", goOn: ". Key: go on", vemoMoved: /Vemo (moves|bears|enters)/, places: /^- '?listbox "Points one by one: arrow keys, Esc back to the game"/,
  },
};

// What was said since the last look: the new entries of the live region.
async function newlySaid(page, seen) {
  const { count, texts } = await page.evaluate(() => ({
    count: window.vemoAccess.stats.announcements,
    texts: [...document.querySelectorAll("#said p")].map((p) => p.textContent),
  }));
  const fresh = texts.slice(texts.length - Math.min(count - seen.count, texts.length));
  seen.count = count;
  return fresh;
}
const typeLine = async (page, cdp, text) => {
  for (const k of [...text, "\r"]) { await untilWaiting(page); await sendKey(cdp, k); }
};
// The accessible name of what has the focus.
const focusedName = async (page) => {
  const snapshot = await page.locator(":focus").ariaSnapshot();
  return `${(/^- '?(\w+) "(.*)"/.exec(snapshot) || []).slice(1).join(" ")}`;
};

// The advice and the tutor's verdict are said in the words the help line
// shows them, whatever those are: the help line starts with them.
// The verdict is said between the player's last move and Vemo's turn.
function tutorIn(said, help) {
  for (let end = help.indexOf(". "); end > 0; end = help.indexOf(". ", end + 1)) {
    const verdict = help.slice(0, end + 1);
    const at = said.indexOf(" " + verdict + " ");
    if (at > 0) return verdict;
  }
  return null;
}

// Plays by ear until the farewell (or until stop() says so); every
// announcement goes to heard.
async function playByEar(page, cdp, w, heard, checks, stop = () => false) {
  const seen = { count: await page.evaluate(() => window.vemoAccess.stats.announcements) - 1 };
  for (let waits = 0; waits < 4000; ++waits) {
    await page.waitForFunction(() => window.vemoPage.waiting || window.vemoPage.done, null, { timeout: 20000 });
    if (await page.evaluate(() => window.vemoPage.done)) {
      heard.push(...(await newlySaid(page, seen)));
      return;
    }
    const fresh = await newlySaid(page, seen);
    heard.push(...fresh);
    const last = fresh.length ? fresh.at(-1) : "";  // a wait with nothing new takes any key
    if (stop(last)) return;
    const help = await page.locator("#help").textContent();
    if (checks.adviceBefore) {  // the wait after "?": the advice, then the from field again
      if (last.endsWith(" " + checks.adviceBefore)) {
        // the help line's first line begins with it, its lines below are in it
        const advice = last.slice(0, last.length - checks.adviceBefore.length - 1);
        const [line, ...below] = help.split("\n");
        const first = line.split(/(?<=[.:]) /)[0];
        if (first && advice.startsWith(first) && below.every((l) => advice.includes(l))) checks.advice = advice;
        else checks.adviceMismatch = `said: ${advice}\nshown: ${help}`;
      }
      checks.adviceBefore = null;
    }
    checks.tutor = checks.tutor || tutorIn(last, help);
    let m;
    if ((m = w.from.exec(last))) {
      checks.from = checks.from || last;
      if (!checks.places) {  // the places one by one, by their names
        await page.keyboard.press("F3");
        checks.places = [await focusedName(page)];
        await page.keyboard.press("ArrowDown");
        checks.places.push(await focusedName(page));
        await page.keyboard.press("1");
        await page.keyboard.press("9");
        checks.places.push(await focusedName(page));
        checks.placesList = await page.locator("#points").ariaSnapshot();
        await page.keyboard.press("Escape");
        checks.backToGame = await page.evaluate(() => document.activeElement.id);
      }
      if (!checks.asked) {  // Vemo's advice, once
        checks.asked = true;
        checks.adviceBefore = m[0];
        await typeLine(page, cdp, "?");
        continue;
      }
      await typeLine(page, cdp, m[1].split(", ")[0]);
    } else if (w.fromBar.test(last)) {
      await typeLine(page, cdp, "bar");
    } else if (w.pass.test(last)) {
      await typeLine(page, cdp, "0");
    } else if ((m = w.to.exec(last))) {
      await typeLine(page, cdp, m[1] || m[2]);
    } else if (w.cube.test(last)) {
      await typeLine(page, cdp, "");  // taken
    } else if (w.save.test(last)) {
      await typeLine(page, cdp, w.yes);
    } else if (w.name.test(last)) {
      await typeLine(page, cdp, w.player);
    } else if (w.newGame.test(last)) {
      await typeLine(page, cdp, "n");
    } else {
      await sendKey(cdp, " ");
    }
  }
  assert.fail("the game never ended");
}

for (const lang of ["de", "en"]) {
  test(`a whole game by ear in ${lang === "de" ? "German" : "English"}: advice, tutor, the points, the result once`, async () => {
    const w = words[lang];
    const query = `?seed=${lang === "de" ? 11 : 12}&mute&tutor${lang === "en" ? "&lang=en" : ""}`;
    let { page, context, problems } = await openPage(env, query);
    let cdp = await context.newCDPSession(page);
    const heard = [], checks = {};
    let characters = 0, announcements = 0;
    const tally = async () => {
      const s = await page.evaluate(() => window.vemoAccess.stats);
      announcements += s.announcements;
      characters += s.characters;
    };
    if (w.question) {
      // Some turns, then the page is reloaded in the middle of the game.
      let turns = 0;
      await playByEar(page, cdp, w, heard, checks, (last) => w.from.test(last) && ++turns === 6);
      await tally();
      await page.reload();
      await untilWaiting(page);
      const asked = await page.evaluate(() => [...document.querySelectorAll("#said p")].map((p) => p.textContent));
      assert.deepEqual(asked, [w.question], "the continue question is said, alone");
      await page.keyboard.press("F2");
      assert.equal(await page.locator("#said p").last().textContent(), w.question, "F2 at the question");
      cdp = await context.newCDPSession(page);
      await typeLine(page, cdp, "j");
      await untilWaiting(page);
      const live = await page.evaluate(() => [...document.querySelectorAll("#said p")].map((p) => p.textContent));
      assert.equal(live.length, 3, `after "j" the wait where the game stands is said: ${live.join(" | ")}`);
      assert.match(live[2], w.from, "it stopped at a from field");
      await page.keyboard.press("F2");
      assert.match(await page.locator("#said p").last().textContent(), w.position, "F2 after j");
      checks.resumed = true;
    }
    await playByEar(page, cdp, w, heard, checks);
    await tally();

    assert.match(checks.from, w.from, "von : names the starting points");
    assert.ok(checks.advice, `the advice is said as the help line shows it: ${checks.adviceMismatch}`);
    assert.ok(checks.tutor, "the tutor's verdict is said as the help line shows it");
    console.log(`advice: ${checks.advice} / tutor: ${checks.tutor}`);
    assert.equal(checks.places[0], `option ${w.point1}`);
    assert.ok(checks.places[1].startsWith(`option ${w.point(2)}`), checks.places[1]);
    assert.ok(checks.places[2].startsWith(`option ${w.point(19)}`), checks.places[2]);
    assert.match(checks.placesList, w.places);
    assert.equal(checks.placesList.split("option \"").length - 1, 26, "24 points, the bar, borne off");
    assert.equal(checks.backToGame, "keys", "Escape goes back to the game");
    assert.equal(heard.filter((s) => w.result.test(s)).length, 1, "the result once");
    assert.equal(heard.filter((s) => w.title.test(s)).length, 1, "the title screen's lines once");
    assert.equal(heard.filter((s) => w.bye.test(s)).length, 1, "the farewell once");
    assert.equal(heard.filter((s) => s.includes("·")).length, 0);
    // The key after Vemo's moves is told once, not after every move.
    assert.ok(heard.filter((s) => s.endsWith(w.goOn) && w.vemoMoved.test(s)).length <= 1, "the key after Vemo's moves");
    const separators = await page.evaluate(() => [...document.querySelectorAll("#controls span[aria-hidden='true']")]
      .filter((s) => s.textContent === "·").length);
    assert.ok(separators >= 5, "the controls' separators are hidden from a screen reader");
    if (process.env.VEMO_SHOW_SAID) console.log(heard.join("\n"));
    console.log(`a whole game by ear (${lang}): ${announcements} announcements, ${characters} characters`);
    assert.deepEqual(problems, []);
    await context.close();
  });
}
