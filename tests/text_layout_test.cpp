// Text boxes, bold text and boxes, fraction texts, signed terms, the brace
// and the operation layout.
#include <gtest/gtest.h>

#include "support/test_support.h"
#include "text_probe.h"

using pf::Op;
using testing_support::texts_of;
using text_testing::Bench;

namespace {

// --- text boxes ------------------------------------------------------------------

struct BoxCase {
    const char* text;
    float haba, tata;
    float text_x, text_y;  // of the first glyph, box at (200, 100)
};

const BoxCase kBoxes[] = {
    {"12", 108, 50, 200 + 27, 103},   // 54 wide in 108
    {"あ", 44, 44, 205, 100},         // 34 in 44
    {"12345", 108, 44, 200, 100},     // wider than the box: from its left edge
    {"1", 42, 45, 207.5f, 100},       // offset 7.5
    {"1", 27, 43, 200, 99},           // one unit above the top
    {"ﾀ1/2ﾀ", 108, 50, 238, 90},      // numerator 10 above the fraction row
};

TEST(TextBoxes, TextCentredInTheBox) {
    for (const auto& c : kBoxes) {
        Bench b;
        b.fw.X = 200;
        b.fw.Y = 100;
        b.fw.HABA = c.haba;
        b.fw.TATE = c.tata;
        b.fw.CCC2 = 3;
        b.fw.CCC3 = 13;
        b.fw.A_S = fw::Str(c.text);
        b.fw.DRAW_TEXT_BOX();
        EXPECT_EQ(b.fw.X, 200 + c.haba) << c.text;
        EXPECT_EQ(b.fw.Y, 100) << c.text;
        EXPECT_TRUE(b.fw.AA_S.empty());
        auto ops = b.visible_ops();
        ASSERT_EQ(ops[0].kind, Op::Kind::Box);
        EXPECT_EQ(ops[0].x2, 200 + c.haba);
        EXPECT_EQ(ops[0].y2, 100 + c.tata);
        EXPECT_EQ(ops[0].colour, 3);
        EXPECT_EQ(ops[0].fill, 13);
        auto t = texts_of(ops);
        ASSERT_FALSE(t.empty()) << c.text;
        // For the fraction the numerator is the last text drawn.
        const auto& first = std::string(c.text).find("ﾀ") == 0 ? t.back() : t.front();
        EXPECT_EQ(first.x, c.text_x) << c.text;
        EXPECT_EQ(first.y, c.text_y) << c.text;
    }
}

TEST(TextBoxes, BoxOnALineKeepsTheTextRow) {
    Bench b;
    b.fw.X = 200;
    b.fw.Y = 300;
    b.fw.HABA = 108;
    b.fw.TATE = 50;
    b.fw.A_S = fw::Str("ﾀ1/2ﾀ");
    b.fw.DRAW_TEXT_BOX_ON_LINE();
    auto ops = b.visible_ops();
    EXPECT_EQ(ops[0].y1, 297);
    EXPECT_EQ(ops[0].y2, 347);
    EXPECT_EQ(b.fw.X, 308);
    EXPECT_EQ(b.fw.Y, 300);
    EXPECT_EQ(b.fw.LLT, 32);
}

TEST(TextBoxes, EmptyTextDrawsJustTheBox) {
    Bench b;
    b.fw.HABA = 44;
    b.fw.TATE = 44;
    b.fw.A_S = fw::Str();
    b.fw.DRAW_TEXT_BOX();
    EXPECT_EQ(b.fw.LLT, 0);
    EXPECT_EQ(b.visible_ops().size(), 1u);
}

TEST(TextBoxes, LargeParenthesesMeasuredAndDrawnAlike) {
    Bench b;
    b.fw.KAKKO = 1;
    b.fw.X = 0;
    b.fw.Y = 100;
    b.fw.HABA = 200;
    b.fw.TATE = 44;
    b.fw.A_S = fw::Str("(2)");
    b.fw.DRAW_TEXT_BOX();
    EXPECT_EQ(b.fw.LLT, 81);
    auto t = b.of_kind(Op::Kind::Text);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].x1, (200 - 81) / 2.0f - 4);
    EXPECT_EQ(t[0].fb, 4);
    EXPECT_EQ(b.fw.KAKKO, 0);
}

