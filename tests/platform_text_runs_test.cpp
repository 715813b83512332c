// Text drawn in runs of glyphs has the pixels of text drawn one character at
// a time through pango's own layout renderer; screens written as PNG read
// back exactly.
#include <gtest/gtest.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/op_bounds.h"
#include "platform/canvas/png_file.h"
#include "support/test_support.h"

namespace {

using pf::Op;

Op text_op(float x, float y, const char* text, const char* face, float size, bool bold, bool italic, int fa, int fb,
           int colour) {
    Op op;
    op.kind = Op::Kind::Text;
    op.x1 = x, op.y1 = y;
    op.text = pf::Sjis(text);
    op.font = {pf::Sjis(face), size, bold, italic};
    op.fa = fa, op.fb = fb, op.colour = colour;
    return op;
}

// One character after another, as the text routines draw them.
std::vector<Op> row(float x, float y, float step, const std::vector<const char*>& chars, const char* face, float size,
                    bool bold, int fa, int fb, int colour) {
    std::vector<Op> ops;
    for (const char* c : chars) {
        ops.push_back(text_op(x, y, c, face, size, bold, false, fa, fb, colour));
        x += step;
    }
    return ops;
}

// Every character through a layout of its own, shown by pango under a
// transform that scales x: how the canvas drew text before it drew runs.
std::vector<unsigned char> by_layouts(const std::vector<Op>& ops, int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    PangoContext* ctx = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(ctx, fo);
    cairo_font_options_destroy(fo);
    double scale = std::min(static_cast<double>(width) / pf::kLogicalWidth, static_cast<double>(height) / pf::kLogicalHeight);
    double off_x = (width - pf::kLogicalWidth * scale) / 2, off_y = (height - pf::kLogicalHeight * scale) / 2;
    for (const Op& op : ops) {
        const pf::FaceMetrics& fm = pf::face_metrics(op.font.face);
        float em_h = op.font.size * static_cast<float>(op.fb) * fm.kv;
        float em_w = op.font.size * static_cast<float>(op.fa) * fm.kh;
        float em_h_px = static_cast<float>(em_h * scale);
        PangoLayout* layout = pango_layout_new(ctx);
        PangoFontDescription* desc = pango_font_description_from_string(fm.family);
        pango_font_description_set_absolute_size(desc, std::max(em_h_px, 0.5f) * PANGO_SCALE);
        pango_font_description_set_weight(desc, op.font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(desc, op.font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_layout_set_font_description(layout, desc);
        pango_font_description_free(desc);
        std::string text = pf::face_text(op.font.face, op.text);
        pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
        cairo_save(cr);
        cairo_translate(cr, off_x, off_y);
        cairo_scale(cr, scale, scale);
        cairo_rectangle(cr, 0, 0, pf::kLogicalWidth, pf::kLogicalHeight);
        cairo_clip(cr);
        cairo_identity_matrix(cr);
        cairo_translate(cr, off_x + op.x1 * scale, off_y + (op.y1 + fm.dy * em_h) * scale);
        cairo_scale(cr, em_w / em_h, 1.0);
        const pf::Rgb& c = pf::palette(op.colour);
        cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
        pango_cairo_show_layout(cr, layout);
        cairo_restore(cr);
        g_object_unref(layout);
    }
    g_object_unref(ctx);
    cairo_surface_flush(s);
    std::vector<unsigned char> px(cairo_image_surface_get_data(s),
                                  cairo_image_surface_get_data(s) + cairo_image_surface_get_stride(s) * height);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return px;
}

std::vector<unsigned char> by_canvas(pf::Canvas& canvas, const std::vector<Op>& ops, bool one_at_a_time) {
    pf::Scene scene;
    for (const Op& op : ops) {
        scene.add(op);
        if (one_at_a_time) canvas.render(scene);
    }
    canvas.render(scene);
    return testing_support::pixels_of(canvas);
}

int differing_pixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) n += std::memcmp(&a[i], &b[i], 4) != 0;
    return n;
}

TEST(PlatformTextRuns, RunsHaveThePixelsOfOneLayoutPerCharacter) {
    const std::vector<const char*> kana = {"あ", "い", "う", "角", "度", "°", "１", "2", "x", "△", "（", "）"};
    struct Case {
        const char* what;
        std::vector<Op> ops;
    } cases[] = {
        {"a row of one style", row(40, 100, 34, kana, "ゴシック", 16, false, 2, 3, 0)},
        {"bold glyphs closer than their width overlap",
         row(40, 200, 14, kana, "ゴシック", 16, true, 3, 3, 3)},
        {"faces and colours change from character to character", [] {
             std::vector<Op> v;
             const char* faces[] = {"ゴシック", "Times New Roman", "MT Extra"};
             const char* chars[] = {"A", "x", "l", "国", "f", "l"};
             for (int i = 0; i < 12; ++i) {
                 v.push_back(text_op(40 + 27 * i, 300, chars[i % 6], faces[i % 3], i % 2 ? 8 : 16, i % 4 == 1,
                                     i % 3 == 1, 3, 3, i % 5));
             }
             return v;
         }()},
        {"texts of several characters between single ones",
         [] {
             std::vector<Op> v = row(40, 400, 27, {"a", "b"}, "ゴシック", 16, false, 3, 3, 0);
             v.push_back(text_op(94, 400, "エラーが発生しました。", "ゴシック", 16, false, false, 1, 1, 0));
             v.push_back(text_op(40, 430, "axc", "Times New Roman", 16, false, true, 3, 3, 0));
             for (const Op& op : row(400, 430, 27, {"c", "d"}, "ゴシック", 16, false, 3, 3, 0)) v.push_back(op);
             return v;
         }()},
        {"a run over two lines and off the layout's edge",
         [] {
             std::vector<Op> v = row(1380, 500, 34, {"あ", "い", "う"}, "ゴシック", 16, false, 2, 3, 7);
             for (const Op& op : row(40, 530, 34, {"え", "お"}, "ゴシック", 16, false, 2, 3, 7)) v.push_back(op);
             return v;
         }()},
    };
    // 1440x900 is what PNGs show; 1000x700 letterboxes at a scale of 0.69.
    for (auto [w, h] : {std::pair{1440, 900}, std::pair{1000, 700}}) {
        auto cache = pf::make_text_cache();
        for (const auto& c : cases) {
            std::vector<unsigned char> want = by_layouts(c.ops, w, h);
            pf::Canvas whole(w, h, cache), single(w, h, cache);
            EXPECT_EQ(differing_pixels(want, by_canvas(whole, c.ops, false)), 0) << c.what << " at " << w << "x" << h;
            EXPECT_EQ(differing_pixels(want, by_canvas(single, c.ops, true)), 0)
                << c.what << " one at a time at " << w << "x" << h;
        }
    }
}

TEST(PlatformTextRuns, PreparedTextDrawsTheSamePixelsAndPreparingStops) {
    std::vector<Op> ops = row(40, 100, 34, {"あ", "角", "度", "①", "△", "（", "ー", "？"}, "ゴシック", 16, true, 2, 3, 7);
    for (const Op& op : row(40, 200, 27, {"A", "x", "7", "=", "°"}, "ゴシック", 16, true, 3, 3, 0)) ops.push_back(op);
    for (const Op& op : row(40, 300, 16, {"図", "ア", "5", "Q"}, "ゴシック", 16, true, 1, 1, 3)) ops.push_back(op);
    ops.push_back(text_op(40, 400, "x", "Times New Roman", 8, true, true, 10, 7, 5));
    ops.push_back(text_op(140, 400, "l", "MT Extra", 56, true, false, 1, 1, 0));
    ops.push_back(text_op(240, 400, "未", "ゴシック", 16, true, false, 2, 3, 0));  // not prepared
    for (auto [w, h] : {std::pair{1440, 900}, std::pair{1000, 700}}) {
        pf::Canvas cold(w, h);
        const std::vector<unsigned char> want = by_canvas(cold, ops, false);
        auto cache = pf::make_text_cache();
        pf::Canvas warm(w, h, cache);
        // A slice with no time left still gets on, and the work ends.
        int slices = 0;
        while (!warm.prepare_text(0) && slices < 100000) ++slices;
        EXPECT_GT(slices, 100) << w << "x" << h;
        EXPECT_LT(slices, 100000) << w << "x" << h;
        EXPECT_TRUE(warm.prepare_text(0));
        EXPECT_EQ(differing_pixels(want, by_canvas(warm, ops, false)), 0) << w << "x" << h;
        EXPECT_EQ(warm.missing_glyphs(), cold.missing_glyphs());
        // Another size is prepared afresh; going back finds it all there.
        pf::Canvas other(w / 2, h / 2, cache);
        EXPECT_FALSE(other.prepare_text(0));
        EXPECT_TRUE(other.prepare_text(1e9));
        pf::Canvas again(w, h, cache);
        EXPECT_TRUE(again.prepare_text(1e9));
        EXPECT_EQ(differing_pixels(want, by_canvas(again, ops, true)), 0) << w << "x" << h << " one at a time";
    }
}

TEST(PlatformPng, OpaquePixelsReadBackExactlyAndOthersAreNotWritten) {
    auto dir = std::filesystem::temp_directory_path() / "platform_text_runs_test";
    std::filesystem::create_directories(dir);
    const int w = 37, h = 5, stride = w * 4 + 12;  // rows longer than their pixels
    std::vector<unsigned char> px(static_cast<std::size_t>(stride) * h, 0xAB);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t v = 0xFF000000u | static_cast<std::uint32_t>(x * 7) << 16 | static_cast<std::uint32_t>(y * 50) << 8 |
                              static_cast<std::uint32_t>((x * y) & 0xFF);
            std::memcpy(&px[static_cast<std::size_t>(y) * stride + x * 4], &v, 4);
        }
    }
    std::string path = (dir / "opaque.png").string();
    ASSERT_TRUE(pf::write_opaque_png(path, px.data(), w, h, stride));
    cairo_surface_t* back = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(back), w);
    ASSERT_EQ(cairo_image_surface_get_height(back), h);
    int bad = 0;
    for (int y = 0; y < h; ++y) {
        const unsigned char* r = cairo_image_surface_get_data(back) + y * cairo_image_surface_get_stride(back);
        for (int x = 0; x < w; ++x) {
            std::uint32_t a, b;
            std::memcpy(&a, r + x * 4, 4);
            std::memcpy(&b, &px[static_cast<std::size_t>(y) * stride + x * 4], 4);
            bad += (a & 0xFFFFFFu) != (b & 0xFFFFFFu);
        }
    }
    cairo_surface_destroy(back);
    EXPECT_EQ(bad, 0);

    px[static_cast<std::size_t>(4) * stride + 36 * 4 + 3] = 0x80;  // the last pixel half transparent
    std::string other = (dir / "translucent.png").string();
    std::filesystem::remove(other);
    EXPECT_FALSE(pf::write_opaque_png(other, px.data(), w, h, stride));
    EXPECT_FALSE(std::filesystem::exists(other));
}

}  // namespace
