// A move that advances one step per key: the figure is drawn whole, the key
// button shows the move's prompt, and the key "1" ends the move with the
// screen as it stands; any other key (arrows and Enter too) clears the
// figure area and takes the move one step on.
#pragma once

#include <functional>

#include "framework/framework.h"

namespace lessons {

struct StepMove {
    const char* prompt;  // the key button's text
    // The whole figure; `steps` keys other than "1" have come so far.
    std::function<void(int steps)> draw_frame;
    // After a key other than "1": clear the figure area and advance.
    std::function<void()> advance;
    // After every key, "1" included (may be empty).
    std::function<void()> after_key = nullptr;
};

// AINP is the loop flag: 5 while the move runs, 1 once "1" has ended it.
void run_step_move(fw::Framework& lesson, const StepMove& move);

}  // namespace lessons
