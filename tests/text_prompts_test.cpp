// The plain-text path, the typed-number field and its parser, the prompts,
// the key wait and the screen clears.
#include <gtest/gtest.h>

#include "support/test_support.h"
#include "text_probe.h"

using pf::Op;
using testing_support::texts_of;
using text_testing::Bench;

namespace {

struct Echo {
    const char* text;
    float x;
};

struct FieldCase {
    const char* keys;
    const char* entry;
    float value;
    std::vector<Echo> echoes;  // the typed characters drawn, in order
    float colour_after;
};

const FieldCase kFieldCases[] = {
    {"12{Enter}", "12", 12, {{"１", 1056}, {"２", 1072}}, 5},
    {"3/4{Enter}", "3/4", 0.75f, {{"３", 1056}, {"÷", 1072}, {"４", 1088}}, 5},
    {"3.5{Enter}", "3.5", 3.5f, {{"３", 1056}, {"．", 1068}, {"５", 1072}}, 5},
    {"-6/4{Enter}", "-6/4", -1.5f, {{"－", 1056}, {"６", 1072}, {"÷", 1088}, {"４", 1104}}, 5},
    {"123{Backspace}4{Enter}", "4", 4, {{"１", 1056}, {"２", 1072}, {"３", 1088}, {"４", 1056}}, 5},
    {"12{Clear}{Enter}", "", 0, {{"１", 1056}, {"２", 1072}}, 5},
    {"ab 1{Left}{Right}{Up}{Down}{Enter}", "1", 1, {{"１", 1056}}, 5},
    {"{Enter}", "", 0, {}, 0},
    {"123456789{Enter}", "123456789", 123456789.0f, {}, 5},
    // The eleventh key clears a full entry, Enter included.
    {"1234567890{Enter}5{Enter}", "5", 5, {}, 5},
    {"1234567890{Backspace}{Enter}", "", 0, {}, 5},
    {"2/0{Enter}", "2/0", 0, {{"２", 1056}, {"÷", 1072}, {"０", 1088}}, 5},
};

TEST(TypedNumberField, EchoesClearsAndSubmits) {
    for (const auto& c : kFieldCases) {
        Bench b;
        b.platform.type(c.keys);
        b.fw.AINP_S = fw::Str("old");
        b.fw.INPUT_ANSWER();
        b.fw.PARSE_ANSWER();
        EXPECT_EQ(b.fw.AINP_S, fw::Str(c.entry)) << c.keys;
        EXPECT_EQ(b.fw.AINP, c.value) << c.keys;
        EXPECT_EQ(b.fw.CCC1, c.colour_after) << c.keys;
        EXPECT_EQ(b.fw.I_S, fw::Str("\r")) << c.keys;
        EXPECT_EQ(b.platform.keys_left(), 0u) << c.keys;
        auto ops = b.visible_ops();
        auto texts = texts_of(ops);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, "入");
        EXPECT_EQ(texts[0].x, 1008);
        EXPECT_EQ(texts[0].colour, 0);
        if (!c.echoes.empty()) {
            ASSERT_EQ(texts.size(), 2 + c.echoes.size()) << c.keys;
            for (std::size_t i = 0; i < c.echoes.size(); ++i) {
                EXPECT_EQ(texts[2 + i].text, c.echoes[i].text) << c.keys;
                EXPECT_EQ(texts[2 + i].x, c.echoes[i].x) << c.keys;
                EXPECT_EQ(texts[2 + i].y, 648) << c.keys;
                EXPECT_EQ(texts[2 + i].colour, 5) << c.keys;
            }
        }
        // Label, echo and dot go with the field's clearing box at the end.
        ASSERT_EQ(ops.back().kind, Op::Kind::Box);
        EXPECT_EQ(ops.back().x1, 1008);
        EXPECT_EQ(ops.back().y1, 640);
        EXPECT_EQ(ops.back().x2, 1248);
        EXPECT_EQ(ops.back().y2, 670);
        EXPECT_TRUE(b.platform.font().bold);
    }
}

