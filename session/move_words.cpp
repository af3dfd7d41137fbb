// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/move_words.h"

#include <algorithm>

#include "platform/cell_screen.h"
#include "session/help_line.h"

namespace vemo {

namespace {

// The number word of n (2..15), else its digits.
std::string numberWord(const Texts& t, int n) {
    // The list holds one word per number, parted by bars and starting with the word for 2. For n =
    // 4 the loop steps over two bars and returns the third piece. A number outside 2..15 matches
    // no round and comes back as digits.
    const std::string& words = t[Text::WordsNumbers];
    std::size_t start = 0;
    for (int k = 2; k <= 15; ++k) {
        const std::size_t end = words.find('|', start);
        // The last word of the list has no bar behind it, so npos takes the rest of the string.
        if (k == n) return words.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A list that ends before n leaves the loop here, and n is written in digits.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return std::to_string(n);
}

// One has a text of its own without a number in it. Other counts, 0 too, go into the {n} of the
// second text, so callers that want silence at 0 must test for it first.
std::string counted(const Texts& t, int n, Text one, Text many) {
    return n == 1 ? t[one] : t.filled(many, {{"n", numberWord(t, n)}});
}

// "5er-Punkt (20)": the mover's own count, the board's number beside it.
std::string pointName(const Texts& t, Side side, int p) {
    // p is the mover's count, not the board's number. Points 7 and 13 go by their own names, the
    // others by their number.
    const std::string name = p == 7    ? t[Text::WordsBarPoint]
                             : p == 13 ? t[Text::WordsMidpoint]
                                       : t.filled(Text::WordsPointName, {{"n", std::to_string(p)}});
    // Where the mover counts as the board is numbered, a second number would say nothing new, so
    // the name stands alone.
    const Point onBoard = boardPoint(side, p);
    if (onBoard == p) return name;
    return t.filled(Text::WordsOnBoard, {{"name", name}, {"point", std::to_string(onBoard)}});
}

// The article text is filled once per point, so in a list of two points both carry their article.
// The caller picks the text that fits its sentence.
std::string pointsList(const Texts& t, Side side, const std::vector<int>& points, Text article) {
    std::vector<std::string> names;
    for (int p : points) names.push_back(t.filled(article, {{"name", pointName(t, side, p)}}));
    return phraseList(t, names);
}

// The shots are spoken of only when a blot is left. The blots are counted in words up to 15, the
// shots in digits, with texts of their own for no shot and for one.
std::string blotsPhrase(const Texts& t, const MoveEffects& e) {
    const int n = static_cast<int>(e.blots.size());
    if (n == 0) return t[Text::WordsNoBlot];
    const std::string shots = e.shots == 0   ? t[Text::WordsNoShot]
                              : e.shots == 1 ? t[Text::WordsShotOne]
                                             : t.filled(Text::WordsShots, {{"n", std::to_string(e.shots)}});
    return t.filled(Text::WordsBlotsShots,
                    {{"blots", counted(t, n, Text::WordsBlotOne, Text::WordsBlots)}, {"shots", shots}});
}

// Phrases are matched by their exact text, so both lists must come from the same texts and the
// same side.
bool has(const std::vector<std::string>& phrases, const std::string& p) {
    return std::find(phrases.begin(), phrases.end(), p) != phrases.end();
}

// The width is measured with charCount, as in wrappedLines, so that a line accepted here is not
// broken again there.
bool fits(const std::string& line, std::size_t maxChars) { return charCount(line) <= maxChars; }

// Works on its own copy: adviceLines asks the same list for two phrases and then for one, and
// needs it whole both times.
std::vector<std::string> atMost(std::vector<std::string> phrases, std::size_t n) {
    if (phrases.size() > n) phrases.resize(n);
    return phrases;
}

// "Ebenso gut: a oder b." over as many lines as it takes, a line ending only
// between two ways.
std::vector<std::string> equalWays(const Texts& t, const std::vector<HintLine>& lines, std::size_t maxChars) {
    // lines[0] is the way the advice has already told, so the equal ways begin at lines[1], and a
    // single line has none.
    if (lines.size() < 2) return {};
    // The control character stands in for the moves, so that the translated text can be cut at
    // that spot into what comes before and after them. The text must therefore keep its {moves}
    // slot.
    const std::string frame = t.filled(Text::HelpHintEqual, {{"moves", "\x01"}});
    const std::size_t at = frame.find('\x01');
    const std::string before = frame.substr(0, at), after = frame.substr(at + 1);
    const std::string& joint = t[Text::HelpTargetOr];
    // A continued line begins with the joining word itself, so the blank in front of it is
    // dropped.
    const std::string nextLine = joint.substr(joint.find_first_not_of(' '));  // "oder "
    std::vector<std::string> out;
    // The first equal way goes on the opening line whatever its length; the width is tested from
    // the second one on.
    std::string line = before + turnNotation(lines[1].moves);
    for (std::size_t k = 2; k < lines.size(); ++k) {
        const std::string way = turnNotation(lines[k].moves);
        // The closing text is counted with the last way only, since it is written behind that one
        // alone. Without it the last line could run over by the full stop.
        const std::string tail = k + 1 == lines.size() ? after : "";
        if (fits(line + joint + way + tail, maxChars)) {
            line += joint + way;
        } else {
            out.push_back(line);
            line = nextLine + way;
        }
    }
    out.push_back(line + after);
    return out;
}

}  // namespace

std::vector<Phrase> kindedPhrases(const Texts& t, const MoveEffects& e, Side side) {
    std::vector<Phrase> out;
    // A turn that breaks contact still has its points, primes and escapes named. They are left out
    // only when the position was a race before the turn as well.
    const bool contact = e.contactBefore || e.contactAfter;
    if (e.hits > 0) out.push_back({Phrase::Hit, counted(t, e.hits, Text::WordsHitsOne, Text::WordsHits)});
    if (contact) {
        std::vector<int> points, anchors;
        // Points 19..24 in the mover's count are the other side's home board, so a point made
        // there is told as an anchor.
        for (int p : e.pointsMade) (p >= 19 ? anchors : points).push_back(p);
        if (!points.empty())
            out.push_back({Phrase::Made,
                           t.filled(Text::WordsMakes, {{"points", pointsList(t, side, points, Text::WordsThe)}})});
        if (!anchors.empty())
            out.push_back({Phrase::Anchor, t.filled(Text::WordsAnchors,
                                                    {{"points", pointsList(t, side, anchors, Text::WordsOnThe)}})});
        // A prime is news only if it grew and is at least 4 long: from 3 to 4 or from 4 to 5 is
        // told, from 2 to 3 or from 5 to 5 is not.
        if (e.primeAfter.length >= 4 && e.primeAfter.length > e.primeBefore.length)
            out.push_back({Phrase::Prime, t.filled(Text::WordsPrime, {{"n", std::to_string(e.primeAfter.length)}})});
        if (e.escaped > 0)
            out.push_back({Phrase::Escape, counted(t, e.escaped, Text::WordsEscapesOne, Text::WordsEscapes)});
    }
    // bringing checkers home counts once no back checker is left to come round
    if (e.broughtHome > 0 && (!e.contactAfter || e.backCheckersAfter == 0))
        out.push_back({Phrase::Home, counted(t, e.broughtHome, Text::WordsHomeOne, Text::WordsHome)});
    if (e.borneOff > 0) out.push_back({Phrase::Off, counted(t, e.borneOff, Text::WordsOffOne, Text::WordsOff)});
    if (e.contactAfter) {
        // an anchor broken with its checkers still back: they are split
        std::vector<int> givenUp;
        // With a checker escaped in the same turn, a back point left behind is listed among the
        // points given up instead of being told as a split.
        bool split = false;
        for (int p : e.pointsGivenUp) {
            if (p >= 19 && e.escaped == 0)
                split = true;
            else
                givenUp.push_back(p);
        }
        if (split) out.push_back({Phrase::Split, t[Text::WordsSplits]});
        if (!givenUp.empty())
            out.push_back({Phrase::GivenUp,
                           t.filled(Text::WordsGivesUp, {{"points", pointsList(t, side, givenUp, Text::WordsThe)}})});
        // Said even when no blot is left. As the other branch adds the race, the result holds
        // exactly one of Blots and Race and is never empty.
        out.push_back({Phrase::Blots, blotsPhrase(t, e)});
    } else {
        // The turn that ends the contact has a text of its own; later turns of the race get the
        // plain one. Both give the two pip counts after the turn.
        out.push_back({Phrase::Race, t.filled(e.contactBefore ? Text::WordsBreaksContact : Text::WordsRace,
                                              {{"own", std::to_string(e.pipsAfter)},
                                               {"other", std::to_string(e.otherPipsAfter)}})});
    }
    return out;
}

std::vector<std::string> effectPhrases(const Texts& t, const MoveEffects& e, Side side) {
    std::vector<std::string> out;
    for (const Phrase& p : kindedPhrases(t, e, side)) out.push_back(p.text);
    return out;
}

namespace {

// The pointer leads into the caller's vector and is good only while that lives unchanged.
// kindedPhrases adds a kind at most once, so the first match is the only one.
const Phrase* phraseOf(const std::vector<Phrase>& phrases, Phrase::Kind kind) {
    for (const Phrase& p : phrases)
        if (p.kind == kind) return &p;
    return nullptr;
}

// How much a teacher makes of a point made: the home board's 5- and 4-point
// and the bar point first; of an anchor, the other side's 5-point and 4-point.
int pointWeight(int p) {
    // Indexed by the mover's count, so p must lie in 0..24. The 5-point weighs 10, the 4-point 9
    // and the bar point 8; among the anchors point 20 weighs 5 and point 21 weighs 4.
    static constexpr int kWeight[25] = {0, 1, 3, 6, 9, 10, 7, 8, 5, 4, 2, 2, 1, 1, 1, 1, 1, 1, 2, 3, 5, 4, 3, 2, 1};
    return kWeight[p];
}

// The points of one kind (anchors: 19..24) in a, against those in b: more of
// them, or as many with a weightier best one.
bool morePoints(const std::vector<int>& a, const std::vector<int>& b, bool anchors) {
    // Counts the points of the wanted kind and keeps the greatest weight on either side; points of
    // the other kind are passed over.
    std::size_t na = 0, nb = 0;
    int wa = 0, wb = 0;
    for (int p : a)
        if ((p >= 19) == anchors) ++na, wa = std::max(wa, pointWeight(p));
    for (int p : b)
        if ((p >= 19) == anchors) ++nb, wb = std::max(wb, pointWeight(p));
    // The number decides before the weight: {8, 6} beats {5}, while {5} beats {4} by 10 to 9.
    // Equal lists beat each other in neither direction.
    return na > nb || (na == nb && na > 0 && wa > wb);
}

// Where the first way does better than the second by the measures the words name.
bool better(Phrase::Kind kind, const MoveEffects& a, const MoveEffects& b) {
    // The comparisons are strict, so a tie is no advantage, and a way compared with itself is
    // better in nothing.
    switch (kind) {
    case Phrase::Hit: return a.hits > b.hits;
    case Phrase::Made: return morePoints(a.pointsMade, b.pointsMade, false);
    case Phrase::Anchor: return morePoints(a.pointsMade, b.pointsMade, true);
    // The prime must also be longer than the one before the turn, since keeping an old prime gets
    // no phrase. With 4 before, 5 beats a second way's 3, but 4 does not.
    case Phrase::Prime: return a.primeAfter.length > std::max(b.primeAfter.length, b.primeBefore.length);
    case Phrase::Escape: return a.escaped > b.escaped;
    case Phrase::Home: return a.broughtHome > b.broughtHome;
    case Phrase::Off: return a.borneOff > b.borneOff;
    case Phrase::GivenUp:  // a fault of the second way
        // The arguments are swapped because giving up more is worse. Points and anchors are
        // weighed apart, and either is enough.
        return morePoints(b.pointsGivenUp, a.pointsGivenUp, false) ||
               morePoints(b.pointsGivenUp, a.pointsGivenUp, true);
    case Phrase::Blots:  // a fault of the second way
        // More shots are worse. At equal shots more blots are worse, but only if some roll hits:
        // two blots that no roll hits count no worse than one.
        return b.shots > a.shots || (b.shots == a.shots && b.shots > 0 && b.blots.size() > a.blots.size());
    case Phrase::Split:
    case Phrase::Race: return false;
    }
    return false;
}

// In the order of weight: shots before a point given up.
constexpr Phrase::Kind kKinds[] = {Phrase::Hit,  Phrase::Made, Phrase::Anchor, Phrase::Prime,   Phrase::Escape,
                                   Phrase::Home, Phrase::Off,  Phrase::Blots,  Phrase::GivenUp, Phrase::Race};

// For these kinds the telling phrase is the second way's, so compared takes it from there.
constexpr bool isFault(Phrase::Kind kind) { return kind == Phrase::GivenUp || kind == Phrase::Blots; }

}  // namespace

// Both effects must be of the same roll from the same position, as better measures the first way's
// prime against the second's primeBefore.
Comparison compared(const Texts& t, const MoveEffects& first, const MoveEffects& second, Side side) {
    Comparison c;
    const std::vector<Phrase> a = kindedPhrases(t, first, side), b = kindedPhrases(t, second, side);
    for (const Phrase& p : a) c.first.push_back(p.text);
    // Walking the kinds by weight puts reasons and faults in order of importance, while c.first
    // keeps the order of telling. phrasesToSay relies on the former to choose and on the latter to
    // arrange.
    for (Phrase::Kind kind : kKinds) {
        if (!better(kind, first, second)) continue;
        if (isFault(kind)) {
            // The measure can find a fault that has no phrase of this kind: an anchor broken
            // without an escape is worded as a split. Nothing is added then.
            if (const Phrase* p = phraseOf(b, kind)) c.faults.push_back(p->text);
            // fewer shots: the first's own blots are what to say of it
            if (const Phrase* p = phraseOf(a, kind); p && kind == Phrase::Blots) c.reasons.push_back(p->text);
        } else if (const Phrase* p = phraseOf(a, kind)) {
            c.reasons.push_back(p->text);
            // The contrast is what the second way does in the same respect, such as one hit
            // against two. It stays empty if the second has no such phrase.
            if (const Phrase* q = phraseOf(b, kind)) c.contrast.push_back(q->text);
        }
    }
    return c;
}

std::string phraseList(const Texts& t, const std::vector<std::string>& phrases) {
    std::string out;
    for (std::size_t k = 0; k < phrases.size(); ++k) {
        // The word before the last phrase brings its own blanks. Three phrases are joined by a
        // comma and then by that word, two by the word alone, and a single phrase gets neither.
        if (k > 0) out += k + 1 == phrases.size() ? t[Text::WordsAnd] : std::string(", ");
        out += phrases[k];
    }
    return out;
}

std::vector<std::string> phrasesToSay(const std::vector<std::string>& mine, const std::vector<std::string>& first,
                                      std::size_t n) {
    // The preferred phrases get the places first, the rest fill up in their own order. With a, b,
    // c in mine, c preferred and n = 2, c and then a are chosen.
    std::vector<std::string> chosen;
    for (const std::string& p : first)
        if (chosen.size() < n && has(mine, p)) chosen.push_back(p);
    for (const std::string& p : mine)
        if (chosen.size() < n && !has(chosen, p)) chosen.push_back(p);
    // Goes through mine once more to restore the order of telling, so the example comes out as a,
    // c.
    std::vector<std::string> inOrder;
    for (const std::string& p : mine)
        if (has(chosen, p)) inOrder.push_back(p);
    return inOrder;
}

// Measured from the position before the turn to the one the line leaves, with the human as the
// mover; the other functions here compare on that footing.
MoveEffects lineEffects(const Hint& hint, const HintLine& line) {
    return moveEffects(hint.before, line.after, Side::Human);
}

bool adviceTellsApart(const Texts& t, const Hint& hint) {
    // nextBest is optional and is read below without a further test.
    if (hint.lines.empty() || !hint.nextBest) return false;
    return compared(t, lineEffects(hint, hint.lines.front()), lineEffects(hint, *hint.nextBest), Side::Human)
        .tellsApart();
}

std::vector<std::string> adviceLines(const Texts& t, const Hint& hint, std::size_t maxChars) {
    if (hint.lines.empty()) return {t[Text::HelpHintNoMove]};
    const HintLine& first = hint.lines.front();
    const std::string moves = turnNotation(first.moves);
    const MoveEffects effects = lineEffects(hint, first);
    // With no next best way the advice is compared with itself. That fills c.first with its
    // phrases and leaves reasons and faults empty, as better finds no strict advantage.
    const Comparison c = hint.nextBest ? compared(t, effects, lineEffects(hint, *hint.nextBest), Side::Human)
                                       : compared(t, effects, effects, Side::Human);
    // A book move is told without the comparison, even if the words would tell the two ways apart.
    const bool told = hint.nextBest && c.tellsApart() && !first.fromBook;
    const std::string otherMoves = told ? turnNotation(hint.nextBest->moves) : "";
    // what to say of the next best way: its faults, else how it does in the same respects
    const std::vector<std::string>& against = c.faults.empty() ? c.contrast : c.faults;

    std::vector<std::string> out;
    // Three phrases are tried first, then fewer, until something fits. For each number the
    // comparison is tried on the same line, then on the lines below, so a phrase is dropped only
    // when the advice by itself is too long.
    for (std::size_t n = 3; n >= 1 && out.empty(); --n) {
        const std::string words = phraseList(t, phrasesToSay(c.first, c.reasons, n));
        // An empty better gives the advice without its comparison; the book text takes none at
        // all.
        const auto line = [&](const std::string& better) {
            if (first.fromBook) return t.filled(Text::HelpHintWordsBook, {{"moves", moves}, {"words", words}});
            return t.filled(Text::HelpHintWords, {{"moves", moves}, {"words", words}, {"better", better}});
        };
        if (!told) {
            if (fits(line(""), maxChars)) out.push_back(line(""));
            continue;
        }
        for (std::size_t m = 2; m >= 1 && out.empty(); --m) {
            const std::string better =
                against.empty() ? t.filled(Text::HelpHintBetterPlain, {{"moves", otherMoves}})
                                : t.filled(Text::HelpHintBetter,
                                           {{"moves", otherMoves}, {"words", phraseList(t, atMost(against, m))}});
            if (fits(line(better), maxChars)) out.push_back(line(better));
        }
        // The advice alone is too long even without the comparison, so the next round tries it
        // with one phrase fewer.
        if (!out.empty() || !fits(line(""), maxChars)) continue;
        out.push_back(line(""));
        for (std::size_t m = 2; m >= 1; --m) {
            const std::string worse =
                against.empty() ? t.filled(Text::HelpHintWorsePlain, {{"moves", otherMoves}})
                                : t.filled(Text::HelpHintWorse,
                                           {{"moves", otherMoves}, {"words", phraseList(t, atMost(against, m))}});
            // Two phrases against the other way if they fit on one line, else one phrase, wrapped
            // if need be. The round with m = 1 ends the loop in every case.
            if (fits(worse, maxChars) || m == 1) {
                for (const std::string& l : wrappedLines(worse, maxChars)) out.push_back(l);
                break;
            }
        }
    }
    // Reached only when not even a single phrase fitted beside the moves.
    if (out.empty()) {
        // a way of many moves: its words go on over the next line
        const std::string words = phraseList(t, phrasesToSay(c.first, c.reasons, 2));
        out = wrappedLines(first.fromBook
                               ? t.filled(Text::HelpHintWordsBook, {{"moves", moves}, {"words", words}})
                               : t.filled(Text::HelpHintWords, {{"moves", moves}, {"words", words}, {"better", ""}}),
                           maxChars);
        if (told && !against.empty())
            for (const std::string& l :
                 wrappedLines(t.filled(Text::HelpHintWorse,
                                       {{"moves", otherMoves}, {"words", phraseList(t, atMost(against, 1))}}),
                              maxChars))
                out.push_back(l);
    }
    // Added behind whichever form was chosen above, so the equal ways come last.
    for (const std::string& l : equalWays(t, hint.lines, maxChars)) out.push_back(l);
    return out;
}

std::vector<std::string> tutorLines(const Texts& t, const Hint& hint, const std::vector<PlayedMove>& made,
                                    const Position& after, std::size_t maxChars) {
    if (hint.lines.empty()) return {};
    const HintLine& vemo = hint.lines.front();
    // The advice is the first way and the position the human reached the second, both measured
    // from the start of the turn. Reasons therefore speak for Vemo's move and faults against the
    // human's.
    const Comparison c =
        compared(t, lineEffects(hint, vemo), moveEffects(hint.before, after, Side::Human), Side::Human);
    if (!c.tellsApart()) return {};
    const std::string words = phraseList(t, phrasesToSay(c.first, c.reasons, 2));
    // Real faults go before the contrast, which only says how the human's move did in the respects
    // where Vemo's was better.
    const std::vector<std::string>& against = c.faults.empty() ? c.contrast : c.faults;
    // The human's moves are named only if there is something to say against them.
    const std::string text =
        against.empty() ? t.filled(Text::HelpTutorWhy, {{"moves", turnNotation(vemo.moves)}, {"words", words}})
                        : t.filled(Text::HelpTutorWhyYours, {{"moves", turnNotation(vemo.moves)},
                                                             {"words", words},
                                                             {"yours", turnNotation(made)},
                                                             {"yourwords", phraseList(t, atMost(against, 2))}});
    return wrappedLines(text, maxChars);
}

std::vector<std::string> wrappedLines(const std::string& text, std::size_t maxChars) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    // The bound includes the end of the text, where an empty word is read and skipped; the last
    // word itself sets start one past the end and stops the loop. An empty text gives no lines.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        // Blanks in a row yield empty words, so they shrink to a single blank.
        if (word.empty()) continue;
        // The 1 is the blank between. With maxChars 5, "ab cd ef" gives "ab cd" and then "ef",
        // since 5 + 1 + 2 is more than 5.
        if (!line.empty() && charCount(line) + 1 + charCount(word) > maxChars) {
            lines.push_back(line);
            line.clear();
        }
        // A word longer than a whole line is cut to maxChars, so no line grows wider than allowed.
        line += (line.empty() ? "" : " ") + firstChars(word, maxChars);
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace vemo
