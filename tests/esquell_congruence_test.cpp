// Esquell's third section: the sub-menu, the key waits of the fixed items,
// the figures they draw, the drill generators under a scripted generator and
// both drills under the program's own.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lessons/registry.h"
#include "support/test_support.h"

using pf::Op;
using testing_support::count_ops;
using testing_support::find_circle;
using testing_support::has_text;
using testing_support::near;
using testing_support::shows;
using testing_support::texts_of;
using testing_support::is_whole_clear;

namespace {

const char* const kKeyWait = "何かキーを押して下さい。";
const char* const kNextStep = "次のステップは１を入力。";
// The line of items as the plain text path draws it (full-width letters and digits).
const char* const kSubMenu = "①Ｑ２辺　②Ｑ３辺　③Ｑ１辺　④合同条件　⑤練習　⑥ランダム　⑦問１　⑧例　⑨問２　⑩終了";
const char* const kAims = "<めあて>";
const char* const kSss = "3組の辺がそれぞれ等しい。";
const char* const kSas = "2組の辺とその間の角がそれぞれ等しい。";
const char* const kAsa = "１組の辺とその両端の角がそれぞれ等しい。";
// One-byte blanks draw nothing, so the drawn text runs on without them.
const char* const kClosingTask = "教科書P115問1　をしなさい。";

// Keys that bring the section's aims and sub-menu from the start: row 3 of
// the main menu.
const std::string kEntry = "3{Enter}";
const char* const kMainMenu = "三角形の合同条件";

std::unique_ptr<fw::Framework> make_program(pf::Platform& p) { return lessons::make_program("esquell", p); }

// A drill problem: two keys, then the entry at the next-step prompt.
struct Script : testing_support::KeyScript {
    Script() { problem_keys = "kk"; }
};

// What a drill problem holds when a key comes.
struct State {
    float t[10], f[10];
    float answer, condition, ta;
    std::string answer_text, condition_text;
};

struct Session {
    pf::HeadlessPlatform platform;
    std::vector<std::vector<Op>> screens;  // screens[i]: drawn before key i+1
    std::vector<State> at_key;             // the state when key i+1 came
    std::size_t keys_left = 0;
    int status = -1;
};

void run(Session& s, const testing_support::KeyScript& script, const std::vector<float>& randoms = {},
         const std::string& time = "12:00:00", bool keep_ops = true) {
    s.platform.type(kEntry + script.keys);
    s.platform.set_time(time);
    for (float v : randoms) s.platform.queue_random(v);
    s.platform.keep_display_list(keep_ops);
    auto program = make_program(s.platform);
    fw::Framework& p = *program;
    std::size_t skip = 0;
    {
        std::vector<pf::Sjis> k;
        std::string error;
        pf::parse_key_script(kEntry, k, error);
        skip = k.size();
    }
    s.platform.on_key([&](const pf::Sjis&) {
        std::vector<Op> ops = keep_ops ? s.platform.take_ops() : std::vector<Op>{};
        if (skip > 0) {
            --skip;
            return;
        }
        s.screens.push_back(std::move(ops));
        State st{};
        for (int i = 1; i <= 9; ++i) {
            st.t[i] = p.T_A(static_cast<float>(i));
            st.f[i] = p.F_A(static_cast<float>(i));
        }
        st.answer = p.T_A(21);
        st.condition = p.T_A(22);
        st.answer_text = p.T_SA(21).utf8();
        st.condition_text = p.T_SA(22).utf8();
        s.at_key.push_back(st);
    });
    s.status = program->run();
    s.platform.on_key(nullptr);
    s.keys_left = s.platform.keys_left();
}

bool has_line(const std::vector<Op>& ops, float x1, float y1, float x2, float y2, int colour, float tol = 0.02f) {
    return count_ops(ops, [&](const Op& op) {
               bool forward = near(op.x1, x1, tol) && near(op.y1, y1, tol) && near(op.x2, x2, tol) &&
                              near(op.y2, y2, tol);
               bool back = near(op.x1, x2, tol) && near(op.y1, y2, tol) && near(op.x2, x1, tol) &&
                           near(op.y2, y1, tol);
               return op.kind == Op::Kind::Line && op.colour == colour && (forward || back);
           }) > 0;
}

// Filled sectors of radius 50: the angle marks of the drills and summaries.
std::vector<const Op*> sectors(const std::vector<Op>& ops) {
    std::vector<const Op*> out;
    for (const auto& op : ops) {
        if (op.kind == Op::Kind::Circle && op.filled && op.r == 50) out.push_back(&op);
    }
    return out;
}

// The labels placed by measuring first: the measuring pass draws the text
// at y 1800, then the same characters are drawn on the screen.
struct Label {
    std::string text;
    int colour;
};
std::vector<Label> labels(const std::vector<Op>& ops) {
    std::vector<Label> out;
    std::size_t measured = 0, left = 0;
    for (const auto& op : ops) {
        if (op.kind != Op::Kind::Text) {
            measured = left = 0;
            continue;
        }
        if (op.y1 >= 1700) {
            if (left > 0) left = 0;
            ++measured;
            continue;
        }
        if (measured > 0) {
            out.push_back({"", op.colour});
            left = measured;
            measured = 0;
        }
        if (left > 0) {
            out.back().text += op.text.utf8();
            --left;
        }
    }
    return out;
}

std::string first_char(const std::string& utf8) {
    std::size_t n = 1;
    while (n < utf8.size() && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) ++n;
    return utf8.substr(0, n);
}

// The labels that end in `suffix` ("°" angles, "cm" sides), in drawing order.
std::vector<std::string> labels_ending(const std::vector<Op>& ops, const std::string& suffix, int colour = -1) {
    std::vector<std::string> out;
    for (const auto& l : labels(ops)) {
        if (l.text.size() >= suffix.size() && l.text.compare(l.text.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            (colour < 0 || l.colour == colour)) {
            out.push_back(l.text);
        }
    }
    return out;
}

std::vector<Op> ops_between(const Session& s, std::size_t from, std::size_t to) {
    std::vector<Op> all;
    for (std::size_t i = from; i < to && i < s.screens.size(); ++i) {
        all.insert(all.end(), s.screens[i].begin(), s.screens[i].end());
    }
    return all;
}

// ---------------------------------------------------------------------------
// The sub-menu.

// Out of range or empty: the line again and no item; 10 (also as 20/2 or
// 19/2, 9.5 rounding up) leaves; a fraction inside the range chooses its
// rounded value.
TEST(EsquellCongruenceMenu, RangeFractionsAndLastItem) {
    struct Case {
        const char* typed;
        const char* shows_next;  // what the screen after the entry shows
        bool leaves;
    };
    const Case cases[] = {
        {"0", kSubMenu, false},     {"11", kSubMenu, false},     {"-1", kSubMenu, false},
        {"", kSubMenu, false},      {"10.5", kSubMenu, false},   {"1/0", kSubMenu, false},
        {"7/2", kSss, false},  // 3.5 rounds to item 4, the summary, no key wait
        {"13/2", kClosingTask, false},  // 6.5: item 7, its first answer
        {"10", kMainMenu, true},    {"20/2", kMainMenu, true},  {"19/2", kMainMenu, true},
    };
    for (const Case& c : cases) {
        Script script;
        script.add(std::string(c.typed) + "{Enter}");
        Session s;
        run(s, script);
        const auto& after = s.screens.back();
        if (std::string(c.shows_next) == kClosingTask) {
            EXPECT_TRUE(shows(after, "△ABC≡△QPR…")) << c.typed;
            EXPECT_TRUE(shows(after, kKeyWait)) << c.typed;
        } else {
            EXPECT_TRUE(shows(after, c.shows_next)) << c.typed;
        }
        EXPECT_FALSE(shows(after, kAims)) << c.typed;
        EXPECT_EQ(shows(after, kSubMenu), !c.leaves && std::string(c.typed) != "13/2") << c.typed;
        EXPECT_EQ(count_ops(after, is_whole_clear) > 0, c.leaves || std::string(c.typed) == "7/2" ||
                                                            std::string(c.typed) == "13/2")
            << c.typed;
    }
}

// Main-menu row 3 opens the section; its number is the leading number of
// the typed text, rounded.
TEST(EsquellCongruenceMenu, MainMenuRowThree) {
    for (const char* typed : {"3", "3.4", "2.5", "3/1"}) {
        auto r = testing_support::run_program("esquell", std::string(typed) + "{Enter}");
        ASSERT_FALSE(r.screens.empty()) << typed;
        const auto& last = r.screens.back();
        EXPECT_TRUE(shows(last, kAims)) << typed;
        EXPECT_TRUE(shows(last, "2つの三角形が合同かどうか判断する方法を考えよう。")) << typed;
        EXPECT_TRUE(shows(last, kSubMenu)) << typed;
    }
}

TEST(EsquellCongruenceMenu, AimsOncePerEntry) {
    Script script;
    script.add("4{Enter}4{Enter}10{Enter}3{Enter}");
    Session s;
    run(s, script);
    // Screen 0: the aims and the line; the summary twice without the aims.
    ASSERT_EQ(s.screens.size(), 10u);
    EXPECT_TRUE(has_text(s.screens[0], "<", 44, 240, 3));
    EXPECT_TRUE(has_text(s.screens[0], "1", 44, 305, 0));
    EXPECT_TRUE(has_text(s.screens[0], "2", 44, 370, 0));
    EXPECT_TRUE(shows(s.screens[0], kSubMenu));
    EXPECT_TRUE(shows(s.screens[2], "<三角形の合同条件>"));
    EXPECT_FALSE(shows(s.screens[2], kAims));
    EXPECT_TRUE(shows(s.screens[4], "<三角形の合同条件>"));
    EXPECT_FALSE(shows(s.screens[4], kAims));
    // 10: the main menu, drawn afresh; 3 there: the aims again.
    EXPECT_TRUE(shows(s.screens[7], kMainMenu));
    EXPECT_FALSE(shows(s.screens[7], kAims));
    EXPECT_TRUE(shows(s.screens[9], kAims));
    EXPECT_TRUE(shows(s.screens[9], kSubMenu));
}

// ---------------------------------------------------------------------------
// The fixed items: their key waits, and the sub-menu right after the last.

TEST(EsquellCongruenceItems, KeyWaitsOfEveryFixedItem) {
    struct Item {
        int number;
        int waits;
    };
    const Item items[] = {{1, 8}, {2, 6}, {3, 10}, {4, 0}, {7, 1}, {8, 4}, {9, 5}};
    for (const Item& it : items) {
        Script script;
        script.add(std::to_string(it.number) + "{Enter}");
        const std::size_t first = script.count;
        script.add(std::string(static_cast<std::size_t>(it.waits), 'k'));
        script.add("x{Enter}10{Enter}");
        Session s;
        run(s, script);
        EXPECT_EQ(s.keys_left, 0u) << it.number;
        for (int w = 0; w < it.waits; ++w) {
            EXPECT_TRUE(shows(s.screens.at(first + static_cast<std::size_t>(w)), kKeyWait))
                << "item " << it.number << " wait " << w;
        }
        const auto& end = s.screens.at(first + static_cast<std::size_t>(it.waits));
        EXPECT_TRUE(shows(end, kSubMenu)) << it.number;
        EXPECT_FALSE(shows(end, kKeyWait)) << it.number;
        // The item starts from a clear of the whole screen.
        const auto all = ops_between(s, first - 1, first + static_cast<std::size_t>(it.waits) + 1);
        EXPECT_GE(count_ops(all, is_whole_clear), 1) << it.number;
        // The "x" typed at the sub-menu is no digit: nothing echoed, the line again.
        EXPECT_TRUE(shows(s.screens.at(first + static_cast<std::size_t>(it.waits) + 2), kSubMenu));
    }
}

// The four triangles of two sides and an angle, at the places they are
// drawn, each with its two braces and its one 30° arc.
TEST(EsquellCongruenceItems, TwoSidesFourTriangles) {
    Script script;
    script.add("1{Enter}kkkkkkkk10{Enter}");
    Session s;
    run(s, script);
    auto at = [&](int key) -> const std::vector<Op>& { return s.screens.at(2 + static_cast<std::size_t>(key)); };
    EXPECT_TRUE(has_text(at(0), "Q", 38, 30, 7));
    struct Tri {
        int key;
        float ax, ay, bx, by, cx, cy;
        float vx, vy;  // the vertex marked 30°
    };
    const Tri tris[] = {
        {1, 218.56f, 140, 80, 220, 320, 220, 80, 220},
        {2, 425.95f, 130.56f, 520, 260, 760, 260, 425.95f, 130.56f},
        {3, 870.56f, 127.83f, 920, 280, 1160, 280, 1160, 280},
        {4, 950.35f, 425.28f, 800, 480, 1040, 480, 1040, 480},
    };
    for (const Tri& t : tris) {
        const auto& ops = at(t.key);
        EXPECT_TRUE(has_line(ops, t.ax, t.ay, t.bx, t.by, 0, 0.02f)) << t.key;
        EXPECT_TRUE(has_line(ops, t.bx, t.by, t.cx, t.cy, 0, 0.02f)) << t.key;
        const Op* arc = find_circle(ops, t.vx, t.vy, 42, 0.02f);
        ASSERT_NE(arc, nullptr) << t.key;
        EXPECT_EQ(arc->colour, 3);
        EXPECT_EQ(labels_ending(ops, "cm", 3), (std::vector<std::string>{"6cm", "4cm"})) << t.key;
        EXPECT_EQ(labels_ending(ops, "°", 3), (std::vector<std::string>{"30°"})) << t.key;
        // No grid line: the lines are the three edges.
        EXPECT_EQ(count_ops(ops, [](const Op& op) { return op.kind == Op::Kind::Line && op.y1 < 600; }), 3);
    }
    EXPECT_TRUE(has_text(at(5), "4", 38, 340, 0));
    EXPECT_TRUE(has_text(at(6), "問", 38, 390, 3));
    EXPECT_TRUE(has_text(at(6), "　", 38, 440, 3));
    EXPECT_TRUE(has_text(at(7), "　", 38, 490, 7));
    EXPECT_TRUE(has_text(at(8), "1", 38, 540, 5));
}

// Three sides: the compass arcs of radius 240 from B and 300 from C cross
// at A, 0.04 of a turn either side of it.
TEST(EsquellCongruenceItems, ThreeSidesCompassArcs) {
    Script script;
    script.add("2{Enter}kkkkkk10{Enter}");
    Session s;
    run(s, script);
    auto at = [&](int key) -> const std::vector<Op>& { return s.screens.at(2 + static_cast<std::size_t>(key)); };
    EXPECT_TRUE(has_text(at(0), "Q", 38, 30, 3));
    EXPECT_TRUE(has_text(at(0), "3", 92, 30, 0));  // right after "Q "
    EXPECT_TRUE(has_line(at(1), 120, 460, 480, 460, 0));
    EXPECT_TRUE(has_text(at(1), "B", 90, 436, 3));
    EXPECT_TRUE(has_text(at(1), "C", 488, 436, 3));
    const Op* arc_b = find_circle(at(2), 120, 460, 240, 0.05f);
    ASSERT_NE(arc_b, nullptr);
    EXPECT_NEAR(arc_b->start, 0.8451f - 0.04f, 0.0002f);
    EXPECT_NEAR(arc_b->end, 0.8451f + 0.04f, 0.0002f);
    const Op* arc_c = find_circle(at(3), 480, 460, 300, 0.05f);
    ASSERT_NE(arc_c, nullptr);
    EXPECT_NEAR(arc_c->start, 0.6150f - 0.04f, 0.0002f);
    EXPECT_NEAR(arc_c->end, 0.6150f + 0.04f, 0.0002f);
    EXPECT_NE(find_circle(at(2), 120, 460, 7), nullptr);
    EXPECT_NE(find_circle(at(3), 480, 460, 7), nullptr);
    EXPECT_TRUE(has_line(at(4), 255, 261.57f, 120, 460, 0, 0.05f));
    EXPECT_TRUE(has_text(at(4), "A", 241, 211.57f, 3, 0.05f));
    EXPECT_TRUE(has_line(at(5), 255, 261.57f, 480, 460, 0, 0.05f));
    EXPECT_EQ(labels_ending(ops_between(s, 2, 8), "cm", 3), (std::vector<std::string>{"6cm", "4cm", "5cm"}));
    EXPECT_TRUE(has_text(at(6), "1", 38, 100, 5));
}

// One side and two angles: the two apexes where the construction rays cross,
// and the 45° marked at C in the first case, at A in the second.
TEST(EsquellCongruenceItems, OneSideTwoConstructions) {
    Script script;
    script.add("3{Enter}kkkkkkkkkk10{Enter}");
    Session s;
    run(s, script);
    auto at = [&](int key) -> const std::vector<Op>& { return s.screens.at(2 + static_cast<std::size_t>(key)); };
    EXPECT_TRUE(has_text(at(0), "1", 67, 80, 0));
    EXPECT_TRUE(has_line(at(1), 127, 530, 487, 530, 0));
    EXPECT_TRUE(has_line(at(2), 127, 530, 386.81f, 380, 0, 0.05f));
    EXPECT_TRUE(has_line(at(3), 487, 530, 317.29f, 360.29f, 0, 0.05f));
    EXPECT_NE(find_circle(at(3), 487, 530, 42), nullptr);  // 45° at C
    EXPECT_TRUE(has_text(at(4), "A", 355.2f - 14, 398.2f - 50, 3, 0.1f));
    EXPECT_TRUE(has_line(at(5), 607, 530, 967, 530, 0));
    EXPECT_TRUE(has_line(at(6), 607, 530, 1074.65f, 260, 0, 0.05f));
    EXPECT_TRUE(has_line(at(7), 967, 530, 1060.17f, 182.27f, 0, 0.05f));
    EXPECT_NE(find_circle(at(7), 1032.9f, 284.1f, 42, 0.1f), nullptr);  // 45° at A
    EXPECT_TRUE(has_text(at(8), "A", 1032.9f - 14, 284.1f - 50, 3, 0.1f));
    EXPECT_TRUE(has_text(at(9), "1", 67, 130, 5));
    EXPECT_TRUE(has_text(at(9), "問", 40, 180, 3));
    EXPECT_TRUE(has_text(at(10), "1", 67, 230, 5));
}

// The summary: the boxes, the ticks of the top pair under its outlines, and
// the sectors filled 3 at B and E, 7 at C and F.
TEST(EsquellCongruenceItems, SummaryPairsAndBoxes) {
    Script script;
    script.add("4{Enter}10{Enter}");
    Session s;
    run(s, script);
    const auto& ops = s.screens.at(2);
    auto box_at = [&](float x, float y) {
        return count_ops(ops, [&](const Op& op) {
            return op.kind == Op::Kind::Box && op.x1 == x && op.y1 == y && op.x2 == x + 40 && op.y2 == y + 48 &&
                   op.colour == 3 && op.fill == 13;
        });
    };
    for (float y : {180.0f, 310.0f, 490.0f}) EXPECT_EQ(box_at(40, y), 1) << y;
    for (float y : {30.0f, 230.0f, 482.0f}) EXPECT_EQ(box_at(600, y), 1) << y;
    EXPECT_TRUE(has_text(ops, "<", 118, 30, 5));
    EXPECT_TRUE(has_text(ops, "3", 100, 180, 3));
    EXPECT_TRUE(has_text(ops, "B", 80, 600, 0));
    // Strokes: 6 pairs' worth on top (1+2+3 twice), 3 twice in the middle, 1 twice at the bottom.
    EXPECT_EQ(count_ops(ops, [](const Op& op) {
                  return op.kind == Op::Kind::Line && op.colour == 3 && near(std::hypot(op.x2 - op.x1, op.y2 - op.y1), 32, 0.01f);
              }),
              12 + 6 + 2);
    auto secs = sectors(ops);
    ASSERT_EQ(secs.size(), 6u);
    const float fills[] = {3, 3, 3, 3, 7, 7};
    const float xs[] = {640, 920, 640, 920, 840, 1120};
    const float ys[] = {390, 390, 590, 590, 590, 590};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(secs[i]->fill, fills[i]) << i;
        EXPECT_NEAR(secs[i]->x1, xs[i], 0.01f) << i;
        EXPECT_NEAR(secs[i]->y1, ys[i], 0.01f) << i;
    }
    // The letters of the left triangles in colour 5, of the right ones in 0.
    EXPECT_EQ(labels(ops).size(), 18u);
    EXPECT_TRUE(shows(ops, kSubMenu));
    EXPECT_FALSE(shows(ops, kKeyWait));
}

TEST(EsquellCongruenceItems, AnswersAndExample) {
    Script script;
    script.add("7{Enter}k8{Enter}kkkk9{Enter}kkkkk10{Enter}");
    Session s;
    run(s, script);
    // Item 7: the first answer, then the other two with one key.
    EXPECT_TRUE(has_text(s.screens.at(2), "△", 36, 90, 5));
    EXPECT_FALSE(shows(s.screens.at(2), "△DEF≡△KLJ…"));
    EXPECT_TRUE(has_text(s.screens.at(3), "△", 36, 150, 5));
    EXPECT_TRUE(has_text(s.screens.at(3), "△", 36, 210, 5));
    EXPECT_TRUE(shows(s.screens.at(3), kAsa));
    // Item 8 (keys 5 to 8): the kite, three ticks on AC after the first key.
    auto strokes = [](const std::vector<Op>& ops) {
        return count_ops(ops, [](const Op& op) {
            return op.kind == Op::Kind::Line && op.colour == 3 && near(std::hypot(op.x2 - op.x1, op.y2 - op.y1), 32, 0.01f);
        });
    };
    EXPECT_TRUE(has_line(s.screens.at(5), 280, 260, 280, 580, 0));
    EXPECT_EQ(strokes(s.screens.at(5)), 6);
    EXPECT_EQ(strokes(s.screens.at(6)), 3);
    for (const auto& op : s.screens.at(6)) {
        if (op.kind == Op::Kind::Line && op.colour == 3) {
            EXPECT_EQ(op.width, 5);  // the width the figure left
        }
    }
    EXPECT_TRUE(has_text(s.screens.at(7), "合", 36, 150, 3));
    EXPECT_TRUE(shows(s.screens.at(8), kSss));
    EXPECT_TRUE(has_text(s.screens.at(9), "教", 360, 590, 7));
    // Item 9 (keys 11 to 15): the revealed sectors in colour 5 at O and M.
    EXPECT_EQ(sectors(s.screens.at(11)).size(), 0u);
    EXPECT_EQ(strokes(s.screens.at(11)), 6);
    const auto& q1 = s.screens.at(12);
    ASSERT_EQ(sectors(q1).size(), 2u);
    for (const Op* op : sectors(q1)) {
        EXPECT_EQ(op->fill, 5);
        EXPECT_NEAR(op->x1, 280, 0.01f);
        EXPECT_NEAR(op->y1, 420, 0.01f);
    }
    EXPECT_TRUE(shows(q1, kSas));
    const auto& q2 = s.screens.at(13);
    ASSERT_EQ(sectors(q2).size(), 2u);  // the given angles at C and D
    EXPECT_EQ(sectors(q2)[0]->fill, 3);
    EXPECT_TRUE(has_text(q2, "M", 266, 370, 0));
    EXPECT_EQ(sectors(s.screens.at(14)).size(), 2u);
    EXPECT_EQ(sectors(s.screens.at(14))[0]->fill, 5);
    EXPECT_TRUE(shows(s.screens.at(14), kAsa));
    EXPECT_EQ(strokes(s.screens.at(15)), 6);
    const auto& q3 = s.screens.at(16);
    EXPECT_EQ(strokes(q3), 3);
    EXPECT_TRUE(shows(q3, kSss));
    EXPECT_TRUE(shows(q3, kSubMenu));
}

// ---------------------------------------------------------------------------
// The generators under a scripted generator.

const float kTop = pf::kRandomMax;

struct GeneratorCase {
    const char* name;
    std::vector<float> randoms;  // the eight draws
    float t[10], f[10];          // T(1..9), F(1..9) after the generator
    const char* answer;
    const char* condition;
    std::vector<std::string> angles;  // angle labels as drawn, then those of the reveal
    std::vector<std::string> sides;
    std::vector<std::string> reveal;
    std::size_t def_sides;
};

const GeneratorCase kGenerators[] = {
    {"three sides, bottom of the range",
     {0, 0, 0, 0, 0, 0, 0, 0},
     {0, 46, 49, 85, 46, 49, 85, 46, 49, 85},
     {0, 10, 7, 8, 10, 7, 8, 9, 7, 8},  // GH altered by -1
     "DEF", kSss,
     {"49°", "85°"},
     {"10cm", "7cm", "8cm", "10cm", "7cm", "8cm", "9cm", "7cm", "8cm"},
     {},
     3},
    {"two sides and the angle, top of the range",
     {kTop, kTop, kTop, kTop, kTop, kTop, kTop, kTop},
     {0, 52, 59, 69, 55, 59, 66, 52, 59, 69},  // D and F altered by +3
     {0, 22, 11, 16, 22, 11, 16, 22, 11, 16},
     "GHI", kSas,
     {"59°", "69°", "55°", "52°"},
     {"22cm", "11cm", "16cm", "22cm", "16cm", "22cm", "16cm"},
     {"52°"},
     2},
    {"one side and both angles, mixed",
     {0, kTop, 0.5f, 0, kTop, 0, 0, kTop},
     {0, 46, 53, 81, 46, 53, 81, 43, 53, 84},  // G and I altered by -3
     {0, 16, 9, 10, 16, 9, 10, 16, 9, 10},
     "DEF", kAsa,
     {"46°", "53°", "53°", "81°", "53°", "84°"},
     {"16cm", "9cm", "10cm", "10cm", "10cm"},
     {"81°", "46°", "43°"},
     1},
};

void expect_problem(const Session& s, std::size_t first, const GeneratorCase& g) {
    const State& st = s.at_key.at(first);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(st.t[i], g.t[i]) << g.name << " T(" << i << ")";
        EXPECT_EQ(st.f[i], g.f[i]) << g.name << " F(" << i << ")";
    }
    EXPECT_EQ(st.answer_text, g.answer) << g.name;
    EXPECT_EQ(st.condition_text, g.condition) << g.name;
    const auto& figure = s.screens.at(first);
    EXPECT_EQ(labels_ending(figure, "°", 3), g.angles) << g.name;
    EXPECT_EQ(labels_ending(figure, "cm"), g.sides) << g.name;
    // The sides of DEF in colour 7, the others in 3.
    EXPECT_EQ(labels_ending(figure, "cm", 7).size(), g.def_sides) << g.name;
    EXPECT_EQ(labels_ending(figure, "cm", 3).size(), g.sides.size() - g.def_sides) << g.name;
    // The first key: the reveal marks, then the answer in the box.
    const auto& revealed = s.screens.at(first + 1);
    EXPECT_EQ(labels_ending(revealed, "°", 3), g.reveal) << g.name;
    EXPECT_EQ(sectors(revealed).size(), g.reveal.size()) << g.name;
    EXPECT_TRUE(shows(revealed, g.answer)) << g.name;
    EXPECT_FALSE(shows(revealed, g.condition)) << g.name;
    EXPECT_TRUE(has_text(s.screens.at(first + 2), first_char(g.condition), 477 + 34, 110, 5)) << g.name;
}