TEST(TypedNumberField, ClearingPutsTheDotBackAtTheStart) {
    Bench b;
    b.platform.type("123{Backspace}{Enter}");
    b.fw.INPUT_ANSWER();
    auto ops = b.visible_ops();
    // The entry clearing box, from half a cell before the field (where a
    // full stop typed first is echoed), then the dot shown again at the
    // field's start.
    std::size_t k = 0;
    while (k < ops.size() && !(ops[k].kind == Op::Kind::Box && ops[k].x1 == 1056 - 8)) ++k;
    ASSERT_LT(k, ops.size());
    EXPECT_EQ(ops[k].y1, 640);
    EXPECT_EQ(ops[k].x2, 1056 + 192);
    EXPECT_EQ(ops[k].colour, 15);
    ASSERT_EQ(ops[k + 1].kind, Op::Kind::Circle);
    EXPECT_EQ(ops[k + 1].x1, 1064);
    EXPECT_EQ(ops[k + 1].y1, 656);
    EXPECT_EQ(ops[k + 1].colour, 5);
    EXPECT_EQ(b.fw.XX, 1056);
}

TEST(TypedNumberField, TheDotBlinksAndFollowsTheEcho) {
    Bench b;
    b.platform.type("7{Enter}");
    b.fw.INPUT_ANSWER();
    std::vector<std::pair<float, int>> dots;
    for (const auto& op : b.visible_ops())
        if (op.kind == Op::Kind::Circle) dots.emplace_back(op.x1, op.colour);
    // Shown, hidden (no key), shown, hidden before the echo; then at the next
    // place: shown, hidden (no key), shown, hidden before the return.
    std::vector<std::pair<float, int>> want = {{1064, 5}, {1064, 15}, {1064, 5}, {1064, 15},
                                               {1080, 5}, {1080, 15}, {1080, 5}, {1080, 15}};
    EXPECT_EQ(dots, want);
}

struct ParseCase {
    const char* entry;
    float value;
};

const ParseCase kParseCases[] = {
    {"3/4", 0.75f}, {"-6/4", -1.5f}, {"12", 12}, {"", 0},  {"/4", 0},    {"1/2/3", 0.5f}, {"09", 9},
    {"1.2.3", 1.2f}, {"2/0", 0},     {"/", 0},   {"5/", 0}, {"0/0", 0}, {"-1/-2", 0.5f},
};

TEST(ParseAnswer, ValueOfTheEntryDividingAtTheFirstSlash) {
    Bench b;
    for (const auto& c : kParseCases) {
        b.fw.AINP_S = fw::Str(c.entry);
        b.fw.PARSE_ANSWER();
        EXPECT_EQ(b.fw.AINP, c.value) << c.entry;
        EXPECT_EQ(b.fw.AINP_S, fw::Str(c.entry));
    }
    b.fw.AINP_S = fw::Str("1/2/3");
    b.fw.PARSE_ANSWER();
    EXPECT_EQ(b.fw.A_S, fw::Str("1"));
    EXPECT_EQ(b.fw.B_S, fw::Str("2/3"));
    EXPECT_EQ(b.fw.N, 2);
    EXPECT_EQ(b.fw.LEM, 5);
}

TEST(Prompts, AskNumberWritesThePromptAndLeavesIt) {
    Bench b;
    b.platform.type("3{Enter}");
    b.fw.ASK_NUMBER();
    EXPECT_EQ(b.fw.AINP, 3);
    auto texts = texts_of(b.visible_ops());
    ASSERT_GE(texts.size(), 11u);
    EXPECT_EQ(texts[0].text, "番");
    EXPECT_EQ(texts[0].x, 816);
    EXPECT_EQ(texts[10].text, "。");
    EXPECT_EQ(texts[10].x, 816 + 160);
    EXPECT_EQ(b.fw.X, 1056);  // the echo was drawn from the field's start
    b.fw.CLEAR_ANSWER_ROW();
    auto box = b.of_kind(Op::Kind::Box);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].x1, 816);
    EXPECT_EQ(box[0].y1, 640);
    EXPECT_EQ(box[0].x2, 1872);
    EXPECT_EQ(box[0].y2, 690);
}

