// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page as one self-contained HTML file that plays when opened from
// disk: the style sheet with the font, the page's scripts and the program
// (built with the WebAssembly inside) all inlined into index.html.
//
//   node web/make-single.mjs SOURCE_WEB_DIR PROGRAM_JS FONT NARROW_FONT ICON OUT_HTML
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [webDir, programJs, font, narrowFont, icon, out] = process.argv.slice(2);
if (!out) {
  console.error("usage: node web/make-single.mjs SOURCE_WEB_DIR PROGRAM_JS FONT NARROW_FONT ICON OUT_HTML");
  process.exit(2);
}
const read = (path) => readFileSync(path, "utf8");
const dataUrl = (type, path) => `data:${type};base64,${readFileSync(path).toString("base64")}`;
// A script's text inside <script>: nothing in it may close the element.
const script = (text) => `<script>${text.replace(/<\/(script)/gi, "<\\/$1")}</script>`;

function replaceOnce(html, pattern, make) {
  if (!pattern.test(html)) throw new Error(`index.html has no ${pattern}`);
  return html.replace(pattern, make);
}

let html = read(join(webDir, "index.html"));
const css = read(join(webDir, "vemo.css")).replace(/url\("vga9x16\.ttf"\)/, () => `url("${dataUrl("font/ttf", font)}")`);
const touchCss = read(join(webDir, "touch.css"))
  .replace(/url\("vga9x16-1x\.ttf"\)/, () => `url("${dataUrl("font/ttf", narrowFont)}")`);
html = replaceOnce(html, /(<link rel="preload"[^>]*>\n)+/, () => "");
html = replaceOnce(html, /<link rel="manifest"[^>]*>\n/, () => "");
html = replaceOnce(html, /<link rel="apple-touch-icon"[^>]*>\n/, () => "");
html = replaceOnce(html, /<link rel="icon"[^>]*>/, () => `<link rel="icon" href="${dataUrl("image/svg+xml", icon)}">`);
html = replaceOnce(html, /<link rel="stylesheet" href="vemo\.css">/, () => `<style>\n${css}</style>`);
html = replaceOnce(html, /<script src="a11y\.js"><\/script>/, () => script(read(join(webDir, "a11y.js"))));
html = replaceOnce(html, /<script src="vemo-page\.js"><\/script>/, () =>
  script("window.vemoSingleFile = true;") + "\n" + script(read(join(webDir, "vemo-page.js"))) + "\n" + script(read(programJs)));
html = replaceOnce(html, /<link rel="stylesheet" href="touch\.css">/, () => `<style>\n${touchCss}</style>`);
html = replaceOnce(html, /<script src="touch\.js"><\/script>/, () => script(read(join(webDir, "touch.js"))));
html = replaceOnce(html, /<script src="install\.js"><\/script>\n/, () => "");
writeFileSync(out, html);
