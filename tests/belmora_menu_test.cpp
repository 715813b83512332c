// Belmora's main menu and the sub-menu of its first section: the range
// tests on the value, the dispatch on the typed text, the aims screen and
// the return paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "lessons/belmora/belmora.h"
#include "support/test_support.h"

using pf::Op;
using testing_support::joined_text;
using testing_support::run_program;
using testing_support::shows;

namespace {

const char* const kMenuHeader = "メニュー";
const char* const kAims = "<めあて>";
const char* const kSectionOneAim = "角の二等分線の証明から証明のすじ道をつかもう。";
// As drawn: the prompts write digits full-width, and the lesson text does
// not draw its one-byte blanks.
const char* const kSubMenu = "①作図　②証明の筋道　③仮定と結論　④問１　⑤ドリル１　⑥ドリル２　⑦終了";

bool is_box(const Op& op, float x1, float y1, float x2, float y2) {
    return op.kind == Op::Kind::Box && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2;
}
bool is_whole_clear(const Op& op) { return is_box(op, 0, 0, 1760, 1800) && op.colour == 15; }
bool is_work_area_clear(const Op& op) { return is_box(op, 0, 54, 1440, 900) && op.colour == 15; }
bool is_answer_row_clear(const Op& op) { return is_box(op, 816, 640, 1872, 690) && op.colour == 15; }

// Number of keys in a key script without named keys, plus its Enter.
std::size_t keys_of_entry(const std::string& entry) { return entry.size() + 1; }

enum class After { Ends, Redraw, EmptySlotOrLaterSection, SectionOne };

// What the main menu did with one entry, read from what was drawn after its
// Enter (the program is then ended by 7, which stays unread when the entry
// itself ended it).
After classify(const std::string& entry) {
    auto r = run_program("belmora", entry + "{Enter}7{Enter}");
    EXPECT_EQ(r.status, 0);
    if (r.platform->keys_left() == 2) return After::Ends;
    EXPECT_EQ(r.platform->keys_left(), 0u) << entry;
    const auto& ops = r.screens.at(keys_of_entry(entry));
    std::size_t i = 0;
    while (i < ops.size() && !is_answer_row_clear(ops[i])) ++i;
    EXPECT_LT(i + 1, ops.size()) << entry;
    if (i + 1 >= ops.size()) return After::Redraw;
    if (is_work_area_clear(ops[i + 1])) return After::Redraw;
    EXPECT_TRUE(is_whole_clear(ops[i + 1])) << entry;
    return shows(ops, kSectionOneAim) ? After::SectionOne : After::EmptySlotOrLaterSection;
}

struct EntryCase {
    const char* entry;
    After after;
};

// The range and the end are decided by the value (a/b is the quotient), the
// section by the leading number of the typed text.
const EntryCase kEntries[] = {
    {"7", After::Ends},
    {"7.0", After::Ends},
    {"14/2", After::Ends},
    {"0", After::Redraw},
    {"8", After::Redraw},
    {"-1", After::Redraw},
    {"", After::Redraw},
    {"16/2", After::Redraw},
    {"1/2", After::Redraw},
    {"7.5", After::Redraw},
    {"1/0", After::Redraw},  // a zero divisor gives 0
    {"6", After::EmptySlotOrLaterSection},
    {"6/3", After::EmptySlotOrLaterSection},
    {"4/2", After::EmptySlotOrLaterSection},
    {"1", After::SectionOne},
    {"2/2", After::EmptySlotOrLaterSection},  // value 1, text 2: row 2
    {"9/3", After::SectionOne},               // text 9 has no row
    {"7/2", After::SectionOne},               // text 7 has no row either
    {"-2/-1", After::SectionOne},
};

TEST(BelmoraMainMenu, EntryTable) {
    for (const auto& c : kEntries) {
        EXPECT_EQ(classify(c.entry), c.after) << "entry «" << c.entry << "»";
    }
}

TEST(BelmoraMainMenu, PanelRowsAndPrompt) {
    auto r = run_program("belmora", "7{Enter}");
    ASSERT_FALSE(r.screens.empty());
    const auto& ops = r.screens[0];
    ASSERT_GE(ops.size(), 3u);
    EXPECT_TRUE(is_work_area_clear(ops[0]));
    EXPECT_TRUE(is_whole_clear(ops[1]));
    EXPECT_TRUE(is_box(ops[2], 22, 10, 1342, 610));
    EXPECT_EQ(ops[2].colour, 15);
    EXPECT_EQ(ops[2].fill, 10);
    auto texts = testing_support::texts_of(ops);
    // The first character of each row, its place and its colour.
    struct Row {
        const char* first;
        float y;
        int colour;
    };
    const Row rows[] = {{"1", 120, 13}, {"2", 180, 15}, {"3", 240, 13}, {"4", 300, 15},
                        {"5", 360, 13}, {"6", 420, 15}, {"7", 480, 13}};
    for (const auto& row : rows) {
        bool found = false;
        for (const auto& t : texts) {
            if (t.x == 44 && t.y == row.y) {
                found = true;
                EXPECT_EQ(t.colour, row.colour) << row.first;
                break;
            }
        }
        EXPECT_TRUE(found) << "row " << row.first;
    }
    std::string all = joined_text(ops);
    for (const char* s : {"証明のすすめ方、仮定と結論", "根拠を明らかにした証明", "P121基本の問題", "P122章の問題A",
                          "P123章の問題B", "終了", "番号を入力して下さい。"}) {
        EXPECT_NE(all.find(s), std::string::npos) << s;
    }
    EXPECT_EQ(texts.at(0).x, 264);
    EXPECT_EQ(texts.at(0).y, 30);
    EXPECT_EQ(texts.at(0).colour, 15);
}

TEST(BelmoraSubMenu, RangeAndReturn) {
    // Out of range: only the prompt row is written again, over the aims.
    for (const char* entry : {"0", "8", "", "7.5", "-3"}) {
        std::string e = entry;
        auto r = run_program("belmora", "1{Enter}" + e + "{Enter}7{Enter}7{Enter}x");
        EXPECT_EQ(r.platform->keys_left(), 1u) << e;
        const auto& after = r.screens.at(2 + keys_of_entry(e));
        EXPECT_TRUE(shows(after, kSubMenu)) << e;
        for (const auto& op : after) {
            EXPECT_FALSE(is_whole_clear(op)) << e;
            EXPECT_FALSE(is_work_area_clear(op)) << e;
        }
    }
    // A fraction in range goes to the nearest item: 1.5 opens item 2.
    {
        auto r = run_program("belmora", "1{Enter}1.5{Enter}");
        EXPECT_TRUE(shows(r.screens.at(6), "Q1何がいえればよいですか?"));
    }
    // 7 and 14/2 (value 7) go back to the main menu; so does 6.6.
    for (const char* entry : {"7", "14/2", "7.0", "6.6"}) {
        std::string e = entry;
        auto r = run_program("belmora", "1{Enter}" + e + "{Enter}7{Enter}x");
        EXPECT_EQ(r.platform->keys_left(), 1u) << e;
        EXPECT_TRUE(shows(r.screens.at(2 + keys_of_entry(e)), kMenuHeader)) << e;
    }
}

TEST(BelmoraSubMenu, AimsScreenOncePerEntry) {
    // Section 1, item 4 and back, out to the main menu and in again.
    auto r = run_program("belmora", "1{Enter}4{Enter}kkkkkk7{Enter}1{Enter}7{Enter}7{Enter}x");
    EXPECT_EQ(r.platform->keys_left(), 1u);
    int aims = 0;
    for (const auto& s : r.screens) {
        std::string t = joined_text(s);
        for (std::size_t p = t.find(kAims); p != std::string::npos; p = t.find(kAims, p + 1)) ++aims;
    }
    EXPECT_EQ(aims, 2);
    // The aims stand at x 44, y 240, 305 and 370 in colours 3, 0, 0.
    auto texts = testing_support::texts_of(r.screens.at(2));
    std::vector<std::pair<float, int>> rows;
    for (const auto& t : texts) {
        if (t.x == 44 && (rows.empty() || rows.back().first != t.y)) rows.push_back({t.y, t.colour});
    }
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::pair<float, int>{240, 3}));
    EXPECT_EQ(rows[1], (std::pair<float, int>{305, 0}));
    EXPECT_EQ(rows[2], (std::pair<float, int>{370, 0}));
}

