// Belmora's sections 2 to 5: the sub-menus, the key waits of every item, the
// midpoint flag and the figure points the worked answers are built on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lessons/belmora/belmora.h"
#include "lessons/belmora/sections.h"
#include "support/test_support.h"

namespace {

using pf::Op;

// Enters one section from the first `entries` main-menu entries, as the main
// menu would after its clear; later entries only wait for the keys to run out.
class SectionsProbe : public lessons::BelmoraSections {
public:
    SectionsProbe(pf::Platform& p, int section, std::uint64_t entries = 1)
        : BelmoraSections(p, lessons::Belmora::kTraits), section_(section), entries_(entries) {}

protected:
    void MAIN_MENU() override {
        if (main_menu_entries() > entries_) {
            for (;;) PF_INKEY();
        }
        switch (section_) {
            case 2: run_section(GROUNDS_SECTION); break;
            case 3: run_section(ELEMENTARY_PROBLEMS_SECTION); break;
            case 4: run_section(CHAPTER_PROBLEMS_A_SECTION); break;
            case 5: run_section(CHAPTER_PROBLEMS_B_SECTION); break;
        }
    }

private:
    int section_;
    std::uint64_t entries_;
};

// A section entered straight from the first `entries` main-menu entries.
struct Session : testing_support::Run {
    std::vector<Op> ops;  // everything drawn

