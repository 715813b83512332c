// Esquell: congruent figures.  Its main menu, the figure-motion section
// (reflection and tiling questions) and the congruent-figures section.
#pragma once

#include <initializer_list>

#include "lessons/esquell/congruence.h"

namespace lessons {

class Esquell : public EsquellCongruence {
public:
    explicit Esquell(pf::Platform& platform);

protected:
    void MAIN_MENU() override;

    // The sections' aims, lines of items and items (main_menu.cpp).
    static const Section FIGURE_MOVES_SECTION;
    static const Section CONGRUENCE_PROPERTIES_SECTION;

    // Section 1, items 1 and 2: the translation and rotation lessons are not
    // included; choosing them comes back to the line of items.
    void not_included() {}

    // The reflection lesson (reflection.cpp).
    void LESSON_REFLECTION();
    void DRAW_REFLECTED_TRIANGLE();
    void TURN_AXIS_LOOP();
    void DRAW_REFLECTION_SUMMARY();

    // The tiling questions (tiling_questions.cpp).
    void DRAW_TILING_PATTERN();
    void TILING_ROTATION_QUESTION();
    void TILING_TRANSLATION_QUESTION();
    void TILING_REFLECTION_QUESTION();

    // --- section 2: congruent figures (congruent_figures.cpp) --------------
    void EXPLAIN_CONGRUENCE();
    void SHOW_PROPERTIES_Q1_ANSWERS();
    void EXPLAIN_CONGRUENT_PROPERTIES();

    // --- lesson globals ------------------------------------------------------
    float NANAME = 0, NANAME1 = 0;  // the reflection axis: its turn (radians), typed angle (degrees)
    float DH = 0, DH1 = 0, DH2 = 0, DH3 = 0;  // fold and turn steps; trail dot steps
    float KK = 0, JJ = 0;                     // loop counters
    float DY1 = 0;                            // the slide's y step
    float IRO = 0;                            // the colour of a pair of corresponding parts

private:
    // A frame of cells without lines (CCC2 15): only GX0, GY0 and PI.
    void frame(float ggx, float ggy, float yoko, float tate, float size);
    // Points first..last of X(), Y() from grid units to the screen.
    void to_screen(float first, float last);
    // A line between two points of X(), Y().
    void segment(float from, float to, float colour);
    // The closed outline through four or three points of X(), Y().
    void outline(std::initializer_list<float> points, float colour, float filled = 0, float fill = 0);
    // Triangle or quadrilateral through points of X(), Y() by DRAW_POLYGON.
    void polygon_through(std::initializer_list<float> points, float pen, float edge, float label_colour,
                         const fw::Str& labels, float label_distance);
    // A filled sector of radius `radius` at point `vertex`, outlined in
    // colour 0, swept counterclockwise from the ray to `ray1` to that to `ray2`.
    void sector_at(float vertex, float ray1, float ray2, float radius, float fill);
    // One ">" head at the middle of the segment, pointing from `from` to `to`.
    void parallel_mark(float from, float to, float colour);

    // Reflection: point `from` turned by NANAME about O into point `to`; the
    // fold position of vertex k at fold angle h into point `to`.
    void turn_into_place(float from, float to);
    void fold_position(float k, float h, float to);
    void draw_axis_l();

    // Tiling: ABCD and the tiles in grid units (entries 1-4, 21-28).
    void set_tiling_points();
    void tiling_question_opening(const char* line1, const char* line2);
};

}  // namespace lessons
