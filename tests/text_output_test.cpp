// The text output with the mathematical markup: advances of the character
// cases, what each case draws, measuring, stacked fractions and roots.
#include <gtest/gtest.h>

#include "lessons/belmora/belmora.h"
#include "lessons/cadrisk/cadrisk.h"
#include "text_probe.h"

using pf::Op;
using text_testing::Bench;

namespace {

struct AdvanceCase {
    const char* text;
    float advance;
};

// Every character case outside a fraction, and texts mixing them.
const AdvanceCase kAdvances[] = {
    {"1", 27},      {"b", 27},      {"あ", 34},     {"　", 34},    {"ﾀ", 0},      {"%", 12},
    {"'", 12},      {"°", 12},      {"=", 32},      {"^2", 24},    {"a", 27},     {"x", 27},
    {"c", 27},      {"l", 32},      {"+", 27},      {"-", 27},     {" ", 27},     {".", 8},
    {"*", 27},      {"/", 27},      {"@", 27},      {"＋", 34},    {"&", 36},     {"x=3", 86},
    {"cm", 54},     {"2π(cm^2)", 27 + 34 + 27 + 27 + 27 + 24 + 27}, {"√2ﾝ", 55},  {"#", 32},
    {"ﾀ1/2ﾀ", 32},  {"ﾀ12/3ﾀ", 64}, {"1ﾀ2", 54},    {"ﾀ/ﾀ", 0},    {"ﾀﾀ", 0},    {"ﾀ1/2ﾀ+ﾀ3/4ﾀ", 91},
    {"ﾀx/あﾀ", 38}, {"ﾀ-1/2ﾀ", 64}, {"ﾀl/2ﾀ", 32},  {"ﾀ2^2/3ﾀ", 56}, {"#ﾀ1/2ﾀﾝ", 64}, {"タぢβ", 102},
};

TEST(TextOutput, AdvancesOfTheCharacterCasesAndMeasuringAgree) {
    for (const auto& c : kAdvances) {
        Bench b;
        EXPECT_EQ(b.show(c.text), c.advance) << c.text;
        EXPECT_TRUE(b.fw.AA_S.empty()) << c.text;
        EXPECT_EQ(b.fw.Y, 200) << c.text;
        // Measured afresh (the drawing may have changed the text state).
        Bench m;
        EXPECT_EQ(m.measure(c.text), c.advance) << c.text;
        EXPECT_EQ(m.fw.A_S, fw::Str(c.text)) << c.text;
        EXPECT_EQ(m.fw.X, 0);
    }
}

TEST(TextOutput, CadriskSetsItsScriptLLargerWithTheSameAdvance) {
    Bench b(lessons::Cadrisk::kTraits);
    EXPECT_EQ(b.show("l"), 32);
    auto t = b.of_kind(Op::Kind::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].x1, 104);
    EXPECT_EQ(t[0].font.size, 56);
    EXPECT_EQ(t[0].fa, 1);
    EXPECT_EQ(t[0].font.face, fw::Str("MT Extra"));
    EXPECT_EQ(b.show("ﾀl/2ﾀ"), 32);
    t = b.of_kind(Op::Kind::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].font.size, 38);  // the numerator, drawn after the denominator
    EXPECT_EQ(t[1].fa, 3);
    EXPECT_EQ(t[1].fb, 1);

    Bench other(lessons::Belmora::kTraits);
    other.show("l");
    t = other.of_kind(Op::Kind::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].x1, 100);
    EXPECT_EQ(t[0].font.size, 16);
    EXPECT_EQ(t[0].fa, 6);
}

struct GlyphCase {
    const char* text;
    const char* drawn;
    float dx, dy;
    int fa, fb;
    const char* face;
    float size;
    bool bold, italic;
};

const GlyphCase kGlyphs[] = {
    {"1", "1", 0, 0, 3, 3, "ゴシック", 16, true, false},
    {"あ", "あ", 0, 0, 2, 3, "ゴシック", 16, true, false},
    {"%", "°", 0, 0, 3, 3, "ゴシック", 16, true, false},
    {"*", "×", -4, 0, 2, 3, "ゴシック", 16, true, false},
    {"/", "÷", -4, 0, 2, 3, "ゴシック", 16, true, false},
    {"=", "=", 4, 0, 3, 3, "ゴシック", 14, true, false},
    {".", ".", -3, 14, 3, 2, "ゴシック", 16, true, false},
    {"^2", "2", 0, 0, 3, 2, "ゴシック", 16, true, false},
    {"x", "x", 4, -22, 10, 7, "Times New Roman", 8, true, true},
    {"l", "l", 0, 0, 6, 3, "MT Extra", 16, true, false},
};

