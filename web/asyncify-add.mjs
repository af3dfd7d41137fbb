// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the list of functions that ASYNCIFY instruments although they reach
// a wait only through an indirect call. The program is linked with ASYNCIFY
// taking indirect calls for ones that never wait, so that the rule modules,
// the move selection and the C++ library stay as they are; the waits for a
// key, a tune and the journal's claim are then reached through the platform's
// interfaces (the console, the sound, the record and journal stores), called
// virtually from the platform's line reading, the game, the session and the
// page's program. Every function those define, their own code and the
// templates and lambdas they instantiate (a std::function's call), is listed:
// read from the objects' own symbols, so the list follows the code. A function
// listed that never waits costs a little size; one left out would lose a wait.
//
//   node web/asyncify-add.mjs NM LIST.txt OBJECT-OR-LIBRARY...
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";

const [nm, out, ...files] = process.argv.slice(2);
if (!nm || !out || files.length === 0) {
  console.error("usage: node web/asyncify-add.mjs NM LIST.txt OBJECT-OR-LIBRARY...");
  process.exit(2);
}
const symbols = execFileSync(nm, ["--defined-only", "--demangle", ...files], { maxBuffer: 64 << 20 }).toString();
// Code only: a template's tables (weak too) are no function.
const names = symbols.split("\n").map((line) => /^[0-9a-f]+ [TtWw] (.+)$/.exec(line)).filter(Boolean).map((m) => m[1])
  .filter((name) => !/^(vtable for|VTT for|construction vtable for|typeinfo for|typeinfo name for|guard variable for) /.test(name));
if (names.length === 0) throw new Error("no function found in " + files.join(" "));
// As emscripten reads a list: ' ' written '.', '&' '#', ',' '?', and '*'
// matches any run of characters. What it would misread ('.', '#', '?', an
// operator's unpaired angle bracket, which binaryen takes for half a pair)
// becomes a '*': the pattern then matches a few functions more, which only
// instruments them too.
const count = (name, c) => name.split(c).length - 1;
const pattern = (name) => {
  let p = name.replace(/[.#?]/g, "*").replace(/operator(<<=|>>=|<=>|<<|>>|<=|>=|->\*?|<|>)/g, "operator*");
  if (count(p, "<") !== count(p, ">")) p = p.replace(/[<>]/g, "*");
  return p.replace(/ /g, ".").replace(/&/g, "#").replace(/,/g, "?");
};
writeFileSync(out, [...new Set(names.map(pattern))].sort().join("\n") + "\n");
