// Esquell's figure-motion section driven headless: the reflection fold with
// its axis, trails and summary, and the three tiling questions step by step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/test_support.h"

using pf::Op;
using ProgramRun = testing_support::Run;
using testing_support::run_program;
using testing_support::count_char;
using testing_support::key_waits;
using testing_support::item_lines_drawn;

namespace {

// What a redraw drew from its clear of the figure area on (before it, the
// prompt row is cleared after whichever prompt came last).
std::vector<std::string> display_lines(const std::vector<Op>& ops) {
    std::vector<std::string> out;
    bool from_clear = false;
    for (const auto& op : ops) {
        from_clear |= op.kind == Op::Kind::Box && op.y1 < 200 && op.colour == 15;
        if (from_clear) out.push_back(op.display_line());
    }
    return out;
}

int count_text_near(const std::vector<Op>& ops, const char* ch, float x, float y) {
    int n = 0;
    for (const auto& t : testing_support::texts_of(ops)) {
        n += t.text == ch && std::fabs(t.x - x) < 0.01f && std::fabs(t.y - y) < 0.01f;
    }
    return n;
}

int dots(const std::vector<Op>& ops, float radius) {
    int n = 0;
    for (const auto& op : ops) n += op.kind == Op::Kind::Circle && op.r == radius && op.colour == 7 && op.filled;
    return n;
}

// The texts drawn in one colour, in order.
std::string texts_in(const std::vector<Op>& ops, int colour) {
    std::string s;
    for (const auto& t : testing_support::texts_of(ops)) {
        if (t.colour == colour && t.y < 640) s += t.text;
    }
    return s;
}

// ---------------------------------------------------------------------------
// The reflection fold

// The lesson from the main menu on a fresh start: the axis angle typed, the
// set-up's key, then `keys`.  screens[first] is the first redraw of the
// fold, screens[first + n] what the n-th key after the set-up drew.
struct Fold {
    ProgramRun r;
    std::size_t first;
    const std::vector<Op>& after(std::size_t n) const { return r.screens.at(first + n); }
};

Fold fold(const std::string& angle, const std::string& keys) {
    std::vector<pf::Sjis> typed;
    std::string err;
    pf::parse_key_script(angle, typed, err);
    Fold f{run_program("esquell", "1{Enter}3{Enter}" + angle + "{Enter}x" + keys), 6 + typed.size()};
    return f;
}

std::string rights(int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += "{Right}";
    return s;
}
std::string lefts(int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += "{Left}";
    return s;
}

// The axis l: the one line of width 5 in colour 0 of a redraw.
const Op* axis_line(const std::vector<Op>& ops) {
    const Op* found = nullptr;
    for (const auto& op : ops) {
        if (op.kind == Op::Kind::Line && op.width == 5 && op.colour == 0) found = &op;
    }
    return found;
}

struct AxisCase {
    const char* typed;
    float degrees;  // the axis direction it gives
};

// A first visit after start-up: nothing has set PI before the lesson does.
const AxisCase kAxes[] = {
    {"90", 90}, {"0", 0}, {"45", 45}, {"-30", -30}, {"400", 40},
    // A zero divisor gives 0: a level axis.
    {"2/0", 0},
};

class FoldAxis : public ::testing::TestWithParam<AxisCase> {};

TEST_P(FoldAxis, TurnsTheFigureAboutO) {
    const AxisCase& c = GetParam();
    Fold f = fold(c.typed, "");
    const float a = c.degrees * 3.14159265f / 180;
    const Op* l = axis_line(f.after(0));
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->x1, 878 + 210 * std::cos(a), 0.05f);
    EXPECT_NEAR(l->y1, 330 - 210 * std::sin(a), 0.05f);
    EXPECT_NEAR(l->x2, 878 - 210 * std::cos(a), 0.05f);
    EXPECT_NEAR(l->y2, 330 + 210 * std::sin(a), 0.05f);
    // Every point stays within 240 of O, right of the cleared edge at 608.
    for (int k : {21, 22, 23, 24, 25, 26, 27, 28, 29, 34, 35, 36}) {
        float dx = f.r.program->X_A(k) - 878, dy = f.r.program->Y_A(k) - 330;
        EXPECT_LE(std::sqrt(dx * dx + dy * dy), 240.01f) << k;
        EXPECT_GT(f.r.program->X_A(k), 608) << k;
    }
    // The label "l" above the first end.
    EXPECT_EQ(count_char(f.after(0), "l", f.r.program->X_A(11) - 14, f.r.program->Y_A(11) - 48), 1);
}

