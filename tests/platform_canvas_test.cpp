// What only pixels show: arcs and sectors, glyph extents and fallbacks; and
// the palette's contrast and the display-list format.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/canvas/canvas.h"
#include "platform/headless/headless_platform.h"
#include "support/test_support.h"

namespace {

using testing_support::Picture;
using testing_support::Probe;

// Draws through the program's own PF_CIRCLE and reads the screen back.
Picture shoot(Probe::Body body) {
    pf::HeadlessPlatform platform;
    Probe probe(platform, std::move(body));
    probe.run();
    return testing_support::screen_png(platform);
}

// The colour somewhere within a pixel of (x, y) (a 3-unit pen covers it).
bool near(const Picture& p, float x, float y, int colour) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (p.at(static_cast<int>(x) + dx, static_cast<int>(y) + dy) == colour) return true;
        }
    }
    return false;
}

constexpr float kCx = 400, kCy = 400, kR = 100;

// The point of the circle at fraction f of a turn (clockwise on the screen).
pf::Point at_fraction(float f, float r = kR) {
    return {kCx + r * std::cos(6.2831853f * f), kCy + r * std::sin(6.2831853f * f)};
}

TEST(PlatformArcs, OutlineCoversExactlyTheFractionsAsked) {
    struct Case {
        const char* what;
        float start, end;
        std::vector<float> inked, clear;  // fractions on the rim
    } cases[] = {
        {"whole circle", 0, 0, {0, 0.125f, 0.25f, 0.5f, 0.75f, 0.9f}, {}},
        {"first quarter runs clockwise (down)", 0, 0.25f, {0.02f, 0.125f, 0.23f}, {0.375f, 0.5f, 0.75f, 0.875f}},
        {"end below start wraps past 1", 0.75f, 0.25f, {0.8f, 0.875f, 0.0f, 0.125f, 0.2f}, {0.375f, 0.5f, 0.6f}},
        {"a hair below 0 to 1 is the whole circle", -0.00001f, 1, {0.1f, 0.4f, 0.6f, 0.9f}, {}},
        {"0 to a hair above 1 is the whole circle", 0, 1.00001f, {0.1f, 0.4f, 0.6f, 0.9f}, {}},
        {"a hair above 1 as start is 1 (= 0)", 1.00001f, 0.5f, {0.1f, 0.4f}, {0.6f, 0.9f}},
        {"further outside wraps", -0.25f, 0, {0.8f, 0.95f}, {0.2f, 0.5f}},
    };
    for (const auto& c : cases) {
        Picture pic = shoot([&](Probe& p) { p.PF_CIRCLE(kCx, kCy, kR, 0, c.start, c.end); });
        for (float f : c.inked) {
            auto pt = at_fraction(f);
            EXPECT_TRUE(near(pic, pt.x, pt.y, 0)) << c.what << ": fraction " << f << " not drawn";
        }
        for (float f : c.clear) {
            auto pt = at_fraction(f);
            EXPECT_FALSE(near(pic, pt.x, pt.y, 0)) << c.what << ": fraction " << f << " drawn";
        }
        EXPECT_EQ(pic.at(static_cast<int>(kCx), static_cast<int>(kCy)), 15) << c.what;  // no radii
    }
}

TEST(PlatformArcs, FilledSectorPaintsItsInsideWithMask3) {
    struct Case {
        const char* what;
        float start, end, mask;
        int inside;  // colour inside the sector
    } cases[] = {
        {"mask 3: paint colour inside", 0, 0.25f, 3, 11},
        {"mask 1: all in the colour", 0, 0.25f, 1, 0},
        {"wrapping sector", 0.75f, 0.25f, 3, 11},
        {"whole disc", 0, 0, 3, 11},
    };
    for (const auto& c : cases) {
        Picture pic = shoot([&](Probe& p) { p.PF_CIRCLE(kCx, kCy, kR, 0, c.start, c.end, 1, 11, c.mask); });
        float mid = c.start == c.end ? 0.5f : (c.end > c.start ? (c.start + c.end) / 2 : c.start + (c.end + 1 - c.start) / 2);
        auto in = at_fraction(mid, kR / 2);
        EXPECT_EQ(pic.at(static_cast<int>(in.x), static_cast<int>(in.y)), c.inside) << c.what;
        auto rim = at_fraction(mid);
        EXPECT_TRUE(near(pic, rim.x, rim.y, 0)) << c.what << ": rim";
        if (c.start != c.end) {
            auto out = at_fraction(mid + 0.5f, kR / 2);
            EXPECT_EQ(pic.at(static_cast<int>(out.x), static_cast<int>(out.y)), 15) << c.what << ": outside";
            // Both radii are drawn in the rim colour.
            auto r1 = at_fraction(c.start, kR * 0.7f);
            EXPECT_TRUE(near(pic, r1.x, r1.y, 0)) << c.what << ": first radius";
        }
    }
}

