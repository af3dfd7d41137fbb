// SPDX-License-Identifier: GPL-3.0-or-later
// The five rule modules, run by the move-selection driver in this order for a
// candidate on the board: BEWERT, FEIN, ABSPIEL (not for bearing off), PUNKT, FELD.
// Each adds to or overwrites scores[candidateIndex] and may leave work values in
// the context for the modules after it.
#pragma once

#include "eval/context.h"

namespace vemo {

void evaluateBewert(EvaluationContext& ctx);
void evaluateFein(EvaluationContext& ctx);
void evaluateAbspiel(EvaluationContext& ctx);
void evaluatePunkt(EvaluationContext& ctx);
void evaluateFeld(EvaluationContext& ctx);

}  // namespace vemo