TEST(TextOutput, EachCaseDrawsItsGlyphInItsFont) {
    for (const auto& g : kGlyphs) {
        Bench b;
        b.show(g.text);
        auto t = b.of_kind(Op::Kind::Text);
        ASSERT_EQ(t.size(), 1u) << g.text;
        EXPECT_EQ(t[0].text, fw::Str(g.drawn)) << g.text;
        EXPECT_EQ(t[0].x1, 100 + g.dx) << g.text;
        EXPECT_EQ(t[0].y1, 200 + g.dy) << g.text;
        EXPECT_EQ(t[0].fa, g.fa) << g.text;
        EXPECT_EQ(t[0].fb, g.fb) << g.text;
        EXPECT_EQ(t[0].font.face, fw::Str(g.face)) << g.text;
        EXPECT_EQ(t[0].font.size, g.size) << g.text;
        EXPECT_EQ(t[0].font.bold, g.bold) << g.text;
        EXPECT_EQ(t[0].font.italic, g.italic) << g.text;
        // Afterwards the ordinary font, bold off.
        EXPECT_EQ(b.platform.font().face, fw::Str("ゴシック"));
        EXPECT_EQ(b.platform.font().size, 16);
        EXPECT_FALSE(b.platform.font().bold);
        EXPECT_FALSE(b.platform.font().italic);
    }
}

TEST(TextOutput, PlusAndMinusAreStrokesAtPenFiveAndThePenComesBack) {
    Bench b;
    b.platform.set_draw_width(7);
    b.show("+-");
    auto lines = b.of_kind(Op::Kind::Line);
    ASSERT_EQ(lines.size(), 3u);
    // "+": bar 22 below the row, upright from 10 below; "-": bar 20 below.
    EXPECT_EQ(lines[0].x1, 104);
    EXPECT_EQ(lines[0].y1, 222);
    EXPECT_EQ(lines[0].x2, 123);
    EXPECT_EQ(lines[1].x1, 113);
    EXPECT_EQ(lines[1].y1, 210);
    EXPECT_EQ(lines[1].y2, 234);
    EXPECT_EQ(lines[2].x1, 131);
    EXPECT_EQ(lines[2].y1, 220);
    EXPECT_EQ(lines[2].x2, 150);
    for (const auto& l : lines) EXPECT_EQ(l.width, 5);
    EXPECT_EQ(b.platform.draw_width(), 7);
    EXPECT_EQ(b.fw.DR, 7);
}

TEST(TextOutput, RaiseFlagsOutliveTheText) {
    Bench b;
    b.show("1^");
    EXPECT_EQ(b.fw.JYOU, 1);
    EXPECT_EQ(b.show("2"), 24);  // the pending raise takes the next character
    EXPECT_EQ(b.fw.JYOU, 0);
    // A dot does not use the raise: the character after it does.
    EXPECT_EQ(b.show("^.5"), 8 + 24);
    EXPECT_EQ(b.fw.JYOU, 0);
    // After "^", "a" is upright.
    b.visible_ops();
    b.show("^a");
    auto t = b.of_kind(Op::Kind::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].font.face, fw::Str("ゴシック"));
}

TEST(TextOutput, LargeParenthesesUntilTheFirstClosingOne) {
    Bench b;
    b.fw.KAKKO = 1;
    EXPECT_EQ(b.show("(1)"), 27 * 3);
    auto t = b.of_kind(Op::Kind::Text);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].fb, 4);
    EXPECT_EQ(t[0].x1, 96);
    EXPECT_EQ(t[2].x1, 100 + 54 + 6);
    EXPECT_EQ(b.fw.KAKKO, 0);
    b.show(")");
    t = b.of_kind(Op::Kind::Text);
    EXPECT_EQ(t[0].fb, 3);
}