    Session(int section, const std::string& keys, std::uint64_t entries = 1)
        : Run(testing_support::run_session(
              [=](pf::Platform& p) { return std::make_unique<SectionsProbe>(p, section, entries); }, keys)),
          ops(all_ops()) {}
    // Returns to the main menu so far (the first entry is the start).
    std::uint64_t returns() const { return program->main_menu_entries() - 1; }
    int count(const std::string& utf8) const { return testing_support::count_text(ops, utf8); }
    float x(int slot) { return program->X_A(static_cast<float>(slot)); }
    float y(int slot) { return program->Y_A(static_cast<float>(slot)); }
};

std::string keys(int n) { return std::string(static_cast<std::size_t>(n), 'k'); }
std::string choose(const std::string& number) { return number + "{Enter}"; }

// The last item of each sub-menu, as its line ends (the plain text sets it in
// full-width characters).
struct SectionMenu {
    int section;
    int last;
    const char* end_label;
};
constexpr SectionMenu kMenus[] = {{2, 6, "⑥終了"}, {3, 3, "③終了"}, {4, 4, "④終了"}, {5, 4, "④終了"}};

TEST(BelmoraSubMenus, OutOfRangeAsksAgainAndTheLastItemReturns) {
    for (const auto& m : kMenus) {
        SCOPED_TRACE(m.section);
        // 0, last+1, -1, an empty entry, 1/0 (a zero divisor gives 0) and a
        // fraction above the range: each asks again and draws nothing else.
        const std::string above = std::to_string(m.last) + ".5";
        Session s(m.section, choose("0") + choose(std::to_string(m.last + 1)) + choose("-1") + choose("") +
                                 choose("1/0") + choose(above) + choose(std::to_string(m.last)));
        EXPECT_EQ(s.status, 0);
        EXPECT_EQ(s.returns(), 1u);
        EXPECT_EQ(s.count(m.end_label), 7);
        EXPECT_EQ(s.lesson_keys(), 0);
    }
}

TEST(BelmoraSubMenus, AimsScreenOncePerEntryOfSectionTwo) {
    // Item 2 (five waits), back to the main menu, in again and out at once.
    Session s(2, choose("2") + keys(5) + choose("6") + choose("6"), 2);
    EXPECT_EQ(s.returns(), 2u);
    EXPECT_EQ(s.count("<めあて>"), 2);
    EXPECT_EQ(s.count("根拠を明らかにして証明しよう。"), 2);
    EXPECT_EQ(s.count("⑥終了"), 3);
}

TEST(BelmoraSubMenus, FractionsInRangeChooseAnItem) {
    // 3/2 in section 3 is item 2 (eleven waits); 11/2 in section 2 is 6.
    Session three(3, choose("3/2") + keys(11) + choose("3"));
    EXPECT_EQ(three.lesson_keys(), 11);
    EXPECT_EQ(three.returns(), 1u);
    Session two(2, choose("11/2"));
    EXPECT_EQ(two.returns(), 1u);
}

// Through the real main menu: rows 2 to 5 open their sections (section 2 with
// its aims), and each last sub-menu item brings the menu back.
TEST(BelmoraSubMenus, MainMenuRowsOpenTheSections) {
    auto run = testing_support::run_program(
        "belmora", choose("2") + choose("6") + choose("3") + choose("3") + choose("4") + choose("4") + choose("5") +
                       choose("4") + choose("7"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.program->main_menu_entries(), 5u);
    std::vector<Op> all;
    for (const auto& screen : run.screens) all.insert(all.end(), screen.begin(), screen.end());
    const std::string text = testing_support::joined_text(all);
    for (const char* line : {"⑥終了", "③終了", "①１，２", "③３"}) EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_NE(text.find("<めあて>"), std::string::npos);
}

// Every item: its key waits, then the sub-menu line again under its last
// screen, and the last number from there returns.
TEST(BelmoraSections, KeyWaitsOfEveryItem) {
    struct Case {
        int section, item, waits;
    };
    const Case cases[] = {{2, 1, 3},  {2, 2, 5}, {2, 3, 15}, {2, 4, 12}, {2, 5, 7}, {3, 1, 5},
                          {3, 2, 11}, {4, 1, 3}, {4, 2, 1},  {4, 3, 4},  {5, 1, 7}, {5, 2, 1},
                          {5, 3, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.section) + "/" + std::to_string(c.item));
        const SectionMenu& m = kMenus[c.section - 2];
        Session s(c.section, choose(std::to_string(c.item)) + keys(c.waits) + choose(std::to_string(m.last)));
        EXPECT_EQ(s.lesson_keys(), c.waits);
        EXPECT_EQ(s.returns(), 1u);
        EXPECT_EQ(s.count(m.end_label), 2);
        // One key short: the item is still waiting when the keys run out.
        Session short_of(c.section, choose(std::to_string(c.item)) + keys(c.waits - 1));
        EXPECT_EQ(short_of.count(m.end_label), 1);
    }
}

TEST(BelmoraSections, PupilsProofsLeaveTheMidpointLessonItsWaits) {
    // Both pupils' proofs, then the midpoint lesson: its two inner waits stay.
    Session s(2, choose("4") + keys(12) + choose("5") + keys(7) + choose("3") + keys(15) + choose("6"));
    EXPECT_EQ(s.lesson_keys(), 12 + 7 + 15);
    EXPECT_EQ(s.returns(), 1u);
    EXPECT_EQ(s.program->NASI, 0);
}

// Where a text stands: its first character (the text routine draws one
// character at a time), the first drawn at that row.
struct Placed {
    const char* text;
    float x, y;
};
void expect_texts(const Session& s, std::initializer_list<Placed> placed) {
    const auto texts = testing_support::texts_of(s.ops);
    for (const auto& p : placed) {
        SCOPED_TRACE(p.text);
        bool found = false;
        for (const auto& t : texts) {
            if (t.text == p.text && t.y == p.y) {
                EXPECT_NEAR(t.x, p.x, 0.5f);
                found = true;
                break;
            }
        }
        EXPECT_TRUE(found);
    }
}

// A text after a blank goes on along the blank's row; the answers drawn into
// the blanks move nothing that follows.
TEST(BelmoraSections, TextsFollowTheirBlanksAndRows) {
    Session boxes(2, choose("2") + keys(5));
    expect_texts(boxes, {{"か", 36 + 114 + 4, 190}, {"か", 36 + 266 + 4, 250}, {"E", 36, 610}});
    Session pupil(2, choose("5") + keys(7));
    expect_texts(pupil, {{"か", 40 + 627 + 4, 330}, {"み", 40, 560}, {"図", 40, 610}});
    // Each answer of item 1 starts where its question ended.
    Session q1(2, choose("1") + keys(3));
    expect_texts(q1, {{"E", q1.program->T_A(1), 200}, {"E", q1.program->T_A(2), 310},
                      {"△", q1.program->T_A(3), 420}});
}

constexpr float kTol = 0.15f;

void expect_point(Session& s, int slot, float x, float y) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_NEAR(s.x(slot), x, kTol);
    EXPECT_NEAR(s.y(slot), y, kTol);
}

struct Pt {
    int slot;
    float x, y;
};

// Runs one item up to a given key wait (the keys run out there) and checks
// the points its figures have left.
void expect_points(int section, int item, int keys_given, std::initializer_list<Pt> pts) {
    Session s(section, choose(std::to_string(item)) + keys(keys_given));
    for (const auto& p : pts) expect_point(s, p.slot, p.x, p.y);
}

