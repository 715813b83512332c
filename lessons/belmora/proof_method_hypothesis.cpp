// Hypothesis and conclusion on the bisector figure, and the model answers of
// the exercise it sets.
#include "lessons/belmora/belmora.h"

namespace lessons {

void Belmora::HYPOTHESIS_CONCLUSION_LESSON() {
    clear_whole_screen();
    XI1 = 38;
    YI1 = 30;
    write(3, XI1, YI1, "<仮定と結論>");
    write_row(0, 50, "△AOCと△BOCにおいて");
    DRAW_HYPOTHESIS_FIGURE();
    line_between(3, 1);
    line_between(3, 2);
    WAIT_ANY_KEY();

    equal_ticks(0, 1, 1, 16);
    equal_ticks(0, 2, 1, 16);
    WAIT_ANY_KEY();

    equal_ticks(3, 1, 2, 16);
    equal_ticks(3, 2, 2, 16);
    WAIT_ANY_KEY();

    bisector_angle_dots();
    WAIT_ANY_KEY();

    write_row(3, 60, "OA=OB,AC=BC ");
    write_on(0, "ならば ");
    write_on(5, "∠AOC=∠BOC");
    WAIT_ANY_KEY();

    write_row(5, 60, "仮定");
    write_on(0, "…「ならば」の前の部分(OA=OB,AC=BC)");
    write_row(5, 50, "結論");
    write_on(0, "…「ならば」のあとの部分(∠AOC=∠BOC)");
    WAIT_ANY_KEY();

    write_row(3, 80, "例 ");
    write_on(0, "△ABC≡△DEF ならば ∠C=∠F");
    write(0, XI1 + 76, YI1 + 50, "の仮定と結論をいいなさい。");
    WAIT_ANY_KEY();

    write_row(3, 50, "仮定…");
    write_on(5, "△ABC≡△DEF");
    write_row(3, 50, "結論…");
    write_on(5, "∠C=∠F");
    WAIT_ANY_KEY();

    write(7, 40, 590, "教科書P117 問1　をしなさい。");
}

void Belmora::TEXTBOOK_ANSWER_SCREEN() {
    struct Answer {
        const char* row;
        const char* hypothesis;
        const char* conclusion;
    };
    static const Answer kAnswers[] = {
        {"(1)", "△ABC≡△DEF", "AB=DE"},
        {"(2)", "xは6の倍数である。", "xは2の倍数である。"},
        {"(3)", "ある図形が三角形である。", "その図形の内角の和は180%である。"},
    };
    clear_whole_screen();
    XI1 = 114;
    YI1 = 30;
    write(3, XI1, YI1, "教科書P117 問1 解答");
    // Each key fills the open "…" in front of it.
    for (const Answer& a : kAnswers) {
        write(3, XI1 - 76, YI1 + 80, a.row);
        write_on(0, "仮定…");
        WAIT_ANY_KEY();
        write_on(5, a.hypothesis);
        write_row(0, 50, "結論…");
        WAIT_ANY_KEY();
        write_on(5, a.conclusion);
    }
}

}  // namespace lessons