TEST(EsquellCongruenceGenerators, ScriptedPracticeSeries) {
    Script script;
    script.add("5{Enter}").problem("1").problem("1").problem("1").add("10{Enter}");
    std::vector<float> randoms;
    for (const auto& g : kGenerators) randoms.insert(randoms.end(), g.randoms.begin(), g.randoms.end());
    Session s;
    run(s, script, randoms);
    EXPECT_EQ(s.keys_left, 0u);
    for (std::size_t p = 0; p < 3; ++p) {
        expect_problem(s, script.problems[p], kGenerators[p]);
        EXPECT_EQ(s.at_key.at(script.problems[p]).condition, static_cast<float>(p + 1));
    }
}

// The drill figure on the screen: vertices 1 A to 9 I; triangle t (0 ABC,
// 1 DEF, 2 GHI) holds vertices 3t+1 to 3t+3.
const pf::Point kDrillVertex[10] = {{0, 0},     {290, 240},  {80, 540},  {380, 540}, {560, 240},
                                    {770, 540}, {470, 540},  {950, 240}, {1160, 540}, {860, 540}};

// More than `margin` inside triangle t.
bool inside_triangle(pf::Point p, int t, float margin) {
    const pf::Point* v = &kDrillVertex[3 * t + 1];
    for (int i = 0; i < 3; ++i) {
        const pf::Point a = v[i], b = v[(i + 1) % 3], c = v[(i + 2) % 3];
        const float ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
        const float side_p = (ex * (p.y - a.y) - ey * (p.x - a.x)) / len;
        const float side_c = (ex * (c.y - a.y) - ey * (c.x - a.x)) / len;
        if ((side_c > 0 ? side_p : -side_p) <= margin) return false;
    }
    return true;
}

