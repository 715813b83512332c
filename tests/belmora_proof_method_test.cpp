// Belmora's first section: the figures of the bisector lessons and of the
// drills, and the drills' problems under a scripted random generator.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "lessons/belmora/belmora.h"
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

const char* const kNextStep = "次のステップは１を入力。";
const char* const kSubMenu = "①作図　②証明の筋道　③仮定と結論　④問１　⑤ドリル１　⑥ドリル２　⑦終了";

// Belmora with the number of the drill problem shown last in view.
class Probe : public lessons::Belmora {
public:
    using Belmora::Belmora;
    float last_problem() const { return FMAESU; }
};

// A drill problem: three keys, then the entry at the next-step prompt.
struct Script : testing_support::KeyScript {
    Script() { problem_keys = "kkk"; }
};

struct State {
    float last, t1, t2, t3;
};

// A session with the drill state kept at every key.
struct Session : testing_support::Run {
    std::vector<State> at_key;  // the drill state when key i+1 came
};

void run(Session& s, const testing_support::KeyScript& script, const std::vector<float>& randoms = {},
         const std::string& time = "12:00:00", bool keep_ops = true) {
    testing_support::RunOptions options;
    options.time = time;
    options.randoms = randoms;
    options.keep_ops = keep_ops;
    options.at_key = [&s](fw::Framework& p) {
        const auto& program = static_cast<Probe&>(p);
        s.at_key.push_back({program.last_problem(), program.T_A(1), program.T_A(2), program.T_A(3)});
    };
    static_cast<testing_support::Run&>(s) = testing_support::run_session_of<Probe>(script.keys, options);
}

// Everything drawn from screen `from` up to screen `to` (exclusive).
std::vector<Op> ops_between(const Session& s, std::size_t from, std::size_t to) {
    std::vector<Op> all;
    for (std::size_t i = from; i < to && i < s.screens.size(); ++i) {
        all.insert(all.end(), s.screens[i].begin(), s.screens[i].end());
    }
    return all;
}

bool has_line(const std::vector<Op>& ops, float x1, float y1, float x2, float y2, int colour, float tol = 0.02f) {
    return count_ops(ops, [&](const Op& op) {
               return op.kind == Op::Kind::Line && op.colour == colour && near(op.x1, x1, tol) &&
                      near(op.y1, y1, tol) && near(op.x2, x2, tol) && near(op.y2, y2, tol);
           }) > 0;
}

bool has_circle(const std::vector<Op>& ops, float x, float y, float r, int colour, bool filled,
                float tol = 0.02f) {
    return count_ops(ops, [&](const Op& op) {
               return op.kind == Op::Kind::Circle && op.colour == colour && op.filled == filled &&
                      near(op.x1, x, tol) && near(op.y1, y, tol) && near(op.r, r, tol);
           }) > 0;
}

const Op* find_polyline(const std::vector<Op>& ops, const std::vector<pf::Point>& pts, float tol = 0.02f) {
    for (const auto& op : ops) {
        if (op.kind != Op::Kind::Polyline || op.pts.size() != pts.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            same = same && near(op.pts[i].x, pts[i].x, tol) && near(op.pts[i].y, pts[i].y, tol);
        }
        if (same) return &op;
    }
    return nullptr;
}

// The strokes of the equal-length marks: colour-3 lines of the given length.
int strokes(const std::vector<Op>& ops, float length) {
    return count_ops(ops, [&](const Op& op) {
        return op.kind == Op::Kind::Line && op.colour == 3 &&
               near(std::hypot(op.x2 - op.x1, op.y2 - op.y1), length, 0.01f);
    });
}

// ---------------------------------------------------------------------------
// The construction, key by key.

