// The start-up, the error screen and the platform calls in the programs'
// own terms.  Lesson programs derive (through Framework) from this class; its
// data members are the global parameter variables.
#pragma once

#include <cstdint>
#include <source_location>
#include <string>

#include "framework/globals.h"
#include "framework/program_traits.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "platform/text_ops.h"

namespace fw {

using namespace pf;  // the PF_ text and number operations read as in the lessons

// Thrown by BACK_TO_MAIN_MENU: the run loop enters MAIN_MENU afresh, so going
// back to the menu never deepens the stack.
struct BackToMainMenu {};

class FrameworkBase : public Globals {
public:
    FrameworkBase(Platform& platform, const ProgramTraits& traits);
    virtual ~FrameworkBase() = default;
    FrameworkBase(const FrameworkBase&) = delete;
    FrameworkBase& operator=(const FrameworkBase&) = delete;

    // Start-up, then the main menu until the program ends.  Returns the exit
    // status.  A failure anywhere ends in the error screen.
    int run();

    Platform& platform() { return platform_; }
    const ProgramTraits& traits() const { return traits_; }

    // How many times the run loop has entered MAIN_MENU.
    std::uint64_t main_menu_entries() const { return menu_entries_; }

protected:
    // Each program's main menu: draws the menu, reads a number, runs the
    // chosen section.  Returning (like BACK_TO_MAIN_MENU) enters it again.
    virtual void MAIN_MENU() = 0;

    // --- start-up --------------------------------------------------------
    void START_UP();
    void RESEED_RANDOM();
    [[noreturn]] void BACK_TO_MAIN_MENU();
    void FLUSH_KEYS();
    // The error screen: never returns (ends by ProgramEnd when the window closes).
    [[noreturn]] void ERROR_HANDLER(std::int32_t line, std::int16_t code);

    // --- platform operations in the programs' terms ------------------------
    // PF_LINE: relative 1 makes (x2, y2) a step from (x1, y1); shape 0 a line,
    // 2 a box; mask 15 fills a box with `fill`, mask 7 paints it all in `colour`.
    void PF_LINE(float x1, float y1, float relative, float x2, float y2, float colour, float shape = 0,
                 float fill = 0, float mask = 7, std::source_location where = std::source_location::current());
    // PF_CIRCLE: start/end fractions of a turn (clockwise); filled 1 for the
    // sector; mask 3 paints its inside in `paint`.
    void PF_CIRCLE(float x, float y, float r, float colour, float start = 0, float end = 0, float filled = 0,
                   float paint = 0, float mask = 1, std::source_location where = std::source_location::current());
    // PF_CONNECT: a polyline through the points; filled 1 (mask 15) fills it.
    void PF_CONNECT(const std::vector<Point>& pts, float colour, float filled = 0, float fill = 0,
                    std::source_location where = std::source_location::current());
    void PF_SYMBOL(float x, float y, const Str& text, float fa, float fb, float colour,
                   std::source_location where = std::source_location::current());
    void PF_CLS() { platform_.clear_screen(); }
    [[noreturn]] void PF_END() {
        platform_.end();
        throw ProgramEnd{};  // a platform's end() never returns; this only says so
    }
    Str PF_INKEY() { return platform_.inkey(); }
    Str PF_TIME() { return Str::from_bytes(platform_.time_text()); }
    void PF_RANDOMIZE(float seed, std::source_location where = std::source_location::current());
    float PF_RND(float = 1) { return platform_.rnd(); }
    void PF_SET_MAP_MODE(float mode) { platform_.set_map_mode(to_int_saturated(mode)); }
    void PF_MAXIMIZE_WINDOW() { platform_.maximize_window(); }
    void PF_SET_FONT_NAME(const Str& face) { platform_.set_font_name(face); }
    void PF_SET_FONT_SIZE(float size) { platform_.set_font_size(size); }
    void PF_SET_FONT_BOLD(float on) { platform_.set_font_bold(on != 0); }
    void PF_SET_FONT_ITALIC(float on) { platform_.set_font_italic(on != 0); }
    void PF_SET_DRAW_WIDTH(float w, std::source_location where = std::source_location::current());
    float PF_GET_DRAW_WIDTH() { return static_cast<float>(platform_.draw_width()); }

    Platform& platform_;

private:
    int colour_arg(float c, std::source_location where);

    ProgramTraits traits_;
    std::uint64_t menu_entries_ = 0;
};

}  // namespace fw
