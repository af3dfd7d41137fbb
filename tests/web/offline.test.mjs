// SPDX-License-Identifier: GPL-3.0-or-later
// The page without the network and from disk: after one visit a reload with
// the server gone plays to the first move; a new version of the page takes
// the place of the cached one; the browser finds the app installable; the
// single-file edition plays from file://, and index.html from disk says how
// to play instead of staying black.
import assert from "node:assert/strict";
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { after, before, test } from "node:test";
import { chromium } from "playwright-core";
import { serve } from "../../web/serve.mjs";
import { expandKeys, key } from "./game_script.mjs";
import { chromiumPath, nativeRun, pageScreen, start, typeWhenAsked, untilWaiting, webDir } from "./helpers.mjs";

let env;
before(async () => { env = await start(); });
after(async () => { await env.close(); });

// Typed dice on seed 7 up to Spieler's first partial move, 17/20.
const firstMoveKeys = expandKeys([key("m"), key(), "3", "1", key(), "17", "20"]);
const cells = (s) => ({ text: s.text, fg: s.fg, bg: s.bg });

// Plays to the first move; the screen then is the native one's.
async function playsToFirstMove(page) {
  const native = nativeRun(firstMoveKeys, { seed: 7, screens: 1000 });
  const cdp = await page.context().newCDPSession(page);
  await typeWhenAsked(page, cdp, firstMoveKeys);
  await untilWaiting(page);
  assert.deepEqual(cells(await pageScreen(page)), cells(native.screens.at(-1)));
  assert.ok((await page.locator("#said p").allTextContents()).includes(
    "Spieler zieht von 17 nach 20. von: 1, 17, 19 oder 20 + Enter, zu ziehen 1"));
  // the phone's page too: the key bar and both faces of the font
  assert.ok(await page.locator("#keybar button").count() > 0, "the key bar is there");
  assert.deepEqual(await page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts].map((f) => `${f.family} ${f.status}`).sort();
  }), ["Px IBM VGA9 2x loaded", "Px IBM VGA9 loaded"]);
}

// A page that fails the test on any error, in a context of its own.
async function newPage(context) {
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  page.on("console", (m) => { if (m.type() === "error") problems.push(`console error: ${m.text()}`); });
  return { page, problems };
}

// The page's copy in a folder of its own, served on a free port.
async function servedCopy() {
  const dir = await mkdtemp(join(tmpdir(), "vemo-web-"));
  await cp(webDir, dir, { recursive: true });
  const server = await serve(dir, 0);
  return { dir, server, base: `http://127.0.0.1:${server.address().port}/`,
           close: async () => { server.closeAllConnections(); server.close(); await rm(dir, { recursive: true }); } };
}

// After the first visit: the service worker controls the page and holds its cache.
// (The worker takes control once its cache is filled; a test that returns a
// promise would hold at once.)
async function cached(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
  assert.equal(await page.evaluate(async () => (await caches.keys()).length), 1);
}

// A first visit to a served copy of the page, until the cache is filled.
async function firstVisit() {
  const site = await servedCopy();
  const context = await env.browser.newContext();
  const { page, problems } = await newPage(context);
  await page.goto(site.base + "?seed=7");
  await untilWaiting(page);
  await cached(page);
  return { site, context, page, problems };
}

test("after one visit the game plays offline: a reload with the server gone plays to the first move", async () => {
  const { site, context, page, problems } = await firstVisit();
  await site.close();
  await context.setOffline(true);
  await page.reload();
  await untilWaiting(page);
  await playsToFirstMove(page);
  // The manual is there offline too.
  assert.equal((await page.evaluate(async () => (await fetch("manual.html")).status)), 200);
  assert.deepEqual(problems, []);
  await context.close();
});

test("a first visit fetches every file of the page once, the service worker's cache included", async () => {
  const site = await servedCopy();
  const fetched = new Map();
  site.server.on("request", (req) => {
    const path = new URL(req.url, site.base).pathname;
    fetched.set(path, (fetched.get(path) || 0) + 1);
  });
  const context = await env.browser.newContext();
  const { page, problems } = await newPage(context);
  await page.goto(site.base + "?seed=7");
  await untilWaiting(page);
  await cached(page);
  const files = await page.evaluate(async () => (await (await caches.open((await caches.keys())[0])).keys())
    .map((request) => new URL(request.url).pathname));
  // The cache holds the whole page: the program, its font and manuals as well.
  for (const file of ["/", "/index.html", "/vemo.js", "/vemo.wasm", "/vga9x16.ttf", "/manual.html"])
    assert.ok(files.includes(file), `${file} is cached (${files})`);
  // index.html is the page's address and its own name: one file, one transfer.
  const once = [...fetched].filter(([path, n]) => n > 1 || (path === "/index.html" && fetched.has("/")));
  assert.deepEqual(once, [], "files fetched more than once");
  assert.deepEqual(problems, []);
  await context.close();
  await site.close();
});

