// SPDX-License-Identifier: GPL-3.0-or-later
// The page for every player: a live region that says in words what changes
// on the screen, the position read out on request (a button and F2), the
// page's labels in the game's language, the page's own settings (the help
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

  // --- what is said -----------------------------------------------------------
  // Each announcement is a new entry of the log, so that a repeated one
  // ("Taste: weiter") is said again; the oldest go.
  function announce(text) {
    const log = byId("said");
    if (!log || !text) return;
    const entry = document.createElement("p");
    entry.textContent = text;
    log.appendChild(entry);
    while (log.childElementCount > LOG_ENTRIES) log.firstElementChild.remove();
  }
  function describePosition(text) { position = text; }
  function readPosition() { announce(position); }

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
      if (e.key === "F2" && !e.ctrlKey && !e.altKey && !e.metaKey) {
        e.preventDefault();
        readPosition();
      }
    });
    guardLanguageList(byId("lang"));
    // The board shows when it has the keys.
    const keys = byId("keys"), screen = byId("screen");
    keys.addEventListener("focus", () => screen.classList.add("has-keys"));
    keys.addEventListener("blur", () => screen.classList.remove("has-keys"));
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
                        query, showHelpLine, setUp, keep: store, kept: stored };
})();