TEST(TextOutput, MeasuringLeavesTheTextStateAsItFoundIt) {
    Bench b;
    b.fw.JYOU = 1;
    b.fw.KAKKO = 1;
    b.fw.HROOT = 22;
    b.fw.TXM = 55;
    b.fw.X = 300;
    b.fw.Y = 400;
    EXPECT_EQ(b.measure("2)√3ﾝ"), 24 + 27 + 28 + 27);
    EXPECT_EQ(b.fw.JYOU, 1);
    EXPECT_EQ(b.fw.KAKKO, 1);
    EXPECT_EQ(b.fw.HROOT, 22);
    EXPECT_EQ(b.fw.TXM, 55);
    EXPECT_EQ(b.fw.X, 300);
    EXPECT_EQ(b.fw.Y, 400);
    EXPECT_TRUE(b.fw.AA_S.empty());
    // Drawn in that state the text takes what was measured.
    EXPECT_EQ(b.show("2)√3ﾝ"), 24 + 27 + 28 + 27);
    EXPECT_EQ(b.fw.KAKKO, 0);
    EXPECT_EQ(b.fw.HROOT, 0);
}

TEST(TextOutput, RootSignAndItsOverline) {
    Bench b;
    b.show("√2ﾝ");
    auto v = b.visible_ops();
    ASSERT_EQ(v.size(), 3u);
    ASSERT_EQ(v[0].kind, Op::Kind::Polyline);
    std::vector<std::pair<float, float>> want = {{104, 236}, {108, 224}, {116, 240}, {124, 196}, {132, 196}};
    ASSERT_EQ(v[0].pts.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(v[0].pts[i].x, want[i].first);
        EXPECT_EQ(v[0].pts[i].y, want[i].second);
    }
    EXPECT_EQ(v[1].kind, Op::Kind::Text);
    EXPECT_EQ(v[1].x1, 128);
    ASSERT_EQ(v[2].kind, Op::Kind::Line);
    EXPECT_EQ(v[2].x1, 128);
    EXPECT_EQ(v[2].x2, 155);
    EXPECT_EQ(v[2].y1, 196);
    EXPECT_EQ(b.fw.HROOT, 0);
}

TEST(TextOutput, LargeRootStaysOpenIntoTheNextText) {
    Bench b;
    b.show("#1");
    EXPECT_EQ(b.fw.HROOT, 22);
    EXPECT_EQ(b.fw.TXM, 132);
    b.visible_ops();
    b.show("2", 300, 500);
    auto lines = b.of_kind(Op::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].x1, 132);
    EXPECT_EQ(lines[0].x2, 327);
    EXPECT_EQ(lines[0].y1, 486);
}

struct FractionCase {
    const char* text;
    float bar;
    float num_x, den_x, den_dy;
};

// Placement of the parts of a stacked fraction at (100, 200).
const FractionCase kFractions[] = {
    {"ﾀ1/2ﾀ", 32, 100, 100, 28},
    {"ﾀ12/3ﾀ", 64, 100, 116, 28},
    {"ﾀ1/23ﾀ", 64, 116, 100, 28},
    {"ﾀ/2ﾀ", 32, 116, 100, 28},
    {"ﾀ2/ﾀ", 32, 100, 116, 28},
    {"ﾀ√2/3ﾀ", 58, 126, 113, 36}  /* the root sign comes first */,
    {"ﾀ1/√3ﾀ", 58, 113, 126, 44},
    {"ﾀ1/!3ﾀ", 58, 113, 126, 36},
    {"ﾀ1/3^2ﾀ", 56, 112, 100, 36},
    {"ﾀ1/タﾀ", 38, 103, 100, 36},  // the second byte of タ is the code of "^"
    {"ﾀ3/4/5ﾀ", 102, 135, 100, 28},
};

TEST(TextOutput, StackedFractionsCentreNumeratorAndDenominatorOverTheBar) {
    for (const auto& f : kFractions) {
        Bench b;
        b.platform.set_draw_width(2);
        EXPECT_EQ(b.show(f.text), f.bar) << f.text;
        auto v = b.visible_ops();
        ASSERT_FALSE(v.empty()) << f.text;
        ASSERT_EQ(v[0].kind, Op::Kind::Line) << f.text;
        EXPECT_EQ(v[0].y1, 225) << f.text;
        EXPECT_EQ(v[0].x2 - v[0].x1, f.bar) << f.text;
        EXPECT_EQ(v[0].width, 4) << f.text;
        // The denominator is drawn first, then the numerator 10 above the row.
        bool den_seen = false, num_seen = false;
        for (const auto& op : v) {
            if (op.kind != Op::Kind::Text && op.kind != Op::Kind::Polyline) continue;
            float y = op.kind == Op::Kind::Text ? op.y1 : 0;
            if (op.kind == Op::Kind::Text && y == 190 && !num_seen) {
                num_seen = true;
                EXPECT_EQ(op.x1, f.num_x) << f.text;
            } else if (op.kind == Op::Kind::Text && !den_seen && y == 200 + f.den_dy) {
                den_seen = true;
                EXPECT_EQ(op.x1, f.den_x) << f.text;
            }
        }
        EXPECT_TRUE(den_seen && num_seen) << f.text;
        EXPECT_EQ(b.platform.draw_width(), 2) << f.text;
        EXPECT_EQ(b.fw.BUN, 0) << f.text;
        EXPECT_EQ(b.fw.Y, 200) << f.text;
    }
}

