// What the lesson programs share beyond the framework: the lesson text cursor
// (XI1 the left margin, YI1 the current line, XI2 where that line goes on),
// the answer boxes whose labels are later covered by their answers, text
// blocks kept as tables of pieces, the figure helpers (figures.cpp) and the
// menu loop (menus.h, menus.cpp).
#pragma once

#include <initializer_list>
#include <span>

#include "framework/framework.h"

namespace lessons {

using fw::Str;
using namespace pf;  // the PF_ operations read in the lessons as in the framework

// The look of a lesson's answer boxes: label and answer colour, border, fill
// and height.
struct BoxStyle {
    float text_colour = 5;
    float border = 3;
    float fill = 13;
    float height = 50;
};

// One piece of a text block.  Where it goes:
//   BLOCK      a new block at (a, b)
//   NEW_LINE   at XI1 + b, YI1 + a (a the line step)
//   SAME_LINE  at XI2 + a, YI1 (a the gap)
//   ARROW      "↓" at (XI1 + a, YI1 + b)
// A piece with a box number > 0 is an answer box of that number (its text the
// label, drawn in the block's box style) instead of a text.  `wait` ends a
// step: the key wait follows the piece.
struct Piece {
    enum Place { BLOCK, NEW_LINE, SAME_LINE, ARROW };
    Place place = NEW_LINE;
    float a = 0, b = 0;
    const char* text = "";
    float colour = 0;
    int box = 0;
    float width = 0;
    bool wait = false;

    constexpr Piece then_wait() const {
        Piece p = *this;
        p.wait = true;
        return p;
    }
};

constexpr Piece block(float x, float y, float colour, const char* text) {
    return {Piece::BLOCK, x, y, text, colour};
}
constexpr Piece line(float step, float colour, const char* text, float indent = 0) {
    return {Piece::NEW_LINE, step, indent, text, colour};
}
constexpr Piece same(float gap, float colour, const char* text) { return {Piece::SAME_LINE, gap, 0, text, colour}; }
constexpr Piece arrow(float dx, float dy, float colour) { return {Piece::ARROW, dx, dy, "↓", colour}; }
constexpr Piece box_same(float gap, int box, float width, const char* label) {
    return {Piece::SAME_LINE, gap, 0, label, 0, box, width};
}
constexpr Piece box_line(float step, int box, float width, const char* label, float indent = 0) {
    return {Piece::NEW_LINE, step, indent, label, 0, box, width};
}

// An answer to reveal: box number, its width and the answer text.
struct Reveal {
    int box;
    float width;
    const char* answer;
};

// A figure's point given in grid units (y upward): its slot of X(), Y() and
// where it lies, so that figures can keep their points as tables.
struct GridPoint {
    float slot, gx, gy;
};

struct MainMenu;
struct Section;

class LessonBase : public fw::Framework {
public:
    using fw::Framework::Framework;

    // True while a menu (main menu or sub-menu) waits for its number: a key
    // taken then is a menu entry, any other key a lesson's.
    bool asking_menu() const { return asking_menu_; }

protected:
    // The whole screen in the background colour, `width` wide.
    void clear_screen(float width = 1760);

    // The menus (menus.h): the main menu until a section is chosen and has
    // run (or the empty slot is chosen, or the program ends), and a section
    // until its last number is chosen.
    void run_main_menu(const MainMenu& menu);
    void run_section(const Section& section);
    // A goal screen: "<めあて>" at (44, 240) in colour 3, each aim 65 below
    // the line before in colour 0.
    void show_aims(std::initializer_list<const char*> aims);

    // A text at (x, y) in `colour`, leaving the cursor where it was.
    void show_text_at(float x, float y, float colour, const fw::Str& text);
    // A text at (x, y) in `colour`; the cursor then stands after it.
    void put_text(float x, float y, float colour, const fw::Str& text);
    // A text on a new line `step` below the current one, at the margin XI1.
    void text_on_new_line(float step, float colour, const fw::Str& text);
    // A text going on with the current line, `gap` after its end.
    void text_on_same_line(float gap, float colour, const fw::Str& text);

    // Answer box `i` with its label, its text line at (X, Y): the place is
    // kept in T(i), F(i) for the reveal.  The cursor stands after the box.
    void answer_box(int i, float width, const fw::Str& label, const BoxStyle& style = {});
    // Draws box `i` again at its kept place with the answer, covering the label.
    void reveal_answer(int i, float width, const fw::Str& answer, const BoxStyle& style = {});
    // One reveal per key wait, the last one without its wait.
    void reveal_answers(std::span<const Reveal> reveals, bool wait_after_last, const BoxStyle& style = {});
    // Answer box k with its text line at (x, row).
    void blank(float k, float x, float row, float width, const Str& label, const BoxStyle& style = {});
    // A key wait before each answer, drawn into its box.
    void reveal_blanks(std::initializer_list<Reveal> answers, const BoxStyle& style = {});
    // A box with its text centred, its top-left corner at (x, y); the cursor
    // then stands after it on that row.  A header box is 44 high.
    void text_box(float x, float y, float width, float height, float text_colour, float border, float fill,
                  const Str& text);
    void header_box(float x, float y, float width, float text_colour, float border, float fill, const Str& text) {
        text_box(x, y, width, 44, text_colour, border, fill, text);
    }

