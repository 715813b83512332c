#include "lessons/frandle/frandle.h"

namespace lessons {

// Not in yet: each item goes straight back to the sub-menu.
void Frandle::INTERIOR_EXTERIOR_DEFINITIONS() {}
void Frandle::TRIANGLE_COUNT_TABLE() {}
void Frandle::INTERIOR_SUM_EXPLANATION() {}
void Frandle::INNER_POINT_EXPLANATION() {}
void Frandle::EXTERIOR_SUM_PENTAGON() {}
void Frandle::EXTERIOR_SUM_QUAD_HEXAGON() {}
void Frandle::EXTERIOR_SUM_N_GON() {}

}  // namespace lessons
