// Hypothesis and conclusion on the bisector figure, and the model answers of
// the exercise it sets.
#include "lessons/belmora/belmora.h"

namespace lessons {

using namespace bisector_points;

void Belmora::HYPOTHESIS_CONCLUSION_LESSON() {
    clear_screen();
    XI1 = 38;
    YI1 = 30;
    put_text(XI1, YI1, 3, "<仮定と結論>");
    text_on_new_line(50, 0, "△AOCと△BOCにおいて");
    DRAW_HYPOTHESIS_FIGURE();
    segment(kC, kA);
    segment(kC, kB);
    WAIT_ANY_KEY();

    equal_strokes(kO, kA, 1, 16, 8, 0, 3);
    equal_strokes(kO, kB, 1, 16, 8, 0, 3);
    WAIT_ANY_KEY();

    equal_strokes(kC, kA, 2, 16, 8, 0, 3);
    equal_strokes(kC, kB, 2, 16, 8, 0, 3);
    WAIT_ANY_KEY();

    bisector_angle_dots();
    WAIT_ANY_KEY();

    text_on_new_line(60, 3, "OA=OB,AC=BC ");
    text_on_same_line(0, 0, "ならば ");
    text_on_same_line(0, 5, "∠AOC=∠BOC");
    WAIT_ANY_KEY();

    text_on_new_line(60, 5, "仮定");
    text_on_same_line(0, 0, "…「ならば」の前の部分(OA=OB,AC=BC)");
    text_on_new_line(50, 5, "結論");
    text_on_same_line(0, 0, "…「ならば」のあとの部分(∠AOC=∠BOC)");
    WAIT_ANY_KEY();

    text_on_new_line(80, 3, "例 ");
    text_on_same_line(0, 0, "△ABC≡△DEF ならば ∠C=∠F");
    put_text(XI1 + 76, YI1 + 50, 0, "の仮定と結論をいいなさい。");
    WAIT_ANY_KEY();

    text_on_new_line(50, 3, "仮定…");
    text_on_same_line(0, 5, "△ABC≡△DEF");
    text_on_new_line(50, 3, "結論…");
    text_on_same_line(0, 5, "∠C=∠F");
    WAIT_ANY_KEY();

    put_text(40, 590, 7, "教科書P117 問1　をしなさい。");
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
    clear_screen();
    XI1 = 114;
    YI1 = 30;
    put_text(XI1, YI1, 3, "教科書P117 問1 解答");
    // Each key fills the open "…" in front of it.
    for (const Answer& a : kAnswers) {
        put_text(XI1 - 76, YI1 + 80, 3, a.row);
        text_on_same_line(0, 0, "仮定…");
        WAIT_ANY_KEY();
        text_on_same_line(0, 5, a.hypothesis);
        text_on_new_line(50, 0, "結論…");
        WAIT_ANY_KEY();
        text_on_same_line(0, 5, a.conclusion);
    }
}

}  // namespace lessons