// Nine presses of → onto DEF, a tenth, nine ← back, then Enter, "1",
// Enter and a key: the same course on every axis.
TEST_P(FoldAxis, FoldsOntoDefAndBack) {
    Fold f = fold(GetParam().typed, rights(10) + lefts(9) + "{Enter}1{Enter}x");
    for (int n = 0; n <= 10; ++n) {
        EXPECT_EQ(texts_in(f.after(n), 5), n >= 9 ? "DFE" : "") << n << " presses";
    }
    EXPECT_EQ(display_lines(f.after(10)), display_lines(f.after(9)));
    EXPECT_EQ(display_lines(f.after(19)), display_lines(f.after(0)));
    EXPECT_EQ(count_char(f.after(20), "も", 48, 666), 1);
    EXPECT_EQ(dots(f.after(21), 1), 0);
    EXPECT_EQ(count_char(f.after(21), "△", 48, 666), 1);
    EXPECT_EQ(count_char(f.after(22), "も", 48, 666), 1);
    EXPECT_EQ(texts_in(f.after(23), 5), "DFE");
    EXPECT_EQ(item_lines_drawn(f.after(23)), 1);
    EXPECT_TRUE(f.r.ended_at_menu);
}

INSTANTIATE_TEST_SUITE_P(Angles, FoldAxis, ::testing::ValuesIn(kAxes));

TEST(EsquellFold, AxisPromptAndSetUp) {
    Fold f = fold("90", "");
    // The axis prompt in the key button's box, the field at the answer place.
    const auto& prompt = f.r.screens.at(4);
    bool box = false;
    for (const auto& op : prompt) {
        box |= op.kind == Op::Kind::Box && op.x1 == 16 && op.y1 == 657 && op.x2 == 496 && op.y2 == 693 &&
               op.colour == 13 && op.fill == 4 && op.width == 3;
    }
    EXPECT_TRUE(box);
    EXPECT_EQ(count_char(prompt, "対", 48, 666), 1);
    EXPECT_EQ(count_char(prompt, "入", 1008, 648), 1);
    // The set-up: ABC, DEF's landing outline and l, then one key wait.
    const auto& setup = f.r.screens.at(f.first - 1);
    EXPECT_EQ(key_waits(setup), 1);
    EXPECT_EQ(texts_in(setup, 3), "ABC");
    ASSERT_NE(axis_line(setup), nullptr);
    EXPECT_EQ(count_text_near(setup, "l", 864, 72), 1);
    const float expect[][3] = {{21, 788, 150}, {22, 638, 330}, {23, 728, 510}, {34, 968, 150},
                               {35, 1118, 330}, {36, 1028, 510}, {27, 878, 150}, {29, 878, 510}};
    for (const auto& p : expect) {
        EXPECT_NEAR(f.r.program->X_A(p[0]), p[1], 0.01f) << p[0];
        EXPECT_NEAR(f.r.program->Y_A(p[0]), p[2], 0.01f) << p[0];
    }
}

TEST(EsquellFold, NinePressesFoldOntoDefAndATenthChangesNothing) {
    Fold f = fold("45", rights(10));
    // Dot steps 0, 6, 13, 20, 26, 33, 40, 46, 53, 60: A a dot every other
    // step, B and C every step.
    const int steps[] = {0, 6, 13, 20, 26, 33, 40, 46, 53, 60, 60};
    for (int n = 0; n <= 10; ++n) {
        EXPECT_EQ(dots(f.after(n), 1), steps[n] / 2 + 1 + 2 * (steps[n] + 1)) << n << " presses";
        // The copy carries D, F, E only on DEF.
        EXPECT_EQ(texts_in(f.after(n), 5), n >= 9 ? "DFE" : "") << n << " presses";
    }
    EXPECT_EQ(f.r.program->H_A(4), 2 * 3.14159f);
    EXPECT_EQ(display_lines(f.after(10)), display_lines(f.after(9)));
    // The copy lies on the landing place.
    for (int k = 24; k <= 26; ++k) {
        EXPECT_NEAR(f.r.program->X_A(k), f.r.program->X_A(k + 10), 0.01f);
        EXPECT_NEAR(f.r.program->Y_A(k), f.r.program->Y_A(k + 10), 0.01f);
    }
}

