// Section 2, items 1 and 2: hypothesis, conclusion and triangles of
// "EA=EB,AD∥CB ならば ED=EC", and its proof with five reason boxes.
#include "lessons/belmora/sections.h"

namespace lessons {

namespace {
constexpr float kE = 0, kA = 1, kB = 2, kC = 3, kD = 4;
}  // namespace

// AB and CD crossing at E, with AD parallel to CB.
void BelmoraSections::DRAW_BOWTIE_FIGURE() {
    grid_origin(810, 150, 10, 10, 40);
    PF_SET_DRAW_WIDTH(5);
    grid_points({{kE, 5, 5}, {kA, 2, 9}, {kB, 8, 1}, {kC, 1, 1}, {kD, 9, 9}});
    segment(kA, kB);
    label(kA, -30, -22, "A");
    label(kB, 4, -22, "B");
    segment(kC, kD);
    label(kC, -30, -22, "C");
    label(kD, 4, -22, "D");
    segment(kA, kD);
    segment(kC, kB);
    label(kE, 25, -22, "E");
    equal_strokes(kA, kE, 1, 16, 8, 0, 3);
    equal_strokes(kB, kE, 1, 16, 8, 0, 3);
    equal_strokes(kC, kE, 1, 16, 8, 0, 5);
    equal_strokes(kD, kE, 1, 16, 8, 0, 5);
    parallel_heads(kA, kD, 1, 1, 1, 20, 3);
    parallel_heads(kC, kB, 1, 1, 1, 20, 3);
}

void BelmoraSections::GROUNDS_Q1() {
    clear_screen();
    DRAW_BOWTIE_FIGURE();
    XI1 = 36;
    YI1 = 30;
    put_text(XI1, YI1, 0, "Q1 仮定と結論をいいなさい。また、結論を導くにはどの三角形と");
    put_text(XI1 + 114, YI1 + 50, 0, "どの三角形の合同を示せばよいですか。");
    put_text(XI1, YI1 + 60, 3, "EA=EB,AD∥CB ならば ED=EC");
    put_text(XI1, YI1 + 60, 0, "①仮定…");
    T_A(1) = XI2;
    F_A(1) = YI1;
    put_text(XI1, YI1 + 110, 0, "②結論…");
    T_A(2) = XI2;
    F_A(2) = YI1;
    put_text(XI1, YI1 + 110, 0, "③三角形…");
    T_A(3) = XI2;
    F_A(3) = YI1;
    WAIT_ANY_KEY();
    put_text(T_A(1), F_A(1), 5, "EA=EB,AD∥CB");
    WAIT_ANY_KEY();
    put_text(T_A(2), F_A(2), 5, "ED=EC");
    WAIT_ANY_KEY();
    put_text(T_A(3), F_A(3), 5, "△AEDと△BEC");
}

void BelmoraSections::GROUNDS_PROOF_BOXES() {
    static constexpr float kWidth[] = {0, 114, 266, 380, 684, 570};
    clear_screen();
    DRAW_BOWTIE_FIGURE();
    XI1 = 36;
    YI1 = 30;
    put_text(XI1, YI1, 0, "Q2　");
    text_on_same_line(0, 3, "EA=EB,AD∥CB ならば ED=EC");
    put_text(XI1 + 114, 80, 7, "の証明で、①～⑤の根拠となることがらをいいなさい。");
    put_text(XI1, 130, 3, "<証明>");
    text_on_same_line(20, 0, "△AEDと△BECにおいて");
    blank(1, XI1, 190, kWidth[1], "①");
    text_on_same_line(4, 0, "から　EA=EB…");
    text_on_same_line(4, 3, "①");
    blank(2, XI1, 250, kWidth[2], "②");
    text_on_same_line(4, 0, "から　∠AED=∠BEC…");
    text_on_same_line(4, 3, "②");
    blank(3, XI1, 310, kWidth[3], "③");
    text_on_same_line(4, 0, "から　");
    put_text(XI1, 370, 0, "∠EAD=∠EBC…");
    text_on_same_line(4, 3, "③");
    text_on_same_line(114, 0, "①②③より、");
    blank(4, XI1, 430, kWidth[4], "④");
    text_on_same_line(4, 0, "から　");
    put_text(XI1, 490, 0, "△AED≡△BEC…");
    text_on_same_line(4, 3, "④");
    blank(5, XI1, 550, kWidth[5], "⑤");
    text_on_same_line(4, 0, "から　");
    put_text(XI1, 610, 0, "ED=EC…");
    text_on_same_line(4, 3, "⑤");

    WAIT_ANY_KEY();
    reveal_answer(1, kWidth[1], "仮定");
    // The vertical angles at E, then the alternate angles at A and B.
    angle_mark(kE, kD, kA, 0, 50, 3, 0, 3);
    angle_mark(kE, kC, kB, 0, 50, 3, 0, 3);
    WAIT_ANY_KEY();
    reveal_answer(2, kWidth[2], "対頂角は等しい");
    angle_mark(kA, kE, kD, 0, 50, 3, 0, 7);
    angle_mark(kB, kE, kC, 0, 50, 3, 0, 7);
    reveal_blanks({{3, kWidth[3], "平行線の錯角は等しい"},
                   {4, kWidth[4], "1組の辺とその両端の角がそれぞれ等しい"},
                   {5, kWidth[5], "合同な図形の対応する辺は等しい"}});
}

}  // namespace lessons
