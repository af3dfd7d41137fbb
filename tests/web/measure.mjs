// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the browser edition (a script, not a test; scripts/web-test does
// not run it):
//   node tests/web/measure.mjs
// the gzip-compressed size of vemo.js + vemo.wasm, of the whole page and of
// the single file, the time from navigation to the drawn title screen in
// headless chromium (median of 7 loads, first visits and cached ones), the
// same on an emulated phone with the row height there, upright and on its
// side, and the self-play speed of the WebAssembly bench against the native one.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";
import { serve } from "../../web/serve.mjs";
import { chromiumPath, nativeDir, start, wasmDir, webDir } from "./helpers.mjs";

const gz = (name) => gzipSync(readFileSync(join(webDir, name)), { level: 9 }).length;
const js = gz("vemo.js"), wasm = gz("vemo.wasm");
console.log(`gzip: vemo.js ${(js / 1024).toFixed(1)} KB + vemo.wasm ${(wasm / 1024).toFixed(1)} KB = ` +
            `${((js + wasm) / 1024).toFixed(1)} KB (limit 250 KB)`);
// Everything the service worker caches (the page, its scripts, the font,
// the icons, the manuals), and the single file.
const cachedFiles = JSON.parse("[" + /const FILES = \[(.*)\];/.exec(readFileSync(join(webDir, "sw.js"), "utf8"))[1] + "]")
  .filter((f) => f !== "./");
const all = cachedFiles.reduce((sum, f) => sum + gz(f), 0);
console.log(`gzip: the whole page, ${cachedFiles.length} files with the font: ${(all / 1024).toFixed(1)} KB; ` +
            `vemo-single.html ${(gz("vemo-single.html") / 1024).toFixed(1)} KB ` +
            `(${(readFileSync(join(webDir, "vemo-single.html")).length / 1024).toFixed(0)} KB unpacked)`);

const env = await start();
const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const phone = (viewport) => ({ viewport, isMobile: true, hasTouch: true });
for (const [name, options] of [["", {}], [" (phone 360 x 640)", phone({ width: 360, height: 640 })]]) {
  const drawn = [], fonts = [];
  for (let i = 0; i < 7; ++i) {
    const context = await env.browser.newContext(options);
    const page = await context.newPage();
    await page.goto(env.base + "?seed=1");
    await page.waitForFunction(() => window.vemoPage && window.vemoPage.firstDrawnAt !== null);
    const t = await page.evaluate(async () => {
      await document.fonts.ready;
      return { drawn: window.vemoPage.firstDrawnAt, fonts: performance.now(),
               fontLoaded: document.fonts.check('16px "Px IBM VGA9 2x"') };
    });
    drawn.push(t.drawn);
    if (t.fontLoaded) fonts.push(Math.max(t.drawn, t.fonts));
    await context.close();
  }
  console.log(`navigation to drawn title screen${name}: median ${median(drawn).toFixed(0)} ms ` +
              `(runs: ${drawn.map((t) => t.toFixed(0)).join(", ")}; target < 300 ms)`);
  if (fonts.length) console.log(`... with the VGA font loaded: median ${median(fonts).toFixed(0)} ms`);
}
for (const viewport of [{ width: 360, height: 640 }, { width: 390, height: 844 }, { width: 844, height: 390 }]) {
  const context = await env.browser.newContext(phone(viewport));
  const page = await context.newPage();
  await page.goto(env.base + "?seed=1");
  await page.waitForFunction(() => window.vemoPage && window.vemoPage.waiting);
  const row = await page.evaluate(() => document.querySelector("#screen > div").getBoundingClientRect().height);
  console.log(`row height on a phone at ${viewport.width} x ${viewport.height}: ${row} px (at least 14 upright)`);
  await context.close();
}
// The same after one visit: the second load of a context comes from the
// service worker's cache.
const cachedDrawn = [];
for (let i = 0; i < 7; ++i) {
  const context = await env.browser.newContext();
  const page = await context.newPage();
  await page.goto(env.base + "?seed=1");
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
  await page.goto(env.base + "?seed=1");
  await page.waitForFunction(() => window.vemoPage && window.vemoPage.firstDrawnAt !== null);
  cachedDrawn.push(await page.evaluate(() => window.vemoPage.firstDrawnAt));
  await context.close();
}
await env.close();
console.log(`... cached by the service worker (second visit): median ${median(cachedDrawn).toFixed(0)} ms ` +
            `(runs: ${cachedDrawn.map((t) => t.toFixed(0)).join(", ")})`);

// What a first visit transfers, the service worker's cache filled: the bytes
// the server sends, headers included.
{
  const server = await serve(webDir, 0);
  const sockets = [];
  server.on("connection", (socket) => sockets.push(socket));
  const browser = await chromium.launch({ executablePath: chromiumPath, args: ["--no-sandbox"] });
  const context = await browser.newContext();
  const page = await context.newPage();
  const requests = [];
  server.on("request", (req) => requests.push(req.url));
  await page.goto(`http://127.0.0.1:${server.address().port}/?seed=1`);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
  const sent = sockets.reduce((sum, socket) => sum + socket.bytesWritten, 0);
  console.log(`a first visit transfers ${(sent / 1024).toFixed(0)} KB in ${requests.length} requests ` +
              `(${new Set(requests.map((r) => r.replace(/\?.*$/, ""))).size} files)`);
  await browser.close();
  server.closeAllConnections();
  server.close();
}

const speed = (out) => Number(/([\d.]+) games\/s/.exec(out)[1]);
const native = speed(execFileSync(join(nativeDir, "vemo-engine"), ["bench"]).toString());
const wasmSpeed = speed(execFileSync(process.execPath, [join(wasmDir, "vemo-bench.js")]).toString());
console.log(`self-play: native ${native} games/s, WebAssembly ${wasmSpeed} games/s: ` +
            `${(wasmSpeed / native).toFixed(2)} of native (at least 0.20)`);
