// The guided course of the proof that OC bisects angle XOY: five questions
// with their answers and marks, then the written proof and its summary.
#include "lessons/belmora/belmora.h"

namespace lessons {

// The two equal angles AOC and BOC, one dot each.
void Belmora::bisector_angle_dots() {
    angle_dot(0, 3, 1, 50, 8, 5);
    angle_dot(0, 2, 3, 50, 8, 5);
}

// `count` strokes across the segment, in colour 3 at the current pen width.
void Belmora::equal_ticks(float from, float to, float count, float half_length) {
    AX = X_A(from);
    AY = Y_A(from);
    BX = X_A(to);
    BY = Y_A(to);
    ITI = 0;
    AIDA = 8;
    NAGASA = half_length;
    CCC2 = 3;
    HONSU = count;
    DRAW_PARALLEL_MARKS();
}

void Belmora::filled_triangle(float p, float q, float r, float fill) {
    PF_CONNECT({{X_A(p), Y_A(p)}, {X_A(q), Y_A(q)}, {X_A(r), Y_A(r)}, {X_A(p), Y_A(p)}}, 0, 1, fill);
}

void Belmora::PROOF_COURSE_LESSON() {
    clear_whole_screen();
    PF_SET_DRAW_WIDTH(5);
    XI0 = 40;
    XI1 = 94;
    YI1 = 30;
    write(3, XI0, YI1, "Q 半直線OCが∠XOYの二等分線になっていることを");
    write_row(3, 50, "三角形の合同条件を根拠にして証明しよう。");
    DRAW_BISECTOR_FIGURE();
    U_A(1) = 0;
    V_A(1) = YI1 + 60;
    write(7, XI0, YI1 + 60, "Q1");
    write(0, XI1, YI1, "何がいえればよいですか?");
    WAIT_ANY_KEY();

    bisector_angle_dots();
    WAIT_ANY_KEY();

    write(5, XI2 + 10, YI1, "∠AOC=∠BOC");
    WAIT_ANY_KEY();

    write(7, XI0, YI1 + 60, "Q2");
    write(0, XI1, YI1, "そのために必要となる合同な2つの三角形は?");
    U_A(2) = XI2;
    V_A(2) = YI1 + 50;
    WAIT_ANY_KEY();

    line_between(1, 3);
    line_between(2, 3);
    WAIT_ANY_KEY();

    // The rays, arcs and letters go back on top of the two fills.
    filled_triangle(0, 3, 1, 13);
    filled_triangle(0, 3, 2, 11);
    DRAW_BISECTOR_FIGURE();
    bisector_angle_dots();
    WAIT_ANY_KEY();

    write_row(5, 50, "△AOCと△BOC");
    WAIT_ANY_KEY();

    write(7, XI0, YI1 + 60, "Q3");
    write(0, XI1, YI1, "等しい辺は?");
    write_row(3, 50, "OA=");
    equal_ticks(0, 1, 1, 15);
    WAIT_ANY_KEY();
    equal_ticks(0, 2, 1, 15);
    WAIT_ANY_KEY();
    write_on(3, "OB ");
    WAIT_ANY_KEY();
    write_on(0, "(円の半径)");
    WAIT_ANY_KEY();

    write_row(3, 50, "AC=");
    equal_ticks(1, 3, 2, 15);
    WAIT_ANY_KEY();
    equal_ticks(2, 3, 2, 15);
    WAIT_ANY_KEY();
    write_on(3, "BC ");
    WAIT_ANY_KEY();
    write_on(0, "(2つの円の半径が等しい)");
    WAIT_ANY_KEY();

    equal_ticks(0, 3, 3, 15);
    WAIT_ANY_KEY();
    write_row(3, 50, "OC=OC");
    WAIT_ANY_KEY();

    write(7, XI0, YI1 + 60, "Q4");
    write(0, XI1, YI1, "合同条件は?");
    WAIT_ANY_KEY();
    write(5, XI2 + 10, YI1, "3組の辺がそれぞれ等しい");
    U_A(3) = XI2;
    V_A(3) = YI1 + 50;
    WAIT_ANY_KEY();

    write(7, XI0, YI1 + 60, "Q5");
    write(0, XI1, YI1, "△AOC≡△BOC なら∠AOC=∠BOC といえる理由は?");
    WAIT_ANY_KEY();
    write(5, XI1 + 400, YI1 + 50, "合同な図形の対応する角は等しいので");
    WAIT_ANY_KEY();

    // The questions go; the headings and the marked figure stay.
    PF_LINE(U_A(1), V_A(1), 0, U_A(2), V_A(2), 15, 2, 15, 7);
    PF_LINE(U_A(1), V_A(1), 0, U_A(3), V_A(3), 15, 2, 15, 7);
    PF_LINE(U_A(1), V_A(3), 0, 3200, V_A(3) + 600, 15, 2, 15, 7);
    WAIT_ANY_KEY();

    XI1 = XI0;
    YI1 = V_A(1) - 50;
    write_row(7, 50, "        <証明>");
    write_row(0, 50, "△AOCと△BOCで、");
    write_row(3, 50, "OA=OB…①,");
    write_on(3, "AC=BC…②,");
    write_on(0, "OC=OC…③");
    write_row(0, 50, "①②③より、3組の辺がそれぞれ等しいから");
    write_row(0, 50, "△AOC≡△BOC");
    write_row(0, 50, "合同な図形の対応する角は等しいので ");
    write_row(5, 50, "∠AOC=∠BOC");
    write_row(0, 50, "したがって、OCは∠XOYの二等分線である。");
    WAIT_ANY_KEY();

    write_row(3, 60, "△AOCと△BOCにおいて");
    write_row(3, 50, "OA=OB,AC=BC ならば ∠AOC=∠BOCである。");
}

}  // namespace lessons
