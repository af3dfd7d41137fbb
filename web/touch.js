// SPDX-License-Identifier: GPL-3.0-or-later
// The page on phones and with the mouse: the grid sized to the device (on a
// narrow portrait screen, and on a low landscape one, the single-width face,
// so that the rows are tall enough to read and tap), the help line and the
// key bar in the board's width or beside it, the settings below them, taps
// and clicks on the board as the game's click keys, the legal targets marked
// at "nach:", the key bar with the keys the game takes at this wait (one tap
// answers; "end" asks first), Vemo's moves played on by themselves when the
// player asks for it, the rows being asked kept above an on-screen keyboard,
// and a new game after the farewell.
"use strict";
(function () {
  const page = window.vemoPage;
  if (!page) return;
  const ROWS = 25, COLS = 40;
  const WIDE = 1.125, NARROW = 0.5625;  // a cell's width in em: 18 x 16 or 9 x 16 at 16 px
  const HELP_CHARS = 80;                // the help line's longest text
  const MIN_ROW_PX = 14;                // below this a double-width row is too low to read
  const SIDE_MIN_PX = 190;              // the narrowest column beside the board
  const MIN_LOW_ROW_PX = 13;            // rows in a low landscape window, in the single-width face if need be
  const MIN_POINT_PX = 24;              // a point (3 cells wide) is at least this wide to tap
  const HELP_MIN_PX = 16;               // the help line's text, never smaller
  const AUTO_PLAY_MS = 700;             // the pause before Vemo's next partial move plays on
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
  // What comes and goes (a message, the saved games) stands below the
  // settings, so that nothing above it moves.
  for (const id of ["credits", "message", "records"]) {
    const el = document.getElementById(id);
    if (el) panel.appendChild(el);
  }

  const touch = window.matchMedia("(pointer: coarse)").matches || navigator.maxTouchPoints > 0;
  document.body.classList.toggle("touch", touch);

  // --- the size ----------------------------------------------------------------
  // The board, the help line and the key bar fit the window; on a phone (or
  // in a window as small) the settings follow below them (or below the key
  // bar beside the board) and may need a scroll, elsewhere they fit too. A message or the saved games
  // come below all that: nothing moves when they come.
  function viewport() { return { w: root.clientWidth, h: window.innerHeight }; }
  const credits = document.getElementById("credits");
  // a phone, or a window as small as one
  const small = () => touch || viewport().w < 600 || viewport().h < 480;
  const playBottom = () => Math.max(screenEl.getBoundingClientRect().bottom,
                                    (bar.hidden ? helpEl : bar).getBoundingClientRect().bottom,
                                    small() ? 0 : (credits || controlsEl || helpEl).getBoundingClientRect().bottom);
  function fitsIn(v) {
    return playBottom() <= v.h + 0.5 && screenEl.getBoundingClientRect().right <= v.w + 0.5 &&
           panel.getBoundingClientRect().right <= v.w + 0.5;
  }
  // A cell's width in px: the face's, and in the single-width face never so
  // narrow that a point is hard to tap.
  function cellPx(narrow, px) { return narrow ? Math.max(NARROW * px, MIN_POINT_PX / 3) : WIDE * px; }
  function apply(narrow, side, px) {
    document.body.classList.toggle("narrow", narrow);
    document.body.classList.toggle("side", side);
    const boardPx = COLS * cellPx(narrow, px);
    root.style.setProperty("--cell-px", px + "px");
    root.style.setProperty("--cell-w", cellPx(narrow, px) / px + "em");
    // The help line in the single-width face: as many lines as its longest
    // text needs in the width it has, and one more for the words' wrapping.
    const helpPx = side ? HELP_MIN_PX : Math.max(HELP_MIN_PX, px);
    const helpWidth = side ? Math.max(SIDE_MIN_PX, viewport().w - boardPx - 24) : boardPx;
    root.style.setProperty("--panel-w", Math.floor(helpWidth) + "px");
    root.style.setProperty("--help-px", helpPx + "px");
    root.style.setProperty("--help-lines", String(Math.ceil((HELP_CHARS * NARROW * helpPx) / helpWidth) + 1));
  }
  // The least room below the board when stacked: the help line's two rows of
  // 16 px, the key bar (when shown), the margins.
  const stackedBelow = () => (bar.hidden ? 60 : 100);
  // The largest whole pixel size at which the layout fits the window; from 32
  // on a multiple of 16, so that every pixel of a glyph is a square of pixels.
  // Every try lays the grid out anew: the first guess leaves the least room
  // the rest needs, and each step takes what is over from the rows.
  function largest(narrow, side, v) {
    const cell = narrow ? NARROW : WIDE;
    const width = side ? v.w - SIDE_MIN_PX - 24 : v.w - 8;
    const height = side ? v.h - 8 : v.h - stackedBelow();
    let px = Math.max(6, Math.floor(Math.min(width / (COLS * cell), height / ROWS)));
    if (px >= 32) px -= px % 16;
    for (;;) {
      apply(narrow, side, px);
      if (fitsIn(v) || px <= 6) return px;
      // a pixel less takes a pixel from each row of the grid (and from each
      // row of the help line where its text is larger than 16 px)
      const over = playBottom() - v.h;
      const step = px > HELP_MIN_PX ? Math.floor(over / (ROWS + 3)) : Math.ceil(over / ROWS);
      px = px > 32 ? px - 16 : Math.max(6, px - Math.max(1, step));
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
    let best = null;
    // beside the board in a landscape window; in a low one the single-width
    // face leaves the room beside it
    if (!portrait) {
      best = { narrow: false, side: true, px: largest(false, true, v) };
      if (best.px < MIN_LOW_ROW_PX) {
        const single = largest(true, true, v);
        if (single > best.px) best = { narrow: true, side: true, px: single };
      }
    }
    // stacked where it may give rows as high (it wins a tie). From the help
    // line's least size up, larger rows take more room (below it the help
    // line may need a line more): where the stack does not fit at the size
    // beside the board it fits only smaller, and one layout tells that.
    if (!best || Math.floor((v.h - stackedBelow()) / ROWS) >= best.px) {
      const narrow = portrait && Math.floor((v.w - 8) / (COLS * WIDE)) < MIN_ROW_PX;
      let mayWin = true;
      if (best && best.px >= HELP_MIN_PX) {
        apply(narrow, false, best.px);
        mayWin = fitsIn(v);
      }
      const stacked = mayWin ? largest(narrow, false, v) : 0;
      if (!best || stacked >= best.px) best = { narrow, side: false, px: stacked };
    }
    apply(best.narrow, best.side, best.px);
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
  // At "nach:" with bearing off allowed, the whole corner of the borne-off
  // count (rows 23 to 25 right of the cube) is the tray a tap bears off on.
  const TRAY = { row: 23, col: 33 };
  function trayTap(cell) {
    return waitKind === "to" && bearOffMarked && cell.row >= 23 && cell.col >= 32 ? TRAY : cell;
  }
  screenEl.addEventListener("pointerdown", (e) => {
    if (e.button !== 0) return;
    e.preventDefault();
    // a tap on the board while a button's question is asked is a no
    if (asking) {
      cancelAsk();
      return;
    }
    const found = cellAt(e);
    const cell = found && trayTap(found);
    if (cell && !page.done) {
      page.tapCount++;
      page.pushKey(`\x1b@${cell.row},${cell.col}`);
    }
    page.giveKeysBack();
  });

  // --- what the game waits for: the targets at "nach:", Vemo's moves played on ---
  let waitKind = "", bearOffMarked = false, autoPlay = false, waitToken = 0;
  const cellEls = () => screenEl.querySelectorAll("#screen > div > span");
  let marked = [];
  page.waitingFor = (kind, targets) => {
    waitKind = page.waitKind = kind;
    for (const el of marked) delete el.dataset.target;
    marked = [];
    bearOffMarked = false;
    if (targets) {
      const all = cellEls();
      for (let i = 0; i < targets.length && i < all.length; ++i)
        if (targets[i] === "1") {
          all[i].dataset.target = "";
          marked.push(all[i]);
          if (i % COLS === COLS - 1) bearOffMarked = true;  // column 40: bearing off
        }
    }
    // Only while this is still the game's last word and it waits for a key:
    // a wait answered meanwhile (by a tap, or from the journal when a game is
    // continued) is never answered twice.
    const token = ++waitToken;
    if (kind === "vemo-move" && autoPlay && !document.body.classList.contains("classic"))
      setTimeout(() => { if (token === waitToken && page.waiting && !page.done) page.pushKey(" "); }, AUTO_PLAY_MS);
  };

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
  const label = (name, fallback) => (window.vemoAccess ? window.vemoAccess.label(name, fallback) : fallback);
  // The field that brings up the on-screen keyboard: ⌨ opens it on the first
  // tap and closes it on the next.
  let typing = false;
  keysEl.addEventListener("blur", () => { typing = false; });
  function toggleTyping() {
    const open = !typing;
    keysEl.blur();
    if (!open) return;
    keysEl.focus({ preventScroll: true });
    typing = true;
  }
  // A button with a question asks it on the help line, with a yes and a no
  // that answer at once; the keys go to the game only on a yes.
  let asking = null;
  function ask(k) {
    asking = { before: helpEl.textContent };
    helpEl.textContent = k.ask;
    if (page.announce) page.announce(k.ask);
    const yes = english() ? "y" : "j";
    const answer = (on) => () => {
      cancelAsk();
      if (on) { page.tapCount++; page.pushText(k.key); }
    };
    const buttons = [button(yes, answer(true), "answer"), button("n", answer(false), "answer")];
    buttons[0].dataset.answer = "yes";
    buttons[1].dataset.answer = "no";
    bar.replaceChildren(...buttons);
  }
  function cancelAsk() {
    if (asking) helpEl.textContent = asking.before;
    asking = null;
    showBar();
  }
  function showBar() {
    bar.hidden = hiddenByChoice || document.body.classList.contains("classic");
    if (page.done) {
      const again = button(label("newGame", english() ? "New game" : "Neues Spiel"), () => window.location.reload(), "new-game");
      again.tabIndex = 0;  // after the farewell the one thing left to do
      bar.replaceChildren(again);
      bar.hidden = false;
      return;
    }
    const buttons = keys.map((k) => {
      const b = button(k.label, () => {
        if (k.ask) { ask(k); return; }
        page.tapCount++;
        page.pushText(k.key);
      });
      b.dataset.key = k.key;
      if (k.key === "\b") b.classList.add("erase");
      if (k.ask) b.classList.add("asks");
      return b;
    });
    if (touch) {
      const typingButton = button("\u2328", toggleTyping, "keyboard");
      typingButton.title = label("keyboard", english() ? "Keyboard" : "Tastatur");
      typingButton.setAttribute("aria-label", typingButton.title);
      // before a button that asks, which stays last
      const last = buttons.length && keys[keys.length - 1].ask ? buttons.length - 1 : buttons.length;
      buttons.splice(last, 0, typingButton);
    }
    bar.replaceChildren(...buttons);
  }
  page.setKeyBar = (k) => {
    keys = k;
    asking = null;
    showBar();
  };

  // Vemo's partial moves follow one another after a short pause (kept with
  // the settings; never in the classic game).
  if (controlsEl) {
    const item = document.createElement("label");
    const box = document.createElement("input");
    box.type = "checkbox";
    box.id = "autoplay";
    const kept = window.vemoAccess && window.vemoAccess.kept ? window.vemoAccess.kept("autoplay") : null;
    box.checked = autoPlay = kept === "1";
    box.addEventListener("change", () => {
      autoPlay = box.checked;
      if (window.vemoAccess && window.vemoAccess.keep) window.vemoAccess.keep("autoplay", autoPlay);
      // at a wait for Vemo's move already shown, it plays on now
      if (autoPlay && waitKind === "vemo-move" && page.waiting) page.pushKey(" ");
      page.giveKeysBack();
    });
    const name = document.createElement("span");
    name.dataset.label = "autoplay";
    name.textContent = label("autoplay", "Vemo zieht ohne Tippen weiter");
    item.append(box, " ", name);
    const advice = controlsEl.querySelector(".advice");
    const wrapper = document.createElement("span");
    wrapper.className = "advice";
    wrapper.append("· ", item);
    if (advice) advice.after(" ", wrapper);
    else controlsEl.append(" ", wrapper);
  }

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