TEST(TextOutput, FractionUnderTheLargeRootGetsTheOverlineAcrossItsBar) {
    Bench b;
    EXPECT_EQ(b.show("#ﾀ12/3ﾀﾝ"), 32 + 64);
    auto lines = b.of_kind(Op::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].x1, 132);
    EXPECT_EQ(lines[1].x2, 196);
    EXPECT_EQ(lines[1].y1, 186);
    EXPECT_EQ(lines[1].width, 3);
    EXPECT_EQ(b.fw.HROOT, 0);
}

TEST(TextOutput, RootMarksOfNumeratorAndDenominatorDecideTheOverlineAcrossTheBar) {
    // The root state as the parts' layouts leave it, numerator first, then
    // the denominator: a "#" in a part opens the large root, "√" (a root
    // of the fraction mode) or "ﾝ" ends it.  Lines: the bar, the overline
    // across it and the overlines of the roots of the fraction mode.
    struct Case {
        const char* text;
        float hroot_on_entry;
        float bar;
        bool overline;
        int lines;
        float hroot_after;
    } cases[] = {
        {"ﾀ#1/2ﾀ", 0, 64, true, 2, 22},
        {"ﾀ1/√2ﾀ", 22, 58, false, 3, 11},
        {"ﾀ1ﾝ/2ﾀ", 22, 32, false, 1, 0},
        {"ﾀ#1/√2ﾀ", 0, 64, false, 4, 11},  // the denominator's mark comes last
        {"ﾀ1/2ﾀ", 22, 32, true, 2, 22},    // no mark: the root open on entry
        {"ﾀ1/2ﾀ", 0, 32, false, 1, 0},
        // The numerator's root draws no line over the denominator.
        {"ﾀ√2/3ﾀ", 0, 58, false, 2, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(static_cast<int>(c.hroot_on_entry)));
        Bench m;
        m.fw.HROOT = c.hroot_on_entry;
        EXPECT_EQ(m.measure(c.text), c.bar);
        EXPECT_EQ(m.fw.HROOT, c.hroot_on_entry);

        Bench b;
        b.fw.HROOT = c.hroot_on_entry;
        EXPECT_EQ(b.show(c.text), c.bar);  // drawn as wide as measured
        const auto lines = b.of_kind(Op::Kind::Line);
        EXPECT_EQ(static_cast<int>(lines.size()), c.lines);
        int overlines = 0;
        for (const auto& l : lines) {
            if (l.y1 != 186) continue;
            ++overlines;
            EXPECT_EQ(l.x1, 100);
            EXPECT_EQ(l.x2, 100 + c.bar);
            EXPECT_EQ(l.width, 3);
        }
        EXPECT_EQ(overlines, c.overline ? 1 : 0);
        EXPECT_EQ(b.fw.HROOT, c.hroot_after);
    }
}

TEST(TextOutput, PendingRaiseInAFractionIsMeasuredAsDrawn) {
    // The denominator is drawn first and takes the pending raise; the
    // numerator is measured without it, as it is drawn.
    Bench b;
    b.fw.JYOU = 1;
    EXPECT_EQ(b.show("ﾀ11/2ﾀ"), 64);
    EXPECT_EQ(b.fw.JYOU, 0);
    Bench m;
    m.fw.JYOU = 1;
    EXPECT_EQ(m.measure("ﾀ11/2ﾀ"), 64);
    EXPECT_EQ(m.fw.JYOU, 1);
}

TEST(TextOutput, StripSpacesRemovesOnlyOneByteBlanks) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {" 5", "5"}, {"1 2 ", "12"}, {"　あ ", "　あ"}, {"-3", "-3"}};
    Bench b;
    for (const auto& [in, out] : cases) {
        b.fw.A_S = fw::Str(in);
        b.fw.STRIP_SPACES();
        EXPECT_EQ(b.fw.A_S, fw::Str(out)) << in;
    }
}

}  // namespace
