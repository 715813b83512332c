// Cadrisk: angles and parallel lines.  Its main menu, the shells of its five
// sections and the items of sections 1 (vertical, corresponding and alternate
// angles) and 2 (parallel lines).
#pragma once

#include <span>

#include "lessons/cadrisk/triangles.h"
#include "lessons/common/menus.h"

namespace lessons {

// The points of two lines l and m cut by a third line n: the ends of each
// line and the crossings of n with l and m.
namespace cut_lines {
constexpr float kNTop = 1, kLLeft = 2, kNM = 3, kLRight = 4, kNL = 5, kMLeft = 6, kNBottom = 7, kMRight = 8;
}  // namespace cut_lines

class Cadrisk : public CadriskTriangles {
public:
    explicit Cadrisk(pf::Platform& platform);
    // Its title and the framework routines' variants it runs with.
    static constexpr fw::ProgramTraits kTraits{.title = "Cadrisk", .large_script_l = true};
    // The main menu as data, public so that the soak's menu table is checked against it.
    static const MainMenu& main_menu();

    // Two lines l and m cut by n in a 10 by 10 frame of 40 at (ggx, 100).
    struct CutLinesFigure;

    // Point numbers of the figures (a parallel mark's ends, a loop counter
    // over the crossings of a transversal).
    float M = 0, IJ = 0;

protected:
    void MAIN_MENU() override;

    // --- the five sections (main_menu.cpp) ----------------------------------
    static const Section ANGLE_PAIRS_SECTION;
    static const Section PARALLEL_LINES_SECTION;
    static const Section TRIANGLE_ANGLES_SECTION;
    static const Section POLYGON_ANGLES_SECTION;
    static const Section BASIC_PROBLEMS_SECTION;

    // --- section 1 ----------------------------------------------------------
    // angle_sum_question.cpp
    void TRIANGLE_ANGLE_SUM_QUESTION();
    void DRAW_TRIANGLE_ANGLE_SUM_FIGURES();
    void DRAW_POINT_C_ANGLES_FIGURE();
    // vertical_angles.cpp
    void DRAW_CROSSING_LINES_FIGURE();
    void VERTICAL_ANGLE_TASK();
    void QUESTION1_ANSWER();
    void VERTICAL_ANGLE_PROPERTY();
    void DRAW_THREE_LINES_FIGURE();
    void QUESTION2_ANSWER();
    // transversal_angles.cpp
    void DRAW_TRANSVERSAL_FIGURE();
    void CORRESPONDING_ALTERNATE_ANGLES();
    void DRAW_QUESTION3_FIGURE();
    void QUESTION3_ANSWER();

    // --- section 2 ----------------------------------------------------------
    // set_square_question.cpp
    void SET_SQUARE_QUESTION();
    void DRAW_PARALLEL_Q_FIRST_FIGURE();
    void DRAW_PARALLEL_Q_SECOND_FIGURE();
    // parallel_angles.cpp
    void DRAW_PARALLEL_TRANSVERSAL_FIGURE();
    void PARALLEL_CORRESPONDING_ANGLES();
    void DRAW_ALTERNATE_ANGLES_FIGURE();
    void PARALLEL_ALTERNATE_ANGLES();
    void DRAW_PARALLEL_PROPERTIES_FIGURE();
    void PARALLEL_PROPERTIES_LESSON();
    // parallel_exercises.cpp
    void DRAW_FOUR_LINES_FIGURE();
    void QUESTION5_ANSWER();
    void DRAW_QUESTION6_FIGURE();
    void QUESTION6_ANSWER();

private:
    // An angle mark at point `at` of X(), Y(), turning counterclockwise from
    // the ray to point `from` to the ray to point `to`: `arcs` arcs of
    // `radius` in `colour`, or with arcs 0 a sector filled in `colour` and
    // outlined in colour 0; the label in `label_colour`, moved right by
    // `label_dx`.
    struct Mark {
        float at, from, to;
        float arcs, radius, label_colour, colour;
        const char* label = "";
        float label_dx = 0;
    };
    void draw_mark(const Mark& m);
    void draw_mark(const Mark& m, const fw::Str& label);
    void draw_marks(std::span<const Mark> marks);

    // The ">" head of a parallel line on the segment from point m to point n,
    // the base point dividing it ratio_a : ratio_b.
    void parallel_arrow(float m, float n, float ratio_a, float ratio_b, float colour);
    void parallel_arrows_on_l_and_m(float ratio_b, float colour);
    // Lines l (0,3)-(6,3) and m (0,1)-(6,1) cut by n from (n_top, 4) to
    // (n_bottom, 0) in a 6 by 4 frame of 60 at (ggx, ggy), in the slots of
    // cut_lines.
    void draw_parallels_cut_by_n(float ggx, float ggy, float n_top, float n_bottom);
    // The names of the lines 48 above a point of each.
    void name_lines(float l_point, float m_point, float n_point);
    // The lines, their names and the 8 arcs at the two crossings, labelled.
    void draw_cut_lines(const CutLinesFigure& f);
    // The triangle A, B, C on the circle of radius 185 about grid (5,5).
    void place_angle_sum_triangle(float first, float ggx, float ggy, float yoko);
    // The 8 arcs at the crossings v1 and v2 of a transversal: rays to points
    // IJ and IJ + 1 at v1, IJ + 4 and IJ + 5 at v2 (the slots go round each
    // crossing in turn); labels T$(1..8).
    void mark_two_crossings(float v1, float v2, bool label_in_arc_colour);
    // A set square as a filled triangle with its round hole.
    void set_square(float p1, float p2, float p3, float hole);
    void centroid(float i, float apex, float b1, float b2);
    void draw_set_squares(float inset);
    // "⇒" enlarged, then a text 80 after it.
    void implies(float colour, const char* conclusion);
};

}  // namespace lessons
