// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/cube_book_ops.h"

#include "ai/book.h"
#include "engine/state_json.h"
#include "model/cube.h"
#include "platform/random.h"

namespace vemo::engine {

using nlohmann::json;

namespace {

// The result has four elements even where entries are empty, because readState accepts "bookMoves"
// with exactly four. Entry k becomes list element k - 1.
json bookMoveList(const GameState& g) {
    json list = json::array();
    for (int k = 1; k <= 4; ++k) list.push_back(g.bookMoves[k]);
    return list;
}

}  // namespace

json runOffer(const json&, GameState& g) {
    // The decision comes before writeState, so that whatever it changes in g is part of the
    // answer.
    const bool offers = computerOffersDouble(g);
    return json{{"double", offers}, {"state", writeState(g)}};
}

json runTake(const json&, GameState& g) {
    const bool takes = computerTakesDouble(g);
    return json{{"take", takes}, {"state", writeState(g)}};
}

json runFirstMove(const json& request, GameState& g) {
    ScriptedRandom random(readRandomNumber(request));
    firstMoveBook(g, random);
    return json{{"bookMoves", bookMoveList(g)}, {"bookDraw", g.bookDraw}, {"state", writeState(g)}};
}

json runReply(const json&, GameState& g) {
    // Recognised before replyBook gets the state, so the number describes the board as the request
    // gave it.
    const int opening = recognizeOpening(g.board);
    replyBook(g);
    return json{{"bookMoves", bookMoveList(g)}, {"opening", opening}, {"state", writeState(g)}};
}

}  // namespace vemo::engine
