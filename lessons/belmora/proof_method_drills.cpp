// The two random drills on the drill figures: hypothesis, conclusion and
// congruence condition (six problems), and the congruent triangles, the
// condition and the property that lead to a conclusion (twelve problems).
// Both draw their problems at random, never the one either showed last.
#include <algorithm>

#include "lessons/belmora/belmora.h"

namespace lessons {

namespace {

using Mark = Belmora::DrillMark;
using Marks = Belmora::DrillMarks;
using Kind = Mark::Kind;
using namespace drill_points;

Mark ticks(int p, int q, float n) { return {Kind::Ticks, 0, p, q, n}; }
Mark dot_in(int v, int p, int q, float colour) { return {Kind::Dot, v, p, q, colour}; }
Mark sector(int v, int p, int q, float colour) { return {Kind::Sector, v, p, q, colour}; }
Mark side(int p, int q) { return {Kind::Side, 0, p, q, 0}; }
Mark arc(int q, float side) { return {Kind::Arc, 0, kA, q, side}; }
const Mark kHighlight{Kind::Highlight, 0, 0, 0, 0};
const Mark kAgain{Kind::Again, 0, 0, 0, 0};

const char* const kSSS = "3組の辺がそれぞれ等しい";
const char* const kSAS = "2組の辺とその間の角がそれぞれ等しい";
const char* const kASA = "1組の辺とその両端の角がそれぞれ等しい";
const char* const kSides = "合同な図形では対応する辺は等しい";
const char* const kAngles = "合同な図形では対応する角は等しい";

// A congruence with the hypothesis that gives it: the condition drill's
// problem n, and the ground of the property drill's problems 2n-1 and 2n.
struct Congruence {
    const char* hypothesis;
    const char* triangles;
    const char* condition;
    Marks hypothesis_marks;  // the given pairs
    Marks condition_marks;   // what completes the condition
};

const Congruence kCongruences[] = {
    {"AB=AD,BC=DC", "△ABC≡△ADC", kSSS,
     {ticks(kA, kB, 1), ticks(kA, kD, 1), ticks(kB, kC, 2), ticks(kD, kC, 2)},
     {ticks(kA, kC, 3)}},
    {"AB=AD,∠BAC=∠DAC", "△ABC≡△ADC", kSAS,
     {ticks(kA, kB, 1), ticks(kA, kD, 1), dot_in(kA, kB, kC, 3), dot_in(kA, kC, kD, 3)},
     {ticks(kA, kC, 2)}},
    {"AE=CE,BE=DE", "△ABE≡△CDE", kSAS,
     {ticks(kA, kE, 1), ticks(kC, kE, 1), ticks(kB, kE, 2), ticks(kD, kE, 2)},
     {sector(kE, kA, kB, 3), sector(kE, kD, kC, 3)}},
    {"AE=CE,∠A=∠C", "△ABE≡△CDE", kASA,
     {ticks(kA, kE, 1), ticks(kC, kE, 1), sector(kA, kB, kE, 3), sector(kC, kE, kD, 3)},
     {sector(kE, kA, kB, 7), sector(kE, kD, kC, 7)}},
    {"AB=AD,∠B=∠D", "△ABC≡△ADE", kASA,
     {arc(kB, 1), arc(kD, -1), sector(kB, kC, kA, 3), sector(kD, kA, kE, 3)},
     {kHighlight, kAgain, sector(kA, kB, kD, 7)}},
    {"AE=AC,BE=DC", "△ABC≡△ADE", kSAS,
     {ticks(kA, kE, 1), ticks(kA, kC, 1), ticks(kB, kE, 2), ticks(kD, kC, 2)},
     {kHighlight, kAgain, arc(kB, 1), arc(kD, -1), sector(kA, kB, kD, 3)}},
};

// The property drill's problem: a conclusion drawn from congruence
// kCongruences[congruence - 1], marked after the hypothesis.
struct Consequence {
    int congruence;
    const char* conclusion;
    const char* property;
    Marks conclusion_marks;
};

const Consequence kConsequences[] = {
    {1, "∠B=∠D", kAngles, {sector(kB, kC, kA, 5), sector(kD, kA, kC, 5)}},
    {1, "∠BAC=∠DAC", kAngles, {dot_in(kA, kB, kC, 5), dot_in(kA, kC, kD, 5)}},
    {2, "BC=DC", kSides, {side(kB, kC), side(kD, kC)}},
    {2, "∠B=∠D", kAngles, {sector(kB, kC, kA, 5), sector(kD, kA, kC, 5)}},
    {3, "AB=CD", kSides, {side(kA, kB), side(kC, kD)}},
    {3, "∠A=∠C", kAngles, {sector(kA, kB, kE, 5), sector(kC, kE, kD, 5)}},
    {4, "BE=DE", kSides, {side(kB, kE), side(kD, kE)}},
    {4, "∠B=∠D", kAngles, {sector(kB, kE, kA, 5), sector(kD, kC, kE, 5)}},
    {5, "BC=DE", kSides, {side(kB, kC), side(kD, kE)}},
    {5, "∠BCA=∠DEA", kAngles, {sector(kC, kA, kB, 5), sector(kE, kD, kA, 5)}},
    {6, "BC=DE", kSides, {side(kB, kC), side(kD, kE)}},
    {6, "∠B=∠D", kAngles, {sector(kB, kC, kA, 5), sector(kD, kA, kE, 5)}},
};

}  // namespace

// T(1) the figure, T(2) the variant on it, T(3) the problem number, drawn
// again while it equals the one shown last.  A generator value just below 1
// can round the product up to the next whole number: the numbers are held in
// their ranges.
void Belmora::draw_drill_problem(float variants) {
    do {
        T_A(1) = std::clamp(pf::PF_INT(PF_RND(1) * 3 + 1), 1.0f, 3.0f);
        T_A(2) = std::clamp(pf::PF_INT(PF_RND(1) * variants + 1), 1.0f, variants);
        T_A(3) = (T_A(1) - 1) * variants + T_A(2);
    } while (T_A(3) == FMAESU);
    FMAESU = T_A(3);
}

void Belmora::drill_marks(const Marks& marks, const std::function<void()>& again) {
    for (const Mark& m : marks) {
        switch (m.kind) {
        case Kind::Ticks: equal_strokes(m.p, m.q, m.n, 16, 8, 0, 3); break;
        case Kind::Dot: angle_dot(m.v, m.p, m.q, 30, 8, m.n); break;
        case Kind::Sector: angle_mark(m.v, m.p, m.q, 0, 60, 3, 0, m.n, Str(), 0, -20); break;
        case Kind::Side: segment(m.p, m.q, 5); break;
        case Kind::Arc: dotted_arc(m.p, m.q, m.n, 50, 3, 3, "○"); break;
        case Kind::Highlight:
            outline({kA, kB, kC, kA}, 0, 1, 13);
            PF_SET_DRAW_WIDTH(8);
            outline({kA, kE, kD, kA}, 9);
            PF_SET_DRAW_WIDTH(5);
            break;
        case Kind::Again: again(); break;
        }
    }
}

// A problem's screen starts afresh: the figure at the right, the text from
// (40, 30), pen width 5.
void Belmora::start_drill_problem(float variants) {
    clear_screen();
    XI1 = 40;
    YI1 = 30;
    PF_SET_DRAW_WIDTH(5);
    draw_drill_problem(variants);
    DRAW_DRILL_FIGURE();
}

// The statement, then the lines of the answer slots below it; an answer is
// written later where the text of its slot's line ended.
void Belmora::statement_and_slots(const std::vector<SlotLine>& lines) {
    text_on_new_line(60, 3, X_SA(1) + " ならば " + X_SA(2));
    for (const SlotLine& line : lines) {
        text_on_new_line(line.step, 0, line.text);
        if (line.slot > 0) {
            U_A(line.slot) = X;
            V_A(line.slot) = Y;
        }
    }
}

void Belmora::reveal(float k, const fw::Str& text) { put_text(U_A(k), V_A(k), 5, text); }

void Belmora::CONDITION_DRILL() {
    clear_screen();
    XI1 = 40;
    YI1 = 30;
    PF_SET_DRAW_WIDTH(5);
    AINP = 3;
    while (AINP != 1) {
        start_drill_problem(2);
        put_text(XI1, YI1, 0, "Q　仮定と結論、合同条件をいいなさい。");
        const Congruence& c = kCongruences[pf::to_int_saturated(T_A(3)) - 1];
        X_SA(1) = c.hypothesis;
        X_SA(2) = c.triangles;
        X_SA(3) = c.condition;
        statement_and_slots({{60, "①仮定…", 1}, {110, "②結論…", 2}, {110, "③合同条件", 0}, {50, " …", 3}});
        WAIT_ANY_KEY();
        reveal(1, X_SA(1));
        auto hypothesis_marks = [this, &c] { drill_marks(c.hypothesis_marks, {}); };
        hypothesis_marks();
        WAIT_ANY_KEY();
        reveal(2, X_SA(2));
        WAIT_ANY_KEY();
        reveal(3, X_SA(3));
        drill_marks(c.condition_marks, hypothesis_marks);
        ASK_NEXT_STEP();
    }
}

void Belmora::PROPERTY_DRILL() {
    AINP = 3;
    while (AINP != 1) {
        start_drill_problem(4);
        put_text(XI1, YI1, 0, "Q　結論を導くための合同な三角形と合同条件、");
        text_on_new_line(50, 0, " 　合同な図形の性質をいいなさい。");
        const Consequence& p = kConsequences[pf::to_int_saturated(T_A(3)) - 1];
        const Congruence& c = kCongruences[p.congruence - 1];
        // The question: its texts and the marks of hypothesis and conclusion.
        auto question = [this, &p, &c] {
            X_SA(1) = c.hypothesis;
            X_SA(2) = p.conclusion;
            X_SA(3) = c.triangles;
            X_SA(4) = c.condition;
            X_SA(8) = p.property;
            drill_marks(c.hypothesis_marks, {});
            drill_marks(p.conclusion_marks, {});
        };
        question();
        statement_and_slots(
            {{60, "①合同な三角形…", 1}, {70, "②合同条件", 0}, {50, " …", 2}, {70, "③合同な図形の性質", 0}, {50, " …", 3}});
        WAIT_ANY_KEY();
        reveal(1, X_SA(3));
        WAIT_ANY_KEY();
        reveal(2, X_SA(4));
        drill_marks(c.condition_marks, question);
        WAIT_ANY_KEY();
        reveal(3, X_SA(8));
        ASK_NEXT_STEP();
    }
}

}  // namespace lessons
