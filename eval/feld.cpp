#include "eval/modules.h"

namespace vemo {

// Not yet transcribed: adds nothing.
void evaluateFeld(EvaluationContext&) {}

}  // namespace vemo
