// The answers of textbook questions 1 and 2 and the worked example on the
// kite ABCD.
#include "lessons/esquell/congruence.h"

namespace lessons {

namespace {

using Step = EsquellCongruence::FigureStep;

constexpr const char* kSss = "3組の辺がそれぞれ等しい。";
constexpr const char* kSas = "2組の辺とその間の角がそれぞれ等しい。";
constexpr const char* kAsa = "１組の辺とその両端の角がそれぞれ等しい。";

Step segment(int p, int q) { return {Step::Segment, 0, p, q, 0}; }
Step label(int p, float dx, float dy, const char* text) { return {Step::Label, 0, p, 0, 0, dx, dy, text}; }
Step ticks(int p, int q, float n) { return {Step::Ticks, 0, p, q, n}; }
Step sector(int v, int p, int q, float fill) { return {Step::Sector, v, p, q, fill}; }

// Points: 0 O (or M), 1 A, 2 B, 3 C, 4 D.
constexpr int kO = 0, kA = 1, kB = 2, kC = 3, kD = 4;

const Step kCrossingSegments[] = {
    segment(kA, kB), label(kA, -30, -22, "A"), label(kB, 4, -22, "B"),
    segment(kC, kD), label(kC, -30, -22, "C"), label(kD, 4, -22, "D"),
};
const Step kFigure1[] = {
    segment(kA, kD),    segment(kC, kB),    label(kO, 10, -22, "O"), ticks(kA, kO, 1),
    ticks(kB, kO, 1),   ticks(kC, kO, 2),   ticks(kD, kO, 2),
};
const Step kFigure2[] = {
    segment(kA, kC),       segment(kD, kB),       label(kO, -14, -50, "M"), sector(kC, kO, kA, 3),
    sector(kD, kO, kB, 3), ticks(kC, kO, 1),      ticks(kD, kO, 1),
};
const Step kFigure3[] = {
    segment(kD, kA),   segment(kD, kB),   segment(kD, kC),   label(kD, -14, 10, "D"),
    ticks(kB, kA, 1),  ticks(kC, kA, 1),  ticks(kB, kD, 2),  ticks(kC, kD, 2),
};
const Step kExampleTicks[] = {ticks(kA, kB, 1), ticks(kA, kD, 1), ticks(kB, kC, 2), ticks(kD, kC, 2)};

using CellPoint = EsquellCongruence::CellPoint;
constexpr CellPoint kCrossingPoints[] = {{5, 5}, {2, 9}, {8, 1}, {1, 1}, {9, 9}};
constexpr CellPoint kKitePoints[] = {{5, 9}, {0, 4}, {5, 1}, {10, 4}};
constexpr CellPoint kArrowPoints[] = {{5, 8}, {0, 1}, {10, 1}, {5, 4}};

// One screen of question 2: its figure, texts and what the key reveals.
struct Q2Screen {
    void (EsquellCongruence::*figure)();
    const char* heading;
    const char* pair;
    std::span<const Step> reveal;
    const char* condition;
};

const Step kReveal1[] = {sector(kO, kD, kA, 5), sector(kO, kC, kB, 5)};
const Step kReveal2[] = {sector(kO, kA, kC, 5), sector(kO, kB, kD, 5)};
const Step kReveal3[] = {ticks(kD, kA, 3)};

}  // namespace

void EsquellCongruence::SHOW_CONDITIONS_Q1_ANSWERS() {
    static constexpr Piece kAnswers[] = {
        block(36, 30, 3, "<教科書P115 問1 解答>"),
        line(60, 5, "△ABC≡△QPR…"),
        same(0, 3, kSss).then_wait(),
        line(60, 5, "△DEF≡△KLJ…"),
        same(0, 3, kSas),
        line(60, 5, "△GHI≡△NOM…"),
        same(0, 3, kAsa),
    };
    clear_screen();
    put_pieces(kAnswers);
}

void EsquellCongruence::CONDITIONS_EXAMPLE() {
    static constexpr Piece kQuestion[] = {
        block(36, 30, 0, "例　図で、合同な三角形と合同条件をいいなさい。"),
        line(60, 3, "合同な三角形…").then_wait(),
    };
    static constexpr Piece kAnswers[] = {
        same(0, 5, "△ABC≡△ADC"),
        line(60, 3, "合同条件…").then_wait(),
        same(0, 5, kSss).then_wait(),
        block(360, 590, 7, "教科書P115 問2　をしなさい。"),
    };
    static const Step kCommonSide[] = {ticks(kA, kC, 3)};
    clear_screen();
    DRAW_EXAMPLE_FIGURE();
    put_pieces(kQuestion);
    figure_steps(kCommonSide);
    WAIT_ANY_KEY();
    put_pieces(kAnswers);
}

void EsquellCongruence::DRAW_EXAMPLE_FIGURE() {
    frame(80, 220, 10, 10, 40);
    PF_SET_DRAW_WIDTH(5);
    grid_points(kKitePoints, 1);
    for (float k = 1; k <= 4; ++k) {
        G_A(1, k) = X_A(k);
        G_A(2, k) = Y_A(k);
    }
    KAKU = 4;
    SIZE1 = 5;
    CCC2 = 0;
    CCC1 = 0;
    NAGASA = 0;
    AAA_S = "A";
    DRAW_POLYGON();
    segment(kA, kC);
    figure_steps(kExampleTicks);
}

void EsquellCongruence::SHOW_CONDITIONS_Q2_ANSWERS() {
    using S = EsquellCongruence;
    static const Q2Screen kScreens[] = {
        {&S::DRAW_Q2_FIGURE_1, "教科書P115 問2(1) 解答", "△AOD≡△BOC", kReveal1, kSas},
        {&S::DRAW_Q2_FIGURE_2, "教科書P115 問2(2) 解答", "△ACM≡△BDM", kReveal2, kAsa},
        {&S::DRAW_Q2_FIGURE_3, "教科書P115 問2(3) 解答", "△ABD≡△ACD", kReveal3, kSss},
    };
    for (const Q2Screen& s : kScreens) {
        clear_screen();
        (this->*s.figure)();
        XI1 = 36;
        YI1 = 30;
        put_text(XI1, YI1, 0, s.heading);
        text_on_new_line(60, 3, "合同な三角形…");
        text_on_same_line(0, 5, s.pair);
        text_on_new_line(60, 3, "合同条件…");
        WAIT_ANY_KEY();
        figure_steps(s.reveal);
        text_on_same_line(0, 5, s.condition);
        if (&s != &kScreens[2]) WAIT_ANY_KEY();
    }
}

void EsquellCongruence::DRAW_Q2_FIGURE_1() {
    frame(80, 220, 10, 10, 40);
    PF_SET_DRAW_WIDTH(5);
    grid_points(kCrossingPoints, 0);
    figure_steps(kCrossingSegments);
    figure_steps(kFigure1);
}

void EsquellCongruence::DRAW_Q2_FIGURE_2() {
    frame(80, 220, 10, 10, 40);
    PF_SET_DRAW_WIDTH(5);
    grid_points(kCrossingPoints, 0);
    figure_steps(kCrossingSegments);
    figure_steps(kFigure2);
}

void EsquellCongruence::DRAW_Q2_FIGURE_3() {
    frame(80, 220, 10, 10, 40);
    PF_SET_DRAW_WIDTH(5);
    grid_points(kArrowPoints, 1);
    triangle(1, "A", 0, 5, 0);
    figure_steps(kFigure3);
}

}  // namespace lessons