struct TwoLineCase {
    const char* first;
    const char* second;
    float row1, row2;  // below the box's top
};

const TwoLineCase kTwoLines[] = {
    {"上", "下", 3, 47},
    {"上", "", 28, -1},
    {"上", "ﾀ1/2ﾀ", 3, 50 + 0 - 10},  // the numerator 10 above the second row
};

TEST(TextBoxes, TwoLineBoxRows) {
    for (const auto& c : kTwoLines) {
        Bench b;
        b.fw.X = 100;
        b.fw.Y = 200;
        b.fw.HABA = 200;
        b.fw.TATE = 100;
        b.fw.A1_S = fw::Str(c.first);
        b.fw.A2_S = fw::Str(c.second);
        b.fw.DRAW_TWO_LINE_BOX();
        auto t = b.of_kind(Op::Kind::Text);
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t[0].y1, 200 + c.row1) << c.second;
        EXPECT_EQ(t[0].x1, 100 + 83) << c.second;
        if (c.row2 >= 0) EXPECT_EQ(t.back().y1, 200 + c.row2) << c.second;
        else EXPECT_EQ(t.size(), 1u);
        EXPECT_EQ(b.fw.X, 300);
        EXPECT_EQ(b.fw.Y, 200);
    }
}

// --- bold text -----------------------------------------------------------------------

struct BoldCase {
    const char* text;
    float width;
};

const BoldCase kBold[] = {
    {"(-3)", 60}, {"あいう", 90}, {"abz", 60}, {"", 0}, {"1.5", 48}, {"x y", 60}, {"+=%", 60},
};

TEST(BoldText, AdvancesAndMeasuring) {
    for (const auto& c : kBold) {
        Bench b;
        b.fw.X = 100;
        b.fw.Y = 200;
        b.fw.AA_S = fw::Str(c.text);
        b.fw.SHOW_BOLD_TEXT();
        EXPECT_EQ(b.fw.X, 100 + c.width) << c.text;
        EXPECT_EQ(b.fw.Y, 200);
        EXPECT_FALSE(b.platform.font().bold);
        EXPECT_EQ(b.platform.font().size, 16);
        b.fw.X = 7;
        b.fw.Y = 8;
        b.fw.A_S = fw::Str(c.text);
        b.fw.MEASURE_BOLD_TEXT();
        EXPECT_EQ(b.fw.LLT, c.width) << c.text;
        EXPECT_EQ(b.fw.X, 7);
        EXPECT_EQ(b.fw.Y, 8);
    }
}

TEST(BoldText, GlyphPlacesAndFaces) {
    Bench b;
    b.fw.X = 100;
    b.fw.Y = 200;
    b.fw.AA_S = fw::Str("(xy");
    b.fw.SHOW_BOLD_TEXT();
    auto t = b.of_kind(Op::Kind::Text);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].x1, 92);
    EXPECT_EQ(t[0].font.size, 15);
    EXPECT_TRUE(t[0].font.bold);
    EXPECT_EQ(t[1].x1, 116);
    EXPECT_EQ(t[1].y1, 188);
    EXPECT_EQ(t[1].font.face, fw::Str("Times New Roman"));
    EXPECT_TRUE(t[1].font.italic);
    EXPECT_EQ(t[1].fa, 7);
    EXPECT_EQ(t[2].y1, 194);
    EXPECT_EQ(b.platform.font().face, fw::Str("ゴシック"));
}

