// SPDX-License-Identifier: GPL-3.0-or-later
// The page on phones and with the mouse: the grid sized to the device (on a
// narrow portrait screen the single-width face, so that the rows are tall
// enough to read and tap), the help line and the controls in the board's
// width, taps and clicks on the board as the game's click keys, the key bar
// with the keys the game takes at this wait, the rows being asked kept above
// an on-screen keyboard, and a new game after the farewell.
"use strict";
(function () {
  const page = window.vemoPage;
  if (!page) return;
  const ROWS = 25, COLS = 40;
  const WIDE = 1.125, NARROW = 0.5625;  // a cell's width in em: 18 x 16 or 9 x 16 at 16 px
  const HELP_CHARS = 80;                // the help line's longest text
  const MIN_ROW_PX = 14;                // below this a double-width row is too low to read
  const SIDE_MIN_PX = 190;              // the narrowest column beside the board
  const root = document.documentElement;
  const main = document.getElementById("game");
  const screenEl = document.getElementById("screen");
  const keysEl = document.getElementById("keys");
  const helpEl = document.getElementById("help");
  const controlsEl = document.getElementById("controls");
  const english = () => root.lang === "en";

  // Everything below the board goes into one panel: under the board in its
  // width, or beside it where the window is wide and low.
  const panel = document.createElement("div");
  panel.id = "panel";
  const bar = document.createElement("div");
  bar.id = "keybar";
  bar.setAttribute("role", "toolbar");
  // its name in the page's language once the game has sent the page's labels (web/a11y.js)
  const keyBarName = () => (window.vemoAccess ? window.vemoAccess.label("keybar", "Tastenleiste / Key bar") : "Tastenleiste / Key bar");
  bar.setAttribute("aria-label", keyBarName());
  // after the field that takes the keys, so that Tab goes from the game on to the controls
  keysEl.after(panel);
  for (const el of [...main.children]) if (el !== screenEl && el !== keysEl && el !== panel) panel.appendChild(el);
  helpEl.after(bar);

  const touch = window.matchMedia("(pointer: coarse)").matches || navigator.maxTouchPoints > 0;
  document.body.classList.toggle("touch", touch);

  // --- the size ----------------------------------------------------------------
  function viewport() { return { w: root.clientWidth, h: window.innerHeight }; }
  function fitsIn(v) {
    const r = main.getBoundingClientRect();
    return r.bottom <= v.h + 0.5 && r.right <= v.w + 0.5 && panel.getBoundingClientRect().right <= v.w + 0.5;
  }
  function apply(narrow, side, px) {
    document.body.classList.toggle("narrow", narrow);
    document.body.classList.toggle("side", side);
    const cell = narrow ? NARROW : WIDE;
    const boardPx = COLS * cell * px;
    root.style.setProperty("--cell-px", px + "px");
    root.style.setProperty("--cell-w", cell + "em");
    // The help line in the single-width face: as many lines as its longest
    // text needs in the width it has, and one more for the words' wrapping.
    const helpPx = side ? Math.max(11, Math.min(16, Math.round(px * 0.9))) : px;
    const helpWidth = side ? Math.max(SIDE_MIN_PX, viewport().w - boardPx - 24) : boardPx;
    root.style.setProperty("--panel-w", Math.floor(helpWidth) + "px");
    root.style.setProperty("--help-px", helpPx + "px");
    root.style.setProperty("--help-lines", String(Math.ceil((HELP_CHARS * NARROW * helpPx) / helpWidth) + 1));
  }
  // The largest whole pixel size at which the layout fits the window; from 32
  // on a multiple of 16, so that every pixel of a glyph is a square of pixels.
  function largest(narrow, side, v) {
    const cell = narrow ? NARROW : WIDE;
    const width = side ? v.w - SIDE_MIN_PX - 24 : v.w - 8;
    let px = Math.max(6, Math.floor(Math.min(width / (COLS * cell), (v.h - 16) / ROWS)));
    if (px >= 32) px -= px % 16;
    for (;;) {
      apply(narrow, side, px);
      if (fitsIn(v) || px <= 6) return px;
      // a pixel less takes a pixel from each row of the grid and of the help line
      const over = main.getBoundingClientRect().bottom - v.h;
      px = px > 32 ? px - 16 : Math.max(6, px - Math.max(1, Math.floor(over / (ROWS + 3))));
    }
  }
  // The window and the page's size as the last fit left them: a refit that
  // finds both as they were (a message that came and went, the options sent
  // again) keeps the size without trying the sizes again, each a layout of the
  // whole grid.
  let fitted = "";
  const fittedState = (v) => {
    const r = main.getBoundingClientRect();
    return [v.w, v.h, r.width, r.height, panel.getBoundingClientRect().right, document.body.className].join(" ");
  };
  function fit() {
    main.style.transform = "";
    const v = viewport();
    if (fitted !== "" && fittedState(v) === fitted) {
      keepAskedRowsVisible();
      return;
    }
    const portrait = v.h > v.w;
    const narrow = portrait && Math.floor((v.w - 8) / (COLS * WIDE)) < MIN_ROW_PX;
    const stacked = largest(narrow, false, v);
    let best = { side: false, px: stacked };
    // beside the board the rows can be no higher than the window allows
    if (!portrait && stacked < Math.floor((v.h - 16) / ROWS)) {
      const side = largest(narrow, true, v);
      if (side > stacked) best = { side: true, px: side };
    }
    apply(narrow, best.side, best.px);
    page.rowPx = best.px;
    fitted = fittedState(v);
    keepAskedRowsVisible();
  }

  // --- an on-screen keyboard over the page: the rows being asked stay visible ---
  function keepAskedRowsVisible() {
    const vv = window.visualViewport;
    if (!vv) return;
    main.style.transform = "";
    const covered = window.innerHeight - (vv.offsetTop + vv.height);
    if (covered < 1) return;
    const cursor = screenEl.querySelector(".cursor");
    const rows = screenEl.children;
    const asked = (cursor ? cursor.parentElement : rows[ROWS - 2]).getBoundingClientRect();
    const shift = Math.min(asked.top - vv.offsetTop, Math.max(0, asked.bottom - (vv.offsetTop + vv.height)));
    if (shift > 0) main.style.transform = `translateY(${-shift}px)`;
  }
  window.addEventListener("resize", fit);
  // A message or the list of saved games that comes or goes takes room too:
  // refitted at once where the page shows them, and otherwise when seen.
  for (const name of ["showMessage", "internalError", "storePut"]) {
    const shown = page[name];
    page[name] = (...args) => {
      const result = shown(...args);
      fit();
      return result;
    };
  }
  let refit = 0;
  const observer = new ResizeObserver(() => {
    clearTimeout(refit);
    refit = setTimeout(fit, 0);
  });
  for (const id of ["message", "records"]) {
    const el = document.getElementById(id);
    if (el) observer.observe(el);
  }
  if (window.visualViewport) {
    window.visualViewport.addEventListener("resize", keepAskedRowsVisible);
    window.visualViewport.addEventListener("scroll", keepAskedRowsVisible);
  }
  const render = page.render;
  page.render = (...args) => {
    render(...args);
    const vv = window.visualViewport;
    if (main.style.transform || (vv && vv.offsetTop + vv.height < window.innerHeight - 1)) keepAskedRowsVisible();
  };

  // --- taps and clicks on the board ----------------------------------------------
  // The game decides what a click on a cell means: at "von :" and "nach:" the
  // point there, at a wait for any key a key.
  function cellAt(e) {
    const r = screenEl.getBoundingClientRect();
    const col = Math.floor(((e.clientX - r.left) * COLS) / r.width) + 1;
    const row = Math.floor(((e.clientY - r.top) * ROWS) / r.height) + 1;
    return row >= 1 && row <= ROWS && col >= 1 && col <= COLS ? { row, col } : null;
  }
  screenEl.addEventListener("pointerdown", (e) => {
    if (e.button !== 0) return;
    e.preventDefault();
    const cell = cellAt(e);
    if (cell && !page.done) page.pushKey(`\x1b@${cell.row},${cell.col}`);
    page.giveKeysBack();
  });

  // --- the key bar -----------------------------------------------------------------
  // On a phone the key bar and the taps do without the on-screen keyboard:
  // a tap on the board or on a control leaves the field that brings it up.
  const giveKeysBack = page.giveKeysBack;
  page.giveKeysBack = () => { if (!touch || bar.hidden) giveKeysBack(); };
  let keys = [];
  const STORE_HIDDEN = "vemo.keybar-hidden";
  let hiddenByChoice = false;
  try { hiddenByChoice = !touch && localStorage.getItem(STORE_HIDDEN) === "1"; } catch (e) { hiddenByChoice = false; }

  function button(label, onPress, className) {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = label;
    if (className) b.className = className;
    // The focus stays where it is (the field that takes the keys, or none).
    b.addEventListener("pointerdown", (e) => e.preventDefault());
    // The keys are typed at the board itself: Tab goes from it to the page's
    // controls, not through a copy of the wait's keys.
    b.tabIndex = -1;
    b.addEventListener("click", onPress);
    return b;
  }
  function showBar() {
    bar.hidden = hiddenByChoice || document.body.classList.contains("classic");
    if (page.done) {
      const again = button(english() ? "New game" : "Neues Spiel", () => window.location.reload(), "new-game");
      again.tabIndex = 0;  // after the farewell the one thing left to do
      bar.replaceChildren(again);
      bar.hidden = false;
      return;
    }
    const buttons = keys.map((k) => {
      const b = button(k.label, () => page.pushText(k.key));
      b.dataset.key = k.key;
      return b;
    });
    if (touch) {
      const typing = button("\u2328", () => {
        if (document.activeElement === keysEl) keysEl.blur();
        else keysEl.focus({ preventScroll: true });
      }, "keyboard");
      typing.title = english() ? "Keyboard" : "Tastatur";
      buttons.push(typing);
    }
    bar.replaceChildren(...buttons);
  }
  page.setKeyBar = (k) => {
    keys = k;
    showBar();
  };

  // Elsewhere than on a touch screen the bar can be hidden (and stays so).
  if (!touch && controlsEl) {
    const label = document.createElement("label");
    const box = document.createElement("input");
    box.type = "checkbox";
    box.id = "keybar-shown";
    box.checked = !hiddenByChoice;
    box.addEventListener("change", () => {
      hiddenByChoice = !box.checked;
      try { localStorage.setItem(STORE_HIDDEN, hiddenByChoice ? "1" : "0"); } catch (e) { /* kept for this page only */ }
      showBar();
      fit();
      page.giveKeysBack();
    });
    const name = document.createElement("span");
    name.dataset.label = "keybar";
    name.textContent = keyBarName();
    label.append(box, " ", name);
    // among the settings of what the page shows, before the language and the manual
    const language = document.getElementById("lang");
    const before = language && language.closest("label");
    if (before && before.parentElement === controlsEl) before.before(label, " · ");
    else controlsEl.append(" · ", label);
  }

  // --- after the farewell: a new game ------------------------------------------------
  const finished = page.finished;
  page.finished = () => {
    finished();
    showBar();
    fit();
    const again = bar.querySelector(".new-game");
    if (again) again.focus({ preventScroll: true });
  };
  const applyOptions = page.applyOptions;
  page.applyOptions = (...args) => {
    applyOptions(...args);
    showBar();
    fit();
  };

  showBar();
  fit();
})();