// The key waits of each item, the sub-menu's prompt right after the last one
// and the item's last screen left in view under it.
TEST(BelmoraSubMenu, KeyWaitsOfEachItem) {
    struct Item {
        char number;
        int waits;
    };
    for (const Item item : {Item{'1', 6}, Item{'2', 23}, Item{'3', 8}, Item{'4', 6}}) {
        std::string keys = std::string("1{Enter}") + item.number + "{Enter}" + std::string(item.waits, 'k') +
                           "7{Enter}7{Enter}x";
        auto r = run_program("belmora", keys);
        EXPECT_EQ(r.platform->keys_left(), 1u) << item.number;
        // The four keys of the two choices, the item's keys, then the menus'.
        EXPECT_EQ(r.lesson_keys(), item.waits) << item.number;
        for (std::size_t k = 0; k < r.key_at_menu.size(); ++k) {
            const bool item_key = k >= 4 && k < 4 + static_cast<std::size_t>(item.waits);
            EXPECT_EQ(r.key_at_menu[k], !item_key) << item.number << " key " << k;
        }
        for (int w = 0; w < item.waits; ++w) EXPECT_FALSE(shows(r.screens.at(4 + w), kSubMenu)) << item.number;
        const auto& last = r.screens.at(4 + item.waits);
        EXPECT_TRUE(shows(last, kSubMenu)) << item.number;
        for (const auto& op : last) EXPECT_FALSE(is_whole_clear(op)) << item.number;
    }
}