TEST(BoldText, BoxesCentreTheText) {
    Bench b;
    b.fw.X = 100;
    b.fw.Y = 200;
    b.fw.HABA = 100;
    b.fw.TATE = 40;
    b.fw.A_S = fw::Str("(-3)");
    b.fw.DRAW_BOLD_TEXT_BOX();
    auto t = b.of_kind(Op::Kind::Text);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].x1, 120 - 8);
    EXPECT_EQ(t[0].y1, 207);
    EXPECT_EQ(b.fw.X, 200);
    EXPECT_EQ(b.fw.Y, 200);

    b.fw.X = 100;
    b.fw.TATE = 100;
    b.fw.A1_S = fw::Str("あ");
    b.fw.A2_S = fw::Str();
    b.fw.DRAW_BOLD_TWO_LINE_BOX();
    t = b.of_kind(Op::Kind::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].y1, 200 + 12 + 15);
    EXPECT_EQ(t[0].x1, 135);
    b.fw.A2_S = fw::Str("い");
    b.fw.DRAW_BOLD_TWO_LINE_BOX();
    t = b.of_kind(Op::Kind::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].y1, 212);
    EXPECT_EQ(t[1].y1, 242);
}

// --- fraction formatting -------------------------------------------------------------

struct FormatCase {
    float ds, db;
    float yak1, yak, ds_out, db_out;
    const char *a1, *a2, *a21, *a3, *a31, *tkai1, *tkai2;
};

const FormatCase kFormat[] = {
    {4, 6, 1, 2, 2, 3, "ﾀ4/6ﾀ", "ﾀ2/3ﾀ", "+ﾀ2/3ﾀ", "ﾀ4/6ﾀ=ﾀ2/3ﾀ", "+ﾀ4/6ﾀ=+ﾀ2/3ﾀ", "2/3", "+2/3"},
    {2, 3, 1, 3, 2, 3, "ﾀ2/3ﾀ", "ﾀ2/3ﾀ", "+ﾀ2/3ﾀ", "ﾀ2/3ﾀ", "+ﾀ2/3ﾀ", "2/3", "+2/3"},
    {-4, 6, -1, 2, -2, 3, "ﾀ-4/6ﾀ", "-ﾀ2/3ﾀ", "-ﾀ2/3ﾀ", "ﾀ-4/6ﾀ=-ﾀ2/3ﾀ", "ﾀ-4/6ﾀ=-ﾀ2/3ﾀ", "-2/3", "-2/3"},
    {1, -3, -1, 2, -1, 3, "ﾀ1/-3ﾀ", "-ﾀ1/3ﾀ", "-ﾀ1/3ﾀ", "ﾀ1/-3ﾀ=-ﾀ1/3ﾀ", "ﾀ1/-3ﾀ=-ﾀ1/3ﾀ", "-1/3", "-1/3"},
    {-2, -3, 1, 2, 2, 3, "ﾀ-2/-3ﾀ", "ﾀ2/3ﾀ", "+ﾀ2/3ﾀ", "ﾀ-2/-3ﾀ=ﾀ2/3ﾀ", "+ﾀ-2/-3ﾀ=+ﾀ2/3ﾀ", "2/3", "+2/3"},
    {6, 3, 1, 1, 2, 1, "ﾀ6/3ﾀ", "2", "+2", "ﾀ6/3ﾀ=2", "+ﾀ6/3ﾀ=+2", "2", "+2"},
    {-6, 3, -1, 1, -2, 1, "ﾀ-6/3ﾀ", "-2", "-2", "ﾀ-6/3ﾀ=-2", "ﾀ-6/3ﾀ=-2", "-2", "-2"},
    {0, 5, 1, 1, 0, 1, "ﾀ0/5ﾀ", "0", "+0", "ﾀ0/5ﾀ=0", "+ﾀ0/5ﾀ=+0", "0", "+0"},
    {5, 1, 1, 1, 5, 1, "ﾀ5/1ﾀ", "5", "+5", "ﾀ5/1ﾀ=5", "+ﾀ5/1ﾀ=+5", "5", "+5"},
    {-1, 3, -1, 2, -1, 3, "ﾀ-1/3ﾀ", "-ﾀ1/3ﾀ", "-ﾀ1/3ﾀ", "ﾀ-1/3ﾀ=-ﾀ1/3ﾀ", "ﾀ-1/3ﾀ=-ﾀ1/3ﾀ", "-1/3", "-1/3"},
    {5, -1, -1, 1, -5, 1, "ﾀ5/-1ﾀ", "-5", "-5", "ﾀ5/-1ﾀ=-5", "ﾀ5/-1ﾀ=-5", "-5", "-5"},
    {0, -5, 1, 1, 0, 1, "ﾀ0/-5ﾀ", "0", "+0", "ﾀ0/-5ﾀ=0", "+ﾀ0/-5ﾀ=+0", "0", "+0"},
};