TEST(BelmoraBisector, ConstructionKeyByKey) {
    Session s;
    run(s, Script().add("1{Enter}1{Enter}kkkkkk7{Enter}7{Enter}x"));
    EXPECT_EQ(s.keys_left(), 1u);
    // screens[4] is the entry, screens[4 + k] what key k revealed.
    const auto& entry = s.screens.at(4);
    EXPECT_TRUE(has_line(entry, 560, 129.45f, 368, 462, 0));
    EXPECT_TRUE(has_line(entry, 752, 462, 368, 462, 0));
    EXPECT_TRUE(has_text(entry, "X", 500, 129.45f, 0));
    EXPECT_TRUE(has_text(entry, "Y", 722, 470, 0));
    EXPECT_TRUE(has_text(entry, "O", 338, 454, 0));
    EXPECT_TRUE(has_text(entry, "∠", 59, 18, 3));  // after the leading blank
    // The frame draws no grid line: the only lines are the two rays.
    EXPECT_EQ(count_ops(entry, [](const Op& op) { return op.kind == Op::Kind::Line; }), 2);

    const auto& key1 = s.screens.at(5);
    EXPECT_TRUE(has_circle(key1, 368, 462, 7, 7, true));
    const Op* arc_o = find_circle(key1, 368, 462, 240);
    ASSERT_NE(arc_o, nullptr);
    EXPECT_EQ(arc_o->colour, 3);
    EXPECT_NEAR(arc_o->start, 0.7933f, 0.0001f);
    EXPECT_NEAR(arc_o->end, 0.04f, 0.0001f);

    const auto& key2 = s.screens.at(6);
    EXPECT_TRUE(has_text(key2, "A", 428, 254.15f, 0));
    EXPECT_TRUE(has_text(key2, "B", 578, 470, 0));

    const auto& key3 = s.screens.at(7);
    EXPECT_TRUE(has_circle(key3, 488, 254.15f, 7, 7, true));
    const Op* arc_a = find_circle(key3, 488, 254.15f, 175.57f);
    ASSERT_NE(arc_a, nullptr);
    EXPECT_NEAR(arc_a->start, 0.0364f - 0.03f, 0.0002f);
    EXPECT_NEAR(arc_a->end, 0.0364f + 0.04f, 0.0002f);

    const auto& key4 = s.screens.at(8);
    EXPECT_TRUE(has_circle(key4, 608, 462, 7, 7, true));
    const Op* arc_b = find_circle(key4, 608, 462, 175.57f);
    ASSERT_NE(arc_b, nullptr);
    EXPECT_NEAR(arc_b->start, 0.7969f - 0.04f, 0.0002f);
    EXPECT_NEAR(arc_b->end, 0.7969f + 0.04f, 0.0002f);

    EXPECT_TRUE(has_text(s.screens.at(9), "C", 666.98f, 302, 0));
    const auto& key6 = s.screens.at(10);
    EXPECT_TRUE(has_line(key6, 742.12f, 246, 368, 462, 0));
    EXPECT_TRUE(shows(key6, kSubMenu));
    // Everything of the figure is drawn at pen width 5.
    for (std::size_t k = 4; k <= 10; ++k) {
        for (const auto& op : s.screens.at(k)) {
            if (op.kind == Op::Kind::Line || op.kind == Op::Kind::Circle) {
                EXPECT_TRUE(op.width == 5 || op.r == 4) << "screen " << k;  // r 4: the field's cursor
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The guided course of the proof.

TEST(BelmoraBisector, CourseFigureMarksAndWipe) {
    Session s;
    run(s, Script().add("1{Enter}2{Enter}" + std::string(23, 'k') + "7{Enter}7{Enter}x"));
    EXPECT_EQ(s.keys_left(), 1u);
    auto at = [&](int key) -> const std::vector<Op>& { return s.screens.at(4 + static_cast<std::size_t>(key)); };

    const auto& entry = at(0);
    EXPECT_TRUE(has_line(entry, 972.0f, 153.59f, 772, 500, 0, 0.06f));
    EXPECT_TRUE(has_line(entry, 1172, 500, 772, 500, 0));
    EXPECT_TRUE(has_line(entry, 1161.71f, 275.0f, 772, 500, 0, 0.06f));
    const Op* arc_o = find_circle(entry, 772, 500, 250);
    ASSERT_NE(arc_o, nullptr);
    EXPECT_EQ(arc_o->colour, 0);
    EXPECT_TRUE(has_text(entry, "Q", 40, 30, 3));
    EXPECT_TRUE(has_text(entry, "三", 94, 80, 3));
    EXPECT_TRUE(has_text(entry, "Q", 40, 140, 7));
    EXPECT_TRUE(has_text(entry, "何", 94, 140, 0));

    // Key 1: the two dots, 50 from O on the halves of the angle.
    EXPECT_TRUE(has_circle(at(1), 807.36f, 464.64f, 8, 5, true, 0.06f));
    EXPECT_TRUE(has_circle(at(1), 820.30f, 487.06f, 8, 5, true, 0.06f));
    // Key 4: AC and BC; key 5: the two triangles under the figure drawn again.
    EXPECT_TRUE(has_line(at(4), 897.0f, 283.49f, 1075.11f, 325.0f, 0, 0.06f));
    const Op* aoc = find_polyline(at(5), {{772, 500}, {1075.11f, 325.0f}, {897.0f, 283.49f}, {772, 500}}, 0.06f);
    ASSERT_NE(aoc, nullptr);
    EXPECT_EQ(aoc->fill, 13);
    const Op* boc = find_polyline(at(5), {{772, 500}, {1075.11f, 325.0f}, {1022, 500}, {772, 500}}, 0.06f);
    ASSERT_NE(boc, nullptr);
    EXPECT_EQ(boc->fill, 11);
    EXPECT_TRUE(has_line(at(5), 972.0f, 153.59f, 772, 500, 0, 0.06f));
    EXPECT_TRUE(has_circle(at(5), 807.36f, 464.64f, 8, 5, true, 0.06f));

    // One tick on OA, one on OB, two on AC and on BC, three on OC; 30 long.
    const int ticks[] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 2, 2, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 24; ++k) EXPECT_EQ(strokes(at(k), 30), ticks[k]) << "after key " << k;
    // The tick on OA crosses OA 8 past its midpoint towards A.
    float mx = (772 + 897.0f) / 2 + 8 * std::cos(3.14159f / 3), my = (500 + 283.49f) / 2 - 8 * std::sin(3.14159f / 3);
    bool crosses = false;
    for (const auto& op : at(7)) {
        if (op.kind == Op::Kind::Line && op.colour == 3) {
            crosses = near((op.x1 + op.x2) / 2, mx, 0.1f) && near((op.y1 + op.y2) / 2, my, 0.1f);
        }
    }
    EXPECT_TRUE(crosses);

    // Key 21 wipes the questions with three boxes; the headings stay.
    std::vector<const Op*> wipes;
    for (const auto& op : at(21)) {
        if (op.kind == Op::Kind::Box && op.colour == 15 && (op.y1 == 140 || op.y1 == 570)) wipes.push_back(&op);
    }
    ASSERT_EQ(wipes.size(), 3u);
    EXPECT_EQ(wipes[0]->x1, 0);
    EXPECT_EQ(wipes[0]->y1, 140);
    EXPECT_EQ(wipes[0]->y2, 250);
    EXPECT_GT(wipes[0]->x2, 94);
    EXPECT_EQ(wipes[1]->y2, 570);
    EXPECT_EQ(wipes[2]->y1, 570);
    EXPECT_EQ(wipes[2]->x2, 3200);
    EXPECT_EQ(wipes[2]->y2, 1170);
    for (const auto& op : at(21)) {
        EXPECT_FALSE(op.kind == Op::Kind::Box && op.y1 < 140);
    }

    // Key 22: the proof from (40, 140); the summary comes with key 23.
    EXPECT_TRUE(has_text(at(22), "<", 256, 140, 7));
    EXPECT_TRUE(has_text(at(22), "△", 40, 190, 0));
    EXPECT_TRUE(has_text(at(22), "O", 40, 240, 3));
    EXPECT_TRUE(has_text(at(22), "∠", 40, 440, 5));
    EXPECT_TRUE(has_text(at(22), "し", 40, 490, 0));
    EXPECT_TRUE(has_text(at(23), "△", 40, 550, 3));
    EXPECT_TRUE(has_text(at(23), "O", 40, 600, 3));
    EXPECT_TRUE(shows(at(23), kSubMenu));
}

TEST(BelmoraBisector, CourseTwiceShowsTheSameFirstScreen) {
    Session s;
    run(s, Script().add("1{Enter}2{Enter}" + std::string(23, 'k') + "2{Enter}kk7{Enter}7{Enter}"));
    auto first = texts_of(s.screens.at(4));
    auto again = texts_of(s.screens.at(4 + 23 + 2));
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].text, again[i].text);
        EXPECT_EQ(first[i].x, again[i].x);
        EXPECT_EQ(first[i].y, again[i].y);
    }
    EXPECT_GE(count_ops(s.screens.at(4 + 23 + 2), is_whole_clear), 1);
}

