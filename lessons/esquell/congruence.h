// Esquell's third section: when a triangle is fixed by given parts, the three
// congruence conditions, the practice and random drills on generated
// triangle pairs, and the textbook answers.  Esquell derives from it.
#pragma once

#include <span>

#include "lessons/common/menus.h"

namespace lessons {

class EsquellCongruence : public LessonBase {
public:
    using LessonBase::LessonBase;

    // --- the section's own globals -------------------------------------------
    // (The text cursor XI0 to YI1, SENTAKU, R1, the side lengths AA, BB, CC,
    // the alteration P1, P2 and the scratch N are the framework's.)
    float DHR = 0;              // angle at the base-left vertex, radians
    float BCOS = 0, BSIN = 0;   // cosine and sine of the angle at B
    float R2 = 0;               // second compass radius
    float TA = 0;               // the random drill's condition

    // One step of a figure or of its marks, on the points X_A, Y_A:
    //   side     p-q in colour 0
    //   name     `text` in colour 0 at point p moved by (dx, dy)
    //   strokes  n equal-length strokes across p-q in colour 3
    //   sector   at v, swept from the ray to p to the ray to q, filled in colour n
    struct FigureStep {
        enum Kind { Side, Name, Strokes, Sector };
        Kind kind;
        int v, p, q;
        float n;
        float dx = 0, dy = 0;
        const char* text = "";

        static constexpr FigureStep side(int p, int q) { return {Side, 0, p, q, 0}; }
        static constexpr FigureStep name(int p, float dx, float dy, const char* text) {
            return {Name, 0, p, 0, 0, dx, dy, text};
        }
        static constexpr FigureStep strokes(int p, int q, float n) { return {Strokes, 0, p, q, n}; }
        static constexpr FigureStep sector(int v, int p, int q, float fill) { return {Sector, v, p, q, fill}; }
    };

    // Each condition's wording, in the answers and in the drills.
    static constexpr const char* kSssText = "3組の辺がそれぞれ等しい。";
    static constexpr const char* kSasText = "2組の辺とその間の角がそれぞれ等しい。";
    static constexpr const char* kAsaText = "１組の辺とその両端の角がそれぞれ等しい。";

    // One drill condition: how its generator alters the candidate that is not
    // congruent, its answer texts and what it marks.
    struct DrillCondition {
        float number;              // T(22)
        bool alters_side;          // the first side of the candidate, else two of its angles
        const char* text;          // T$(22)
        std::span<const int> angles;  // angle marks, by vertex 1 (A) to 9 (I)
        std::span<const int> sides;   // side marks, 1 AB ... 9 IG
    };

protected:
    // --- entry: the aims once, then the sub-menu ------------------------------
    static const Section CONGRUENCE_CONDITIONS_SECTION;

    // --- when a triangle is fixed ---------------------------------------------
    void QUESTION_TWO_SIDES_ONE_ANGLE();
    void DRAW_TWO_SIDES_CASES();
    void QUESTION_THREE_SIDES();
    void DRAW_THREE_SIDES_CONSTRUCTION();
    void QUESTION_ONE_SIDE_TWO_ANGLES();
    void DRAW_ONE_SIDE_CASES();

    // --- the conditions and their marked pairs ---------------------------------
    void SHOW_CONGRUENCE_CONDITIONS();
    void DRAW_CONDITION_PAIRS();

    // --- the drills -------------------------------------------------------------
    void CONDITIONS_PRACTICE();
    void CONDITIONS_RANDOM_DRILL();
    void DRAW_CONGRUENCE_DRILL_FIGURE();
    void MAKE_SSS_DRILL();
    void MAKE_SAS_DRILL();
    void MAKE_ASA_DRILL();

    // --- textbook answers ---------------------------------------------------------
    void SHOW_CONDITIONS_Q1_ANSWERS();
    void CONDITIONS_EXAMPLE();
    void DRAW_EXAMPLE_FIGURE();
    void SHOW_CONDITIONS_Q2_ANSWERS();
    void DRAW_Q2_FIGURE_1();
    void DRAW_Q2_FIGURE_2();
    void DRAW_Q2_FIGURE_3();

    // --- helpers in the section's own terms -------------------------------------
    // The dotted brace of a side's length over p-q, on `side` (1 or -1).
    void length_brace(float p, float q, float side, float colour, const fw::Str& text);
    // A filled angle mark of radius 50 with its label, as the drills mark the
    // given angles.
    void marked_angle(float v, float p, float q, float count, const fw::Str& text);
    // The 6 cm base BC of slots 2 and 3, lettered below, then a key.
    void base_bc();
    void figure_steps(std::span<const FigureStep> steps);
    // A numbered box of the conditions' summary; the cursor stands 20 after it.
    void condition_box(float x, float y, const char* digit);

private:
    void drill_series(float condition);
    // One drill problem; condition 0 draws it at random.
    void drill_problem(float condition);
    void make_drill(const DrillCondition& c);
    // The frame of the example's and question 2's figures, 10 cells of 40 at
    // (80, 220), with the figure's points placed in it.
    void answer_figure_frame(std::span<const GridPoint> points);
    // The drill's angle mark at vertex k (1 A to 9 I), labelled with its size.
    void drill_angle(int k);
};

}  // namespace lessons
