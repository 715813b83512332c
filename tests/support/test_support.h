// Helpers for driving programs and routines on the headless platform.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "platform/canvas/canvas_platform.h"
#include "platform/headless/headless_platform.h"

namespace pf {
class Canvas;
}

namespace testing_support {

// A text drawn on the screen, as the display list has it.
struct DrawnText {
    float x, y;
    int colour;
    std::string text;  // UTF-8
};

std::vector<DrawnText> texts_of(const std::vector<pf::Op>& ops);
// The texts of the ops joined in drawing order (one string, no separators).
std::string joined_text(const std::vector<pf::Op>& ops);
// True when `needle` occurs in the joined text of the ops; how often it does.
bool shows(const std::vector<pf::Op>& ops, const std::string& needle);
int count_text(const std::vector<pf::Op>& ops, const std::string& needle);

// The measuring pass of the text output draws below the screen: a text is
// in view above y 900.
bool on_screen(const DrawnText& t);
std::vector<DrawnText> visible_texts(const std::vector<pf::Op>& ops);
std::string visible_joined(const std::vector<pf::Op>& ops);
// The text of one line in view from x on, in one colour (an italic letter
// stands a little lower and is not part of it).
std::string line_from(const std::vector<pf::Op>& ops, float x, float y, int colour);
// How often `needle` occurs in `hay`, occurrences not overlapping.
int count_substr(const std::string& hay, const std::string& needle);
// How often the single character `ch` is drawn exactly at (x, y).
int count_char(const std::vector<pf::Op>& ops, const char* ch, float x, float y);
// The first character of the key wait, of the main menu's heading and of a
// sub-menu's line of items ("①"), counted where the lesson screens put them.
int key_waits(const std::vector<pf::Op>& ops);
int menus_drawn(const std::vector<pf::Op>& ops);
int item_lines_drawn(const std::vector<pf::Op>& ops);
// The clear of the whole screen, white from the top left corner down to y
// 1800; is_whole_clear also asks for its right edge at x 1760.
bool full_clear(const pf::Op& op);
bool is_whole_clear(const pf::Op& op);
// The answer boxes drawn, in drawing order, and the text of one colour on a
// box's line inside it.
std::vector<const pf::Op*> answer_boxes(const std::vector<pf::Op>& ops);
std::string text_in_box(const std::vector<pf::Op>& ops, const pf::Op& box, int colour);

// What typing a number at a two-section main menu does: the program ends,
// draws the menu again (out of range, or the empty row: BACK enters the menu
// a second time) or enters section 1 or 2, whose goal screens show aims1 and
// aims2.
enum class MenuOutcome { END, REDRAW, BACK, SECTION1, SECTION2 };
struct MenuEntry {
    const char* typed;
    MenuOutcome outcome;
};
void expect_main_menu_entry(const std::string& program, const MenuEntry& e, const std::string& aims1,
                            const std::string& aims2);

// Keys typed from the main menu on, and what they draw: lines of items,
// main menus and goal screens of sections 1 and 2.
struct SubMenuCase {
    const char* keys;
    int item_lines, menus, aims1, aims2;
};
void expect_sub_menu_case(const std::string& program, const SubMenuCase& c, const std::string& aims1,
                          const std::string& aims2);

// The keys that choose a section at the main menu and an item at its
// sub-menu, then `waits` key presses ("x").
std::string item_keys(int section, int item, int waits = 0);

// Display-list look-ups of the figure tests.
bool near(float a, float b, float tolerance);
int count_ops(const std::vector<pf::Op>& ops, const std::function<bool(const pf::Op&)>& is);
// The first circle (arc, dot or sector) centred at (x, y) with radius r.
const pf::Op* find_circle(const std::vector<pf::Op>& ops, float x, float y, float r, float tol = 0.02f);
// A text op drawing `first_char` at (x, y) in `colour`: where a text begins.
bool has_text(const std::vector<pf::Op>& ops, const std::string& first_char, float x, float y, int colour,
              float tol = 0.02f);

// A key script and where in it each drill problem begins.  A drill problem
// is `problem_keys` (its key waits), then the entry typed at its next-step
// prompt.  add() fails the test on a script that does not parse.
struct KeyScript {
    std::string problem_keys;
    std::string keys;
    std::size_t count = 0;
    std::vector<std::size_t> problems;  // index of each problem's first key