// The copy's edges of width 7 in one colour.
int copy_edges(const std::vector<Op>& ops, int colour) {
    int n = 0;
    for (const auto& op : ops) n += op.kind == Op::Kind::Line && op.width == 7 && op.colour == colour;
    return n;
}

TEST(EsquellFold, StartCopyAndLeftBackToTheStart) {
    Fold f = fold("-30", "{Left}" + rights(1) + lefts(1) + rights(9) + lefts(9) + lefts(1));
    // At the start the copy lies on ABC in colour 3 (landing, ABC, copy: 9
    // edges of 3), with one dot on each vertex; ← there changes nothing.
    EXPECT_EQ(copy_edges(f.after(0), 3), 9);
    EXPECT_EQ(dots(f.after(0), 1), 3);
    EXPECT_EQ(display_lines(f.after(1)), display_lines(f.after(0)));
    // One press: the copy in colour 5, no labels.
    EXPECT_EQ(copy_edges(f.after(2), 5), 3);
    EXPECT_EQ(texts_in(f.after(2), 5), "");
    EXPECT_EQ(display_lines(f.after(3)), display_lines(f.after(0)));
    // Nine back from DEF: the start again.
    EXPECT_EQ(texts_in(f.after(12), 5), "DFE");
    EXPECT_EQ(display_lines(f.after(21)), display_lines(f.after(0)));
    EXPECT_EQ(display_lines(f.after(22)), display_lines(f.after(0)));
}

TEST(EsquellFold, FourPressesOnAVerticalAxis) {
    Fold f = fold("90", rights(4));
    EXPECT_NEAR(f.r.program->X_A(25), 878 + 240 * std::cos(260 * 3.14159f / 180), 0.05f);
    EXPECT_NEAR(f.r.program->Y_A(25), 330 - 48 * std::sin(260 * 3.14159f / 180), 0.05f);
    // Hinge lines from the copies of C and A to their feet; none for B.
    int hinges = 0;
    for (const auto& op : f.after(4)) hinges += op.kind == Op::Kind::Line && op.width == 3 && op.colour == 0;
    EXPECT_EQ(hinges, 2);
}

TEST(EsquellFold, OtherKeysRedrawNothing) {
    Fold f = fold("45", rights(2) + "{Up}{Down}a1");
    for (std::size_t n = 3; n <= 6; ++n) {
        EXPECT_EQ(dots(f.after(n), 1), 0) << n;
        EXPECT_EQ(copy_edges(f.after(n), 5), 0) << n;
    }
    EXPECT_EQ(f.r.program->H_A(4), f.r.program->H_A(1) + 2 * (3.14159f / 9));
}

TEST(EsquellFold, MoveAgainThenTheSummary) {
    Fold f = fold("45", rights(3) + "{Enter}1" + rights(1) + "{Enter}x");
    // Enter: the closing prompt; "1": back to the key loop, no redraw.
    EXPECT_EQ(count_char(f.after(4), "も", 48, 666), 1);
    EXPECT_EQ(dots(f.after(5), 1), 0);
    EXPECT_EQ(count_char(f.after(5), "△", 48, 666), 1);
    // The fold goes on from where it stood.
    EXPECT_EQ(dots(f.after(6), 1), 26 / 2 + 1 + 2 * 27);
    // Any key but "1": the summary, whatever the fold's state.
    const auto& summary = f.after(8);
    EXPECT_EQ(texts_in(summary, 5), "DFE");
    EXPECT_EQ(texts_in(summary, 3), "ABC");
    EXPECT_EQ(dots(summary, 1), 0);
    int width5 = 0;
    for (const auto& op : summary) width5 += op.kind == Op::Kind::Line && op.width == 5 && op.colour == 0;
    EXPECT_EQ(width5, 4);  // AD, BE, CF and l
    EXPECT_EQ(f.r.program->H_A(5), f.r.program->H_A(2) + 3.14159f);
    // Then straight back to the line of items over the summary.
    EXPECT_EQ(item_lines_drawn(summary), 1);
    EXPECT_EQ(key_waits(summary), 0);
}

