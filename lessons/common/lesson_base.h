// What the lesson programs share beyond the framework: the lesson text cursor
// (XI1 the left margin, YI1 the current line, XI2 where that line goes on),
// the answer boxes whose labels are later covered by their answers, and text
// blocks kept as tables of pieces.
#pragma once

#include <initializer_list>
#include <span>

#include "framework/framework.h"

namespace lessons {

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

struct MainMenu;
struct Section;

class LessonBase : public fw::Framework {
public:
    using fw::Framework::Framework;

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

    void put_piece(const Piece& p, const BoxStyle& style = {});
    void put_pieces(std::span<const Piece> pieces, const BoxStyle& style = {});

private:
    // The main menu's screen: the panel, the header with the title and the
    // numbered rows, 60 apart from y 120, alternately in colours 13 and 15.
    void draw_menu_panel(const MainMenu& menu);
};

}  // namespace lessons
