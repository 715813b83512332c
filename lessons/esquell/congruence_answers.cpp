// The answers of textbook questions 1 and 2 and the worked example on the
// kite ABCD.
#include "lessons/esquell/congruence.h"

namespace lessons {

namespace {

using Step = EsquellCongruence::FigureStep;

constexpr const char* kSss = EsquellCongruence::kSssText;
constexpr const char* kSas = EsquellCongruence::kSasText;
constexpr const char* kAsa = EsquellCongruence::kAsaText;

// Points: 0 O (or M), 1 A, 2 B, 3 C, 4 D.
constexpr int kO = 0, kA = 1, kB = 2, kC = 3, kD = 4;

constexpr Step kCrossingSegments[] = {
    Step::side(kA, kB), Step::name(kA, -30, -22, "A"), Step::name(kB, 4, -22, "B"),
    Step::side(kC, kD), Step::name(kC, -30, -22, "C"), Step::name(kD, 4, -22, "D"),
};
constexpr Step kFigure1[] = {
    Step::side(kA, kD),       Step::side(kC, kB),       Step::name(kO, 10, -22, "O"),
    Step::strokes(kA, kO, 1), Step::strokes(kB, kO, 1), Step::strokes(kC, kO, 2),
    Step::strokes(kD, kO, 2),
};
constexpr Step kFigure2[] = {
    Step::side(kA, kC),          Step::side(kD, kB),          Step::name(kO, -14, -50, "M"),
    Step::sector(kC, kO, kA, 3), Step::sector(kD, kO, kB, 3), Step::strokes(kC, kO, 1),
    Step::strokes(kD, kO, 1),
};
constexpr Step kFigure3[] = {
    Step::side(kD, kA),       Step::side(kD, kB),       Step::side(kD, kC),       Step::name(kD, -14, 10, "D"),
    Step::strokes(kB, kA, 1), Step::strokes(kC, kA, 1), Step::strokes(kB, kD, 2), Step::strokes(kC, kD, 2),
};
constexpr Step kExampleTicks[] = {Step::strokes(kA, kB, 1), Step::strokes(kA, kD, 1), Step::strokes(kB, kC, 2),
                                  Step::strokes(kD, kC, 2)};

constexpr GridPoint kCrossingPoints[] = {{kO, 5, 5}, {kA, 2, 9}, {kB, 8, 1}, {kC, 1, 1}, {kD, 9, 9}};
constexpr GridPoint kKitePoints[] = {{kA, 5, 9}, {kB, 0, 4}, {kC, 5, 1}, {kD, 10, 4}};
constexpr GridPoint kArrowPoints[] = {{kA, 5, 8}, {kB, 0, 1}, {kC, 10, 1}, {kD, 5, 4}};

// One screen of question 2: its figure, texts and what the key reveals.
struct Q2Screen {
    void (EsquellCongruence::*figure)();
    const char* heading;
    const char* pair;
    std::span<const Step> reveal;
    const char* condition;
};

constexpr Step kReveal1[] = {Step::sector(kO, kD, kA, 5), Step::sector(kO, kC, kB, 5)};
constexpr Step kReveal2[] = {Step::sector(kO, kA, kC, 5), Step::sector(kO, kB, kD, 5)};
constexpr Step kReveal3[] = {Step::strokes(kD, kA, 3)};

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
    static constexpr Step kCommonSide[] = {Step::strokes(kA, kC, 3)};
    clear_screen();
    DRAW_EXAMPLE_FIGURE();
    put_pieces(kQuestion);
    figure_steps(kCommonSide);
    WAIT_ANY_KEY();
    put_pieces(kAnswers);
}

void EsquellCongruence::DRAW_EXAMPLE_FIGURE() {
    answer_figure_frame(kKitePoints);
    polygon({kA, kB, kC, kD}, 5, 0, "A");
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

void EsquellCongruence::answer_figure_frame(std::span<const GridPoint> points) {
    grid_origin(80, 220, 10, 10, 40);
    PF_SET_DRAW_WIDTH(5);
    grid_points(points);
}

void EsquellCongruence::DRAW_Q2_FIGURE_1() {
    answer_figure_frame(kCrossingPoints);
    figure_steps(kCrossingSegments);
    figure_steps(kFigure1);
}

void EsquellCongruence::DRAW_Q2_FIGURE_2() {
    answer_figure_frame(kCrossingPoints);
    figure_steps(kCrossingSegments);
    figure_steps(kFigure2);
}

void EsquellCongruence::DRAW_Q2_FIGURE_3() {
    answer_figure_frame(kArrowPoints);
    polygon({kA, kB, kC}, 5, 0, "A");
    figure_steps(kFigure3);
}

}  // namespace lessons
