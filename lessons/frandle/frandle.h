// Frandle: how an explanation is built, on the interior and exterior angle
// sums of polygons.  Its main menu and two sections.
#pragma once

#include "lessons/common/menus.h"

namespace lessons {

// The regular polygons of section 2: vertex k in slot k (A in slot 1), the
// centre O in slot 0; on the pentagon, P and Q extend EA and BA beyond A, and
// slot kBeyond + k lies beyond vertex k.
namespace polygon_points {
constexpr float kO = 0, kA = 1, kB = 2, kE = 5, kP = 6, kQ = 7;
constexpr float kBeyond = 10;
}  // namespace polygon_points

class Frandle : public LessonBase {
public:
    explicit Frandle(pf::Platform& platform);
    // Its title and the framework routines' variants it runs with.
    static constexpr fw::ProgramTraits kTraits{.title = "Frandle"};
    // The main menu as data, public so that the soak's menu table is checked against it.
    static const MainMenu& main_menu();

protected:
    void MAIN_MENU() override;

    // --- section 1: the interior-angle sum (interior_sum.cpp) --------------
    static const Section INTERIOR_SUM_SECTION;
    void DRAW_SAMPLE_POLYGONS();
    void OPENING_QUESTION();
    // Items 2 to 4: the polygons split into triangles from one point.
    void SPLIT_FROM_ONE_POINT(int item);
    // Items 5 and 6: each polygon as a smaller one and a triangle, or as two
    // polygons already known.
    void SUMS_OF_KNOWN_PARTS(int item);

    // --- section 2: interior and exterior angle sums -----------------------
    static const Section ANGLE_SUMS_SECTION;
    // angle_definitions.cpp
    void DRAW_EXTENDED_PENTAGON();
    void INTERIOR_EXTERIOR_DEFINITIONS();
    void TRIANGLE_COUNT_TABLE();
    // interior_explanations.cpp
    void DRAW_HEPTAGON_FIGURE();
    void INTERIOR_SUM_EXPLANATION();
    void INNER_POINT_EXPLANATION();
    // exterior_sums.cpp
    void EXTERIOR_SUM_PENTAGON();
    void EXTERIOR_SUM_QUAD_HEXAGON();
    void EXTERIOR_SUM_N_GON();

private:
    // The regular n-gon about the grid point (5,5) of a 10 by 10 frame at
    // (810, ggy) with cells of 40: vertex 1 straight above the centre, the
    // others counterclockwise, `step` degrees apart.  Points in X(), Y() and
    // G(), directions in R().
    void place_regular_polygon(int n, float step, float ggy);
    // Its sides and the letters A, B, ... outside the vertices, the first
    // moved 10 to the left.
    void draw_lettered_polygon(std::initializer_list<float> vertices, float letter_colour);
    // Cells of the triangle-count table: a one-line cell and a two-line
    // cell (100 high) at their top-left corner, bordered in colour 3.
    void table_cell(float x, float y, float width, float height, float fill, float colour, const fw::Str& text);
    void two_line_cell(float x, float y, float width, float fill, float colour, const fw::Str& line1,
                       const fw::Str& line2);
    // Row 1, 2 or 3 of the table: its label cell and six value cells.
    void table_row(int row, float label_fill, const char* const* values, float value_fill);
    // Section 1's items start on a clear screen with the sample polygons.
    void start_on_sample_polygons();
    // A text over each sample polygon's centre, one per key wait.
    void formulas_over_centres(const char* const* texts, float dx);
    // Exterior sums: the angle marks and extension line at vertex k.
    void mark_pentagon_vertex(int k);
};

}  // namespace lessons
