// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the list of functions that ASYNCIFY leaves as they are: those
// defined in the libraries below the game (the state model, the rule modules,
// the move selection). They include nothing of the platform but its random
// source, which never waits, so no call from them reaches a wait for a key, a
// tune or the journal; yet ASYNCIFY, which takes every indirect call (a
// rule trace, a random source) for one that may wait, would instrument them
// all. Read from the libraries' own symbols, so the list follows the code.
//
//   node web/asyncify-remove.mjs NM LIST.txt LIBRARY.a...
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";

const [nm, out, ...libraries] = process.argv.slice(2);
if (!nm || !out || libraries.length === 0) {
  console.error("usage: node web/asyncify-remove.mjs NM LIST.txt LIBRARY.a...");
  process.exit(2);
}
const symbols = execFileSync(nm, ["--defined-only", "--demangle", ...libraries], { maxBuffer: 64 << 20 }).toString();
// Functions of the library's own code (T, t), not the inline and template
// functions (W) that the code above may share.
const names = symbols.split("\n").map((line) => /^[0-9a-f]+ [Tt] (.+)$/.exec(line)).filter(Boolean).map((m) => m[1]);
if (names.length === 0) throw new Error("no function found in " + libraries.join(" "));
// As emscripten reads a list: ' ' written '.', '&' '#', ',' '?'. A name it
// would misread (holding one of those, or an unpaired angle bracket such as
// operator<, which binaryen takes for half a pair) is left out: it then stays
// instrumented, which is always safe.
const count = (name, c) => name.split(c).length - 1;
const listed = names
  .filter((name) => !/[.#?*]/.test(name) && count(name, "<") === count(name, ">"))
  .map((name) => name.replace(/ /g, ".").replace(/&/g, "#").replace(/,/g, "?"));
writeFileSync(out, [...new Set(listed)].sort().join("\n") + "\n");
