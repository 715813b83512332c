// The practice drill (three series, one per condition) and the random drill,
// on one figure: triangle ABC and the two candidates DEF and GHI, with the
// angle sizes and side lengths a generator draws for the condition.
#include "lessons/esquell/congruence.h"

namespace lessons {

namespace {

constexpr const char* kTask = "図で、△ABCと合同な三角形と合同条件をいいなさい。";

// Vertices 1 A to 9 I in grid units; DEF is ABC mirrored, GHI a copy of DEF.
constexpr GridPoint kDrillPoints[] = {
    {1, 7, 11}, {2, 0, 1}, {3, 10, 1}, {4, 16, 11}, {5, 23, 1}, {6, 13, 1}, {7, 29, 11}, {8, 36, 1}, {9, 26, 1},
};

// The angle mark at vertex k (1 A to 9 I): its two rays, the triangle's inner angle.
struct AngleRays {
    int ray1, ray2;
};
constexpr AngleRays kAngleRays[] = {
    {2, 3}, {3, 1}, {1, 2},  // A, B, C
    {6, 5}, {4, 6}, {5, 4},  // D, E, F
    {9, 8}, {7, 9}, {8, 7},  // G, H, I
};

// The side mark k (1 AB, 2 BC, 3 CA, 4 DE ... 9 IG): its ends, colour, side
// and how far its label is lowered.
struct SideMark {
    int from, to;
    float colour, houkou, raise;
};
constexpr SideMark kSideMarks[] = {
    {.from = 1, .to = 2, .colour = 3, .houkou = 1, .raise = 0},    // AB
    {.from = 2, .to = 3, .colour = 3, .houkou = 1, .raise = 0},    // BC
    {.from = 3, .to = 1, .colour = 3, .houkou = 1, .raise = 0},    // CA
    {.from = 4, .to = 5, .colour = 7, .houkou = -1, .raise = -40},  // DE
    {.from = 5, .to = 6, .colour = 7, .houkou = -1, .raise = 0},    // EF
    {.from = 6, .to = 4, .colour = 7, .houkou = -1, .raise = -40},  // FD
    {.from = 7, .to = 8, .colour = 3, .houkou = -1, .raise = 0},    // GH
    {.from = 8, .to = 9, .colour = 3, .houkou = -1, .raise = 0},    // HI
    {.from = 9, .to = 7, .colour = 3, .houkou = -1, .raise = 0},    // IG
};

constexpr int kSssAngles[] = {2, 3};
constexpr int kSssSides[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr int kSasAngles[] = {2, 3, 4, 7};
constexpr int kSasSides[] = {1, 2, 3, 4, 6, 7, 9};
constexpr int kAsaAngles[] = {1, 2, 5, 6, 8, 9};
constexpr int kAsaSides[] = {1, 2, 3, 6, 9};

using C = EsquellCongruence;
const C::DrillCondition kSss{1, true, C::kSssText, kSssAngles, kSssSides};
const C::DrillCondition kSas{2, false, C::kSasText, kSasAngles, kSasSides};
const C::DrillCondition kAsa{3, false, C::kAsaText, kAsaAngles, kAsaSides};

// The angles marked after the first key, by vertex: A for SAS; C, D and G
// for ASA.
constexpr int kSasReveal[] = {1};
constexpr int kAsaReveal[] = {3, 4, 7};

// The answer box, 90 by 60.
constexpr BoxStyle kAnswerBox{.text_colour = 5, .border = 3, .fill = 13, .height = 60};
constexpr int kAnswerSlot = 31;

}  // namespace

void EsquellCongruence::DRAW_CONGRUENCE_DRILL_FIGURE() {
    grid_origin(80, 180, 37, 13, 30);
    PF_SET_DRAW_WIDTH(5);
    grid_points(kDrillPoints);
    // No text colour of its own: the letters take the one the last prompt left.
    const float letters = CCC1;
    polygon({1, 2, 3}, 5, 0, "A", letters);
    polygon({4, 5, 6}, 5, -40, "D", letters);
    polygon({7, 8, 9}, 5, -40, "G", letters);
}

void EsquellCongruence::MAKE_SSS_DRILL() { make_drill(kSss); }
void EsquellCongruence::MAKE_SAS_DRILL() { make_drill(kSas); }
void EsquellCongruence::MAKE_ASA_DRILL() { make_drill(kAsa); }

// Eight draws: T(1), T(2), F(2), F(3), F(1), T(21), P1, P2.
void EsquellCongruence::make_drill(const DrillCondition& c) {
    T_A(1) = PF_INT(PF_RND(1) * 7 + 46);
    T_A(2) = PF_INT(PF_RND(1) * 5 + 3 + T_A(1));
    T_A(3) = 180 - T_A(1) - T_A(2);
    F_A(2) = PF_INT(PF_RND(1) * 5 + 7);
    F_A(3) = PF_INT(PF_RND(1) * 5 + 1 + F_A(2));
    F_A(1) = PF_INT(PF_RND(1) * 5 + 2 + F_A(3));
    I = 1;
    do {
        T_A(I + 3) = T_A(I);
        F_A(I + 3) = F_A(I);
        T_A(I + 6) = T_A(I);
        F_A(I + 6) = F_A(I);
        I = I + 1;
    } while (I <= 3);
    T_A(21) = PF_INT(PF_RND(1) * 2 + 2);
    P1 = PF_INT(PF_RND(1) * 2);
    P2 = PF_INT(PF_RND(1) * 3 + 1);
    if (P1 == 0) P2 = -P2;
    // The candidate that is not congruent: DEF (index 3 on) when GHI is the answer.
    N = T_A(21) == 3 ? 3 : 6;
    if (c.alters_side) {
        F_A(N + 1) = F_A(N + 1) + P2;
    } else {
        T_A(N + 1) = T_A(N + 1) + P2;
        T_A(N + 3) = T_A(N + 3) - P2;
    }
    REFRESH_NUMBER_STRINGS();
    T_SA(21) = T_A(21) == 2 ? "DEF" : "GHI";
    T_SA(22) = c.text;
    T_A(22) = c.number;

    for (int k : c.angles) drill_angle(k);
    for (int k : c.sides) {
        const SideMark& s = kSideMarks[k - 1];
        // AAAY lowers the label.
        AAAY = s.raise;
        length_brace(static_cast<float>(s.from), static_cast<float>(s.to), s.houkou, s.colour,
                     F_SA(static_cast<float>(k)) + "cm");
    }
}

void EsquellCongruence::drill_angle(int k) {
    const AngleRays& r = kAngleRays[k - 1];
    const float v = static_cast<float>(k);
    marked_angle(v, static_cast<float>(r.ray1), static_cast<float>(r.ray2), 0, T_SA(v) + "%");
}

void EsquellCongruence::drill_problem(float condition) {
    XI1 = 38;
    YI1 = 30;
    PF_LINE(0, YI1 + 70, 1, 1320, 1300, 15, 2, 15, 7);
    DRAW_CONGRUENCE_DRILL_FIGURE();
    if (condition == 0) {
        TA = PF_INT(PF_RND(1) * 3 + 1);
        condition = TA;
    }
    if (condition == 1) {
        MAKE_SSS_DRILL();
    } else if (condition == 2) {
        MAKE_SAS_DRILL();
    } else {
        MAKE_ASA_DRILL();
    }

    put_text(XI1, YI1 + 80, 3, "△ABC≡△");
    blank(kAnswerSlot, XI2 + 10, YI1, 90, "", kAnswerBox);
    put_text(XI2 + 20, YI1, 0, "合同条件　");
    X_A(32) = X;
    Y_A(32) = Y;
    WAIT_ANY_KEY();

    std::span<const int> reveal;
    if (T_A(22) == 2) reveal = kSasReveal;
    if (T_A(22) == 3) reveal = kAsaReveal;
    for (int k : reveal) drill_angle(k);
    reveal_answer(kAnswerSlot, 90, T_SA(21), kAnswerBox);
    WAIT_ANY_KEY();
    show_text_at(X_A(32), Y_A(32), 5, T_SA(22));
    ASK_NEXT_STEP();
}

// The task, then problems until 1 is typed; the first always runs.
void EsquellCongruence::drill_series(float condition) {
    clear_screen(1600);
    XI1 = 38;
    YI1 = 30;
    put_text(XI1, YI1, 0, kTask);
    AINP = 3;
    while (AINP != 1) drill_problem(condition);
}

void EsquellCongruence::CONDITIONS_PRACTICE() {
    for (float condition = 1; condition <= 3; ++condition) drill_series(condition);
}

void EsquellCongruence::CONDITIONS_RANDOM_DRILL() {
    drill_series(0);
    put_text(40, 600, 7, "教科書P115 問1　をしなさい。");
}

}  // namespace lessons