TEST(FractionFormatting, ReducesAndWritesTheTexts) {
    for (const auto& c : kFormat) {
        Bench b;
        b.fw.DS = c.ds;
        b.fw.DB = c.db;
        b.fw.FORMAT_FRACTION();
        const std::string what = std::to_string(c.ds) + "/" + std::to_string(c.db);
        EXPECT_EQ(b.fw.YAK1, c.yak1) << what;
        EXPECT_EQ(b.fw.YAK, c.yak) << what;
        EXPECT_EQ(b.fw.DS, c.ds_out) << what;
        EXPECT_EQ(b.fw.DB, c.db_out) << what;
        EXPECT_EQ(b.fw.DS1, c.ds) << what;
        EXPECT_EQ(b.fw.DB1, c.db) << what;
        EXPECT_EQ(b.fw.A1_S.utf8(), c.a1) << what;
        EXPECT_EQ(b.fw.A2_S.utf8(), c.a2) << what;
        EXPECT_EQ(b.fw.A21_S.utf8(), c.a21) << what;
        EXPECT_EQ(b.fw.A3_S.utf8(), c.a3) << what;
        EXPECT_EQ(b.fw.A31_S.utf8(), c.a31) << what;
        EXPECT_EQ(b.fw.TKAI1_S.utf8(), c.tkai1) << what;
        EXPECT_EQ(b.fw.TKAI2_S.utf8(), c.tkai2) << what;
        EXPECT_EQ(b.fw.A_S, b.fw.TKAI2_S);
    }
}

TEST(FractionFormatting, ZeroDenominatorAndTheShortPath) {
    Bench b;
    b.fw.A2_S = fw::Str("old");
    b.fw.DS = 5;
    b.fw.DB = 0;
    b.fw.FORMAT_FRACTION();
    EXPECT_EQ(b.fw.YAK, 0);
    EXPECT_EQ(b.fw.DS, 5);
    EXPECT_EQ(b.fw.DB, 0);
    EXPECT_EQ(b.fw.A1_S.utf8(), "ﾀ5/0ﾀ");
    EXPECT_EQ(b.fw.A2_S.utf8(), "old");
    EXPECT_EQ(b.fw.FDS1_S.utf8(), "+");

    // A denominator of 1 does not reach GCD_LCM.
    b.fw.X3 = 77;
    b.fw.DS = 3;
    b.fw.DB = 1;
    b.fw.FORMAT_FRACTION();
    EXPECT_EQ(b.fw.X3, 77);

    b.fw.DS = 4;
    b.fw.DB = 6;
    b.fw.GCD_LCM();
    EXPECT_EQ(b.fw.X3, 2);
    EXPECT_EQ(b.fw.X4, 12);
    EXPECT_EQ(b.fw.X2, 0);
    b.fw.DS = 0;
    b.fw.DB = 7;
    b.fw.GCD_LCM();
    EXPECT_EQ(b.fw.X3, 7);
    EXPECT_EQ(b.fw.X4, 0);
}

struct SumCase {
    float s1, b1, s2, b2;
    float db, ds1, ds2, ds4;
    const char *a1, *a21, *a5, *a3, *a4, *a41;
};

