// Belmora's sections 2 to 5: proofs with reasons, two pupils' proofs and the
// chapter problems.  The main menu (belmora.h) enters them.
#pragma once

#include <initializer_list>

#include "lessons/common/menus.h"

namespace lessons {

using fw::Str;

// The title boxes of sections 4 and 5.
inline constexpr const char* kChapterATitle = "P119 章の問題A";
inline constexpr const char* kChapterBTitle = "P123 章の問題B";

class BelmoraSections : public LessonBase {
public:
    using LessonBase::LessonBase;

    // --- lesson globals of sections 2 to 5 ---------------------------------
    // (The text cursor XI0, XI1, XI2, YI1, the chosen item SENTAKU, R1 and
    // the flag NASI, with which the midpoint figures leave out their key
    // wait, are the framework's.)
    float JJ = 0;   // loop counter of the midpoint points
    float HHQ = 0;  // direction of the second bisector

protected:
    // --- the sections (section_menus.cpp) ----------------------------------
    static const Section GROUNDS_SECTION;
    static const Section ELEMENTARY_PROBLEMS_SECTION;
    static const Section CHAPTER_PROBLEMS_A_SECTION;
    static const Section CHAPTER_PROBLEMS_B_SECTION;

    // --- section 2: proofs with reasons ------------------------------------
    void GROUNDS_Q1();
    void GROUNDS_PROOF_BOXES();
    void DRAW_BOWTIE_FIGURE();
    void MIDPOINT_FIGURE_LESSON();
    void SET_MIDPOINT_POINTS();
    void DRAW_MIDPOINT_FIGURE();
    void DRAW_MIDPOINT_CD();
    void DRAW_MIDPOINT_SECOND_FIGURE();
    void draw_midpoint_ab(float base);
    void draw_midpoint_cd(float base, const Str& third, const Str& fourth);
    void pupil_heading(const Str& whose);
    void STUDENT_A_PROOF();
    void STUDENT_B_PROOF();

    // --- section 3: elementary problems ------------------------------------
    void ELEMENTARY_PROBLEM_1();
    void DRAW_TRIANGLE_PAIR_FIGURE();
    void ELEMENTARY_PROBLEM_2();
    void DRAW_COMMON_SIDE_FIGURE();

    // --- section 4: chapter problems A -------------------------------------
    void CHAPTER_A_PROBLEMS_1_2();
    void DRAW_CROSSED_TRIANGLES_FIGURE();
    void CHAPTER_A_PROBLEM_3();
    void DRAW_ZIGZAG_PARALLELS_FIGURE();
    void DRAW_DART_PARALLELS_FIGURE();
    void CHAPTER_A_PROBLEM_4();
    void DRAW_SHARED_ANGLE_TRIANGLES_FIGURE();

    // --- section 5: chapter problems B -------------------------------------
    void PENTAGON_AND_BISECTOR_ANGLES();
    void DRAW_PENTAGON_PARALLELS_FIGURE();
    void DRAW_BISECTOR_PARALLELS_FIGURE();
    void FOLDED_RECTANGLE_ANGLES();
    void DRAW_DIAGONAL_FOLD_FIGURE();
    void DRAW_EF_FOLD_FIGURE();
    void SECTOR_AREA_DIFFERENCE();
    void DRAW_SECTOR_POLYGON_FIGURE();

    // --- helpers shared by the items (sections_common.cpp) -----------------
    using Item = void (BelmoraSections::*)();
    // Answer blank k on a text row; its place is kept in T(k), F(k) so that
    // reveal_answer draws the answer over it.
    void blank(float k, float x, float row, float width, const Str& label);
    // A header box (44 high) with its top-left corner at (x, y).
    void header_box(float x, float y, float width, float text_colour, float border, float fill, const Str& text);
    // Figure (1) with its answer line on the left; after a key figure (2) with
    // its line on the right half.
    void two_figure_answers(Item first, const Str& sum1, const Str& answer1, Item second, const Str& sum2,
                            const Str& answer2);
    // Each answer after a key wait, drawn into its blank.
    void reveal_blanks(std::initializer_list<Reveal> answers);
    // The full clear, the title box and the problem-number box 30 to its right.
    void worked_header(const Str& title, float title_colour, float border, float fill, const Str& number);

    // Figures: points are slots of X(), Y().
    void segment_ends(float a, float b);  // AX, AY, BX, BY
    void grid_origin(float ggx, float ggy, float yoko, float tate, float size);
    void set_point(float slot, float gx, float gy);  // grid units
    struct GridPoint {
        float slot, gx, gy;
    };
    void grid_points(std::initializer_list<GridPoint> points);  // set in grid units, then on screen
    void move_point(float slot, float from, float r, float degrees);
    void move_point_rad(float slot, float from, float r, float radians);
    void intersect(float slot, float a, float b, float c, float d);  // lines a-b and c-d
    void reflect(float slot, float point, float a, float b);         // point mirrored in line a-b
    void segment(float a, float b, float colour = 0);
    void label(float slot, float dx, float dy, const Str& text);
    void dot(float slot, float radius, float colour);
    void polygon(std::initializer_list<float> slots, float width, float nagasa, const Str& letters);
    void outline(std::initializer_list<float> slots, float colour, float filled, float fill);
    // Equal-length strokes across segment a-b.
    void equal_strokes(float a, float b, float count, float half_length, float spacing, float shift, float colour);
    // Arrowheads of parallel lines from a towards b, starting at ratio ra : rb.
    void parallel_heads(float a, float b, float ra, float rb, float count, float size, float colour);
    // The angle turned counterclockwise on screen from ray v-r1 to ray v-r2.
    void angle_mark(float v, float r1, float r2, float count, float radius, float label_colour, float outline,
                    float fill, const Str& text = Str(), float dx = 0, float dy = 0);
    void ray_ends(float a, float b);  // ZX0, ZY0, ZX1, ZY1
    void set_angle_points(float v, float r1, float r2);
    void direction(float from, float to);  // HHP: direction from slot to slot, radians
    void dotted_segment(float a, float b, float step);
    void right_angle(float v, float r1, float r2);
};

}  // namespace lessons