// ---------------------------------------------------------------------------
// The tiling questions

// A tiling question from its sub-menu item: the opening's key, then `keys`.
// screens[first + n] is what the n-th of them drew.
struct Tiling {
    ProgramRun r;
    std::size_t first = 5;
    const std::vector<Op>& after(std::size_t n) const { return r.screens.at(first + n); }
};

Tiling tiling(int item, const std::string& keys) {
    return {run_program("esquell", "1{Enter}" + std::to_string(item) + "{Enter}x" + keys)};
}

std::vector<pf::Point> last_outline(const std::vector<Op>& ops, int colour) {
    std::vector<pf::Point> pts;
    for (const auto& op : ops) {
        if (op.kind == Op::Kind::Polyline && op.colour == colour && !op.filled && op.pts.size() == 5) pts = op.pts;
    }
    return pts;
}

void expect_at(const std::vector<pf::Point>& pts, const std::vector<pf::Point>& expect, float tolerance) {
    ASSERT_GE(pts.size(), expect.size());
    for (std::size_t k = 0; k < expect.size(); ++k) {
        EXPECT_NEAR(pts[k].x, expect[k].x, tolerance) << k;
        EXPECT_NEAR(pts[k].y, expect[k].y, tolerance) << k;
    }
}

const std::vector<pf::Point> kABCD = {{660, 270}, {610, 420}, {860, 420}, {760, 220}};
const std::vector<pf::Point> kTileA = {{960, 370}, {1010, 220}, {760, 220}, {860, 420}};
const std::vector<pf::Point> kTileI = {{860, 420}, {810, 570}, {1060, 570}, {960, 370}};

TEST(EsquellTiling, HalfTurnHasNoLimit) {
    Tiling t = tiling(4, "aaaaa{Enter}{Right}aaa1");
    // The copy on ABCD in colour 0 before a turn, then in colour 3.
    expect_at(last_outline(t.after(0), 0), kABCD, 0.01f);
    EXPECT_EQ(last_outline(t.after(0), 3).size(), 0u);
    EXPECT_EQ(last_outline(t.after(1), 3).size(), 5u);
    // Five keys: on tile ア; Enter and the arrows turn too; ten: ABCD again.
    expect_at(last_outline(t.after(5), 3), kTileA, 0.05f);
    EXPECT_GT(std::fabs(last_outline(t.after(6), 3)[0].x - 960), 10);
    expect_at(last_outline(t.after(10), 3), kABCD, 0.05f);
    // The centre dot, at pen width 7.
    int centre = 0;
    for (const auto& op : t.after(0)) {
        centre += op.kind == Op::Kind::Circle && op.x1 == 810 && op.y1 == 320 && op.r == 6 && op.width == 7;
    }
    EXPECT_EQ(centre, 1);
    // "1" leaves the frame standing: one more key before the explanation.
    EXPECT_EQ(key_waits(t.r.screens.back()), 1);
}

TEST(EsquellTiling, HalfTurnExplanationRunsItsSteps) {
    Tiling t = tiling(4, "1" + std::string(15, 'x'));
    // Fifteen key waits after the turn; then "平行" and the line of items.
    int waits = 0;
    for (std::size_t n = 1; n <= 16; ++n) waits += key_waits(t.after(n));
    EXPECT_EQ(waits, 15);
    EXPECT_EQ(t.r.lesson_keys(), 1 + 1 + 15);
    EXPECT_TRUE(t.r.ended_at_menu);
    const auto& last = t.after(16);
    EXPECT_EQ(texts_in(last, 5), "平行");
    EXPECT_EQ(item_lines_drawn(last), 1);
    EXPECT_EQ(key_waits(last), 0);
    // Point 31, where BC meets the side 22-21 prolonged.
    EXPECT_NEAR(t.r.program->X_A(31), 943.33f, 0.01f);
    EXPECT_NEAR(t.r.program->X_A(33), 927.5f, 0.05f);
    EXPECT_NEAR(t.r.program->Y_A(33), 467.4f, 0.05f);
    // The marks come at pen width 5: two sectors at step 6.
    int sectors = 0;
    for (const auto& op : t.after(6)) sectors += op.kind == Op::Kind::Circle && op.filled && op.width == 5;
    EXPECT_EQ(sectors, 2);
}

