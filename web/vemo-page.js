// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the browser edition: the 40 x 25 cells, the key queue,
// WebAudio, the record store in localStorage, the messages. The game (vemo.js
// and vemo.wasm) reaches all of it through Module.vemoPage.
"use strict";
(function () {
  const ROWS = 25, COLS = 40;
  const STORE_PREFIX = "vemo.record:";
  const screenEl = document.getElementById("screen");
  const keysEl = document.getElementById("keys");
  const helpEl = document.getElementById("help");
  const messageEl = document.getElementById("message");
  const muteEl = document.getElementById("mute");
  const langEl = document.getElementById("lang");
  const recordsEl = document.getElementById("records");
  const recordListEl = document.getElementById("record-list");
  const loadingEl = document.getElementById("loading");
  const access = window.vemoAccess;
  access.setUp();

  // --- the screen ---------------------------------------------------------
  const cells = [];
  for (let r = 0; r < ROWS; ++r) {
    const row = document.createElement("div");
    row.setAttribute("aria-hidden", "true");  // the board in words: web/a11y.js
    for (let c = 0; c < COLS; ++c) {
      const cell = document.createElement("span");
      cell.textContent = " ";
      cell.className = "f7 b0";
      row.appendChild(cell);
      cells.push({ el: cell, ch: 32, attr: 7 });
    }
    screenEl.appendChild(row);
  }
  let cursorCell = null;

  // The grid's size, taps and clicks on it and the key bar: web/touch.js.

  function render(data, row, col, cursorVisible) {
    for (let i = 0; i < ROWS * COLS; ++i) {
      const ch = data[2 * i], attr = data[2 * i + 1], cell = cells[i];
      if (cell.ch !== ch) {
        cell.ch = ch;
        cell.el.textContent = String.fromCodePoint(ch);
      }
      if (cell.attr !== attr) {
        cell.attr = attr;
        cell.el.className = "f" + (attr & 15) + " b" + (attr >> 4);
      }
    }
    if (cursorCell) cursorCell.classList.remove("cursor");
    cursorCell = null;
    if (cursorVisible && row >= 1 && row <= ROWS && col >= 1 && col <= COLS) {
      cursorCell = cells[(row - 1) * COLS + (col - 1)].el;
      cursorCell.classList.add("cursor");
    }
    if (page.renders++ === 0) {
      page.firstDrawnAt = performance.now();
      loadingEl.hidden = true;
    }
  }

  // --- the keyboard -------------------------------------------------------
  // Keys wait here until the game reads them, also while a tune plays.
  const queue = [];
  let waiter = null;
  function pushKey(k) {
    startAudio();
    if (waiter) {
      const w = waiter;
      waiter = null;
      w(k);
    } else {
      queue.push(k);
    }
  }
  function pushText(text) {
    for (const ch of text) pushKey(ch);
  }
  const specialKeys = {
    Enter: "\r", Backspace: "\b", Escape: "\x1b",
    ArrowUp: "\x1b[A", ArrowDown: "\x1b[B", ArrowRight: "\x1b[C", ArrowLeft: "\x1b[D",
    Home: "\x1b[H", End: "\x1b[F", Delete: "\x1b[3~",
  };
  function onKeyDown(e) {
    if (e.ctrlKey || e.metaKey || e.altKey) return;
    if (e.target !== keysEl && e.target !== document.body && e.target !== screenEl) return;
    if (e.isComposing || e.keyCode === 229) return;
    const special = specialKeys[e.key];
    if (special !== undefined) {
      e.preventDefault();
      pushKey(special);
      return;
    }
    // A printable key typed while the field has no focus: taken here. In the
    // field, the input event brings it (also from dead keys and input methods).
    if (e.target !== keysEl && [...e.key].length === 1) {
      e.preventDefault();
      pushKey(e.key);
      keysEl.focus({ preventScroll: true });
    }
  }
  document.addEventListener("keydown", onKeyDown);
  keysEl.addEventListener("beforeinput", (e) => {
    if (e.inputType === "insertLineBreak" || e.inputType === "insertParagraph") {
      e.preventDefault();
      pushKey("\r");
    } else if (e.inputType === "deleteContentBackward") {
      e.preventDefault();
      pushKey("\b");
    }
  });
  // The field keeps one blank ahead of what is typed, so that a phone's
  // Backspace always has something to delete and so reaches us (as a
  // beforeinput), even when the field is otherwise empty.
  const SENTINEL = " ";
  function resetField() {
    keysEl.value = SENTINEL;
    keysEl.setSelectionRange(SENTINEL.length, SENTINEL.length);
  }
  function takeField() {
    const value = keysEl.value;
    const text = value.startsWith(SENTINEL) ? value.slice(SENTINEL.length) : value;
    resetField();
    if (text) pushText(text);
  }
  keysEl.addEventListener("focus", () => { if (!keysEl.value.startsWith(SENTINEL)) resetField(); });
  keysEl.addEventListener("input", (e) => { if (!e.isComposing) takeField(); });
  keysEl.addEventListener("compositionend", takeField);

  function nextKey() {
    page.waits++;
    if (queue.length) return Promise.resolve(queue.shift());
    page.waiting = true;
    return new Promise((resolve) => {
      waiter = (k) => {
        page.waiting = false;
        resolve(k);
      };
    });
  }

  // --- sound ----------------------------------------------------------------
  // Browsers start audio only after a gesture: the context is made at the
  // first key or tap; sounds before that are timed but silent.
  let audio = null;
  function startAudio() {
    if (page.muted) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    if (!audio) {
      try { audio = new Context(); } catch (e) { audio = null; return; }
    }
    if (audio.state === "suspended") audio.resume().catch(() => {});
  }
  function playSamples(samples, rate, label) {
    const seconds = samples.length / rate;
    page.soundLog.push({ sound: label, seconds: seconds, at: performance.now() });
    if (page.muted) return Promise.resolve();
    if (audio && audio.state === "running" && samples.length > 0) {
      const buffer = audio.createBuffer(1, samples.length, rate);
      const channel = buffer.getChannelData(0);
      for (let i = 0; i < samples.length; ++i) channel[i] = samples[i] / 32768;
      const source = audio.createBufferSource();
      source.buffer = buffer;
      source.connect(audio.destination);
      source.start();
    }
    // The game goes on once the sound has had its time, as on the PC.
    return new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  }
  muteEl.addEventListener("change", () => {
    page.muted = muteEl.checked;
    access.keep("mute", page.muted);  // kept for the next visit
    if (!page.muted) startAudio();
    // A click gives the keys back to the game; from the keyboard the focus stays.
    if (!muteEl.matches(":focus-visible")) page.giveKeysBack();
  });

  // --- the record store -------------------------------------------------------
  function storeKeys() {
    const names = [];
    for (let i = 0; i < localStorage.length; ++i) {
      const k = localStorage.key(i);
      if (k && k.startsWith(STORE_PREFIX)) names.push(k.slice(STORE_PREFIX.length));
    }
    return names.sort();
  }
  function storeBytes(name) {
    const text = localStorage.getItem(STORE_PREFIX + name);
    if (text === null) return null;
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }
  function storeHas(name) {
    try { return localStorage.getItem(STORE_PREFIX + name) !== null; } catch (e) { return false; }
  }
  function storeHolds(name, bytes) {
    try {
      const there = storeBytes(name);
      return there !== null && there.length === bytes.length && there.every((b, i) => b === bytes[i]);
    } catch (e) {
      return false;
    }
  }
  function storePut(name, bytes) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 4096)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 4096));
    try {
      localStorage.setItem(STORE_PREFIX + name, text);
    } catch (e) {
      return "Speicher des Browsers voll oder gesperrt";
    }
    listRecords();
    download(name);
    return "";
  }
  // Offers bytes as a file named `name`, to keep.
  function offerFile(name, bytes, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const a = document.createElement("a");
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }
  function download(name) {
    const bytes = storeBytes(name);
    if (bytes) offerFile(name, bytes, "application/octet-stream");
  }
  // One line of the list: the name, which saves the file, and × to remove it
  // from the browser's storage (after asking).
  function listEntry(name, save, storageKey, mark) {
    const li = document.createElement("li");
    if (mark.item) li.className = mark.item;
    const get = document.createElement("a");
    get.href = "#";
    get.textContent = name;
    if (mark.link) get.className = mark.link;
    get.addEventListener("click", (e) => { e.preventDefault(); save(); });
    const del = document.createElement("button");
    del.type = "button";
    del.textContent = "×";
    del.className = "delete";
    Object.assign(del.dataset, mark.data);
    access.nameDeleteButton(del);
    del.addEventListener("click", () => {
      if (!window.confirm(name + " löschen? / Delete " + name + "?")) return;
      localStorage.removeItem(storageKey);
      listRecords();
      page.giveKeysBack();
    });
    li.append(get, " ", del);
    recordListEl.appendChild(li);
  }
  function listRecords() {
    let names = [];
    try { names = storeKeys(); } catch (e) { names = []; }
    recordListEl.textContent = "";
    for (const name of names)
      listEntry(name, () => download(name), STORE_PREFIX + name, { link: "record", data: { record: name } });
    // The interrupted games put aside (the last few): to look at, or to remove.
    let aside = [];
    try { aside = asideNames(); } catch (e) { aside = []; }
    for (const name of aside)
      listEntry(name, () => offerFile(name, localStorage.getItem(name) || "", "text/plain"), name,
                { item: "journal-aside", data: { journal: name } });
    recordsEl.hidden = names.length === 0 && aside.length === 0;
  }

  // --- the journal of the game in progress, beside the records ------------------
  // One tab at a time: the first holds the lock as long as it lives, a second
  // plays without a journal.
  const JOURNAL = "vemo.journal";
  const KEPT_ASIDE = 5;  // the journals put aside that are kept, the last ones
  // 1 taken, 0 held by another tab, -1 no storage to keep a journal in.
  function journalClaim() {
    try {
      localStorage.getItem(JOURNAL);
    } catch (e) {
      return Promise.resolve(-1);
    }
    if (!navigator.locks) return Promise.resolve(1);
    return new Promise((resolve) => {
      navigator.locks.request("vemo-journal", { ifAvailable: true }, (lock) => {
        resolve(lock !== null ? 1 : 0);
        return lock ? new Promise(() => {}) : undefined;
      }).catch(() => resolve(1));
    });
  }
  // The journals put aside, oldest first (their names end in the time).
  function asideNames() {
    const stamp = (k) => k.slice(k.indexOf("-") + 1).replace(/-(\d+)$/, (m, n) => "-" + n.padStart(6, "0"));
    return Object.keys(localStorage).filter((k) => k.startsWith(JOURNAL + ".") && k.includes("-"))
      .sort((a, b) => (stamp(a) < stamp(b) ? -1 : stamp(a) > stamp(b) ? 1 : 0));
  }
  function putAside(reason) {
    const stamp = new Date().toISOString().replace(/[-:]/g, "").slice(0, 15);
    let name = JOURNAL + "." + reason + "-" + stamp;
    for (let n = 2; localStorage.getItem(name) !== null; ++n) name = JOURNAL + "." + reason + "-" + stamp + "-" + n;
    localStorage.setItem(name, localStorage.getItem(JOURNAL) || "");
    localStorage.removeItem(JOURNAL);
    const names = asideNames();
    for (const old of names.slice(0, Math.max(0, names.length - KEPT_ASIDE))) localStorage.removeItem(old);
    listRecords();
    return name;
  }
  // What the game asks of the journal; "" or the journal, why a write failed,
  // or the name the journal was put aside under.
  function journalCall(what, text) {
    try {
      switch (what) {
      case "read": return localStorage.getItem(JOURNAL) || "";
      case "replace": localStorage.setItem(JOURNAL, text); return "";
      case "append": localStorage.setItem(JOURNAL, (localStorage.getItem(JOURNAL) || "") + text); return "";
      case "clear": localStorage.removeItem(JOURNAL); return "";
      case "aside": return putAside(text);
      case "last": return asideNames().filter((k) => k.startsWith(JOURNAL + "." + text + "-")).pop() || "";
      case "back": {
        const kept = localStorage.getItem(text);
        if (kept === null) return "gone";
        if (localStorage.getItem(JOURNAL) !== null) putAside("replaced");
        localStorage.setItem(JOURNAL, kept);
        localStorage.removeItem(text);
        listRecords();
        return "";
      }
      }
    } catch (e) {
      return e && e.name === "QuotaExceededError" ? "storage full" : "storage unavailable";
    }
    return "";
  }
  // --- Vemo's advice: "?" at "von :", as if typed; the tutor during the game ---
  const tutorEl = document.getElementById("tutor");
  const hintEl = document.getElementById("hint");
  hintEl.disabled = true;  // until the game waits at "von :"
  hintEl.addEventListener("click", () => {
    if (hintEl.disabled) return;
    hintEl.disabled = true;  // until the game asks again
    pushText("?");
    pushKey("\r");
    page.giveKeysBack();
  });
  tutorEl.addEventListener("change", () => {
    access.keep("tutor", tutorEl.checked);  // kept for the next visit
    if (window.Module && window.Module._vemo_set_tutor) window.Module._vemo_set_tutor(tutorEl.checked ? 1 : 0);
    page.giveKeysBack();
  });

  // --- the language: chosen before the game starts, so a change reloads ----------
  // The game names its languages and the one it plays in (?lang=...).
  function setLanguages(codes, current) {
    langEl.replaceChildren(...codes.map((code) => new Option(code, code, false, code === current)));
    document.documentElement.lang = current;
    document.getElementById("manual").setAttribute("href", "manual.html#" + (current === "de" ? "de" : "en"));
  }
  langEl.addEventListener("change", () => {
    const params = new URLSearchParams(window.location.search);
    if (langEl.value === "de") params.delete("lang");
    else params.set("lang", langEl.value);
    const query = params.toString();
    window.location.assign(window.location.pathname + (query ? "?" + query : ""));
  });

  function showFromDisk() {
    showMessage("info", "");
    const single = document.createElement("a");
    single.href = "vemo-single.html";
    single.textContent = "vemo-single.html";
    messageEl.append("Vom Datenträger geöffnet: zum Spielen ", single.cloneNode(true),
      " aus diesem Ordner öffnen, oder den Ordner über einen Webserver ausliefern (darin zum Beispiel " +
      "„python3 -m http.server“, dann http://localhost:8000/). / Opened from disk: to play, open ", single,
      " from this folder, or serve the folder from a web server (for example “python3 -m http.server” in it, " +
      "then http://localhost:8000/).");
  }

  // --- messages and faults ------------------------------------------------------
  function showMessage(kind, text) {
    loadingEl.hidden = true;
    messageEl.hidden = false;
    messageEl.className = kind;
    messageEl.textContent = text;
  }
  // An error that escaped the game: what it was, and the seed that replays it.
  function internalError(what) {
    showMessage("error", "Internal error: " + what +
      (page.seed !== null ? ". The address ?seed=" + page.seed + " with the same keys replays the game." : ""));
  }
  window.addEventListener("error", (e) => internalError(e.message || "script failed"));
  window.addEventListener("unhandledrejection", (e) =>
    internalError(e.reason && e.reason.message ? e.reason.message : String(e.reason)));

  const page = {
    waits: 0, renders: 0, firstDrawnAt: null, waiting: false, muted: false, seed: null, done: false,
    soundLog: [],
    // A tap or a click on the board enters a point where the page has a
    // pointer; the help line then says so. The taps and clicks so far.
    taps: window.matchMedia("(any-pointer: coarse), (any-pointer: fine)").matches || navigator.maxTouchPoints > 0,
    tapCount: 0,
    render, nextKey, pushKey, pushText, playSamples, storeHas, storeHolds, storePut, journalClaim, journalCall,
    pollKey: () => (queue.length ? queue.shift() : ""),
    setHelpLine: (text) => { helpEl.textContent = text; },
    announce: access.announce, describePosition: access.describePosition, setLabels: access.setLabels,
    query: access.query,
    // After a control was used the keys go back to the game (web/touch.js
    // keeps a phone's on-screen keyboard down where the key bar does).
    giveKeysBack: () => keysEl.focus({ preventScroll: true }),
    applyOptions: (mute, classic, tutor) => {
      page.muted = mute;
      muteEl.checked = mute;
      tutorEl.checked = tutor;
      access.showHelpLine(!classic);
    },
    setSeed: (seed) => { page.seed = seed; },
    hintReady: (ready) => { hintEl.disabled = !ready; },
    setLanguages,
    showMessage, internalError,
    finished: () => {
      page.done = true;
      showMessage("info", "Das Spiel ist beendet. / The game has ended.");
    },
  };
  window.vemoPage = page;
  listRecords();
  resetField();
  keysEl.focus({ preventScroll: true });

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    showMessage("error", "Dieser Browser kann kein WebAssembly: Vemo läuft hier nicht. / This browser has no WebAssembly.");
    return;
  }
  // From disk the browser lets no page fetch the program: the single-file
  // edition beside this page plays from there.
  if (window.location.protocol === "file:" && !window.vemoSingleFile) {
    showFromDisk();
    return;
  }
  window.Module = {
    vemoPage: page,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => internalError(what),
  };
  if (window.vemoSingleFile) return;  // the program follows in this file
  const script = document.createElement("script");
  script.src = "vemo.js";
  script.onerror = () => showMessage("error", "vemo.js konnte nicht geladen werden. / vemo.js failed to load.");
  document.body.appendChild(script);
})();
