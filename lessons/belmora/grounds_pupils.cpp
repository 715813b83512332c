// Section 2, items 4 and 5: two pupils' proofs of ∠OAC=∠OBD on the midpoint
// figure, the second on the drawing with C and D exchanged.
#include "lessons/belmora/sections.h"

namespace lessons {

using namespace midpoint_points;

// The heading row: the statement, then whose proof it is.
void BelmoraSections::pupil_heading(const Str& whose) {
    put_text(XI0, 30, 3, "∠OAC=∠OBD ");
    text_on_same_line(0, 0, "となる");
    text_on_same_line(0, 3, whose);
}

void BelmoraSections::STUDENT_A_PROOF() {
    clear_screen();
    XI0 = 40;
    XI1 = XI0 + 27;
    YI1 = 30;
    grid_origin(XI0 + 720, YI1, 10, 10, 40);
    DRAW_MIDPOINT_FIGURE();
    NASI = 1;
    DRAW_MIDPOINT_CD();
    NASI = 0;
    angle_mark(kA, kC, kO, 0, 50, 3, 0, 5);
    angle_mark(kB, kD, kO, 0, 50, 3, 0, 5);
    pupil_heading("みぬえさんの証明");
    V_A(0) = 30;

    WAIT_ANY_KEY();
    put_text(XI1, 180, 0, "△ACOと△BDOが合同であればよい。");
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "そのために、次の3つを示せばよい。");
    put_text(XI1, YI1 + 50, 0, "OA=OB…①");
    U_A(1) = XI2 + 20;
    V_A(1) = YI1;
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "OC=OD…②");
    U_A(2) = XI2 + 20;
    V_A(2) = YI1;
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "∠AOC=∠BOD…③");
    U_A(3) = XI2 + 20;
    V_A(3) = YI1;
    angle_mark(kO, kA, kC, 1, 50, 3, 0, 3);
    angle_mark(kO, kB, kD, 1, 50, 3, 0, 3);
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "これらのことから");
    put_text(XI1, YI1 + 50, 0, "△ACO≡△BDO…④");
    U_A(4) = XI2 + 20;
    V_A(4) = YI1;
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "これより");
    put_text(XI1, YI1 + 50, 0, "∠OAC=∠OBD…⑤");
    U_A(5) = XI2 + 20;
    V_A(5) = YI1;
    WAIT_ANY_KEY();
    put_text(XI0, V_A(0) + 80, 3, "①～⑤の根拠をいいなさい。");
    WAIT_ANY_KEY();
    put_text(U_A(1), V_A(1), 3, "仮定");
    WAIT_ANY_KEY();
    put_text(U_A(2), V_A(2), 3, "仮定");
    WAIT_ANY_KEY();
    put_text(U_A(3), V_A(3), 3, "対頂角は等しい");
    WAIT_ANY_KEY();
    // Two rows, above and below the row of the fact.
    put_text(U_A(4), V_A(4) - 20, 3, "2組の辺とその間の角がそれぞれ等しい");
    put_text(U_A(4), V_A(4) + 30, 3, "2つの三角形は合同");
    WAIT_ANY_KEY();
    put_text(U_A(5), V_A(5), 3, "合同な図形の対応する角は等しい");
}

void BelmoraSections::STUDENT_B_PROOF() {
    static constexpr float kWidth[] = {0, 114, 114, 380, 627, 570};
    clear_screen();
    XI0 = 40;
    XI1 = XI0;
    YI1 = 30;
    grid_origin(XI0 + 320, 30, 10, 10, 40);
    SET_MIDPOINT_POINTS();
    NASI = 1;
    DRAW_MIDPOINT_SECOND_FIGURE();
    NASI = 0;
    angle_mark(kA2, kO2, kC2, 0, 60, 3, 0, 5);
    angle_mark(kB2, kO2, kD2, 0, 60, 3, 0, 5);
    pupil_heading("こんじさんの証明");

    put_text(XI1, 80, 3, "<証明>");
    text_on_same_line(20, 0, "△ACOと△BDOにおいて");
    put_text(XI1, 150, 0, "仮定から");
    text_on_same_line(20, 0, "OA=");
    blank(1, XI2 + 4, YI1, kWidth[1], "(1)");
    text_on_same_line(4, 3, "…①");
    text_on_same_line(20, 0, "OC=");
    blank(2, XI2 + 4, YI1, kWidth[2], "(2)");
    text_on_same_line(4, 3, "…②");
    blank(3, XI1, 210, kWidth[3], "(3)");
    text_on_same_line(4, 0, "から　");
    put_text(XI1, 270, 0, "∠AOC=∠BOD…");
    text_on_same_line(4, 3, "③");
    text_on_same_line(114, 0, "①②③より、");
    blank(4, XI1, 330, kWidth[4], "(4)");
    text_on_same_line(4, 0, "から　");
    put_text(XI1, 390, 0, "△ACO≡△BDO");
    blank(5, XI1, 450, kWidth[5], "(5)");
    text_on_same_line(4, 0, "から　");
    put_text(XI1, 510, 0, "∠OAC=∠OBD");

    WAIT_ANY_KEY();
    reveal_answer(1, kWidth[1], "OB");
    WAIT_ANY_KEY();
    reveal_answer(2, kWidth[2], "OD");
    angle_mark(kO2, kC2, kA2, 1, 70, 3, 0, 3);
    angle_mark(kO2, kD2, kB2, 1, 70, 3, 0, 3);
    reveal_blanks({{3, kWidth[3], "対頂角は等しい"},
                   {4, kWidth[4], "2組の辺とその間の角がそれぞれ等しい"},
                   {5, kWidth[5], "合同な図形の対応する角は等しい"}});
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 3, "みぬえさんと同じ証明");
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 5, "図が異なっていても、仮定が同じなので、証明は変わらない。");
}

}  // namespace lessons