// The copy of the slide: four edges at pen width 7 through its vertices.
std::vector<pf::Point> slide_copy(const std::vector<Op>& ops, int colour) {
    std::vector<pf::Point> pts;
    for (const auto& op : ops) {
        if (op.kind == Op::Kind::Line && op.width == 7 && op.colour == colour) pts.push_back({op.x1, op.y1});
    }
    if (pts.size() > 4) pts.erase(pts.begin(), pts.end() - 4);
    return pts;
}

TEST(EsquellTiling, SlideStopsOnTileI) {
    Tiling t = tiling(5, "aaaaa{Left}{Enter}1");
    EXPECT_EQ(slide_copy(t.after(0), 0).size(), 4u);
    expect_at(slide_copy(t.after(0), 0), kABCD, 0);
    expect_at(slide_copy(t.after(1), 3), {{700, 300}}, 0);
    expect_at(slide_copy(t.after(5), 3), kTileI, 0);
    // Further keys clear and redraw the same copy.
    expect_at(slide_copy(t.after(7), 3), kTileI, 0);
    EXPECT_EQ(display_lines(t.after(7)), display_lines(t.after(6)));
}

TEST(EsquellTiling, SlideEndsOnOneAndExplains) {
    Tiling t = tiling(5, "1xxxxxx");
    // "1" at once: the copy stays on ABCD in colour 0.
    expect_at(slide_copy(t.after(0), 0), kABCD, 0);
    // The arrow from A to C after the next key, at pen width 10.
    int arrow = 0;
    for (const auto& op : t.after(2)) arrow += op.kind == Op::Kind::Line && op.colour == 5 && op.width == 10;
    EXPECT_EQ(arrow, 3);
    int waits = 0;
    for (std::size_t n = 1; n <= 6; ++n) waits += key_waits(t.after(n));
    EXPECT_EQ(waits, 6);
    EXPECT_EQ(t.r.lesson_keys(), 1 + 1 + 6);
    EXPECT_TRUE(t.r.ended_at_menu);
    EXPECT_EQ(texts_in(t.after(7), 5), "平行");
    EXPECT_EQ(item_lines_drawn(t.after(7)), 1);
}

TEST(EsquellTiling, FoldHoldsAt180) {
    Tiling t = tiling(6, std::string(18, 'a') + "{Right}{Enter}1x");
    // No step yet: the copy on ABCD in colour 3, no trail.
    EXPECT_EQ(dots(t.after(0), 0.5f), 0);
    // One step: A's trail 0, 5, 10; B's 0, 3, 6, 9.
    EXPECT_EQ(dots(t.after(1), 0.5f), 3 + 4);
    EXPECT_EQ(t.r.program->KAKUDO, 180);
    // Eighteen steps: A' (860, 170) and B' (1010, 220), within a fraction of
    // a pixel; further keys keep the frame.
    EXPECT_NEAR(t.r.program->X_A(5), 860, 0.1f);
    EXPECT_NEAR(t.r.program->Y_A(5), 170, 0.1f);
    EXPECT_NEAR(t.r.program->X_A(6), 1010, 0.1f);
    EXPECT_NEAR(t.r.program->Y_A(6), 220, 0.1f);
    EXPECT_EQ(display_lines(t.after(19)), display_lines(t.after(18)));
    EXPECT_EQ(display_lines(t.after(20)), display_lines(t.after(19)));
    // "1" draws the trails once more over the standing frame; then the
    // conclusion after one key, and the line of items.
    EXPECT_EQ(dots(t.after(21), 0.5f), 37 + 61);
    const auto& last = t.after(22);
    EXPECT_EQ(texts_in(last, 7), "辺CDを対称の軸として、対称移動しても重ならない。");
    EXPECT_EQ(item_lines_drawn(last), 1);
}

TEST(EsquellTiling, FoldEndedAtOnceDrawsWholeTrails) {
    Tiling t = tiling(6, "1x");
    EXPECT_EQ(dots(t.after(1), 0.5f), 37 + 61);
    EXPECT_EQ(t.r.lesson_keys(), 1 + 1 + 1);
    EXPECT_TRUE(t.r.ended_at_menu);
    EXPECT_NEAR(t.r.program->X_A(5), 660, 0.01f);
    EXPECT_NEAR(t.r.program->Y_A(5), 270, 0.01f);
}

}  // namespace
