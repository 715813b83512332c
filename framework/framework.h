// The lesson framework: the routines every lesson program is built on.  They
// take and return the global parameter variables (framework/globals.h).
#pragma once

#include "framework/framework_base.h"

namespace fw {

class Framework : public FrameworkBase {
public:
    using FrameworkBase::FrameworkBase;

    // --- text routines (prompts, key wait, text, boxes, fractions) ---------
    // Text output with the mathematical markup: AA_S at (X, Y) in CCC1; X
    // ends after the text, AA_S is consumed.
    void SHOW_TEXT();
    // One character (or a fraction part, with BUN 1) of A_S at (X, Y).
    void DRAW_MATH_TEXT();
    // The stacked fraction "numerator/denominator" of A_S at (X, Y).
    void DRAW_FRACTION();
    // LLT = the width SHOW_TEXT gives A_S; X, Y, A_S and the text state kept.
    void MEASURE_TEXT();
    // A_S without its one-byte blanks.
    void STRIP_SPACES();
    // A_S without "^", "ﾝ", "ﾀ" and "=".
    void STRIP_MARKUP();

    // Plain text: bold, 16 units a character, typed signs as full-width symbols.
    void SHOW_PLAIN_TEXT();
    void DRAW_PLAIN_TEXT();
    void CONVERT_SYMBOL();

    // Prompts, the typed-number field and the key button.
    void ASK_NUMBER();
    void CLEAR_ANSWER_ROW();
    void ASK_AT_STATUS_LINE();
    void CLEAR_STATUS_LINE();
    void SHOW_KEY_BUTTON();
    void CLEAR_KEY_BUTTON();
    void ASK_NEXT_STEP();
    void INPUT_ANSWER();
    void INPUT_ANSWER_LOOP();
    void PARSE_ANSWER();

    // Key wait and screen clears.
    void WAIT_ANY_KEY();
    void CLEAR_WORK_AREA();
    void CLEAR_ANSWER_BAND();
    void REFRESH_NUMBER_STRINGS();
    void KEY_TO_FUNCTION();

    // Text boxes.
    void DRAW_TEXT_BOX();
    void DRAW_TEXT_BOX_ON_LINE();
    void DRAW_TWO_LINE_BOX();

    // Bold text and bold boxes.
    void SHOW_BOLD_TEXT();
    void MEASURE_BOLD_TEXT();
    void DRAW_BOLD_TEXT_BOX();
    void DRAW_BOLD_TWO_LINE_BOX();

    // Fractions as texts in the fraction markup.
    void GCD_LCM();
    void FORMAT_FRACTION();
    void FORMAT_FRACTION_SUM();

    // Signed terms, the left brace and the two-row operation layout.
    void NEGATE_TERM();
    void DROP_PLUS_SIGN();
    void DROP_SIGN();
    void DRAW_LEFT_BRACE();
    void DRAW_OPERATION_LAYOUT();

private:
    // The text state that outlives a text: pending raises, large
    // parentheses and an open root.
    struct TextState {
        float jyou, jyouk, kakko, hroot, txm;
    };
    TextState save_text_state() const { return {JYOU, JYOUK, KAKKO, HROOT, TXM}; }
    void restore_text_state(const TextState& s);
    // LLT = the width SHOW_TEXT gives A_S, laid out off the work area; X, Y
    // and A_S kept, the text state as the layout leaves it.
    void lay_out_off_screen();
    // The width of a fraction part at (XT, YT) in fraction mode, laid out
    // from `state`; the text state as the layout leaves it.
    float measure_fraction_part(const Str& part, const TextState& state);
    // One character case of the math renderer for B_S at TX.
    void draw_math_character();
    // The key wait's and the key button's box with AA_S in it, then a key
    // into I_S; CCC1 and the pen width saved in CCC0 and DR.
    void show_prompt_box_and_wait(float x2, float text_x);
    // The left offset LT1 of a text LLT wide in a box HABA wide (never
    // below 0); with the box from (X1, Y1) drawn, HABA by TATE.
    void centre_in_box();
    void draw_box_and_centre();
    // The text of a number, without blanks.
    Str number_text(float v);

public:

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
    // The angle at polygon vertex i between the rays to the next two
    // vertices, rays exchanged, NAGASA from NAGASA1.
    void polygon_vertex_angle(float i);
    // P1, P2 and their texts for the value of an axis grid line; AA_S the
    // number as drawn.
    void axis_value_texts(float line, float scale);
    void graph_label();
    void axis_line_number();
    // y of the equation of kind IROIRO at x.
    float equation_value(float x);
    // The half-ellipse over a chord, shared by points on arcs and dotted arcs.
    void arc_frame();
    void arc_point(float theta);

public:
};

}  // namespace fw
