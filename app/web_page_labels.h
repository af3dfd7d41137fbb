// SPDX-License-Identifier: GPL-3.0-or-later
// The browser page's own labels (its controls, regions and the names a screen
// reader says) in the language of the game.
#pragma once

#include "game/texts.h"

namespace vemo {

// Hands every label to the page (web/a11y.js), which puts it in its place.
void sendPageLabels(const Texts& texts);

}  // namespace vemo
