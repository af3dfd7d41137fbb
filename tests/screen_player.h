// SPDX-License-Identifier: GPL-3.0-or-later
// A player that reads the prompt at the cursor in the session's language and
// answers like a person would: a legal move (bearing off first), accepting
// every double, saving every game as "Bot", and a new game until its number of
// games is played.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/texts.h"
#include "game_harness.h"
#include "model/human_move.h"

namespace vemo::testing {

class ScreenPlayer {
public:
    ScreenPlayer(Harness& h, int games) : h_(h), t_(h.io.texts), gamesLeft_(games) {}

    std::optional<std::string> answer() {
        const CellScreen& s = h_.screen();
        const int row = s.row(), col = s.col();
        if (++answers_ > 20000) return std::nullopt;
        checkCheckers();
        if (row == 23 && col == 18 && s.text(23, 12, 16) == t_[Text::HumanFrom]) return fromEntry();
        if (row == 24 && col == 18 && s.text(24, 12, 16) == t_[Text::HumanTo]) return toEntry_;
        if (row == 3 && col == 31 && s.text(3, 22, 29) == t_[Text::ComputerOffers]) return t_[Text::KeyYes];
        if (row == 23 && col == 19 && s.text(23, 1, 17) == t_[Text::SavePrompt]) return t_[Text::KeyYes];
        if (row == 23 && col == 11 && s.text(23, 1, 9) == t_[Text::NamePrompt]) return std::string("Bot");
        if (row == 24 && col == 19 && s.text(24, 1, 17) == t_[Text::NewGamePrompt]) {
            scores_.push_back({h_.g.computerScore, h_.g.humanScore});
            return --gamesLeft_ > 0 ? t_[Text::KeyYes] : t_[Text::KeyNo];
        }
        ADD_FAILURE() << "unexpected prompt at row " << row << " col " << col << ": '" << s.text(row) << "'";
        return std::nullopt;
    }

    std::vector<std::pair<std::int64_t, std::int64_t>> scores_;
    int moves = 0;
    int stuck = 0;

private:
    void checkCheckers() {
        EXPECT_EQ(h_.count(true), 15);
        EXPECT_EQ(h_.count(false), 15);
    }

    // The move is chosen by the game's own checks (German key words); it is
    // typed with the key words of the session's language.
    std::string fromEntry() {
        const GameState& g = h_.g;
        std::vector<std::string> froms = {"bar"};
        for (int p = 24; p >= 1; --p) froms.push_back(std::to_string(p));
        for (const auto& f : froms) {
            if (!fromFieldAccepted(g, f)) continue;
            const int p = f == "bar" ? 0 : std::stoi(f);
            std::vector<std::string> tos = {"ab", std::to_string(p + g.humanDie1), std::to_string(p + g.humanDie2)};
            for (const auto& t : tos) {
                if (t == std::to_string(p) || !toFieldAccepted(g, t, p)) continue;
                toEntry_ = t == "ab" ? t_[Text::KeyBearOff] : t;
                ++moves;
                return f == "bar" ? t_[Text::KeyBar] : f;
            }
        }
        if (fromFieldAccepted(g, "0")) return std::string("0");
        ++stuck;
        return t_[Text::KeyEnd];
    }

    Harness& h_;
    const Texts& t_;
    int gamesLeft_;
    int answers_ = 0;
    std::string toEntry_;
};

}  // namespace vemo::testing
