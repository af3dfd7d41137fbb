// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the service worker of the built page: web/sw.js with its version
// (a hash of every file it caches) and the list of those files.
//
//   node web/make-sw.mjs TEMPLATE PAGE_DIR FILE...
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [template, dir, ...files] = process.argv.slice(2);
if (!template || !dir || files.length === 0) {
  console.error("usage: node web/make-sw.mjs TEMPLATE PAGE_DIR FILE...");
  process.exit(2);
}
const hash = createHash("sha256");
for (const file of files) hash.update(file).update("\0").update(readFileSync(join(dir, file)));
const text = readFileSync(template, "utf8")
  .replace("@VERSION@", () => hash.digest("hex").slice(0, 16))
  .replace("@FILES@", () => files.map((f) => JSON.stringify(f)).join(", "));
writeFileSync(join(dir, "sw.js"), text);
