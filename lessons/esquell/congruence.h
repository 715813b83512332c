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
    //   Segment  p-q in colour 0
    //   Label    `text` in colour 0 at point p moved by (dx, dy)
    //   Ticks    n equal-length strokes on p-q, the first past the middle towards q
    //   Sector   at v, swept from the ray to p to the ray to q, filled in colour n
    struct FigureStep {
        enum Kind { Segment, Label, Ticks, Sector };
        Kind kind;
        int v, p, q;
        float n;
        float dx = 0, dy = 0;
        const char* text = "";
    };

    // A point of a figure in grid units.
    struct CellPoint {
        float x, y;
    };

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
    // The invisible frame: DRAW_GRID in colour 15.
    void frame(float ggx, float ggy, float yoko, float tate, float size);
    // Points `first` to `last` from grid units to the screen.
    void points_to_screen(float first, float last);
    // The points from slot `first` on, set in grid units and then placed.
    void grid_points(std::span<const CellPoint> points, float first);
    // The triangle of points k, k+1, k+2 with letters from `letter`.
    void triangle(float k, const char* letter, float distance, float edge, float letter_colour);
    void segment(float p, float q);
    // The dotted brace over p-q with its label in colour `colour`.
    void brace(float p, float q, float houkou, float colour, const fw::Str& label, float raise = 0);
    // The angle mark at v from the ray to p to the ray to q.
    void angle_between(float v, float p, float q);
    void figure_steps(std::span<const FigureStep> steps);
    // A numbered box of the conditions' summary.
    void condition_box(float x, float y, const char* digit);

private:
    void drill_series(float condition);
    // One drill problem; condition 0 draws it at random.
    void drill_problem(float condition);
    void make_drill(const DrillCondition& c);
    void drill_answer_box(const fw::Str& text);
};

}  // namespace lessons
