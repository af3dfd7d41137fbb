#include "eval/modules.h"

namespace vemo {

// Not yet transcribed: adds nothing.
void evaluateAbspiel(EvaluationContext&) {}

}  // namespace vemo
