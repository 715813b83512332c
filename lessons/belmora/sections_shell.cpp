#include "lessons/belmora/sections.h"

namespace lessons {

// Not written yet: each goes straight back to the main menu.
void BelmoraSections::GROUNDS_SECTION() {}
void BelmoraSections::ELEMENTARY_PROBLEMS_SECTION() {}
void BelmoraSections::CHAPTER_PROBLEMS_A_SECTION() {}
void BelmoraSections::CHAPTER_PROBLEMS_B_SECTION() {}

}  // namespace lessons
