// Glyphs against the fixed advances of the text routines, judged on pixels:
// every character case is drawn, a row of cases to a screen, and the ink of
// each glyph must lie inside its advance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "lessons/cadrisk/cadrisk.h"
#include "text_probe.h"

using text_testing::Bench;

namespace {

enum class Path { Show, Fraction, Plain, Bold };

struct Sample {
    const char* text;
    Path path = Path::Show;
    bool cadrisk = false;
    bool kakko = false;
};

struct Row {
    const char* label;
    std::vector<Sample> samples;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        {"1-byte", {{"1"}, {"8"}, {"W"}, {"M"}, {"g"}, {"b"}, {"y"}, {"?"}, {"ﾃ"}}},
        {"2-byte", {{"あ"}, {"漢"}, {"Ｗ"}, {"％"}, {"ヲ"}, {"鬱"}, {"∠"}, {"△"}, {"≡"}}},
        {"deg ' .", {{"%"}, {"'"}, {"°"}, {"."}, {"3.5"}}},
        {"= * / @", {{"="}, {"*"}, {"/"}, {"@"}, {"x=3"}}},
        {"raised", {{"^2"}, {"^W"}, {"^9"}, {"\\W"}, {"cm^2"}}},
        {"a x c l", {{"a"}, {"x"}, {"c"}, {"l"}, {"l", Path::Show, true}, {"cm"}}},
        {"+ - ( )", {{"+"}, {"-"}, {"(", Path::Show, false, true}, {")", Path::Show, false, true}, {"(2)"}}},
        {"fraction",
         {{"1", Path::Fraction},
          {"W", Path::Fraction},
          {"あ", Path::Fraction},
          {"/", Path::Fraction},
          {"a", Path::Fraction},
          {"x", Path::Fraction},
          {"l", Path::Fraction},
          {"l", Path::Fraction, true},
          {"+", Path::Fraction},
          {"-", Path::Fraction},
          {"^2", Path::Fraction}}},
        {"stacked", {{"ﾀ12/34ﾀ"}, {"ﾀx+1/2ﾀ"}, {"#ﾀ1/2ﾀﾝ"}, {"√3ﾝ"}, {"&"}}},
        {"plain", {{"番号を入力", Path::Plain}, {"12.5/-", Path::Plain}, {"Ax~'", Path::Plain}}},
        {"bold", {{"(-3)", Path::Bold}, {"あい", Path::Bold}, {"axcy", Path::Bold}, {"WM.", Path::Bold}}},
        {"text", {{"教科書P117 問1　をしなさい。"}, {"∠ABC=90%"}}},
    };
    return r;
}

struct Placed {
    std::string text;
    Path path;
    float x, y, advance;
};

constexpr float kRowStep = 72;
constexpr float kTop = 40;

// Draws the samples of one row.  The samples of Cadrisk's script l are
// drawn by a Cadrisk probe on the same platform.
std::vector<Placed> draw_row(Bench& b, std::size_t row) {
    text_testing::Probe cadrisk(b.platform, lessons::Cadrisk::kTraits);
    cadrisk.START_UP();
    std::vector<Placed> placed;
    const float y = kTop + kRowStep * static_cast<float>(row);
    float x = 110;
    for (const auto& s : rows()[row].samples) {
        fw::Framework& f = s.cadrisk ? static_cast<fw::Framework&>(cadrisk) : b.fw;
        f.KAKKO = s.kakko ? 1 : 0;
        f.X = x;
        f.Y = y;
        f.CCC1 = 0;
        switch (s.path) {
            case Path::Show:
                f.AA_S = fw::Str(s.text);
                f.SHOW_TEXT();
                break;
            case Path::Fraction:
                f.A_S = fw::Str(s.text);
                f.BUN = 1;
                f.DRAW_MATH_TEXT();
                f.BUN = 0;
                break;
            case Path::Plain:
                f.AA_S = fw::Str(s.text);
                f.SHOW_PLAIN_TEXT();
                break;
            case Path::Bold:
                f.AA_S = fw::Str(s.text);
                f.SHOW_BOLD_TEXT();
                break;
        }
        f.HROOT = 0;
        const float advance = f.X - x;
        placed.push_back({s.text, s.path, x, y, advance});
        x += std::max(advance, 40.0f) + 36;
    }
    return placed;
}

// Ink is any pixel darker than the light fills in one of its channels,
// anti-aliased edges included.
bool ink(const testing_support::Picture& pic, int x, int y) {
    if (x < 0 || y < 0 || x >= pic.width || y >= pic.height) return false;
    const std::uint32_t c = pic.rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(pic.width) +
                                    static_cast<std::size_t>(x)];
    return (c >> 16) < 160 || ((c >> 8) & 0xFF) < 160 || (c & 0xFF) < 160;
}

TEST(TextCalibration, EveryGlyphLiesInsideItsAdvance) {
    for (std::size_t r = 0; r < rows().size(); ++r) {
        SCOPED_TRACE(rows()[r].label);
        Bench b;
        b.platform.draw_box(0, 0, 1440, 900, 15, pf::Platform::kNoFill);
        const auto placed = draw_row(b, r);
        EXPECT_EQ(b.platform.missing_glyphs(), 0);
        const testing_support::Picture pic = testing_support::screen_png(b.platform);
        ASSERT_EQ(pic.width, 1440);
        for (const auto& p : placed) {
            // The ink of this sample: its cell reaches to the next sample.
            int lo = 100000, hi = -100000, top = 100000, bottom = -100000;
            for (int y = static_cast<int>(p.y) - 30; y < static_cast<int>(p.y) + 64; ++y) {
                for (int x = static_cast<int>(p.x) - 16; x < static_cast<int>(p.x + std::max(p.advance, 40.0f)) + 20;
                     ++x) {
                    if (!ink(pic, x, y)) continue;
                    lo = std::min(lo, x), hi = std::max(hi, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            }
            // A glyph drawn in the background colour, or not at all, shows
            // nothing to measure.
            if (hi < lo) {
                ADD_FAILURE() << p.text << " shows no ink";
                continue;
            }
            // One pixel of anti-aliasing either side; a stacked fraction's bar
            // has round caps of half its pen width beyond its ends.
            // The bold parentheses are set by the routine itself 8 left of the
            // pen and with an advance of 8, less than a parenthesis is wide.
            int tol = std::string(p.text).find("ﾀ") != std::string::npos ? 3 : 1;
            if (p.path == Path::Bold && p.text.find_first_of("()") != std::string::npos) tol = 8;
            EXPECT_GE(lo + tol, p.x) << p.text << " ink from " << lo - p.x;
            EXPECT_LE(hi, p.x + p.advance + tol) << p.text << " ink to " << hi - p.x << " in " << p.advance;
            EXPECT_GE(top, p.y - 26) << p.text;
            EXPECT_LE(bottom, p.y + 62) << p.text;
        }
    }
}

}  // namespace
