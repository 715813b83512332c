// Glyphs against the fixed advances of the text routines, judged on pixels:
// every character case is drawn once with its advance marked (a screen to
// look at, written under the build directory) and once alone, where the ink
// of each glyph must lie inside its advance.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// Draws every sample; with marks, the advance of each as two thin lines.
// With `only` at a row's index, that row alone.  The samples of Cadrisk's
// script l are drawn by a Cadrisk probe on the same platform.
std::vector<Placed> draw_all(Bench& b, bool marks, int only = -1) {
    text_testing::Probe cadrisk(b.platform, lessons::Cadrisk::kTraits);
    cadrisk.START_UP();
    std::vector<Placed> placed;
    float y = kTop - kRowStep;
    int index = -1;
    for (const auto& row : rows()) {
        y += kRowStep;
        if (only >= 0 && ++index != only) continue;
        if (marks) b.platform.draw_text(4, y, fw::Str(row.label), 1, 1, 8);
        float x = 110;
        for (const auto& s : row.samples) {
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
            if (marks) {
                b.platform.set_draw_width(1);
                b.platform.draw_line(x, y - 24, x, y + 52, 11);
                b.platform.draw_line(x + advance, y - 24, x + advance, y + 52, 11);
                b.platform.draw_line(x, y, x + advance, y, 11);
                b.platform.set_draw_width(3);
            }
            x += std::max(advance, 40.0f) + 36;
        }
    }
    return placed;
}

struct Image {
    cairo_surface_t* s;
    explicit Image(const std::string& path) : s(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Image() { cairo_surface_destroy(s); }
    bool ink(int x, int y) const {
        if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s))
            return false;
        const unsigned char* p = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4;
        return p[0] < 160 || p[1] < 160 || p[2] < 160;
    }
};

TEST(TextCalibration, EveryGlyphLiesInsideItsAdvance) {
    const std::string dir = std::string(BIN_DIR) + "/..";
    {
        Bench b;
        b.platform.draw_box(0, 0, 1440, 900, 15, pf::Platform::kNoFill);
        draw_all(b, true);
        ASSERT_TRUE(b.platform.write_png(dir + "/text_calibration.png"));
        EXPECT_EQ(b.platform.missing_glyphs(), 0);
    }
    for (std::size_t r = 0; r < rows().size(); ++r) {
    Bench b;
    b.platform.draw_box(0, 0, 1440, 900, 15, pf::Platform::kNoFill);
    auto placed = draw_all(b, false, static_cast<int>(r));
    const std::string bare = dir + "/text_calibration_row.png";
    ASSERT_TRUE(b.platform.write_png(bare));
    Image img(bare);
    for (const auto& p : placed) {
        // The ink of this sample: its cell reaches to the next sample.
        int lo = 100000, hi = -100000, top = 100000, bottom = -100000;
        for (int y = static_cast<int>(p.y) - 30; y < static_cast<int>(p.y) + 64; ++y) {
            for (int x = static_cast<int>(p.x) - 16; x < static_cast<int>(p.x + std::max(p.advance, 40.0f)) + 20; ++x) {
                if (!img.ink(x, y)) continue;
                lo = std::min(lo, x), hi = std::max(hi, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        if (hi < lo) continue;  // nothing visible (a space)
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
