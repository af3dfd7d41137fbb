// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session.h"

#include <utility>

namespace vemo {

// Wires the game flow to its listeners and derives the io switches from the options; the seed is
// fixed here or left to a callback that draws it later. The narrator is added last because it
// takes a pointer to the help line, which must exist by then.
Session::Session(GameState& g, const SessionPlatform& platform, SessionOptions options)
    : random_(options.seed.value_or(0)), seed_(options.seed), io_{platform.console, platform.sound, platform.files,
                                                                  random_,          *options.texts, options.glyphs},
      flow_(io_, g), explainer_(std::move(options.explain)) {
    explainer_.describeRun(std::move(options.runStarted), std::move(options.runOptions));
    if (!options.explainLegend) explainer_.leaveOutLegend();
    explainer_.skipWhen(std::move(options.explainedBefore));
    if (options.seed)
        explainer_.seeded(*options.seed, false);
    else
        seedFromClock(platform.clockSeed);
    if (options.matchFiles) {
        flow_.addListener(matchExport_);
        io_.recordCompanion = &matchExport_;
    }
    if (explainer_.writes()) flow_.addListener(explainer_);
    // The advice ("?" at "von :") and the tutor's verdict are told on the help
    // line; with them "<" takes the turn back.
    io_.hints = options.helpLine && options.advice;
    // Needs hints, so a tutor asked for without the help line or the advice stays off.
    io_.tutor = options.tutor && io_.hints;
    io_.takeBack = io_.hints;
    if (options.helpLine)
        flow_.addListener(helpLine_.emplace(platform.console, *options.texts,
                                            HelpLine::Aids{options.taps && io_.hints, io_.takeBack}));
    if (options.narration)
        flow_.addListener(narrator_.emplace(platform.console, *options.texts, helpLine_ ? &*helpLine_ : nullptr));
}

void Session::seedFromClock(const std::function<std::uint64_t()>& clockSeed) {
    // Without a clock the dice stay on seed 0 and seed() stays empty.
    if (!clockSeed) return;
    // Copies clockSeed, as the callback may outlive the caller's reference.
    io_.seedRandom = [this, clockSeed] {
        const std::uint64_t drawn = clockSeed();
        // Assigned in place, so references from random() stay valid and draw from the new seed.
        random_ = SeededRandom(drawn);
        seed_ = drawn;
        explainer_.seeded(drawn, true);
    };
}

}  // namespace vemo
