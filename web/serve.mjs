// SPDX-License-Identifier: GPL-3.0-or-later
// A static file server for the built page (build/web/) on 127.0.0.1, for
// scripts/web and the browser tests. Any other static web server does as well.
//
//   node web/serve.mjs DIR [--port N]     (port 0: a free one)
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript",
  ".css": "text/css; charset=utf-8", ".wasm": "application/wasm", ".ttf": "font/ttf",
  ".txt": "text/plain; charset=utf-8", ".json": "application/json",
  ".svg": "image/svg+xml", ".png": "image/png", ".webmanifest": "application/manifest+json",
};

// Resolves with the listening server; server.address().port is its port.
export function serve(dir, port = 0) {
  const root = resolve(dir);
  const server = createServer(async (req, res) => {
    try {
      const path = decodeURIComponent(new URL(req.url, "http://localhost").pathname);
      let file = normalize(join(root, path));
      if (file !== root && !file.startsWith(root + sep)) throw new Error("outside");
      if ((await stat(file)).isDirectory()) file = join(file, "index.html");
      const body = await readFile(file);
      res.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream",
                           "Cache-Control": "no-cache" });
      res.end(body);
    } catch (e) {
      res.writeHead(404, { "Content-Type": "text/plain" });
      res.end("not found\n");
    }
  });
  return new Promise((ok, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => ok(server));
  });
}

if (process.argv[1] && import.meta.url === pathToFileURL(resolve(process.argv[1])).href) {
  const args = process.argv.slice(2);
  const dir = args[0] || "build/web";
  const at = args.indexOf("--port");
  const port = at >= 0 ? Number(args[at + 1]) : 8080;
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error("serve: the port is a number 0..65535");
    process.exit(2);
  }
  serve(dir, port).then(
    (server) => console.log(`Vemo: http://127.0.0.1:${server.address().port}/ (Ctrl-C ends)`),
    (e) => { console.error(`serve: ${e.message}`); process.exit(1); });
}
