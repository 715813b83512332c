// What the items of sections 2 to 5 share: the worked header and the two
// figures with their answer lines.
#include "lessons/belmora/sections.h"

namespace lessons {

void BelmoraSections::worked_header(const Str& title, float title_colour, float border, float fill,
                                    const Str& number) {
    clear_screen();
    XI1 = 38;
    YI1 = 30;
    header_box(XI1, YI1, 484, title_colour, border, fill, title);
    header_box(XI2 + 30, YI1, 44, 13, 4, 3, number);
}

void BelmoraSections::two_figure_answers(Item first, const Str& sum1, const Str& answer1, Item second,
                                         const Str& sum2, const Str& answer2) {
    (this->*first)();
    put_text(XI1, YI1 + 50, 0, "(1)図から、");
    put_text(XI1 + 114, YI1 + 50, 0, sum1);
    text_on_same_line(0, 5, answer1);
    WAIT_ANY_KEY();
    // Nothing is cleared: the second figure and its line take the right half.
    XI1 = 684;
    YI1 = 30;
    (this->*second)();
    put_text(XI1, YI1, 0, "(2)図から、");
    put_text(XI1 + 114, YI1 + 50, 0, sum2);
    text_on_same_line(0, 5, answer2);
}

}  // namespace lessons
