// Belmora's sections 2 to 5: proofs with reasons, two pupils' proofs and the
// chapter problems.  The main menu (belmora.h) enters them.
#pragma once

#include "lessons/common/lesson_base.h"

namespace lessons {

class BelmoraSections : public LessonBase {
public:
    using LessonBase::LessonBase;

protected:
    void GROUNDS_SECTION();
    void ELEMENTARY_PROBLEMS_SECTION();
    void CHAPTER_PROBLEMS_A_SECTION();
    void CHAPTER_PROBLEMS_B_SECTION();
};

}  // namespace lessons
