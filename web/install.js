// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the service worker (web/sw.js) when the page comes from a web
// server. A new version found on a visit takes over once this page has
// loaded everything of its own and no game is in progress (in this tab or
// another: the journal holds entries), so that a game finishes on the
// version that started it, reloads included; the page reloads into it only
// while the title screen waits, when nothing is lost, and otherwise at the
// next visit.
"use strict";
(function () {
  if (!("serviceWorker" in navigator) || !/^https?:$/.test(window.location.protocol) || window.vemoSingleFile) return;
  const hadController = navigator.serviceWorker.controller !== null;
  const gameInProgress = () => {
    try {
      return (localStorage.getItem("vemo.journal") || "").split("\n").filter((l) => l !== "").length > 1;
    } catch (e) {
      return false;
    }
  };
  let waiting = null;
  const offer = () => {
    if (!waiting || gameInProgress()) return;
    waiting.postMessage("take over");
    waiting = null;
  };
  const takeOver = (worker) => {
    if (worker) waiting = worker;
    offer();
  };
  setInterval(offer, 1000);
  // Registered once the program has drawn its first screen: the first
  // version's cache then fills from the files this visit has fetched.
  const drawn = () => new Promise((ok) => {
    const check = () => (!window.vemoPage || window.vemoPage.firstDrawnAt !== null ? ok() : setTimeout(check, 50));
    check();
  });
  drawn().then(() => navigator.serviceWorker.register("sw.js")).then((registration) => {
    if (registration.waiting) takeOver(registration.waiting);
    registration.addEventListener("updatefound", () => {
      const worker = registration.installing;
      worker.addEventListener("statechange", () => {
        if (worker.state === "installed" && navigator.serviceWorker.controller) takeOver(worker);
      });
    });
  }).catch((e) => console.warn("Vemo offline: " + e.message));
  let reloading = false;
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    const page = window.vemoPage;
    // (a page whose game has not started yet loses nothing either)
    if (!hadController || reloading || (page && page.waits > 1)) return;
    reloading = true;
    window.location.reload();
  });
})();