const SumCase kSums[] = {
    {1, 4, 1, 6, 12, 3, 2, 5, "ﾀ3/12ﾀ", "+ﾀ2/12ﾀ", "ﾀ3/12ﾀ+ﾀ2/12ﾀ", "ﾀ3+2/12ﾀ", "ﾀ5/12ﾀ", "+ﾀ5/12ﾀ"},
    {-1, 4, 1, 6, 12, -3, 2, -1, "-ﾀ3/12ﾀ", "+ﾀ2/12ﾀ", "-ﾀ3/12ﾀ+ﾀ2/12ﾀ", "ﾀ-3+2/12ﾀ", "-ﾀ1/12ﾀ", "-ﾀ1/12ﾀ"},
    {1, 3, -1, 2, 6, 2, -3, -1, "ﾀ2/6ﾀ", "-ﾀ3/6ﾀ", "ﾀ2/6ﾀ-ﾀ3/6ﾀ", "ﾀ2-3/6ﾀ", "-ﾀ1/6ﾀ", "-ﾀ1/6ﾀ"},
    {1, -3, 1, 2, 6, -2, 3, 1, "-ﾀ2/6ﾀ", "+ﾀ3/6ﾀ", "-ﾀ2/6ﾀ+ﾀ3/6ﾀ", "ﾀ-2+3/6ﾀ", "ﾀ1/6ﾀ", "+ﾀ1/6ﾀ"},
    {2, 1, 1, 3, 3, 6, 1, 7, "ﾀ6/3ﾀ", "+ﾀ1/3ﾀ", "ﾀ6/3ﾀ+ﾀ1/3ﾀ", "ﾀ6+1/3ﾀ", "ﾀ7/3ﾀ", "+ﾀ7/3ﾀ"},
    {1, 2, -1, 2, 2, 1, -1, 0, "ﾀ1/2ﾀ", "-ﾀ1/2ﾀ", "ﾀ1/2ﾀ-ﾀ1/2ﾀ", "ﾀ1-1/2ﾀ", "-ﾀ0/2ﾀ", "-ﾀ0/2ﾀ"},
    {3, 1, 2, 1, 1, 3, 2, 5, "ﾀ3/1ﾀ", "+ﾀ2/1ﾀ", "ﾀ3/1ﾀ+ﾀ2/1ﾀ", "ﾀ3+2/1ﾀ", "ﾀ5/1ﾀ", "+ﾀ5/1ﾀ"},
    {1, 5, 2, 5, 5, 1, 2, 3, "ﾀ1/5ﾀ", "+ﾀ2/5ﾀ", "ﾀ1/5ﾀ+ﾀ2/5ﾀ", "ﾀ1+2/5ﾀ", "ﾀ3/5ﾀ", "+ﾀ3/5ﾀ"},
    {-1, -3, 1, 2, 6, 2, 3, 5, "ﾀ2/6ﾀ", "+ﾀ3/6ﾀ", "ﾀ2/6ﾀ+ﾀ3/6ﾀ", "ﾀ2+3/6ﾀ", "ﾀ5/6ﾀ", "+ﾀ5/6ﾀ"},
    {1, 2, 0, 3, 6, 3, 0, 3, "ﾀ3/6ﾀ", "-ﾀ0/6ﾀ", "ﾀ3/6ﾀ-ﾀ0/6ﾀ", "ﾀ3+0/6ﾀ", "ﾀ3/6ﾀ", "+ﾀ3/6ﾀ"},
    {1, 4, 1, 4, 4, 1, 1, 2, "ﾀ1/4ﾀ", "+ﾀ1/4ﾀ", "ﾀ1/4ﾀ+ﾀ1/4ﾀ", "ﾀ1+1/4ﾀ", "ﾀ2/4ﾀ", "+ﾀ2/4ﾀ"},
};

