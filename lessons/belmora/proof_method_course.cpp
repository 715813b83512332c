// The guided course of the proof that OC bisects angle XOY: five questions
// with their answers and marks, then the written proof and its summary.
#include "lessons/belmora/belmora.h"

namespace lessons {

using namespace bisector_points;

// The two equal angles AOC and BOC, one dot each.
void Belmora::bisector_angle_dots() {
    angle_dot(kO, kC, kA, 50, 8, 5);
    angle_dot(kO, kB, kC, 50, 8, 5);
}

void Belmora::PROOF_COURSE_LESSON() {
    clear_screen();
    PF_SET_DRAW_WIDTH(5);
    XI0 = 40;
    XI1 = 94;
    YI1 = 30;
    put_text(XI0, YI1, 3, "Q 半直線OCが∠XOYの二等分線になっていることを");
    text_on_new_line(50, 3, "三角形の合同条件を根拠にして証明しよう。");
    DRAW_BISECTOR_FIGURE();
    U_A(1) = 0;
    V_A(1) = YI1 + 60;
    put_text(XI0, YI1 + 60, 7, "Q1");
    put_text(XI1, YI1, 0, "何がいえればよいですか?");
    WAIT_ANY_KEY();

    bisector_angle_dots();
    WAIT_ANY_KEY();

    put_text(XI2 + 10, YI1, 5, "∠AOC=∠BOC");
    WAIT_ANY_KEY();

    put_text(XI0, YI1 + 60, 7, "Q2");
    put_text(XI1, YI1, 0, "そのために必要となる合同な2つの三角形は?");
    U_A(2) = XI2;
    V_A(2) = YI1 + 50;
    WAIT_ANY_KEY();

    segment(kA, kC);
    segment(kB, kC);
    WAIT_ANY_KEY();

    // The rays, arcs and letters go back on top of the two fills.
    outline({kO, kC, kA, kO}, 0, 1, 13);
    outline({kO, kC, kB, kO}, 0, 1, 11);
    DRAW_BISECTOR_FIGURE();
    bisector_angle_dots();
    WAIT_ANY_KEY();

    text_on_new_line(50, 5, "△AOCと△BOC");
    WAIT_ANY_KEY();

    put_text(XI0, YI1 + 60, 7, "Q3");
    put_text(XI1, YI1, 0, "等しい辺は?");
    text_on_new_line(50, 3, "OA=");
    equal_strokes(kO, kA, 1, 15, 8, 0, 3);
    WAIT_ANY_KEY();
    equal_strokes(kO, kB, 1, 15, 8, 0, 3);
    WAIT_ANY_KEY();
    text_on_same_line(0, 3, "OB ");
    WAIT_ANY_KEY();
    text_on_same_line(0, 0, "(円の半径)");
    WAIT_ANY_KEY();

    text_on_new_line(50, 3, "AC=");
    equal_strokes(kA, kC, 2, 15, 8, 0, 3);
    WAIT_ANY_KEY();
    equal_strokes(kB, kC, 2, 15, 8, 0, 3);
    WAIT_ANY_KEY();
    text_on_same_line(0, 3, "BC ");
    WAIT_ANY_KEY();
    text_on_same_line(0, 0, "(2つの円の半径が等しい)");
    WAIT_ANY_KEY();

    equal_strokes(kO, kC, 3, 15, 8, 0, 3);
    WAIT_ANY_KEY();
    text_on_new_line(50, 3, "OC=OC");
    WAIT_ANY_KEY();

    put_text(XI0, YI1 + 60, 7, "Q4");
    put_text(XI1, YI1, 0, "合同条件は?");
    WAIT_ANY_KEY();
    put_text(XI2 + 10, YI1, 5, "3組の辺がそれぞれ等しい");
    U_A(3) = XI2;
    V_A(3) = YI1 + 50;
    WAIT_ANY_KEY();

    put_text(XI0, YI1 + 60, 7, "Q5");
    put_text(XI1, YI1, 0, "△AOC≡△BOC なら∠AOC=∠BOC といえる理由は?");
    WAIT_ANY_KEY();
    put_text(XI1 + 400, YI1 + 50, 5, "合同な図形の対応する角は等しいので");
    WAIT_ANY_KEY();

    // The questions go; the headings and the marked figure stay.
    PF_LINE(U_A(1), V_A(1), 0, U_A(2), V_A(2), 15, 2, 15, 7);
    PF_LINE(U_A(1), V_A(1), 0, U_A(3), V_A(3), 15, 2, 15, 7);
    PF_LINE(U_A(1), V_A(3), 0, 3200, V_A(3) + 600, 15, 2, 15, 7);
    WAIT_ANY_KEY();

    XI1 = XI0;
    YI1 = V_A(1) - 50;
    text_on_new_line(50, 7, "        <証明>");
    text_on_new_line(50, 0, "△AOCと△BOCで、");
    text_on_new_line(50, 3, "OA=OB…①,");
    text_on_same_line(0, 3, "AC=BC…②,");
    text_on_same_line(0, 0, "OC=OC…③");
    text_on_new_line(50, 0, "①②③より、3組の辺がそれぞれ等しいから");
    text_on_new_line(50, 0, "△AOC≡△BOC");
    text_on_new_line(50, 0, "合同な図形の対応する角は等しいので ");
    text_on_new_line(50, 5, "∠AOC=∠BOC");
    text_on_new_line(50, 0, "したがって、OCは∠XOYの二等分線である。");
    WAIT_ANY_KEY();

    text_on_new_line(60, 3, "△AOCと△BOCにおいて");
    text_on_new_line(50, 3, "OA=OB,AC=BC ならば ∠AOC=∠BOCである。");
}

}  // namespace lessons
