// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: the built page served on a free port,
// Debian's chromium through playwright-core, the native build's expectations,
// the screen read back from the page, and keys sent as real key events
// through the DevTools protocol.
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "../../web/serve.mjs";

export const sourceDir = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const webDir = process.env.VEMO_WEB_DIR || join(sourceDir, "build/web");
export const wasmDir = process.env.VEMO_WASM_DIR || join(sourceDir, "build/wasm");
export const nativeDir = process.env.VEMO_BINARY_DIR || join(sourceDir, "build/default");
export const chromiumPath = process.env.CHROMIUM || "/usr/bin/chromium";

for (const [what, path] of [["the page (scripts/web --build-only)", join(webDir, "vemo.js")],
                            ["the native build", join(nativeDir, "vemo-web-expect")],
                            ["the native build", join(nativeDir, "vemo-web-expect-updated")],
                            ["chromium", chromiumPath]])
  if (!existsSync(path)) throw new Error(`missing ${what}: ${path}`);

// The page served and a browser; close() ends both.
export async function start() {
  const server = await serve(webDir, 0);
  const browser = await chromium.launch({ executablePath: chromiumPath, args: ["--no-sandbox"] });
  const base = `http://127.0.0.1:${server.address().port}/`;
  return {
    base, browser,
    close: async () => { await browser.close(); server.close(); },
  };
}

// A new page that fails the test on any uncaught error or console error.
// initScript (when given) runs in the page before its own scripts.
export async function openPage(env, query = "", viewport = { width: 1000, height: 760 }, initScript = null) {
  const context = await env.browser.newContext({ viewport, acceptDownloads: true });
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  page.on("console", (m) => { if (m.type() === "error") problems.push(`console error: ${m.text()}`); });
  await page.goto(env.base + query);
  await untilWaiting(page);
  return { page, context, problems };
}

// Counts the starts of the page's audio nodes (an init script for openPage).
export function countAudioStarts() {
  window.audioStarts = 0;
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.audioStarts++;
    return start.apply(this, args);
  };
}

export const untilWaiting = (page) =>
  page.waitForFunction(() => window.vemoPage && window.vemoPage.waiting, null, { timeout: 20000 });

// The native in-memory console's run of the keys; with journal, the journal
// left where the keys ran out; with updated, as a version that plays
// otherwise (BEWERT's rule 2 changed) runs them.
export function nativeRun(keys, { seed = 7, screens, glyphs = false, mat = false, lang = null, classic = false,
                                  journal = false, updated = false } = {}) {
  const args = ["--seed", String(seed)];
  if (journal) args.push("--journal");
  if (classic) args.push("--classic");
  if (lang) args.push("--lang", lang);
  if (glyphs) args.push("--glyphs");
  if (mat) args.push("--mat");
  if (screens !== undefined) args.push("--screens", String(screens));
  const out = execFileSync(join(nativeDir, updated ? "vemo-web-expect-updated" : "vemo-web-expect"), args, { input: JSON.stringify(keys),
                                                                       maxBuffer: 1 << 28 });
  return JSON.parse(out.toString("utf8"));
}

// The page's cells in the native run's form: rows of characters, rows of
// foreground and background digits, the cursor.
export function pageScreen(page) {
  return page.evaluate(() => {
    const hex = "0123456789abcdef";
    const rows = [...document.querySelectorAll("#screen > div")];
    const out = { text: [], fg: [], bg: [], row: 0, col: 0, cells: rows.map((r) => r.children.length) };
    rows.forEach((row, r) => {
      let t = "", f = "", b = "";
      [...row.children].forEach((cell, c) => {
        t += cell.textContent;
        const m = /\bf(\d+)\b.*\bb(\d+)\b/.exec(cell.className);
        f += m ? hex[Number(m[1])] : "?";
        b += m ? hex[Number(m[2])] : "?";
        if (cell.classList.contains("cursor")) { out.row = r + 1; out.col = c + 1; }
      });
      out.text.push(t); out.fg.push(f); out.bg.push(b);
    });
    return out;
  });
}

// Real key events: keyDown with the key's text, then keyUp, as a keyboard
// sends them (the page sees keydown, the field's input, keyup).
const named = {
  "\r": { key: "Enter", code: "Enter", windowsVirtualKeyCode: 13, text: "\r" },
  "\b": { key: "Backspace", code: "Backspace", windowsVirtualKeyCode: 8 },
};
export async function sendKey(cdp, k) {
  const event = named[k] || { key: k, text: k, unmodifiedText: k,
                              windowsVirtualKeyCode: /^[a-z0-9]$/i.test(k) ? k.toUpperCase().charCodeAt(0) : 0 };
  await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", ...event });
  await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: event.key, code: event.code,
                                             windowsVirtualKeyCode: event.windowsVirtualKeyCode });
}

// Text as an input method (or a phone's keyboard) commits it: no key events,
// only the field's input.
export const sendText = (cdp, text) => cdp.send("Input.insertText", { text });

// Each key once the page waits for one (so the page and the native run see
// every key at the same point); the keys of a string in viaInputMethod go in
// as committed text instead.
export async function typeWhenAsked(page, cdp, keys, viaInputMethod = "") {
  const text = [...viaInputMethod];
  for (let i = 0; i < keys.length; ++i) {
    await untilWaiting(page);
    if (text.length && keys.slice(i, i + text.length).join("") === viaInputMethod) {
      await sendText(cdp, viaInputMethod);
      i += text.length - 1;
    } else {
      await sendKey(cdp, keys[i]);
    }
  }
}