TEST(PlatformArcs, DiscDrawnAgainInPlaceLeavesNoTraceOfTheOldOne) {
    // The blinking cursor dot: on, off, on ... drawn on every poll, on a box.
    pf::HeadlessPlatform p;
    p.draw_box(0, 0, 200, 200, 4, pf::Platform::kNoFill);
    Picture pic;
    for (int i = 0; i < 40; ++i) {
        p.draw_circle(100, 100, 6, i < 20 ? 5 : 4, 0, 0, true, pf::Platform::kNoFill);
        if (i % 10 == 9) {
            pic = testing_support::screen_png(p);  // rendered step by step, as a window does
        }
    }
    // Repeats of an unchanged dot are listed but kept only once.
    EXPECT_EQ(p.take_display_list().size(), 41u);
    EXPECT_EQ(p.scene().ops().size(), 2u);
    for (int y = 80; y < 120; ++y) {
        for (int x = 80; x < 120; ++x) ASSERT_EQ(pic.at(x, y), 4) << x << "," << y;
    }
}

// One circle op rendered at twice the layout's size (two pixels a unit), so
// a dot a few units wide is seen pixel by pixel.
Picture render_twice(const pf::Op& op) {
    pf::Scene scene;
    scene.add(op);
    pf::Canvas canvas(2 * 1440, 2 * 900);
    canvas.render(scene);
    Picture pic;
    pic.width = canvas.width(), pic.height = canvas.height();
    pic.rgb.resize(static_cast<std::size_t>(pic.width) * pic.height);
    for (int y = 0; y < pic.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(canvas.pixels() + y * canvas.stride());
        for (int x = 0; x < pic.width; ++x) pic.rgb[static_cast<std::size_t>(y) * pic.width + x] = row[x] & 0xFFFFFF;
    }
    return pic;
}

