// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker: after one visit the page's files come from the
// browser's cache, so that the game starts without the network and can be
// installed. The build writes the version (a hash of every file) and the
// list of files in; a new version fills a cache of its own while the old one
// still serves, takes over once the page has loaded and no game is in
// progress (web/install.js: a game finishes on the version that started it)
// and throws the old cache away.
"use strict";
const VERSION = "@VERSION@";
const FILES = ["./", @FILES@];
const CACHE = "vemo-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys())
      if (key.startsWith("vemo-") && key !== CACHE) await caches.delete(key);
    await self.clients.claim();
  })());
});

self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});

// The page's own files from the cache (whatever the address's options);
// anything else, and a file the cache lacks, from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(request, { ignoreSearch: true })) || fetch(request);
  })());
});
