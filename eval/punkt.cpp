#include "eval/modules.h"

namespace vemo {

// Not yet transcribed: adds nothing.
void evaluatePunkt(EvaluationContext&) {}

}  // namespace vemo
