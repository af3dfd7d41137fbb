// SPDX-License-Identifier: GPL-3.0-or-later
// Two games with typed dice on seed 7, as keys: a text is a typed line and its
// Enter ("\b" in it a Backspace), key(k) one single key (" " by default). Vemo's moves are its own
// choice for this seed, so the dice below lead to the positions named.
export const key = (k = " ") => ({ key: k });

export const gameScript = [
  key("m"), key(),                // title: manual dice; the new board
  "7", key(), "3", "1", key(),    // opening: 7 is refused (tone), then 3 for Spieler, 1 for Vemo
  "17", "20", "19", "20",         // Spieler 3-1
  "6", "5", key(), key(),         // Vemo 6-5 runs a back checker
  key(), "6", "4", "1", "7", "1", "5",   // Spieler 6-4 leaves two blots
  "3", "1", key(), key(),         // Vemo 3-1 hits on 5
  key("v"), key(),                // Spieler doubles, Vemo takes
  "2", "6", "bar", "2", "12", "18",      // Spieler 2-6 enters from the bar
  "3", "3", key(), key(), key(), key(),  // Vemo 3-3 hits twice
  key(), "1", "2", "13", key(), "bar", "1", "bar", "2",  // 13 is refused with both on the bar
  "n",                            // Vemo doubles, Spieler refuses: the tune
  key(), key(), key(),            // the first of these is typed while the tune plays
  "j", "Jürgenx\b",               // saved as VEMO.001 under an umlaut; Backspace takes the x back
  "j", key(), "4", "2", key(),    // a new game: Spieler opens 4-2
  "end", "j", "Öß", "n", key(),   // abandoned, saved as VEMO.002 (the name typed through an
                                  // input method); no new game; the farewell
];

// The keys of the name that an input method sends as text.
export const inputMethodText = "Öß";

// The index of the key typed during the refusal's tune.
export const keyDuringTune = gameScript.indexOf("n") + 1;

// The script as the single keys the console reads.
export function expandKeys(script) {
  const keys = [];
  for (const entry of script) {
    if (typeof entry === "string") keys.push(...entry, "\r");
    else keys.push(entry.key);
  }
  return keys;
}