// ---------------------------------------------------------------------------
// Hypothesis and conclusion, and the exercise answers.

TEST(BelmoraHypothesis, FigureMarksAndClosingLine) {
    Session s;
    run(s, Script().add("1{Enter}3{Enter}kkkkkkkk7{Enter}7{Enter}x"));
    EXPECT_EQ(s.keys_left(), 1u);
    auto at = [&](int key) -> const std::vector<Op>& { return s.screens.at(4 + static_cast<std::size_t>(key)); };
    EXPECT_TRUE(has_line(at(0), 1010.0f, 191.59f, 810, 538, 0, 0.06f));
    EXPECT_TRUE(has_line(at(0), 1113.11f, 363.0f, 935.0f, 321.49f, 0, 0.06f));  // C to A
    EXPECT_TRUE(has_text(at(0), "<", 38, 30, 3));
    EXPECT_TRUE(has_text(at(0), "△", 38, 80, 0));
    EXPECT_EQ(strokes(at(1), 32), 2);
    EXPECT_EQ(strokes(at(2), 32), 4);
    EXPECT_TRUE(has_circle(at(3), 845.36f, 502.64f, 8, 5, true, 0.06f));
    EXPECT_TRUE(has_circle(at(3), 858.30f, 525.06f, 8, 5, true, 0.06f));
    EXPECT_TRUE(has_text(at(4), "O", 38, 140, 3));
    EXPECT_TRUE(has_text(at(5), "仮", 38, 200, 5));
    EXPECT_TRUE(has_text(at(5), "結", 38, 250, 5));
    EXPECT_TRUE(has_text(at(6), "例", 38, 330, 3));
    EXPECT_TRUE(has_text(at(6), "の", 114, 380, 0));
    EXPECT_TRUE(has_text(at(7), "仮", 38, 430, 3));
    EXPECT_TRUE(has_text(at(7), "結", 38, 480, 3));
    EXPECT_TRUE(has_text(at(8), "教", 40, 590, 7));
    EXPECT_TRUE(shows(at(8), kSubMenu));
    EXPECT_TRUE(s.key_at_menu.at(4 + 8));
}

