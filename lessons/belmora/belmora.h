// Belmora: its main menu and the proof-method section (the angle-bisector
// construction and proof, hypothesis and conclusion, the exercise answers and
// the two random drills).
#pragma once

#include <functional>
#include <vector>

#include "lessons/belmora/sections.h"

namespace lessons {

// The bisector construction: O the vertex of angle XOY, A and B on its arms,
// C on the bisector, and the ends of the arms and of the bisector.
namespace bisector_points {
constexpr float kO = 0, kA = 1, kB = 2, kC = 3, kX = 4, kY = 5, kBisectorEnd = 6;
}  // namespace bisector_points

// The lettered points of every drill figure.
namespace drill_points {
constexpr int kA = 1, kB = 2, kC = 3, kD = 4, kE = 5;
}  // namespace drill_points

class Belmora : public BelmoraSections {
public:
    explicit Belmora(pf::Platform& platform);
    // Its title and the framework routines' variants it runs with.
    static constexpr fw::ProgramTraits kTraits{.title = "Belmora", .partial_arcs = true};
    // The main menu as data, public so that the soak's menu table is checked against it.
    static const MainMenu& main_menu();

protected:
    void MAIN_MENU() override;

    // --- section 1: the proof method, hypothesis and conclusion ------------
    static const Section PROOF_METHOD_SECTION;
    void BISECTOR_CONSTRUCTION();
    void PROOF_COURSE_LESSON();
    void DRAW_BISECTOR_FIGURE();
    void HYPOTHESIS_CONCLUSION_LESSON();
    void DRAW_HYPOTHESIS_FIGURE();
    void TEXTBOOK_ANSWER_SCREEN();
    // Figure T_A(1) of the drills: 1 the kite ABCD, 2 the crossing segments,
    // 3 the triangles ABC and ADE.
    void DRAW_DRILL_FIGURE();
    void CONDITION_DRILL();
    void PROPERTY_DRILL();

    // --- the section's own globals -------------------------------------------
    // (The text cursor XI0 to YI1, the sub-menu choice SENTAKU and the first
    // radius R1 are the framework's.)
    float FMAESU = 0;  // drill problem shown last, by either drill; never reset
    float R2 = 0, R3 = 0, R4 = 0;                       // radii of the bisector figure
    float DHA = 0, DHB = 0, DHC = 0;                    // its directions, radians

public:
    // One mark on a drill figure, on its points (drill_points).
    struct DrillMark {
        enum class Kind {
            Ticks,      // p-q, n strokes
            Dot,        // at v between the rays to p and q, colour n
            Sector,     // at v from the ray to p to the ray to q, colour n
            Side,       // p-q in colour 5
            Arc,        // dotted arc over A-q on side n
            Highlight,  // triangle ABC filled, ADE outlined
            Again,      // the problem's first marks once more
        };
        Kind kind;
        int v, p, q;
        float n;
    };
    using DrillMarks = std::vector<DrillMark>;

private:
    // Helpers in the lessons' own terms.
    void place_bisector_points();
    void arms_with_labels();
    void label_a_and_b();
    void bisector_figure_at(float ggx, float ggy);
    void bisector_angle_dots();
    // Draws the marks; `again` draws the problem's first marks once more.
    void drill_marks(const DrillMarks& marks, const std::function<void()>& again);
    void draw_drill_problem(float variants);
    void start_drill_problem(float variants);
    struct SlotLine {
        float step;
        const char* text;
        float slot;  // 0: a line without an answer
    };
    void statement_and_slots(const std::vector<SlotLine>& lines);
    void reveal(float k, const fw::Str& text);
};

}  // namespace lessons