TEST(PlatformArcs, FilledCircleIsASolidDiscItsEdgeAsWideAsThePen) {
    struct Case {
        const char* what;
        float r;
        int width, colour, paint;
        bool filled = true;
        float start = 0, end = 0;
    } cases[] = {
        {"dot of a dotted line", 0.5f, 5, 0, pf::Platform::kNoFill},
        {"graph point", 1, 3, 3, pf::Platform::kNoFill},
        {"dot on a segment", 2, 5, 5, pf::Platform::kNoFill},
        {"cursor dot", 4, 3, 5, pf::Platform::kNoFill},
        {"disc painted in its own colour", 6, 3, 7, 7},
        {"disc with a painted inside", 6, 3, 0, 11},
        {"circle narrower than the pen, not filled", 1, 5, 0, pf::Platform::kNoFill, false},
        {"sector narrower than the pen", 1, 5, 0, pf::Platform::kNoFill, true, 0, 0.25f},
    };
    constexpr float kX = 80, kY = 410.7807f;  // logical units
    constexpr float kAa = 0.5f;               // the anti-aliased rim, either side
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pf::Op op;
        op.kind = pf::Op::Kind::Circle;
        op.x1 = kX, op.y1 = kY, op.r = c.r, op.width = c.width;
        op.colour = c.colour, op.fill = c.paint, op.filled = c.filled, op.start = c.start, op.end = c.end;
        Picture pic = render_twice(op);
        const float half = c.width / 2.0f, outer = c.r + half;
        // Inside the pen's edge only where the circle is wider than the pen.
        const float inner = c.paint != pf::Platform::kNoFill && c.paint != c.colour ? c.r - half : 0;
        // A sector: the pen around its centre, then nothing beyond its edge.
        const float solid = c.start == c.end ? outer : half;
        int wrong = 0;
        for (int py = static_cast<int>(2 * (kY - outer)) - 4; py <= static_cast<int>(2 * (kY + outer)) + 4; ++py) {
            for (int px = static_cast<int>(2 * (kX - outer)) - 4; px <= static_cast<int>(2 * (kX + outer)) + 4; ++px) {
                const float d = std::hypot((px + 0.5f) / 2 - kX, (py + 0.5f) / 2 - kY);
                int want = -1;
                if (d <= inner - kAa) want = c.paint;
                else if (d >= inner + kAa && d <= solid - kAa) want = c.colour;
                else if (d >= outer + kAa) want = 15;
                if (want >= 0 && pic.at(px, py) != want && ++wrong <= 3) {
                    ADD_FAILURE() << "pixel at " << d << " units from the centre is " << pic.at(px, py) << ", not " << want;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// The bounding box of everything not white.
struct Box {
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;
};
Box ink_of(const Picture& p) {
    Box b;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            std::uint32_t c = p.rgb[static_cast<std::size_t>(y) * p.width + x];
            if (c == 0xFFFFFF) continue;
            b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y), b.x2 = std::max(b.x2, x), b.y2 = std::max(b.y2, y);
        }
    }
    return b;
}

TEST(PlatformText, GlyphsFitTheirAdvancesAndStandBelowRightOfTheirPosition) {
    struct Case {
        const char* face;
        const char* text;
        int fa, fb;
        int advance;  // the step the text routines take for one character
    } cases[] = {
        {"ゴシック", "M", 3, 3, 27}, {"ｺﾞｼｯｸ", "W", 3, 3, 27}, {"ゴシック", "国", 2, 3, 34},
        {"ゴシック", "あ", 2, 3, 34}, {"Times New Roman", "x", 3, 3, 27}, {"MT Extra", "l", 3, 3, 27},
    };
    for (const auto& c : cases) {
        Picture pic = shoot([&](Probe& p) {
            p.PF_SET_FONT_NAME(fw::Str(c.face));
            p.PF_SYMBOL(200, 300, fw::Str(c.text), c.fa, c.fb, 0);
        });
        Box b = ink_of(pic);
        ASSERT_GE(b.x2, 0) << c.face << " " << c.text << ": nothing drawn";
        EXPECT_GE(b.x1, 199) << c.text;
        EXPECT_GE(b.y1, 299) << c.text;
        EXPECT_LE(b.x1, 200 + 8) << c.text;
        EXPECT_LE(b.x2 - 200, c.advance) << c.face << " " << c.text << " wider than its advance";
        EXPECT_LE(b.y2 - 300, 16 * c.fb + 8) << c.text;
    }
}

TEST(PlatformText, EveryCharacterTheLessonsUseHasAGlyph) {
    pf::HeadlessPlatform p;
    p.set_font_name(pf::Sjis("ゴシック"));
    p.draw_text(10, 10, pf::Sjis("°×÷±√∥∠△≡⊥∽ﾀﾝｺﾞｼｯｸ（）０１２あア漢エラーが発生しました。"), 1, 1, 0);
    p.set_font_name(pf::Sjis("Times New Roman"));
    p.draw_text(10, 100, pf::Sjis("axc"), 3, 3, 0);
    p.set_font_name(pf::Sjis("MT Extra"));
    p.draw_text(10, 200, pf::Sjis("l"), 3, 3, 0);
    testing_support::screen_png(p);
    EXPECT_EQ(p.missing_glyphs(), 0);
}

// What the window sends to the display: a new canvas (the first frame, or
// the first after a resize) all of its surface, then only what was drawn.
TEST(PlatformCanvasDirty, ANewCanvasIsShownWhollyThenOnlyWhatIsDrawn) {
    constexpr int kW = 1000, kH = 700;  // letterboxed: 37.5 pixels above and below
    const pf::Canvas::DirtyRect whole{0, 0, kW, kH};
    auto same = [](const pf::Canvas::DirtyRect& a, const pf::Canvas::DirtyRect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    pf::Scene scene;
    pf::Canvas canvas(kW, kH);
    EXPECT_TRUE(same(canvas.pending_dirty(scene), whole));
    canvas.render(scene);
    EXPECT_TRUE(same(canvas.take_dirty(), whole));
    EXPECT_EQ(canvas.pending_dirty(scene).w, 0) << "nothing new";
    EXPECT_EQ(canvas.take_dirty().w, 0);

    pf::Op line;
    line.kind = pf::Op::Kind::Line;
    line.x1 = 100, line.y1 = 100, line.x2 = 200, line.y2 = 100;
    const pf::Op& added = scene.add(line);
    const double k = 1000.0 / 1440;
    const pf::Canvas::DirtyRect d = canvas.pending_dirty(scene);
    EXPECT_LE(d.x, added.bounds.x1 * k);
    EXPECT_GE(d.x + d.w, added.bounds.x2 * k);
    EXPECT_LE(d.y, 37.5 + added.bounds.y1 * k);
    EXPECT_GE(d.y + d.h, 37.5 + added.bounds.y2 * k);
    EXPECT_LT(d.w, 90);
    EXPECT_LT(d.h, 10);
    canvas.render(scene);
    EXPECT_TRUE(same(canvas.take_dirty(), d));

    // Made for a scene that already holds ops, as after a resize.
    pf::Canvas resized(kW / 2, kH / 2);
    EXPECT_TRUE(same(resized.pending_dirty(scene), {0, 0, kW / 2, kH / 2}));
    resized.render(scene);
    EXPECT_TRUE(same(resized.take_dirty(), {0, 0, kW / 2, kH / 2}));
}

TEST(PlatformPalette, EveryTextColourIsLegibleOnItsSurface) {
    struct Pair {
        int text, surface;
        const char* role;
    } pairs[] = {
        {0, 15, "ordinary text"},     {3, 15, "headings"},          {4, 15, "default text colour"},
        {5, 15, "answers and echo"},  {7, 15, "questions"},         {9, 4, "key-wait box"},
        {9, 12, "next-step box"},     {13, 10, "menu panel"},       {15, 10, "menu panel"},
        {13, pf::kClearColour, "error screen"},
    };
    for (const auto& p : pairs) {
        EXPECT_GE(pf::contrast_ratio(p.text, p.surface), 4.5) << p.role << ": " << p.text << " on " << p.surface;
    }
    EXPECT_DOUBLE_EQ(pf::contrast_ratio(0, 15), 21.0);
    EXPECT_DOUBLE_EQ(pf::contrast_ratio(3, 3), 1.0);
}

TEST(PlatformPalette, ClearLeavesTheClearColour) {
    Picture pic = shoot([](Probe& p) { p.PF_CLS(); });
    EXPECT_EQ(pic.at(0, 0), pf::kClearColour);
    EXPECT_EQ(pic.at(1439, 899), pf::kClearColour);
}

TEST(PlatformDisplayList, TextLineFormat) {
    pf::HeadlessPlatform p;
    p.take_display_list();
    p.set_font_size(11);
    p.draw_text(12.5f, 34, pf::Sjis("a\"b\\c あﾀ"), 3, 2, 5);
    p.draw_line(0, 0, 10, 20, 3);
    auto lines = p.take_display_list();
    ASSERT_EQ(lines.size(), 2u);
    const std::string& t = lines[0];
    EXPECT_EQ(t.rfind("text 12.5 34 colour=5 ", 0), 0u) << t;
    EXPECT_NE(t.find(" size=11 "), std::string::npos) << t;
    EXPECT_NE(t.find(" factors=3,2 "), std::string::npos) << t;
    const std::string tail = " \"a\\\"b\\\\c あﾀ\"";
    ASSERT_GE(t.size(), tail.size());
    EXPECT_EQ(t.substr(t.size() - tail.size()), tail) << t;
    EXPECT_EQ(lines[1], "line 0 0 10 20 colour=3 width=3");
    EXPECT_TRUE(p.take_display_list().empty());
}

}  // namespace