test("a new version takes the place of the cached one on the next visit", async () => {
  const { site, context, page, problems } = await firstVisit();
  const [oldCache] = await page.evaluate(() => caches.keys());

  // A new build: another style sheet, and so another service worker.
  await writeFile(join(site.dir, "vemo.css"), (await readFile(join(site.dir, "vemo.css"), "utf8")) + ":root { --build: 2; }\n");
  const sw = await readFile(join(site.dir, "sw.js"), "utf8");
  await writeFile(join(site.dir, "sw.js"), sw.replace(/const VERSION = "(\w+)"/, 'const VERSION = "$1new"'));

  await page.goto(site.base + "?seed=7");  // still the old version, which finds the new one
  await page.waitForFunction(async (old) => {
    const keys = await caches.keys();
    return keys.length === 1 && keys[0] !== old;
  }, oldCache, { timeout: 20000 });
  // The title screen waited, so the page went over to the new version by itself.
  await page.waitForFunction(() => getComputedStyle(document.documentElement).getPropertyValue("--build").trim() === "2",
                             null, { timeout: 20000 });
  await untilWaiting(page);
  assert.deepEqual(problems, []);
  await context.close();
  await site.close();
});

test("a game in progress finishes on the version that started it; the new one takes over after it", async () => {
  const { site, context, page, problems } = await firstVisit();
  const [oldCache] = await page.evaluate(() => caches.keys());
  const build = () => page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue("--build").trim());
  const push = async (keys) => {
    for (const k of keys) { await untilWaiting(page); await page.evaluate((x) => window.vemoPage.pushText(x), k); }
    await untilWaiting(page);
  };
  await push(["m", " ", "3\r", "1\r", " "]);  // a game begun: Spieler's "von :"
  await writeFile(join(site.dir, "vemo.css"), (await readFile(join(site.dir, "vemo.css"), "utf8")) + ":root { --build: 2; }\n");
  const sw = await readFile(join(site.dir, "sw.js"), "utf8");
  await writeFile(join(site.dir, "sw.js"), sw.replace(/const VERSION = "(\w+)"/, 'const VERSION = "$1new"'));

  for (let n = 0; n < 2; ++n) {  // reloaded twice in the middle of the game: the old version each time
    await page.reload();
    await untilWaiting(page);
    await page.evaluate(() => window.vemoPage.pushText("j\r"));
    await untilWaiting(page);
    await new Promise((r) => setTimeout(r, 2500));
    assert.equal(await build(), "", "the old version's files");
    assert.ok((await page.evaluate(() => caches.keys())).includes(oldCache), "the old version's cache kept");
    assert.match((await pageScreen(page)).text[22], /von :/);
  }
  await push(["end\r", "n\r", "n\r"]);  // the game given up, no new one: the farewell
  await page.evaluate(() => window.vemoPage.pushText(" "));
  await page.waitForFunction(() => window.vemoPage.done);
  // The game over, the new version takes over: only its cache is left.
  await page.waitForFunction(async (old) => {
    const keys = await caches.keys();
    return keys.length === 1 && keys[0] !== old;
  }, oldCache, { timeout: 20000 });
  assert.deepEqual(problems, []);
  await context.close();
  await site.close();
});

test("the browser finds the app installable: manifest, icons, service worker", async () => {
  // A profile of its own: nothing is installable in an incognito context.
  const profile = await mkdtemp(join(tmpdir(), "vemo-profile-"));
  const context = await chromium.launchPersistentContext(profile, { executablePath: chromiumPath, args: ["--no-sandbox"] });
  const { page, problems } = await newPage(context);
  await page.goto(env.base + "?seed=1");
  await untilWaiting(page);
  await cached(page);
  const cdp = await context.newCDPSession(page);
  const manifest = await cdp.send("Page.getAppManifest");
  assert.deepEqual(manifest.errors, []);
  const parsed = JSON.parse(manifest.data);
  assert.equal(parsed.short_name, "Vemo");
  for (const icon of parsed.icons) {
    const size = await page.evaluate(async (src) => {
      const img = new Image();
      img.src = src;
      await img.decode();
      return `${img.naturalWidth}x${img.naturalHeight}`;
    }, icon.src);
    if (icon.sizes !== "any") assert.equal(size, icon.sizes, icon.src);
  }
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  assert.match(await page.locator("link[rel='icon']").getAttribute("href"), /vemo\.svg/);
  assert.deepEqual(problems, []);
  await context.close();
  await rm(profile, { recursive: true });
});

test("the single file plays from disk", async () => {
  const context = await env.browser.newContext();
  const { page, problems } = await newPage(context);
  await page.goto(pathToFileURL(join(webDir, "vemo-single.html")).href + "?seed=7");
  await untilWaiting(page);
  await playsToFirstMove(page);
  // Nothing but the one file was asked for.
  const files = await page.evaluate(() => performance.getEntriesByType("resource").map((r) => r.name));
  assert.deepEqual(files.filter((f) => !f.startsWith("data:")), []);
  assert.equal(await page.evaluate(() => document.fonts.check('16px "Px IBM VGA9 2x"')), true, "the font is inside");

  assert.deepEqual(problems, []);
  await context.close();
});

test("index.html from disk says how to play instead of staying black", async () => {
  const context = await env.browser.newContext();
  const { page, problems } = await newPage(context);
  await page.goto(pathToFileURL(join(webDir, "index.html")).href);
  await page.waitForSelector("#message:not([hidden])");
  assert.match(await page.locator("#message").textContent(), /vemo-single\.html.*python3 -m http\.server/s);
  assert.equal(await page.locator("#message a[href='vemo-single.html']").count(), 2);
  assert.equal(await page.locator("#loading").isVisible(), false);
  // The browser itself reports the fonts it may not read from disk.
  assert.deepEqual(problems.filter((p) => !/vga9x16(-1x)?\.ttf|Failed to load resource: net::ERR_FAILED/.test(p)), []);
  await context.close();
});