// Going round the menus a thousand times leaves the stack as deep as on the
// first round: measured at every key, in the platform's key query.
TEST(BelmoraMainMenu, RoundTripsDoNotGrowTheStack) {
    const char* const kItems[] = {"1{Enter}kkkkkk",
                                  "2{Enter}kkkkkkkkkkkkkkkkkkkkkkk",
                                  "3{Enter}kkkkkkkk",
                                  "4{Enter}kkkkkk",
                                  "5{Enter}kkk1{Enter}",
                                  "6{Enter}kkk1{Enter}"};
    const int kTrips = 1000;
    std::string script;
    std::vector<std::size_t> trip_end;  // keys delivered at the end of each trip
    std::size_t delivered = 0;
    for (int t = 0; t < kTrips; ++t) {
        std::string trip = std::string("1{Enter}") + kItems[t % 6] + "7{Enter}";
        // A later section on the way (its last item is 3 too, once it is in).
        if (t % 3 == 2) trip += "3{Enter}3{Enter}";
        std::vector<pf::Sjis> keys;
        std::string error;
        ASSERT_TRUE(pf::parse_key_script(trip, keys, error));
        delivered += keys.size();
        trip_end.push_back(delivered);
        script += trip;
    }
    script += "7{Enter}";

    std::vector<std::uintptr_t> depth;
    testing_support::RunOptions options;
    options.keep_ops = false;
    options.at_key = [&depth](fw::Framework&) {
        int here = 0;
        depth.push_back(reinterpret_cast<std::uintptr_t>(&here));
    };
    auto r = testing_support::run_session_of<lessons::Belmora>(script, options);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.keys_left(), 0u);
    ASSERT_GE(depth.size(), trip_end.back());
    // The deepest point of the first six trips against that of the last six
    // (the same items in the same order).
    auto deepest = [&](int first_trip, int last_trip) {
        std::size_t from = first_trip == 0 ? 0 : trip_end[static_cast<std::size_t>(first_trip - 1)];
        std::size_t to = trip_end[static_cast<std::size_t>(last_trip)];
        std::uintptr_t d = depth[from];
        for (std::size_t i = from; i < to; ++i) d = std::min(d, depth[i]);
        return d;
    };
    int last_round = (kTrips / 6 - 1) * 6;
    EXPECT_EQ(deepest(0, 5), deepest(last_round, last_round + 5));
    EXPECT_GT(r.program->main_menu_entries(), static_cast<std::uint64_t>(kTrips));
}

}  // namespace
