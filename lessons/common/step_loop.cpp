#include "lessons/common/step_loop.h"

namespace lessons {

void run_step_move(fw::Framework& lesson, const StepMove& move) {
    int steps = 0;
    lesson.AINP = 5;
    while (lesson.AINP != 1) {
        move.draw_frame(steps);
        lesson.CCC1 = 0;
        lesson.AA_S = move.prompt;
        lesson.SHOW_KEY_BUTTON();
        if (lesson.I_S == "1") {
            lesson.AINP = 1;
        } else {
            move.advance();
            ++steps;
        }
        if (move.after_key) move.after_key();
    }
}

}  // namespace lessons
