// Cadrisk, sections 3 to 5: the angles of triangles and polygons and the
// answer sheets of the elementary problems.  The program's class derives from
// this one and runs these items from its sub-menus.
#pragma once

#include <span>

#include "lessons/common/lesson_base.h"

namespace lessons {

// The points of the triangle of section 3 in X(), Y(): the centre O of its
// circle, the vertices, the midpoints of the sides and the points D and E.
namespace triangle_points {
constexpr float kO = 0, kA = 1, kB = 2, kC = 3, kMidAB = 4, kMidBC = 5, kMidCA = 6, kD = 7, kE = 8;
}  // namespace triangle_points

class CadriskTriangles : public LessonBase {
public:
    using LessonBase::LessonBase;

    // The side lengths of the pentagon of exercise 10, in cells.
    float R2 = 0, R3 = 0;

    // A row of an answer sheet of section 5.
    struct SheetRow;
    // A corner of the triangle of task 1, cut off and turned against C.
    struct TurnedCorner;
    // The way of the first and the fourth pupil: the parallel n through P.
    struct ParallelThroughP;

protected:
    // --- section 3: the interior and exterior angles of a triangle ---------
    // triangle_task.cpp
    void TRIANGLE_TASK1();
    void DRAW_TRIANGLE_TASK_FIGURE();
    // triangle_proofs.cpp
    void INTERIOR_ANGLE_SUM_PROOF();
    void DRAW_ANGLE_SUM_PROOF_FIGURE();
    void EXTERIOR_ANGLE_PROOF();
    void DRAW_EXTERIOR_ANGLE_PROOF_FIGURE();
    // triangle_summary.cpp
    void TRIANGLE_ANGLES_SUMMARY();
    void DRAW_QUESTION7_FIGURES();
    void QUESTION8_ANSWER();
    void DRAW_QUESTION8_FIGURE();

    // --- section 4: polygons and the angle at a point ----------------------
    // polygon_angles.cpp
    void POLYGON_ANGLE_SUMS();
    void QUESTION10_ANSWER();
    void DRAW_QUESTION10_FIRST_POLYGON();
    void DRAW_QUESTION10_SECOND_POLYGON();
    // pupils_methods.cpp
    void DRAW_POINT_BETWEEN_PARALLELS_FIGURE();
    void PARALLEL_THROUGH_P_METHOD();
    void EXTEND_AP_METHOD();
    void METHOD_VARIANT_PROBLEM();
    void DRAW_SUBTRACTED_ANGLE_FIGURE();
    void SUBTRACTED_ANGLE_METHOD();
    void DRAW_ARROWHEAD_FIGURE();
    void ARROWHEAD_PROBLEM();

    // --- section 5: the elementary problems (elementary_problems.cpp) -------
    void BASIC_PROBLEMS_1_2();
    void BASIC_PROBLEMS_3_4();

    // A filled box of the background colour from (x1, y1) to (x2, y2).
    void erase_box(float x1, float y1, float x2, float y2);
    // In an invisible frame at (ggx, ggy) of `yoko` by 10 cells of `size`:
    // O at grid (5, 5) and the slots first .. first + 2 at 70, 210 and 330
    // degrees on the circle of 5 cells about it.
    void triangle_vertices(float first, float ggx, float ggy, float yoko, float size);
    // The text margin 38, the first line 30 and pen width 5.
    void text_margin();

private:
    // The triangle of section 3: triangle_vertices() for A, B, C and the
    // midpoints of its sides.
    void place_triangle(float ggx, float ggy, float yoko, float size);
    // Point `slot`: the midpoint of AB turned half a turn about `centre`.
    void half_turn_of_mid_ab(float slot, float centre);
    // The triangle of task 1 at (ggx, 120), 10 cells of 40, with D and E,
    // its letters and its sectors labelled a, b, c.
    void draw_turned_triangle(float ggx, const char* a, const char* b, const char* c);
    void turn_corner(const TurnedCorner& corner);
    // The triangle of the exterior angle at (ggx, ggy), 14 by 10 cells of 35,
    // with D and BC extended to E: its sides, no letters, no marks.
    void draw_extended_triangle(float ggx, float ggy);
    void angles_d_and_e_at_c(float e1, float e2);
    // A sector of the triangle: radius 50, outlined in colour 0.
    void triangle_sector(float vertex, float ray1, float ray2, float fill, const char* text);
    // The sectors at A, B and C in the colours 3, 5 and 7.
    void triangle_sectors(const char* a, const char* b, const char* c);
    // The letters A, B and C at their vertices, and D, E at theirs.
    void triangle_letters();
    void letter_d_above();
    void letter_e_below();
    // text_margin(), and `text` there in colour 3.
    void heading(const char* text);
    // The given angles of the figure of the point between two parallels.
    void point_between_parallels(const char* at_l, const char* at_m);
    void through_p_parallel_to_l(const ParallelThroughP& method);
    // A sheet: the clear, the header box and the rows.
    void answer_sheet(std::span<const SheetRow> rows);
};

}  // namespace lessons
