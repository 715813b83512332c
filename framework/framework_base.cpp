#include "framework/framework_base.h"

#include <exception>

namespace fw {

FrameworkBase::FrameworkBase(Platform& platform, const ProgramTraits& traits) : platform_(platform), traits_(traits) {}

int FrameworkBase::run() {
    try {
        try {
            START_UP();
            // The menu entry.
            KAIX = 1056;
            KAIY = 648;
            for (;;) {
                try {
                    ++menu_entries_;
                    MAIN_MENU();
                } catch (const BackToMainMenu&) {
                }
            }
        } catch (const Failure& f) {
            ERROR_HANDLER(f.place(), f.code());
        } catch (const std::exception&) {
            // A failure with no place of its own (out of memory, a library's
            // own check) still ends in the error screen, not in a crash.
            ERROR_HANDLER(0, static_cast<std::int16_t>(ErrorCode::IllegalFunctionCall));
        }
    } catch (const ProgramEnd&) {
        return 0;
    }
}

void FrameworkBase::START_UP() {
    // The error trap is the run loop's catch, in place before anything runs.
    PF_SET_MAP_MODE(1);
    PF_MAXIMIZE_WINDOW();
    PF_SET_FONT_NAME(Str("ｺﾞｼｯｸ"));
    PF_SET_FONT_SIZE(16);
    PF_SET_DRAW_WIDTH(3);
    RESEED_RANDOM();
    CCC1 = 4;
    KAIX = 1056;
    KAIY = 648;
    TITLE_S = Str(traits_.title);
    SAIGO = 23;
    F_SA.dim(40);
    F_A.dim(40);
    T_SA.dim(80);
    T_A.dim(80);
    SFU_A.dim(PF_TO_INT32(SAIGO));
    TANI_SA.dim(6);
    TKAI_SA.dim(2, 5);
    KKAI_SA.dim(10);
    XW_A.dim(5);
    YW_A.dim(5);
    G_A.dim(2, 10);
    X_A.dim(40);
    Y_A.dim(40);
    R_A.dim(10);
    H_A.dim(10);
    HH_A.dim(10);
    X_SA.dim(20);
    Y_SA.dim(20);
    XX_A.dim(5);
    YY_A.dim(5);
    RAB_SA.dim(10);
    RABM_SA.dim(10);
    R1B_SA.dim(10);
    U_A.dim(40);
    V_A.dim(40);
}

void FrameworkBase::RESEED_RANDOM() {
    // Each field from its own reading of the clock.
    A = PF_VAL(PF_LEFT(PF_TIME(), 2));
    A = A + PF_VAL(PF_MID(PF_TIME(), 4, 2));
    A = A + PF_VAL(PF_RIGHT(PF_TIME(), 2));
    PF_RANDOMIZE(A);
}

void FrameworkBase::BACK_TO_MAIN_MENU() { throw BackToMainMenu{}; }

void FrameworkBase::FLUSH_KEYS() {
    do {
        I_S = PF_INKEY();
    } while (!I_S.empty());
}

void FrameworkBase::ERROR_HANDLER(std::int32_t line, std::int16_t code) {
    // A failure while the message itself is drawn must not loop back here:
    // the screen then just waits for the window to close.
    try {
        PF_CLS();
        A = static_cast<float>(line);
        A_S = PF_STR(A);
        B = static_cast<float>(code);
        B_S = PF_STR(B);
        // The font in force when the failure happened is kept on purpose.
        platform_.draw_text(288, 432, A_S + "," + B_S + "エラーが発生しました。マウスで×をクリックして下さい。", 1, 1, 13);
    } catch (const std::exception&) {
    }
    for (;;) platform_.idle();
}

int FrameworkBase::colour_arg(float c, std::source_location where) {
    std::int32_t v = PF_TO_INT32(c, where);
    if (v < 0 || v > 15) throw Failure(where, ErrorCode::IllegalFunctionCall, "colour " + std::to_string(v));
    return v;
}

void FrameworkBase::PF_LINE(float x1, float y1, float relative, float x2, float y2, float colour, float shape,
                            float fill, float mask, std::source_location where) {
    if (relative != 0) {
        x2 = x1 + x2;
        y2 = y1 + y2;
    }
    int c = colour_arg(colour, where);
    if (to_int_saturated(shape) == 2) {
        bool use_fill = to_int_saturated(mask) == 15;
        platform_.draw_box(x1, y1, x2, y2, c, use_fill ? colour_arg(fill, where) : Platform::kNoFill);
    } else {
        platform_.draw_line(x1, y1, x2, y2, c);
    }
}

void FrameworkBase::PF_CIRCLE(float x, float y, float r, float colour, float start, float end, float filled,
                              float paint, float mask, std::source_location where) {
    int c = colour_arg(colour, where);
    bool use_paint = to_int_saturated(mask) == 3;
    platform_.draw_circle(x, y, r, c, start, end, filled != 0, use_paint ? colour_arg(paint, where) : Platform::kNoFill);
}

void FrameworkBase::PF_CONNECT(const std::vector<Point>& pts, float colour, float filled, float fill,
                               std::source_location where) {
    int c = colour_arg(colour, where);
    platform_.draw_polyline(pts, c, filled != 0, filled != 0 ? colour_arg(fill, where) : Platform::kNoFill);
}

void FrameworkBase::PF_SYMBOL(float x, float y, const Str& text, float fa, float fb, float colour,
                              std::source_location where) {
    platform_.draw_text(x, y, text, to_int_saturated(fa), to_int_saturated(fb), colour_arg(colour, where));
}

void FrameworkBase::PF_RANDOMIZE(float seed, std::source_location where) { platform_.randomize(PF_TO_INT32(seed, where)); }

void FrameworkBase::PF_SET_DRAW_WIDTH(float w, std::source_location where) {
    platform_.set_draw_width(PF_TO_INT32(w, where));
}

}  // namespace fw
