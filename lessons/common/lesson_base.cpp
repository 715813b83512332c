#include "lessons/common/lesson_base.h"

namespace lessons {

void LessonBase::clear_screen(float width) { PF_LINE(0, 0, 1, width, 1800, 15, 2, 15, 7); }

void LessonBase::show_text_at(float x, float y, float colour, const fw::Str& text) {
    X = x;
    Y = y;
    CCC1 = colour;
    AA_S = text;
    SHOW_TEXT();
}

void LessonBase::put_text(float x, float y, float colour, const fw::Str& text) {
    show_text_at(x, y, colour, text);
    XI2 = X;
    YI1 = Y;
}

void LessonBase::text_on_new_line(float step, float colour, const fw::Str& text) {
    put_text(XI1, YI1 + step, colour, text);
}

void LessonBase::text_on_same_line(float gap, float colour, const fw::Str& text) {
    put_text(XI2 + gap, YI1, colour, text);
}

}  // namespace lessons