TEST(FractionSum, CommonDenominatorAndTheTerms) {
    for (const auto& c : kSums) {
        Bench b;
        b.fw.DSM1 = c.s1;
        b.fw.DBM1 = c.b1;
        b.fw.DSM2 = c.s2;
        b.fw.DBM2 = c.b2;
        b.fw.FORMAT_FRACTION_SUM();
        const std::string what = c.a5;
        EXPECT_EQ(b.fw.DB, c.db) << what;
        EXPECT_EQ(b.fw.DS1, c.ds1) << what;
        EXPECT_EQ(b.fw.DS2, c.ds2) << what;
        EXPECT_EQ(b.fw.DS4, c.ds4) << what;
        EXPECT_EQ(b.fw.A1_S.utf8(), c.a1) << what;
        EXPECT_EQ(b.fw.A21_S.utf8(), c.a21) << what;
        EXPECT_EQ(b.fw.A5_S.utf8(), c.a5) << what;
        EXPECT_EQ(b.fw.A3_S.utf8(), c.a3) << what;
        EXPECT_EQ(b.fw.A4_S.utf8(), c.a4) << what;
        EXPECT_EQ(b.fw.A41_S.utf8(), c.a41) << what;
        EXPECT_GT(b.fw.DBM1, 0);
        EXPECT_GT(b.fw.DBM2, 0);
        EXPECT_EQ(b.fw.A_S, b.fw.DS4_S);
    }
    Bench b;
    b.fw.DSM1 = 1, b.fw.DBM1 = 4, b.fw.DSM2 = 1, b.fw.DBM2 = 6;
    b.fw.FORMAT_FRACTION_SUM();
    EXPECT_EQ(b.fw.B3_S.utf8(), "ﾀ3/12ﾀ");
    EXPECT_EQ(b.fw.B4_S.utf8(), "ﾀ2/12ﾀ");
    EXPECT_EQ(b.fw.DS1_S.utf8(), "3");
    EXPECT_EQ(b.fw.DS2_S.utf8(), "+2");
    EXPECT_EQ(b.fw.DS4_S.utf8(), "5");
    b.fw.DSM1 = -1, b.fw.DBM1 = 4, b.fw.DSM2 = 1, b.fw.DBM2 = 6;
    b.fw.FORMAT_FRACTION_SUM();
    EXPECT_EQ(b.fw.DS1_S.utf8(), "-3");
    EXPECT_EQ(b.fw.DS3_S.utf8(), "3");
    // A zero denominator gives no common one and no failure.
    b.fw.DSM1 = 1, b.fw.DBM1 = 3, b.fw.DSM2 = 1, b.fw.DBM2 = 0;
    b.fw.FORMAT_FRACTION_SUM();
    EXPECT_EQ(b.fw.DB, 0);
}

TEST(FractionFormatting, MarkupIsStrippedByCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"a=b", "ab"}, {"x^2", "x2"}, {"-ﾀ3/4ﾀ", "-3/4"}, {"√2ﾝ", "√2"}, {"タ^", "タ"}, {"12", "12"}};
    Bench b;
    for (const auto& [in, out] : cases) {
        b.fw.A_S = fw::Str(in);
        b.fw.STRIP_MARKUP();
        EXPECT_EQ(b.fw.A_S.utf8(), out) << in;
    }
}

// --- signed terms, brace, layout -----------------------------------------------------

TEST(SignedTerms, SignRewrites) {
    struct Case {
        const char* in;
        const char *negated, *no_plus, *no_sign;
    };
    const Case cases[] = {
        {"", "", "", ""},          {"-", "+", "-", ""},         {"+", "-", "", ""},
        {"3x", "-3x", "3x", "3x"}, {"-3x", "+3x", "-3x", "3x"}, {"+5", "-5", "5", "5"},
        {"－2", "-－2", "－2", "－2"},
    };
    Bench b;
    for (const auto& c : cases) {
        b.fw.A_S = fw::Str(c.in);
        b.fw.NEGATE_TERM();
        EXPECT_EQ(b.fw.A_S.utf8(), c.negated) << c.in;
        EXPECT_EQ(b.fw.LE, pf::PF_KLEN(fw::Str(c.in)));
        b.fw.A_S = fw::Str(c.in);
        b.fw.DROP_PLUS_SIGN();
        EXPECT_EQ(b.fw.A_S.utf8(), c.no_plus) << c.in;
        b.fw.A_S = fw::Str(c.in);
        b.fw.DROP_SIGN();
        EXPECT_EQ(b.fw.A_S.utf8(), c.no_sign) << c.in;
    }
}

