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
    // One character case of the math renderer for B_S at TX.
    void draw_math_character();
    // The script l of Cadrisk is larger than that of the other programs.
    bool large_script_l() const;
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
};

}  // namespace fw