    KeyScript& add(const std::string& piece);
    KeyScript& problem(const std::string& entry);
};

// One program session on the headless platform, the one way the tests run a
// program.  The ops of each screen are kept, cut at every key the script
// delivers: screens[i] is what was drawn before key i+1, the last entry what
// was drawn after the last key.  Each key is known as a menu's (typed into the
// number field of a main menu or sub-menu) or a lesson's (at its key waits
// and its own prompts), so a lesson's key waits are counted from the keys it
// took.  A run stopped at the platform's limits fails the test and keeps
// status -1.
struct Run {
    std::unique_ptr<pf::HeadlessPlatform> platform;
    std::unique_ptr<fw::Framework> program;
    std::vector<std::vector<pf::Op>> screens;
    std::vector<bool> key_at_menu;  // key i+1 was a menu's
    bool ended_at_menu = false;     // the keys ran out while a menu asked
    int status = -1;

    // The keys the lessons took, from key `from` (0-based) on.
    int lesson_keys(std::size_t from = 0) const;
    std::size_t keys_left() const { return platform->keys_left(); }
    // Everything drawn, in order.
    std::vector<pf::Op> all_ops() const;
    template <class P>
    P& program_as() const {
        return static_cast<P&>(*program);
    }
};

struct RunOptions {
    std::string time = "12:00:00";
    std::vector<float> randoms;  // the generator's first values
    bool keep_ops = true;        // false: no display list, screens stay empty
    // Called at each key before it is delivered, with the program.
    std::function<void(fw::Framework&)> at_key;
    // Past these the run stops and the test fails, naming the program and the
    // screen: a lesson that never asks for a key cannot hang the suite.
    pf::RunawayLimits limits;
};

using MakeProgram = std::function<std::unique_ptr<fw::Framework>(pf::Platform&)>;
Run run_session(const MakeProgram& make, const std::string& key_script, const RunOptions& options = {});
// A program by name ("belmora", ...).
Run run_program(const std::string& name, const std::string& key_script, const std::string& time = "12:00:00");
template <class P>
Run run_session_of(const std::string& key_script, const RunOptions& options = {}) {
    return run_session([](pf::Platform& p) { return std::make_unique<P>(p); }, key_script, options);
}

// A program whose main menu is the test's own code; it ends the program when
// the code returns.
class Probe : public fw::Framework {
public:
    using Body = std::function<void(Probe&)>;
    Probe(pf::Platform& p, Body body) : Framework(p, fw::ProgramTraits{.title = "Probe"}), body_(std::move(body)) {}

    using fw::FrameworkBase::FLUSH_KEYS;
    using fw::FrameworkBase::PF_CIRCLE;
    using fw::FrameworkBase::PF_SYMBOL;
    using fw::FrameworkBase::PF_SET_FONT_NAME;
    using fw::FrameworkBase::PF_CLS;
    using fw::FrameworkBase::PF_INKEY;
    using fw::FrameworkBase::PF_LINE;
    using fw::FrameworkBase::PF_RND;
    using fw::FrameworkBase::PF_SET_FONT_BOLD;
    using fw::FrameworkBase::PF_SET_FONT_SIZE;
    using fw::FrameworkBase::RESEED_RANDOM;

protected:
    void MAIN_MENU() override {
        body_(*this);
        PF_END();
    }

private:
    Body body_;
};

// The canvas's pixels as it last rendered them, row after row with its stride.
std::vector<unsigned char> pixels_of(pf::Canvas& c);

// A PNG read back as palette colours: at(x, y) is the palette number whose
// colour the pixel has exactly, or -1 for any other (anti-aliased) colour.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB per pixel
    int at(int x, int y) const;
};
bool read_png(const std::string& path, Picture& out);


// Written into a folder of the test's own (the suites of several builds run
// side by side in the one temporary folder), read back as palette colours,
// and the folder removed.
Picture screen_png(pf::CanvasPlatform& platform);

// Pixels of exactly `colour` in the box from (x1, y1) up to, not including,
// (x2, y2).
int count_colour(const Picture& pic, int x1, int y1, int x2, int y2, int colour);

// Pixels in the box that are not the background: ink of any colour, also
// anti-aliased.
int count_not_background(const Picture& pic, int x1, int y1, int x2, int y2);

// A colour that must show within a pixel of (x, y): a point of a line, an
// arc or a dot.
struct InkAt {
    const char* what;
    int colour, x, y;
};
void expect_ink_at(const Picture& pic, const std::vector<InkAt>& points);

// The box, up to (x2, y2), where one line, mark or label is drawn in `colour`.
struct InkBox {
    const char* what;
    int colour, x1, y1, x2, y2;
};
// Each box holds more than `at_least` pixels of its colour, and no pixel of
// a box's colour lies outside the boxes of that colour.
void expect_ink_only_in(const Picture& pic, const std::vector<InkBox>& boxes, int at_least);

}  // namespace testing_support
