// The operations the lesson framework needs from the machine: drawing in the
// 1440x900 logical space (y down), font and pen state, the key query, the
// clock, random numbers and the end of the program.  It knows nothing of SDL,
// cairo or pango.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sjis.h"

namespace pf {

constexpr int kLogicalWidth = 1440;
constexpr int kLogicalHeight = 900;

// Key codes the key query gives besides typed characters.
namespace key {
constexpr char kEnter = 13;
constexpr char kBackspace = 8;
constexpr char kClear = 12;
constexpr char kRight = 28;
constexpr char kLeft = 29;
constexpr char kUp = 30;
constexpr char kDown = 31;
}  // namespace key

struct Point {
    float x;
    float y;
};

class Platform {
public:
    virtual ~Platform() = default;

    // --- drawing -----------------------------------------------------------
    // A straight line in the current pen width.
    virtual void draw_line(float x1, float y1, float x2, float y2, int colour) = 0;
    // A box with corners at the two points.  With a fill colour the border is
    // in `colour` (current pen width) and the inside in `fill`; without one the
    // whole box is `colour`.
    virtual void draw_box(float x1, float y1, float x2, float y2, int colour, int fill) = 0;
    static constexpr int kNoFill = -1;
    // Circle, arc or sector.  start and end are fractions of a full turn,
    // growing clockwise on the screen from +x; start == end == 0 is the whole
    // circle.  Filled: the sector (or disc) inside in `paint` (kNoFill: in
    // `colour`) with its rim in `colour`.
    virtual void draw_circle(float cx, float cy, float r, int colour, float start, float end, bool filled,
                             int paint) = 0;
    // Straight segments joining each point to the next (never closed by us).
    // Filled: the closed outline filled with `fill`, outlined in `colour`.
    virtual void draw_polyline(const std::vector<Point>& pts, int colour, bool filled, int fill) = 0;
    // Text with its top-left corner at (x, y) in the current face, size, bold
    // and italic, scaled by the two factors (fa horizontal, fb vertical).
    virtual void draw_text(float x, float y, const Sjis& text, int fa, int fb, int colour) = 0;
    // Clears the whole window.
    virtual void clear_screen() = 0;

    // --- window, font and pen ---------------------------------------------
    virtual void set_map_mode(int mode) = 0;
    virtual void maximize_window() = 0;
    virtual void set_font_name(const Sjis& face) = 0;
    virtual void set_font_size(float size) = 0;
    virtual void set_font_bold(bool on) = 0;
    virtual void set_font_italic(bool on) = 0;
    virtual void set_draw_width(int width) = 0;
    virtual int draw_width() const = 0;

    // --- keys, clock, random numbers ---------------------------------------
    // Never waits in meaning: the empty text when no key is waiting, else one
    // key.  When nothing is waiting it presents what was drawn and sleeps
    // until the next event or a few milliseconds.  Throws ProgramEnd when the
    // window was closed (or, headless, the key script has run out).
    virtual Sjis inkey() = 0;
    // "HH:MM:SS".
    virtual std::string time_text() = 0;
    virtual void randomize(std::int32_t seed) = 0;
    // At least 0 and below 1, never above kRandomMax.
    virtual float rnd() = 0;

    // Gives the platform its turn to serve the window while the program has
    // nothing to do (the error screen's endless wait).  Throws ProgramEnd
    // when the window is closed.
    virtual void idle() = 0;
    // Ends the program: throws ProgramEnd.
    [[noreturn]] virtual void end() = 0;
};

// Random values are multiples of 2^-16.  Then v*n + k is exact in single
// precision whenever k + n <= 256, so INT(v*n + k) stays below k + n; with
// finer steps the sum rounds up to k + n (at n 2, k 44 for 2^-20 steps).
constexpr int kRandomBits = 16;
constexpr float kRandomMax = 1.0f - 1.0f / (1 << kRandomBits);

}  // namespace pf