TEST(Prompts, StatusLineAndNextStep) {
    Bench b;
    b.platform.type("2{Enter}");
    b.fw.AA_S = fw::Str("①作図　②終了");
    b.fw.ASK_AT_STATUS_LINE();
    EXPECT_EQ(b.fw.AINP, 2);
    EXPECT_TRUE(b.fw.AA_S.empty());
    auto texts = texts_of(b.visible_ops());
    EXPECT_EQ(texts[0].x, 16);
    EXPECT_EQ(texts[0].y, 666);
    EXPECT_EQ(texts[6].x, 16 + 6 * 16);

    b.platform.type("1{Enter}");
    b.platform.set_draw_width(5);
    b.fw.ASK_NEXT_STEP();
    EXPECT_EQ(b.fw.AINP, 1);
    EXPECT_EQ(b.platform.draw_width(), 5);
    EXPECT_EQ(b.fw.CCC1, 5);
    auto boxes = b.of_kind(Op::Kind::Box);
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].fill, 12);
    EXPECT_EQ(boxes[0].width, 2);
    EXPECT_EQ(boxes.back().x1, 96);
    EXPECT_EQ(boxes.back().colour, 15);
}

TEST(KeyWait, RestoresColourAndPenAndLeavesTheRowBlank) {
    Bench b;
    b.fw.CCC1 = 7;
    b.platform.set_draw_width(5);
    b.platform.type("{Up}");
    b.fw.WAIT_ANY_KEY();
    EXPECT_EQ(b.fw.CCC1, 7);
    EXPECT_EQ(b.platform.draw_width(), 5);
    EXPECT_EQ(b.fw.I_S, fw::Str::from_bytes(std::string(1, pf::key::kUp)));
    EXPECT_EQ(b.fw.X, 320);
    EXPECT_EQ(b.fw.Y, 666);
    EXPECT_TRUE(b.platform.font().bold);
    auto ops = b.visible_ops();
    ASSERT_EQ(ops.front().kind, Op::Kind::Box);
    EXPECT_EQ(ops.front().fill, 4);
    EXPECT_EQ(ops.front().colour, 13);
    EXPECT_EQ(ops.front().width, 3);
    auto texts = texts_of(ops);
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[0].x, 128);
    EXPECT_EQ(texts[0].colour, 9);
    ASSERT_EQ(ops.back().kind, Op::Kind::Box);
    EXPECT_EQ(ops.back().x1, 0);
    EXPECT_EQ(ops.back().y1, 657);
    EXPECT_EQ(ops.back().x2, 400);
    EXPECT_EQ(ops.back().y2, 693);
    EXPECT_EQ(ops.back().colour, 15);
}

TEST(KeyWait, KeyButtonGivesTheKeyAndRestores) {
    Bench b;
    b.fw.CCC1 = 3;
    b.platform.set_draw_width(6);
    b.platform.type("{Enter}");
    b.fw.AA_S = fw::Str("もう一度動かすなら１を入力");
    b.fw.SHOW_KEY_BUTTON();
    EXPECT_EQ(b.fw.I_S, fw::Str("\r"));
    EXPECT_EQ(b.fw.CCC1, 3);
    EXPECT_EQ(b.platform.draw_width(), 6);
    auto ops = b.visible_ops();
    EXPECT_EQ(ops.front().x2, 496);
    EXPECT_EQ(ops.back().x2, 992);
    EXPECT_EQ(ops.back().y2, 720);
}

TEST(ScreenClears, WorkAreaAndAnswerBand) {
    Bench b;
    b.fw.CLEAR_WORK_AREA();
    b.fw.CLEAR_ANSWER_BAND();
    auto boxes = b.of_kind(Op::Kind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].y1, 54);
    EXPECT_EQ(boxes[0].x2, 1440);
    EXPECT_EQ(boxes[0].y2, 900);
    EXPECT_EQ(boxes[1].x1, 1136);
    EXPECT_EQ(boxes[1].y1, 576);
    EXPECT_EQ(boxes[1].x2, 2576);
    EXPECT_EQ(boxes[1].y2, 666);
    EXPECT_EQ(b.fw.X, 1136);
}

