// SPDX-License-Identifier: GPL-3.0-or-later
// How this version of Vemo plays, as the bench signature of `vemo-engine
// bench` names it: it changes with every change of a decision of either
// side. The journal of a game in progress keeps it, so that a game written
// by another version is told apart. The bench's test holds it to the bench.
#pragma once

#include <string_view>

namespace vemo {

#ifdef VEMO_PLAY_SIGNATURE
inline constexpr std::string_view kPlaySignature = VEMO_PLAY_SIGNATURE;
#else
inline constexpr std::string_view kPlaySignature = "18244717774569936722";
#endif

}  // namespace vemo
