// SPDX-License-Identifier: GPL-3.0-or-later
// What a turn does, in the words of the session's language, as a teacher
// says it: "macht den 5er-Punkt (20) und lässt keinen Einzelstein". Vemo's
// advice and the tutor's verdict in such words, with the next best way and
// why the advice is better where the words tell the two apart.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ai/hint.h"
#include "game/texts.h"
#include "model/move_effects.h"
#include "model/move_text.h"

namespace vemo {

// One thing a turn does, in words, with what kind of thing it is.
struct Phrase {
    enum Kind { Hit, Made, Anchor, Prime, Escape, Home, Off, Split, GivenUp, Blots, Race };
    Kind kind;
    std::string text;
};

// The effects as phrases, in the order a teacher names them: hits, points
// and anchors made, a prime, back checkers escaped, checkers brought home and
// borne off, back checkers split, points given up, the blots left and the rolls that hit them;
// with no contact left, the race. Points are named by the mover's count,
// with the board's number beside it where that is another.
std::vector<Phrase> kindedPhrases(const Texts& t, const MoveEffects& e, Side side);
std::vector<std::string> effectPhrases(const Texts& t, const MoveEffects& e, Side side);

// "a", "a und b", "a, b und c".
std::string phraseList(const Texts& t, const std::vector<std::string>& phrases);

// Two ways of playing the same roll side by side, in words: where the first
// does better by what the words measure (more hits, points, anchors, prime,
// escapes, checkers home or off; fewer points given up, fewer shots).
struct Comparison {
    std::vector<std::string> first;     // every phrase of the first way
    std::vector<std::string> reasons;   // the first's phrases where it does better
    std::vector<std::string> faults;    // the second's phrases where it does worse (points given up, shots)
    std::vector<std::string> contrast;  // the second's phrases in the respects of the reasons
    bool tellsApart() const { return !reasons.empty() || !faults.empty(); }
};
Comparison compared(const Texts& t, const MoveEffects& first, const MoveEffects& second, Side side);

// At most n phrases of `mine`: those also in `first` before the others, each
// kept in its place in `mine`.
std::vector<std::string> phrasesToSay(const std::vector<std::string>& mine, const std::vector<std::string>& first,
                                      std::size_t n);

// What a line of the advice does from the advice's position.
MoveEffects lineEffects(const Hint& hint, const HintLine& line);

// Vemo's advice in words, in lines of at most maxChars: the first says the
// move and what it does (and, where the next best way's words differ, why
// this one is better, here or on the next line); then every equal way.
std::vector<std::string> adviceLines(const Texts& t, const Hint& hint, std::size_t maxChars);

// Whether the words of the advice name a way in which it beats the next best.
bool adviceTellsApart(const Texts& t, const Hint& hint);

// Why Vemo would have played otherwise than the human, in lines of at most
// maxChars: what Vemo's move does and, where the words tell it, what the
// human's did worse. Empty when the words name no way in which Vemo's is better. hint: the advice
// for the turn at its start; after: the position the human's moves left.
std::vector<std::string> tutorLines(const Texts& t, const Hint& hint, const std::vector<PlayedMove>& made,
                                    const Position& after, std::size_t maxChars);

// The text's words in lines of at most maxChars characters, broken at blanks.
std::vector<std::string> wrappedLines(const std::string& text, std::size_t maxChars);

}  // namespace vemo