TEST(BelmoraAnswers, RowsAndTheirLabels) {
    Session s;
    run(s, Script().add("1{Enter}4{Enter}kkkkkk7{Enter}7{Enter}x"));
    EXPECT_EQ(s.keys_left(), 1u);
    auto all = ops_between(s, 4, 11);
    EXPECT_TRUE(has_text(all, "教", 114, 30, 3));
    for (float y : {110.0f, 240.0f, 370.0f}) {
        EXPECT_TRUE(has_text(all, "(", 38, y, 3)) << y;
        EXPECT_TRUE(has_text(all, "結", 114, y + 50, 0)) << y;
    }
    // Each key fills one answer, in colour 5.
    auto answers = [&](int key) {
        int n = 0;
        for (const auto& t : texts_of(s.screens.at(4 + static_cast<std::size_t>(key)))) n += t.colour == 5 && t.y < 600;
        return n > 0;
    };
    EXPECT_FALSE(answers(0));
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(answers(k)) << k;
}

// ---------------------------------------------------------------------------
// The drill figures.

TEST(BelmoraDrillFigures, PointsOfTheThreeFigures) {
    // Condition drill problems 1 (figure 1), 3 (figure 2) and 5 (figure 3).
    Script script;
    script.add("1{Enter}5{Enter}").problem("2").problem("2").problem("1").add("7{Enter}7{Enter}");
    Session s;
    run(s, script, {0, 0, 0.4f, 0, 0.7f, 0});
    auto figure = [&](int p) -> const std::vector<Op>& {
        return s.screens.at(script.problems[static_cast<std::size_t>(p)]);
    };

    const Op* kite = find_polyline(figure(0), {{1000, 160}, {840, 260}, {1000, 440}, {1160, 260}, {1000, 160}});
    ASSERT_NE(kite, nullptr);
    EXPECT_EQ(kite->colour, 0);
    EXPECT_FALSE(kite->filled);
    EXPECT_TRUE(has_line(figure(0), 1000, 160, 1000, 440, 0));
    EXPECT_TRUE(has_text(figure(0), "A", 986, 110, 0));
    EXPECT_TRUE(has_text(figure(0), "C", 986, 448, 0));

    EXPECT_NE(find_polyline(figure(1), {{840, 160}, {880, 480}, {1160, 160}, {1120, 480}, {840, 160}}), nullptr);
    EXPECT_TRUE(has_text(figure(1), "E", 986, 282.86f, 0));

    auto tri = figure(2);
    EXPECT_NE(find_polyline(tri, {{1200, 400}, {968.60f, 124.22f}, {992.72f, 400}, {1200, 400}}), nullptr);
    EXPECT_NE(find_polyline(tri, {{1200, 400}, {1066.77f, 241.22f}, {840, 400}, {1200, 400}}), nullptr);
    EXPECT_TRUE(has_text(tri, "C", 978.72f, 400, 0));
    // No grid line in any figure: no line but the kite's diagonal.
    for (int p = 0; p < 3; ++p) {
        int lines = count_ops(figure(p), [](const Op& op) { return op.kind == Op::Kind::Line && op.colour != 3; });
        EXPECT_EQ(lines, p == 0 ? 1 : 0) << p;
    }
}

