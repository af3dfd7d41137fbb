// SPDX-License-Identifier: GPL-3.0-or-later
// The self-play bench compiled to WebAssembly plays the same games as the
// native `vemo-engine bench`, with the same rules applied on the way: the same
// signature of the games. (The native bench goes on to its stored positions.)
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { test } from "node:test";
import { nativeDir, wasmDir } from "./helpers.mjs";

const signature = (out) => /^signature: (\d+)$/m.exec(out)?.[1];

test("the WebAssembly bench gives the native bench's signature", () => {
  const native = execFileSync(join(nativeDir, "vemo-engine"), ["bench"]).toString();
  const wasm = execFileSync(process.execPath, [join(wasmDir, "vemo-bench.js")]).toString();
  assert.ok(signature(native), native);
  assert.equal(signature(wasm), signature(native));
  const games = (out) => out.replace(/^time: .*$/m, "").replace(/^(positions|bench time|bench signature): .*\n/gm, "");
  assert.equal(games(wasm), games(native), "the same summary");
});
