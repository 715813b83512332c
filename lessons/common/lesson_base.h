// What the lesson programs share beyond the framework.
#pragma once

#include "framework/framework.h"

namespace lessons {

class LessonBase : public fw::Framework {
public:
    using fw::Framework::Framework;
};

}  // namespace lessons