// ---------------------------------------------------------------------------
// The drills.

// The problem on screen at the first key of each problem.
std::vector<float> problems_shown(const Session& s, const Script& script) {
    std::vector<float> out;
    for (std::size_t k : script.problems) out.push_back(s.at_key.at(k).t3);
    return out;
}

// A generator value just below 1 makes INT(v * n + 1) come out as n + 1 in
// single precision; the problem numbers still stay in range.
TEST(BelmoraDrills, ScriptedSequenceAndRangeAtTheTop) {
    const float kAlmostOne = 0.99999994f;
    ASSERT_EQ(std::floor(kAlmostOne * 2 + 1), 3.0f);
    ASSERT_EQ(std::floor(kAlmostOne * 4 + 1), 5.0f);

    Script script;
    script.add("1{Enter}5{Enter}").problem("2").problem("2").problem("2").problem("1");
    script.add("6{Enter}").problem("2").problem("1").add("7{Enter}7{Enter}x");
    Session s;
    run(s, script,
        {0, 0,                      // 1
         0, 0, 0.4f, 0.6f,          // 1 again: drawn anew, 4
         pf::kRandomMax, pf::kRandomMax,  // 6
         kAlmostOne, kAlmostOne,    // 6 again (held in range): drawn anew
         0, kAlmostOne,             // figure 1, variant 2: 2
         pf::kRandomMax, pf::kRandomMax,  // property drill: 12
         kAlmostOne, kAlmostOne,    // 12 again: drawn anew
         0, kAlmostOne});           // figure 1, variant 4: 4
    EXPECT_EQ(s.keys_left(), 1u);
    EXPECT_EQ(problems_shown(s, script), (std::vector<float>{1, 4, 6, 2, 12, 4}));
    for (std::size_t k : script.problems) {
        const State& st = s.at_key.at(k);
        EXPECT_GE(st.t1, 1);
        EXPECT_LE(st.t1, 3);
        EXPECT_EQ(st.last, st.t3);
    }
    // Problem 2 of the condition drill stands on figure 1.
    EXPECT_EQ(s.at_key.at(script.problems[3]).t1, 1);
    EXPECT_EQ(s.at_key.at(script.problems[3]).t2, 2);
}

TEST(BelmoraDrills, NoRepeatAcrossBothDrillsAndReentry) {
    Script script;
    script.add("1{Enter}5{Enter}").problem("1");       // condition 3
    script.add("6{Enter}").problem("1");               // property: 3 refused, 1
    script.add("5{Enter}").problem("1");               // condition: 1 refused, 4
    script.add("5{Enter}").problem("1");               // again: 4 refused, 1
    script.add("7{Enter}7{Enter}x");
    Session s;
    run(s, script, {0.5f, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0});
    EXPECT_EQ(s.keys_left(), 1u);
    EXPECT_EQ(problems_shown(s, script), (std::vector<float>{3, 1, 4, 1}));
}

