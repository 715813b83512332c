// Frandle: its main menu and sections.
#pragma once

#include "lessons/common/lesson_base.h"

namespace lessons {

class Frandle : public LessonBase {
public:
    explicit Frandle(pf::Platform& platform);

protected:
    void MAIN_MENU() override;
};

}  // namespace lessons