    void put_piece(const Piece& p, const BoxStyle& style = {});
    void put_pieces(std::span<const Piece> pieces, const BoxStyle& style = {});

    // --- figures (figures.cpp): points are slots of X(), Y() --------------
    // Each figure names its slots (constexpr float kA = 1, ...).

    // A grid without lines: only its origin GX0, GY0 (the bottom-left
    // corner) and the cell SIZE.
    void grid_origin(float ggx, float ggy, float yoko, float tate, float size);
    void set_point(float slot, float x, float y);
    // Points given in grid units (y upward), kept as screen points.
    void grid_points(std::initializer_list<GridPoint> points);
    void grid_points(std::span<const GridPoint> points);
    // Point `slot` at distance r from point `from` in a direction
    // counterclockwise from the rightward one.
    void move_point(float slot, float from, float r, float degrees);
    void move_point_rad(float slot, float from, float r, float radians);
    void intersect(float slot, float a, float b, float c, float d);  // lines a-b and c-d
    void reflect(float slot, float point, float a, float b);         // point mirrored in line a-b
    float point_distance(float a, float b);
    // HHP: the direction from slot to slot, radians.
    void direction(float from, float to);

    void segment(float a, float b, float colour = 0);
    void segment_from(float x, float y, float to);  // from (x, y), in colour 0
    // A closed polyline through the slots (give the first again to close it);
    // `filled` 1 fills it in `fill`.
    void outline(std::initializer_list<float> slots, float colour, float filled = 0, float fill = 0);
    // DRAW_POLYGON through the slots: edges `width` wide in colour `edge`,
    // letters from the first of `letters` `nagasa` outside the vertices.
    void polygon(std::initializer_list<float> slots, float width, float nagasa, const Str& letters,
                 float letter_colour = 0, float edge = 0);
    // A text at point `slot` moved by (dx, dy).
    void label(float slot, float dx, float dy, const Str& text, float colour = 0);
    // A filled disc at point `slot`, and one at (x, y).  `paint` (a palette
    // number) paints its inside once more, as some figures have it.
    void dot(float slot, float radius, float colour, float paint = kNoPaint);
    void dot_at(float x, float y, float radius, float colour, float paint = kNoPaint);
    static constexpr float kNoPaint = -1;

    // ZX0..ZY2: the angle at v from the ray to r1 to the ray to r2.
    void set_angle_points(float v, float r1, float r2);
    // COMPUTE_ANGLE_RAYS on that angle (ITI -1 exchanges the rays).
    void angle_rays(float v, float r1, float r2, float iti);
    // A filled disc inside the angle, `distance` out on its bisector.
    void angle_dot(float v, float r1, float r2, float distance, float radius, float colour);
    // DRAW_ANGLE_MARK: the angle turned counterclockwise on screen from ray
    // v-r1 to ray v-r2, `count` arcs (0: a filled sector).
    void angle_mark(float v, float r1, float r2, float count, float radius, float label_colour, float outline,
                    float fill, const Str& text = Str(), float dx = 0, float dy = 0);
    void right_angle(float v, float r1, float r2);  // in colour 3, 22 long

    // Equal-length strokes across segment a-b (DRAW_PARALLEL_MARKS).
    void equal_strokes(float a, float b, float count, float half_length, float spacing, float shift, float colour);
    // Arrowheads of parallel lines from a towards b, starting at ratio ra : rb
    // (DRAW_TICK_MARKS).
    void parallel_heads(float a, float b, float ra, float rb, float count, float size, float colour);
    // A dotted arc over a-b bulging to `side` (1 or -1), `height` high (0: a
    // dotted segment), a dot every `step`, with `text` at its middle.
    void dotted_arc(float a, float b, float side, float height, float step, float colour, const Str& text = Str());
    void dotted_segment(float a, float b, float step) { dotted_arc(a, b, 1, 0, step, 0); }

private:
    void segment_ends(float a, float b);  // AX, AY, BX, BY
    void ray_ends(float a, float b);      // ZX0, ZY0, ZX1, ZY1

    bool asking_menu_ = false;

    // The main menu's screen: the panel, the header with the title and the
    // numbered rows, 60 apart from y 120, alternately in colours 13 and 15.
    void draw_menu_panel(const MainMenu& menu);
};

}  // namespace lessons