// Under the program's own generator: long runs of both drills, in and out,
// never show the same problem twice in a row.
TEST(BelmoraDrills, NeverTheSameProblemTwiceInARow) {
    Script script;
    script.add("1{Enter}");
    for (int round = 0; round < 40; ++round) {
        script.add(round % 2 == 0 ? "5{Enter}" : "6{Enter}");
        for (int p = 0; p < 9; ++p) script.problem(p % 3 == 0 ? "" : p % 3 == 1 ? "0" : "2");
        script.problem(round % 3 == 0 ? "1" : round % 3 == 1 ? "1.0" : "2/2");
    }
    script.add("7{Enter}7{Enter}x");
    for (const char* time : {"00:00:00", "12:34:56", "23:59:59"}) {
        Session s;
        run(s, script, {}, time, false);
        EXPECT_EQ(s.keys_left(), 1u) << time;
        auto shown = problems_shown(s, script);
        for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << time << " #" << i;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            bool condition = (i / 10) % 2 == 0;
            EXPECT_GE(shown[i], 1) << time;
            EXPECT_LE(shown[i], condition ? 6 : 12) << time;
        }
    }
}

// Three key waits, then the next-step prompt; 1 (also as 1.0 or 2/2) leaves,
// anything else brings the next problem.
TEST(BelmoraDrills, KeyWaitsAndLeaving) {
    struct Entry {
        const char* typed;
        bool leaves;
    };
    const Entry entries[] = {{"1", true},  {"1.0", true}, {"2/2", true}, {"", false},
                             {"0", false}, {"2", false},  {"1/0", false}, {"11", false}};
    for (char drill : {'5', '6'}) {
        for (const auto& e : entries) {
            Script script;
            script.add(std::string("1{Enter}") + drill + "{Enter}").problem(e.typed);
            if (!e.leaves) script.problem("1");
            script.add("7{Enter}7{Enter}x");
            Session s;
            run(s, script);
            EXPECT_EQ(s.keys_left(), 1u) << drill << " «" << e.typed << "»";
            std::size_t first = script.problems[0];
            for (std::size_t w = 0; w < 3; ++w) EXPECT_FALSE(s.key_at_menu.at(first + w)) << w;
            EXPECT_TRUE(shows(s.screens.at(first + 3), kNextStep));
            const auto& after = s.screens.at(first + 3 + std::string(e.typed).size() + 1);
            EXPECT_EQ(shows(after, kSubMenu), e.leaves) << drill << " «" << e.typed << "»";
            EXPECT_EQ(s.key_at_menu.at(first + 3 + std::string(e.typed).size() + 1), e.leaves)
                << drill << " «" << e.typed << "»";
            EXPECT_FALSE(shows(after, "エラー")) << e.typed;
        }
    }
}

// Problems 5 and 6 of the condition drill: triangle ABC filled, ADE outlined
// at width 8, then the marks again at width 5 and the common angle last.
TEST(BelmoraDrills, HighlightOfTheCommonVertexProblems) {
    Script script;
    script.add("1{Enter}5{Enter}").problem("2").problem("1").add("7{Enter}7{Enter}");
    Session s;
    run(s, script, {0.7f, 0, 0.7f, 0.7f});
    ASSERT_EQ(problems_shown(s, script), (std::vector<float>{5, 6}));
    for (std::size_t p = 0; p < 2; ++p) {
        const auto& marks = s.screens.at(script.problems[p] + 3);  // after the third key
        std::size_t fill = marks.size(), outline = marks.size();
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const Op& op = marks[i];
            if (op.kind != Op::Kind::Polyline) continue;
            if (op.filled && op.fill == 13) fill = i;
            if (!op.filled && op.colour == 9) outline = i;
        }
        ASSERT_LT(fill, marks.size()) << p;
        ASSERT_LT(outline, marks.size()) << p;
        EXPECT_LT(fill, outline);
        EXPECT_EQ(marks[outline].width, 8);
        // The last mark: the angle at A, from AB to AD, in colour 7 or 3.
        std::size_t prompt = outline;
        while (prompt < marks.size() && !(marks[prompt].kind == Op::Kind::Box && marks[prompt].x1 == 96)) ++prompt;
        const Op* last_sector = nullptr;
        for (std::size_t i = outline; i < prompt; ++i) {
            if (marks[i].kind == Op::Kind::Circle && marks[i].filled) last_sector = &marks[i];
            if (i > outline && marks[i].kind != Op::Kind::Text) {
                EXPECT_EQ(marks[i].width, 5) << i;
            }
        }
        ASSERT_NE(last_sector, nullptr);
        EXPECT_NEAR(last_sector->x1, 1200, 0.01f);
        EXPECT_NEAR(last_sector->y1, 400, 0.01f);
        EXPECT_EQ(last_sector->fill, p == 0 ? 7 : 3);
    }
}

}  // namespace