// Every angle sector of a problem fills the inner angle of its vertex's
// triangle, and no dot of a side's brace lies inside a triangle.  Returns the
// marked vertices in drawing order.
std::vector<int> check_drill_marks(const std::vector<Op>& ops, const std::string& what) {
    std::vector<int> vertices;
    for (const Op* op : sectors(ops)) {
        int k = 0;
        for (int i = 1; i <= 9; ++i) {
            if (near(op->x1, kDrillVertex[i].x, 0.01f) && near(op->y1, kDrillVertex[i].y, 0.01f)) k = i;
        }
        EXPECT_NE(k, 0) << what << ": a sector off the vertices";
        if (k == 0) continue;
        vertices.push_back(k);
        const int t = (k - 1) / 3;
        // The fractions run clockwise from start to end.
        const float span = std::fmod(op->end - op->start + 1.0f, 1.0f);
        const float middle = (1.0f - (op->start + span / 2)) * 2 * 3.14159265f;
        const pf::Point inward{op->x1 + 20 * std::cos(middle), op->y1 - 20 * std::sin(middle)};
        EXPECT_TRUE(inside_triangle(inward, t, 1)) << what << ": sector at vertex " << k;
        const pf::Point p = kDrillVertex[k], q = kDrillVertex[3 * t + 1 + k % 3],
                        r = kDrillVertex[3 * t + 1 + (k + 1) % 3];
        const float inner = std::acos(((q.x - p.x) * (r.x - p.x) + (q.y - p.y) * (r.y - p.y)) /
                                      (std::hypot(q.x - p.x, q.y - p.y) * std::hypot(r.x - p.x, r.y - p.y)));
        EXPECT_NEAR(span * 360, inner * 180 / 3.14159265f, 0.05f) << what << ": sector at vertex " << k;
    }
    for (const auto& op : ops) {
        if (op.kind != Op::Kind::Circle || op.r != 0.5f) continue;
        for (int t = 0; t < 3; ++t) {
            EXPECT_FALSE(inside_triangle({op.x1, op.y1}, t, 1)) << what << ": a brace dot inside triangle " << t;
        }
    }
    return vertices;
}

