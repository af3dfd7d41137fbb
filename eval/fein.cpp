#include "eval/modules.h"

namespace vemo {

// Not yet transcribed: adds nothing.
void evaluateFein(EvaluationContext&) {}

}  // namespace vemo