TEST(ScreenClears, NumberStringsAndFunctionKeys) {
    Bench b;
    b.fw.T_A(5) = 12;
    b.fw.F_A(1) = -2;
    b.fw.T_SA(0) = fw::Str("keep");
    b.fw.REFRESH_NUMBER_STRINGS();
    EXPECT_EQ(b.fw.T_SA(5), fw::Str("12"));
    EXPECT_EQ(b.fw.T_SA(80), fw::Str("0"));
    EXPECT_EQ(b.fw.F_SA(1), fw::Str("-2"));
    EXPECT_EQ(b.fw.T_SA(0), fw::Str("keep"));
    EXPECT_EQ(b.fw.I, 41);

    b.fw.HHKIG = 9;
    b.fw.I_S = fw::Str("W");
    b.fw.KEY_TO_FUNCTION();
    EXPECT_EQ(b.fw.FKIG, 1);
    EXPECT_EQ(b.fw.HHKIG, 2);
    b.fw.I_S = fw::Str("A");
    b.fw.KEY_TO_FUNCTION();
    EXPECT_EQ(b.fw.FKIG, 0);
    EXPECT_EQ(b.fw.HHKIG, 2);
}

struct PlainCase {
    const char* text;
    std::vector<Echo> drawn;  // visible characters and their x
    float end;
    float raise_of_first;
};

const PlainCase kPlainCases[] = {
    {"A x X", {{"Α", 100}, {"χ", 132}, {"Ｘ", 164}}, 180, 0},
    {"z", {{"z", 100}}, 116, 4},
    {"^2", {{"2", 100}}, 116, 4},
    {"^.", {{".", 100}}, 116, 4},
    {"^あ", {{"あ", 100}}, 116, 0},
    {"3.5", {{"３", 100}, {"．", 112}, {"５", 116}}, 132, 0},
    {"*'~$%", {{"×", 100}, {"∠", 116}, {"△", 132}, {"≡", 148}, {"°", 164}}, 180, 0},
    {"", {}, 100, 0},
};

TEST(PlainText, SixteenUnitsACharacterWithSymbolsConverted) {
    for (const auto& c : kPlainCases) {
        Bench b;
        b.fw.X = 100;
        b.fw.Y = 300;
        b.fw.AA_S = fw::Str(c.text);
        b.fw.SHOW_PLAIN_TEXT();
        EXPECT_EQ(b.fw.X, c.end) << c.text;
        EXPECT_TRUE(b.fw.AA_S.empty());
        std::vector<testing_support::DrawnText> shown;
        for (const auto& t : texts_of(b.visible_ops()))
            if (!t.text.empty() && t.text != "　") shown.push_back(t);
        ASSERT_EQ(shown.size(), c.drawn.size()) << c.text;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].text, c.drawn[i].text) << c.text;
            EXPECT_EQ(shown[i].x, c.drawn[i].x) << c.text;
        }
        if (!shown.empty()) {
            EXPECT_EQ(shown[0].y, 300 - c.raise_of_first) << c.text;
        }
    }
}

TEST(PlainText, RaiseAtTheEndStaysPendingAndASpaceUsesIt) {
    Bench b;
    b.fw.X = 0;
    b.fw.AA_S = fw::Str("1^");
    b.fw.SHOW_PLAIN_TEXT();
    EXPECT_EQ(b.fw.JYOU, 1);
    EXPECT_EQ(b.fw.X, 16);
    b.fw.AA_S = fw::Str(" ");
    b.fw.SHOW_PLAIN_TEXT();
    EXPECT_EQ(b.fw.JYOU, 0);
    EXPECT_EQ(b.fw.X, 32);
    // DRAW_PLAIN_TEXT drops the spaces of its own text.
    b.fw.X = 0;
    b.fw.A_S = fw::Str("1 2");
    b.fw.DRAW_PLAIN_TEXT();
    EXPECT_EQ(b.fw.XT, 32);
    EXPECT_EQ(b.fw.X, 0);
}

}  // namespace
