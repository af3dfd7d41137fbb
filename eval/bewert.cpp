#include "eval/modules.h"

namespace vemo {

// Not yet transcribed: adds nothing.
void evaluateBewert(EvaluationContext&) {}

}  // namespace vemo