TEST(BelmoraFigures, MidpointAndBowtiePoints) {
    expect_points(2, 1, 0, {{0, 1010, 350}, {1, 890, 190}, {2, 1130, 510}, {3, 850, 510}, {4, 1170, 190}});
    expect_points(2, 3, 0,
                  {{0, 280, 430}, {3, 120, 590}, {10, 682, 430}, {11, 562, 270}, {13, 522, 590}, {14, 842, 270}});
    expect_points(2, 4, 0, {{0, 960, 230}, {1, 840, 70}, {3, 800, 390}, {4, 1120, 70}});
    expect_points(2, 5, 0, {{10, 962, 230}, {11, 842, 70}, {12, 1082, 390}, {13, 802, 390}, {14, 1122, 70}});
}

TEST(BelmoraFigures, TrianglePairsAndSharedAngle) {
    expect_points(3, 1, 0, {{1, 880, 80}, {2, 730, 280}, {3, 980, 280}, {11, 880, 380}, {12, 730, 580}, {13, 980, 580}});
    expect_points(3, 2, 0, {{1, 800, 130}, {2, 900, 380}, {3, 1100, 380}, {4, 1200, 130}, {5, 900, 380}, {6, 1100, 380}});
    expect_points(4, 3, 0, {{1, 720, 250}, {2, 1040, 410}, {3, 960, 130}, {4, 1040, 90}, {5, 960, 370}});
}

TEST(BelmoraFigures, IntersectionPoints) {
    // E of the crossed triangles, after the last step.
    expect_points(4, 1, 3, {{2, 1055.7f, 465.7f}});
    // The zigzag (first step) and the dart (second step).
    expect_points(4, 2, 0, {{4, 674.3f, 240}, {3, 277.0f, 240}, {0, 367.3f, 417.2f}, {9, 40, 417.2f}, {10, 440, 417.2f}});
    expect_points(4, 2, 1, {{4, 1095.7f, 270}, {3, 804.6f, 190}, {2, 967.7f, 510}, {0, 902.3f, 381.7f}});
    // The pentagon between l and m, and the meeting point of the bisectors.
    expect_points(5, 1, 0,
                  {{1, 740.8f, 245.0f}, {2, 747.7f, 444.9f}, {3, 940, 500}, {4, 1051.8f, 334.2f}, {5, 928.7f, 176.6f},
                   {6, 749.7f, 500.0f}, {7, 753.2f, 599.9f}, {10, 640, 245.0f}, {11, 1140, 245.0f}});
    expect_points(5, 1, 4, {{1, 830, 150}, {2, 980, 550}, {3, 1118.6f, 350.0f}});
}

TEST(BelmoraFigures, FoldedRectanglesReflectTheirCorners) {
    expect_points(5, 2, 0, {{1, 80, 410.8f}, {4, 400, 410.8f}, {5, 194.3f, 314.9f}, {6, 274.8f, 410.8f}});
    expect_points(5, 2, 1, {{5, 934.4f, 280}, {8, 762.4f, 210.5f}, {7, 657.5f, 470.1f}, {9, 720, 495.4f}});
}

TEST(BelmoraFigures, SectorsCoverTheInteriorAngles) {
    Session s(5, choose("3"));
    const Pt vertices[] = {{1, 1080, 250},       {2, 953.6f, 143.9f}, {3, 791.1f, 172.6f},
                           {4, 734.7f, 327.6f},  {5, 861.1f, 433.7f}, {6, 1023.6f, 405.0f}};
    for (const auto& v : vertices) expect_point(s, v.slot, v.x, v.y);
    // Start and end fractions of each coloured sector, vertex 1 to 6.
    const float fractions[][2] = {{0.3056f, 0.6111f}, {0.1111f, 0.4722f}, {0.9722f, 0.3056f},
                                  {0.8056f, 0.1111f}, {0.6111f, 0.9722f}, {0.4722f, 0.8056f}};
    std::vector<Op> sectors;
    for (const auto& op : s.ops)
        if (op.kind == Op::Kind::Circle && op.filled && op.fill == 13) sectors.push_back(op);
    ASSERT_EQ(sectors.size(), 6u);
    float turn = 0;
    for (std::size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_NEAR(sectors[k].start, fractions[k][0], 1e-3f);
        EXPECT_NEAR(sectors[k].end, fractions[k][1], 1e-3f);
        EXPECT_NEAR(sectors[k].r, 82.5f, 1e-4f);
        EXPECT_NEAR(sectors[k].x1, vertices[k].x, kTol);
        float span = sectors[k].end - sectors[k].start;
        if (span < 0) span += 1;  // the arc passes fraction 0
        turn += span;
    }
    EXPECT_NEAR(turn * 360, 720, 0.1f);  // the hexagon's interior angles
}

}  // namespace
