// Esquell: congruent figures.  Its main menu, the figure-motion section
// (reflection and tiling questions) and the congruent-figures section.
#pragma once

#include "lessons/common/menus.h"
#include "lessons/esquell/congruence.h"

namespace lessons {

class Esquell : public EsquellCongruence {
public:
    explicit Esquell(pf::Platform& platform);
    // Its title and the framework routines' variants it runs with.
    static constexpr fw::ProgramTraits kTraits{.title = "Esquell", .folds_arc_limits = true, .partial_arcs = true};
    // The main menu as data, public so that the soak's menu table is checked against it.
    static const MainMenu& main_menu();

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
    // Reflection: point `from` turned by NANAME about O into point `to`; the
    // fold position of vertex k at fold angle h into point `to`.
    void turn_into_place(float from, float to);
    void fold_position(float k, float h, float to);
    void draw_axis_l();

    // Tiling: ABCD and the tiles (slots 1-4, 21-28) in the 50-unit frame at
    // (560, 120), and the question beside them.
    void set_tiling_points();
    void tiling_question_opening(const char* line1, const char* line2);
    void tiling_question_answer(const char* line1, const char* line2);
    // A filled sector of radius 40 outlined in colour 0, from the ray to r1
    // counterclockwise to the ray to r2; one ">" head at the middle of a-b.
    void sector(float v, float r1, float r2, float fill);
    void parallel_head(float a, float b, float colour);
    void point_on_arc(float to, float from, float start);

    // ABCD and EFGH of the congruent-figures items, in a frame at (ggx, 120).
    void place_quadrilaterals(float ggx);
};

}  // namespace lessons