// The marks of each condition, before and after the first key: the angles on
// the inner angles of the vertices the condition compares, the braces outside.
TEST(EsquellCongruenceGenerators, MarksOnInnerAnglesBracesOutside) {
    Script script;
    script.add("5{Enter}").problem("1").problem("1").problem("1").add("10{Enter}");
    std::vector<float> randoms;
    for (const auto& g : kGenerators) randoms.insert(randoms.end(), g.randoms.begin(), g.randoms.end());
    Session s;
    run(s, script, randoms);
    // A 1 ... I 9: the generator's angles, then the reveal's.
    const std::vector<int> marked[] = {{2, 3}, {2, 3, 4, 7}, {1, 2, 5, 6, 8, 9}};
    const std::vector<int> revealed[] = {{}, {1}, {3, 4, 7}};
    for (std::size_t p = 0; p < 3; ++p) {
        const std::size_t k = script.problems[p];
        EXPECT_EQ(check_drill_marks(s.screens.at(k), kGenerators[p].name), marked[p]);
        EXPECT_EQ(check_drill_marks(s.screens.at(k + 1), kGenerators[p].name), revealed[p]);
    }
}

// TA draws the condition first: the same three problems in the random drill.
TEST(EsquellCongruenceGenerators, ScriptedRandomDrill) {
    Script script;
    script.add("6{Enter}").problem("2").problem("0").problem("1").add("10{Enter}");
    const float ta[] = {0, 0.5f, kTop};
    std::vector<float> randoms;
    for (std::size_t p = 0; p < 3; ++p) {
        randoms.push_back(ta[p]);
        randoms.insert(randoms.end(), kGenerators[p].randoms.begin(), kGenerators[p].randoms.end());
    }
    Session s;
    run(s, script, randoms);
    EXPECT_EQ(s.keys_left, 0u);
    for (std::size_t p = 0; p < 3; ++p) expect_problem(s, script.problems[p], kGenerators[p]);
    const auto& end = s.screens.at(script.count - 3);  // before the "10" typed at the sub-menu
    EXPECT_TRUE(has_text(end, "教", 40, 600, 7));
    EXPECT_TRUE(shows(end, kSubMenu));
}