TEST(SignedTerms, LeftBrace) {
    Bench b;
    b.platform.set_draw_width(2);
    b.fw.X = 100;
    b.fw.Y = 200;
    b.fw.HABA = 100;
    b.fw.DRAW_LEFT_BRACE();
    auto p = b.of_kind(Op::Kind::Polyline);
    ASSERT_EQ(p.size(), 1u);
    std::vector<std::pair<float, float>> want = {{135, 205}, {123, 208},  {123, 240.5f}, {108, 247.5f},
                                                 {123, 254.5f}, {123, 287}, {135, 290}};
    ASSERT_EQ(p[0].pts.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(p[0].pts[i].x, want[i].first);
        EXPECT_EQ(p[0].pts[i].y, want[i].second);
    }
    EXPECT_EQ(p[0].width, 5);
    EXPECT_EQ(b.platform.draw_width(), 2);
    EXPECT_EQ(b.fw.X, 100);
    EXPECT_EQ(b.fw.Y, 200);
}

TEST(SignedTerms, OperationLayout) {
    Bench b;
    b.platform.set_draw_width(2);
    b.fw.X = 100;
    b.fw.Y = 200;
    b.fw.TAKASA = 40;
    b.fw.CCC2 = 3;
    b.fw.A1_S = fw::Str("12");     // 54 wide
    b.fw.A2_S = fw::Str("3");      // 27 wide
    b.fw.ENZAN_S = fw::Str("あ");  // 34 wide
    b.fw.DRAW_OPERATION_LAYOUT();
    auto ops = b.visible_ops();
    std::vector<Op> t, lines;
    for (const auto& op : ops) {
        if (op.kind == Op::Kind::Text) t.push_back(op);
        if (op.kind == Op::Kind::Line) lines.push_back(op);
    }
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0].x1, 154);
    EXPECT_EQ(t[0].y1, 200);
    EXPECT_EQ(t[2].x1, 100);
    EXPECT_EQ(t[2].y1, 246);
    EXPECT_EQ(t[3].x1, 134);  // ")" after the sign
    EXPECT_EQ(t[3].y1, 246);
    EXPECT_EQ(t[4].x1, 154);
    EXPECT_EQ(t[4].y1, 240);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].x1, 127);
    EXPECT_EQ(lines[0].y1, 280);
    EXPECT_EQ(lines[0].x2, 127 + 54 + 30);
    EXPECT_EQ(lines[0].colour, 3);
    EXPECT_EQ(b.fw.XI3, 154);
    EXPECT_EQ(b.fw.YI1, 240);
    EXPECT_EQ(b.fw.X, 181);
    EXPECT_EQ(b.fw.Y, 240);
    EXPECT_EQ(b.platform.draw_width(), 2);
}

TEST(SignedTerms, OperationLayoutRule) {
    Bench b;
    b.fw.X = 100;
    b.fw.Y = 200;
    b.fw.TAKASA = 40;
    b.fw.A1_S = fw::Str();
    b.fw.A2_S = fw::Str();
    b.fw.ENZAN_S = fw::Str();
    b.fw.DRAW_OPERATION_LAYOUT();
    auto lines = b.of_kind(Op::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].x1, 127);
    EXPECT_EQ(lines[0].y1, 280);
    EXPECT_EQ(lines[0].x2, 157);
    EXPECT_EQ(lines[0].width, 3);
}

}  // namespace
