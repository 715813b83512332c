// The lesson framework: the routines every lesson program is built on.  They
// take and return the global parameter variables (framework/globals.h).
#pragma once

#include "framework/framework_base.h"

namespace fw {

class Framework : public FrameworkBase {
public:
    using FrameworkBase::FrameworkBase;

    // --- text routines (prompts, key wait, text, boxes, fractions) ---------

    // --- geometry routines (marks, grids, polygons, arcs, axes) ------------
    // Segment marks on A-B: ">" heads of parallel lines (ratio A:B), and
    // strokes of equal lengths (spacing AIDA, which grows, shift ITI).
    void DRAW_TICK_MARKS();
    void DRAW_PARALLEL_MARKS();

    // Directions of the angle ZX1-ZX0-ZX2 (counterclockwise on the screen).
    void COMPUTE_ANGLE_RAYS();
    void DIRECTION_ANGLE();
    void ANGLE_SIZE_TEXT();

    // Angle marks and their labels.
    void DRAW_ANGLE_MARK();
    void DRAW_RIGHT_ANGLE_MARK();
    void PLACE_ANGLE_LABEL();

    // Grid frame and labelled polygons.
    void DRAW_GRID();
    void DRAW_POLYGON();
    void LABEL_POLYGON_LETTERS();
    void LABEL_POLYGON_NAMES();

    // The dotted bracket of a length.
    void DRAW_DOTTED_ARC();

    // Figure points from coordinates.
    void MARK_PERPENDICULAR_FOOT();
    void INTERSECT_LINES();
    void DRAW_ARROW();
    void POINT_ON_ARC();
    void POINT_ON_LINE();

    // Coordinate planes and graphs.
    void DRAW_AXES();
    void NUMBER_AXES();
    void PLOT_POINT();
    void DRAW_EQUATION_GRAPH();
    void PLOT_FUNCTION_CURVE();
    void DRAW_GRAPH_LINE();
    void DRAW_SLOPE_TRIANGLE();
    void LABEL_SLOPE_RUN();
    void LABEL_SLOPE_RISE();

    // Whole numbers and terms.
    void SIMPLIFY_ROOT();
    void PRIME_FACTORS();
    void DIVISOR_PAIRS();
    void PARENTHESIZE_NEGATIVE();

private:
    static std::int16_t to_int16(float v, std::source_location where = std::source_location::current());
    void unit_direction(float x1, float y1, float x2, float y2);
    // The direction from the vertex (ZX0, ZY0) to (x, y), by the one rule of
    // every ray.
    float ray_direction(float x, float y);
    // One dot position of a dotted arc at parameter angle `deg`, into (ZX, ZY).
    void dotted_arc_point(float deg);
    // Two copies of the routines differ by program: the angle mark of Esquell
    // folds its arc limits; Belmora and Esquell draw partial dotted arcs.
    bool folds_arc_limits() const { return TITLE_S == "Esquell"; }
    bool has_partial_arcs() const { return TITLE_S == "Esquell" || TITLE_S == "Belmora"; }

public:
};

}  // namespace fw