// The vertex letters take the colour the last prompt left: 0 first, 5 after
// a typed number, 0 after an empty entry.
TEST(EsquellCongruenceGenerators, LetterColoursFollowThePrompt) {
    Script script;
    script.add("5{Enter}").problem("2").problem("").problem("1").problem("1").problem("1").add("10{Enter}");
    Session s;
    run(s, script);
    const int expected[] = {0, 5, 0, 0, 0};
    for (std::size_t p = 0; p < 5; ++p) {
        const auto& figure = s.screens.at(script.problems[p]);
        int letters = 0;
        for (const auto& l : labels(figure)) {
            if (l.text.size() == 1 && l.text[0] >= 'A' && l.text[0] <= 'I') {
                EXPECT_EQ(l.colour, expected[p]) << p << " " << l.text;
                ++letters;
            }
        }
        EXPECT_EQ(letters, 9) << p;
    }
}

// ---------------------------------------------------------------------------
// Leaving the drills.

TEST(EsquellCongruenceDrills, LeavingOnOne) {
    struct Entry {
        const char* typed;
        bool leaves;
    };
    const Entry entries[] = {{"1", true},  {"1.0", true}, {"2/2", true}, {"01", true}, {"", false},
                             {"0", false}, {"2", false},  {"11", false}, {"1/0", false}};
    for (char drill : {'5', '6'}) {
        for (const auto& e : entries) {
            Script script;
            script.add(std::string(1, drill) + "{Enter}").problem(e.typed);
            if (!e.leaves) script.problem("1");
            if (drill == '5') script.problem("1").problem("1");
            script.add("10{Enter}");
            Session s;
            run(s, script);
            const std::string what = std::string(1, drill) + " «" + e.typed + "»";
            EXPECT_EQ(s.keys_left, 0u) << what;
            const std::size_t first = script.problems[0];
            for (std::size_t w = 0; w < 2; ++w) EXPECT_TRUE(shows(s.screens.at(first + w), kKeyWait)) << what;
            EXPECT_TRUE(shows(s.screens.at(first + 2), kNextStep)) << what;
            const auto& after = s.screens.at(first + 3 + std::string(e.typed).size());
            // A new problem of the same series, the next series, or the end.
            const bool next_series = e.leaves && drill == '5';
            EXPECT_EQ(shows(after, kSubMenu), e.leaves && drill == '6') << what;
            EXPECT_EQ(shows(after, kKeyWait), !e.leaves || next_series) << what;
            EXPECT_EQ(count_ops(after, [](const Op& op) {
                          return op.kind == Op::Kind::Box && op.x1 == 0 && op.y1 == 0 && op.x2 == 1600;
                      }) > 0,
                      next_series)
                << what;
            EXPECT_FALSE(shows(after, "エラー")) << what;
            EXPECT_EQ(shows(after, kClosingTask), e.leaves && drill == '6') << what;
            // The practice ends after its third series, on the sub-menu.
            EXPECT_TRUE(shows(s.screens.at(script.count - 3), kSubMenu)) << what;
        }
    }
}

