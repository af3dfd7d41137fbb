// SPDX-License-Identifier: GPL-3.0-or-later
// The page for every player: a live region that says in words what changes
// on the screen, the position read out on request (a button and F2), each
// point on its own (F3: a list of the places of the board, gone through with
// the arrow keys, each named by what is on it), the page's labels in the
// game's language, the separators between the controls kept from a screen
// reader, the page's own settings (the help
// line, Vemo's checkers as X) kept in the browser beside the records, a
// visible focus on the game, and a language list that a typed letter never
// switches. Loaded before vemo-page.js, which calls it as window.vemoAccess.
"use strict";
(function () {
  const SETTING_PREFIX = "vemo.setting:";
  const LOG_ENTRIES = 40;
  const byId = (id) => document.getElementById(id);
  const labels = new Map();
  let position = "";
  let places = [];
  // How much was said since the page was loaded, for measuring.
  const stats = { announcements: 0, characters: 0 };

  // --- what is said -----------------------------------------------------------
  // Each announcement is a new entry of the log, so that a repeated one
  // ("Taste: weiter") is said again; the oldest go.
  function announce(text) {
    const log = byId("said");
    if (!log || !text) return;
    const entry = document.createElement("p");
    entry.textContent = text;
    log.appendChild(entry);
    stats.announcements++;
    stats.characters += text.length;
    while (log.childElementCount > LOG_ENTRIES) log.firstElementChild.remove();
  }
  // The game's description: the first line read out on request, then one
  // line for each place of the board (points 1 to 24, the bar, borne off).
  function describePosition(text) {
    const lines = text.split("\n");
    position = lines[0];
    places = lines.slice(1);
    showPlaces();
  }
  function readPosition() { announce(position); }

  // --- each place on its own ------------------------------------------------------
  // A list of the places, out of the Tab order: F3 goes there and back to the
  // game; the arrow keys, Home, End and typed point numbers go from place to
  // place; Escape or Enter goes back to the game.
  let current = 0, typed = "", typedAt = 0;
  function placeList() {
    let list = byId("points");
    if (list) return list;
    list = document.createElement("div");
    list.id = "points";
    list.className = "unseen";
    list.setAttribute("role", "listbox");
    list.setAttribute("aria-label", label("points", "Punkte einzeln / Points one by one"));
    list.addEventListener("keydown", onPlaceKey);
    const said = byId("said");
    if (said) said.after(list); else document.body.appendChild(list);
    return list;
  }
  function showPlaces() {
    if (!places.length) return;
    const list = placeList();
    while (list.childElementCount < places.length) {
      const option = document.createElement("div");
      option.setAttribute("role", "option");
      option.tabIndex = -1;
      option.id = "place-" + (list.childElementCount + 1);
      list.appendChild(option);
    }
    places.forEach((text, i) => { if (list.children[i].textContent !== text) list.children[i].textContent = text; });
  }
  function goToPlace(i) {
    const list = byId("points");
    if (!list || !list.childElementCount) return;
    current = Math.max(0, Math.min(list.childElementCount - 1, i));
    [...list.children].forEach((option, k) => option.setAttribute("aria-selected", k === current ? "true" : "false"));
    list.children[current].focus();
  }
  function backToGame() { const keys = byId("keys"); if (keys) keys.focus({ preventScroll: true }); }
  function onPlaceKey(e) {
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    const moves = { ArrowDown: current + 1, ArrowRight: current + 1, ArrowUp: current - 1, ArrowLeft: current - 1,
                    Home: 0, End: Infinity, PageDown: current + 6, PageUp: current - 6 };
    if (e.key in moves) {
      goToPlace(moves[e.key]);
    } else if (/^[0-9]$/.test(e.key)) {
      typed = performance.now() - typedAt < 1000 ? typed + e.key : e.key;
      typedAt = performance.now();
      if (Number(typed) >= 1 && Number(typed) <= 24) goToPlace(Number(typed) - 1);
    } else if (e.key === "Escape" || e.key === "Enter" || e.key === "F3") {
      backToGame();
    } else {
      return;
    }
    e.preventDefault();
    e.stopPropagation();
  }

  // --- the labels ---------------------------------------------------------------
  // Lines of "name<TAB>text" from the game; every element with data-label=name
  // takes the text, the screen and the key field as their accessible names.
  function setLabels(lines) {
    for (const line of lines.split("\n")) {
      const tab = line.indexOf("\t");
      if (tab > 0) labels.set(line.slice(0, tab), line.slice(tab + 1));
    }
    for (const el of document.querySelectorAll("[data-label]")) {
      const text = labels.get(el.dataset.label);
      if (text !== undefined) el.textContent = text;
    }
    for (const [id, name] of [["screen", "screen"], ["keys", "keys"], ["said", "announcements"], ["keybar", "keybar"]]) {
      const text = labels.get(name);
      if (text !== undefined && byId(id)) byId(id).setAttribute("aria-label", text);
    }
    for (const button of document.querySelectorAll("#record-list button.delete")) nameDeleteButton(button);
    const list = byId("points");
    if (list && labels.has("points")) list.setAttribute("aria-label", labels.get("points"));
  }
  function label(name, fallback) { return labels.has(name) ? labels.get(name) : fallback; }
  function nameDeleteButton(button) {
    const name = button.dataset.record;
    button.setAttribute("aria-label", label("delete", "{name} löschen / delete").replace("{name}", name));
  }

  // --- the page's settings ----------------------------------------------------------
  // An address that names a setting wins; otherwise the one kept from before.
  function stored(name) {
    try { return localStorage.getItem(SETTING_PREFIX + name); } catch (e) { return null; }
  }
  function store(name, on) {
    try { localStorage.setItem(SETTING_PREFIX + name, on ? "1" : "0"); } catch (e) { /* kept for this page only */ }
  }
  function addressSays(name) {
    const params = new URLSearchParams(window.location.search);
    if (!params.has(name)) return null;
    return !["0", "false"].includes(params.get(name));
  }
  const setting = (name) => { const said = addressSays(name); return said !== null ? said : stored(name) === "1"; };
  // The address as the game reads it: the kept settings added where it is silent.
  function query() {
    let q = window.location.search;
    for (const name of ["glyphs", "classic", "mute", "tutor"])
      if (addressSays(name) === null && stored(name) === "1") q += (q ? "&" : "?") + name;
    return q;
  }
  function showHelpLine(on) {
    document.body.classList.toggle("classic", !on);
    const box = byId("show-help");
    if (box) box.checked = on;
  }

  // --- the controls ------------------------------------------------------------------
  function setUp() {
    const glyphs = byId("glyphs"), help = byId("show-help"), read = byId("read");
    glyphs.checked = setting("glyphs");
    glyphs.addEventListener("change", () => {
      store("glyphs", glyphs.checked);
      byId("glyphs-next").hidden = false;
    });
    help.addEventListener("change", () => {
      store("classic", !help.checked);
      showHelpLine(help.checked);
    });
    read.addEventListener("click", readPosition);
    document.addEventListener("keydown", (e) => {
      if (e.ctrlKey || e.altKey || e.metaKey) return;
      if (e.key === "F2") {
        e.preventDefault();
        readPosition();
      } else if (e.key === "F3" && !(e.target && e.target.closest && e.target.closest("#points"))) {
        e.preventDefault();
        goToPlace(current);
      }
    });
    keepSeparatorsUnsaid(byId("controls"));
    guardLanguageList(byId("lang"));
    // The board shows when it has the keys.
    const keys = byId("keys"), screen = byId("screen");
    keys.addEventListener("focus", () => screen.classList.add("has-keys"));
    keys.addEventListener("blur", () => screen.classList.remove("has-keys"));
  }

  // The "·" between the controls is for the eye: a screen reader would read
  // it out. Also for the ones added later (web/touch.js adds its own).
  function keepSeparatorsUnsaid(root) {
    if (!root) return;
    const hide = () => {
      const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
      const found = [];
      for (let n = walker.nextNode(); n; n = walker.nextNode())
        if (n.textContent.includes("·") && !n.parentElement.closest("[aria-hidden='true']")) found.push(n);
      for (const n of found) {
        const parts = n.textContent.split("·");
        const pieces = [];
        parts.forEach((part, i) => {
          if (i > 0) {
            const dot = document.createElement("span");
            dot.setAttribute("aria-hidden", "true");
            dot.textContent = "·";
            pieces.push(dot);
          }
          if (part) pieces.push(document.createTextNode(part));
        });
        n.replaceWith(...pieces);
      }
    };
    hide();
    new MutationObserver(hide).observe(root, { childList: true, subtree: true });
  }

  // A letter typed on the language list would pick a language and reload the
  // page, losing the game: letters do nothing there, and a choice made with
  // the arrow keys takes effect with Enter (leaving the list undoes it). A
  // choice by mouse or touch takes effect at once.
  function guardLanguageList(list) {
    let keyed = false, pending = false, chosen = list.value;
    list.addEventListener("keydown", (e) => {
      if (e.key === "Enter" && pending) {
        e.preventDefault();
        pending = keyed = false;
        list.dispatchEvent(new Event("change"));
      } else if ([...e.key].length === 1 && e.key !== " " && !e.ctrlKey && !e.metaKey && !e.altKey) {
        e.preventDefault();
      } else if (/^(Arrow|Page|Home$|End$)/.test(e.key)) {
        keyed = true;
      }
    });
    list.addEventListener("pointerdown", () => { keyed = false; });
    list.addEventListener("change", (e) => {
      if (!keyed) return;
      e.stopImmediatePropagation();
      pending = true;
    });
    list.addEventListener("focus", () => { chosen = list.value; });
    list.addEventListener("blur", () => {
      if (pending) list.value = chosen;
      pending = keyed = false;
    });
  }

  window.vemoAccess = { announce, describePosition, readPosition, setLabels, label, nameDeleteButton,
                        query, showHelpLine, setUp, stats, keep: store, kept: stored };
})();