// ---------------------------------------------------------------------------
// The random drill under the program's own generator.

TEST(EsquellCongruenceDrills, RandomDrillOverManyProblems) {
    Script script;
    script.add("6{Enter}");
    const int kProblems = 240;
    for (int p = 0; p < kProblems; ++p) script.problem(p % 3 == 0 ? "" : p % 3 == 1 ? "0" : "2");
    script.problem("1").add("10{Enter}");
    const std::string kSssU8 = kSss, kSasU8 = kSas, kAsaU8 = kAsa;
    for (const char* time : {"00:00:00", "07:31:12", "12:34:56", "23:59:59"}) {
        Session s;
        run(s, script, {}, time);
        ASSERT_EQ(s.keys_left, 0u) << time;
        int seen[4] = {0, 0, 0, 0};
        int same_as_last = 0;
        float last = 0;
        for (std::size_t k : script.problems) {
            const State& st = s.at_key.at(k);
            const int c = static_cast<int>(st.condition);
            ASSERT_TRUE(c >= 1 && c <= 3) << time;
            ++seen[c];
            same_as_last += st.condition == last ? 1 : 0;
            last = st.condition;
            // The drawn values and the two candidates.
            EXPECT_TRUE(st.t[1] >= 46 && st.t[1] <= 52) << time;
            EXPECT_TRUE(st.t[2] >= st.t[1] + 3 && st.t[2] <= st.t[1] + 7) << time;
            EXPECT_TRUE(st.t[3] >= 69 && st.t[3] <= 85 && st.t[3] >= st.t[2] + 10) << time;
            EXPECT_TRUE(st.f[2] >= 7 && st.f[2] <= 11) << time;
            EXPECT_TRUE(st.f[3] >= st.f[2] + 1 && st.f[3] <= st.f[2] + 5) << time;
            EXPECT_TRUE(st.f[1] >= st.f[3] + 2 && st.f[1] <= st.f[3] + 6) << time;
            const int same = st.answer == 2 ? 3 : 6, other = st.answer == 2 ? 6 : 3;
            ASSERT_TRUE(st.answer == 2 || st.answer == 3) << time;
            int differ = 0;
            for (int i = 1; i <= 3; ++i) {
                EXPECT_EQ(st.t[same + i], st.t[i]) << time;
                EXPECT_EQ(st.f[same + i], st.f[i]) << time;
                differ += (st.t[other + i] != st.t[i]) + (st.f[other + i] != st.f[i]);
            }
            EXPECT_EQ(differ, c == 1 ? 1 : 2) << time;
            if (c == 1) {
                const float d = st.f[other + 1] - st.f[1];
                EXPECT_TRUE(d != 0 && d >= -3 && d <= 3) << time;
            } else {
                const float d = st.t[other + 1] - st.t[1];
                EXPECT_TRUE(d != 0 && d >= -3 && d <= 3 && st.t[other + 3] - st.t[3] == -d) << time;
            }
            EXPECT_EQ(st.answer_text, st.answer == 2 ? "DEF" : "GHI") << time;
            EXPECT_EQ(st.condition_text, c == 1 ? kSssU8 : c == 2 ? kSasU8 : kAsaU8) << time;
            // The marks of the condition, and the reveal after the first key.
            const std::size_t marks = c == 1 ? 2 : c == 2 ? 4 : 6, reveal = c == 1 ? 0 : c == 2 ? 1 : 3;
            EXPECT_EQ(sectors(s.screens.at(k)).size(), marks) << time;
            EXPECT_EQ(sectors(s.screens.at(k + 1)).size(), reveal) << time;
            EXPECT_TRUE(shows(s.screens.at(k + 1), st.answer_text)) << time;
            EXPECT_TRUE(shows(s.screens.at(k + 2), st.condition_text)) << time;
            // Each problem clears below the task row only.
            const auto& figure = s.screens.at(k);
            EXPECT_EQ(count_ops(figure, [](const Op& op) {
                          return op.kind == Op::Kind::Box && op.colour == 15 && op.x1 == 0 && op.y1 == 100 &&
                                 op.x2 == 1320 && op.y2 == 1400;
                      }),
                      1)
                << time;
            if (k != script.problems[0]) {
                EXPECT_EQ(count_ops(figure, is_whole_clear), 0) << time;
            }
        }
        for (int c = 1; c <= 3; ++c) {
            EXPECT_GT(seen[c], kProblems / 5) << time << " condition " << c;
        }
        // Drawn afresh each time: runs of the same condition happen.
        EXPECT_GT(same_as_last, 0) << time;
    }
}

}  // namespace
