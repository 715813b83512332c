#include "platform/canvas/canvas.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pf {
namespace {

// Roles: 15 background, 0 ink, 3 headings, 5 answers and the typed echo,
// 7 questions, 4 the key-wait box (with 9 on it), 12 the next-step box,
// 13 box borders and menu text on the menu panel 10, 14 heavy grid lines,
// 11 and 13 polygon fills.  Every text colour has a contrast of at least
// 4.5:1 against the surface it is drawn on (a test checks the pairs).
constexpr Rgb kPalette[16] = {
    {0x00, 0x00, 0x00},  // 0 ink
    {0x1E, 0x3A, 0x8A},  // 1 deep blue
    {0x9B, 0x1C, 0x1C},  // 2 dark red
    {0x0B, 0x4F, 0xA8},  // 3 headings, highlighted figure parts
    {0x00, 0x69, 0x5C},  // 4 teal: key-wait box, default text
    {0xC2, 0x18, 0x5B},  // 5 key facts, answers, typed echo
    {0x7A, 0x5C, 0x00},  // 6 dark ochre
    {0x1B, 0x5E, 0x20},  // 7 questions and tasks
    {0x5F, 0x5F, 0x5F},  // 8 grey
    {0x6E, 0xE7, 0xF7},  // 9 text inside the prompt boxes (4.5:1 on 4 and 12); also a highlight outline on white
    {0x1A, 0x23, 0x7E},  // 10 menu panel, error screen
    {0xB3, 0xE5, 0xFC},  // 11 light blue fill
    {0x8E, 0x24, 0x30},  // 12 next-step box
    {0xFF, 0xD5, 0x4F},  // 13 gold: box borders, menu text, error text
    {0x90, 0xA4, 0xAE},  // 14 heavy grid lines
    {0xFF, 0xFF, 0xFF},  // 15 background
};

double luminance(const Rgb& c) {
    auto ch = [](std::uint8_t v) {
        double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b);
}

// Gothic for both spellings of its name and for unknown faces; Liberation
// Serif stands in for Times New Roman, DejaVu Sans (which has U+2113) for
// MT Extra.  The extents were judged on rendered calibration screens (a test
// checks every character case against its advance on pixels): at size 16
// with factors 3,3 a one-byte character is about 20 units wide in its
// advance of 27, a two-byte one at 2,3 about 28 in 34, and the degree sign,
// a full-width glyph drawn at factor 3, stays inside its 12.  The italic
// letters sit on the Gothic baseline and the script l a little above it.
constexpr FaceMetrics kGothic{"IPAGothic,IPAPGothic,DejaVu Sans", 0.88f, 1.0f, 0.0f};
constexpr FaceMetrics kTimes{"Liberation Serif,DejaVu Serif,IPAGothic", 0.55f, 1.0f, 0.2f};
constexpr FaceMetrics kMtExtra{"DejaVu Sans,IPAGothic", 0.55f, 1.0f, -0.12f};

}  // namespace

const Rgb& palette(int colour) { return kPalette[static_cast<unsigned>(colour) & 15u]; }

double contrast_ratio(int a, int b) {
    double la = luminance(palette(a)), lb = luminance(palette(b));
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

const FaceMetrics& face_metrics(const Sjis& face) {
    static const Sjis times("Times New Roman");
    static const Sjis mt("MT Extra");
    if (face == times) return kTimes;
    if (face == mt) return kMtExtra;
    return kGothic;
}

std::string face_text(const Sjis& face, const Sjis& text) {
    std::string utf8 = text.utf8();
    if (&face_metrics(face) == &kMtExtra) {
        std::string out;
        for (char c : utf8) out += (c == 'l') ? std::string("\xE2\x84\x93") : std::string(1, c);  // U+2113
        return out;
    }
    return utf8;
}

Canvas::Canvas(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    scale_ = std::min(static_cast<double>(width_) / kLogicalWidth, static_cast<double>(height_) / kLogicalHeight);
    off_x_ = (width_ - kLogicalWidth * scale_) / 2;
    off_y_ = (height_ - kLogicalHeight * scale_) / 2;
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cr_ = cairo_create(surface_);
    PangoFontMap* map = pango_cairo_font_map_get_default();
    pango_ = pango_font_map_create_context(map);
    cairo_font_options_t* fo = cairo_font_options_create();
    // No hinting of metrics: glyph placement then scales exactly with the window.
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango_, fo);
    cairo_font_options_destroy(fo);
    paint_background();
}

Canvas::~Canvas() {
    for (auto& [k, l] : layouts_) g_object_unref(l);
    if (pango_) g_object_unref(pango_);
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

void Canvas::paint_background(int colour) {
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    const Rgb& c = palette(colour);
    cairo_set_source_rgb(cr_, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::set_colour(int colour) {
    const Rgb& c = palette(colour);
    cairo_set_source_rgb(cr_, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

void Canvas::render(const Scene& scene) {
    if (scene.generation() != rendered_generation_) {
        paint_background();
        rendered_serial_ = 0;
        rendered_generation_ = scene.generation();
        dx1_ = 0, dy1_ = 0, dx2_ = width_, dy2_ = height_;
    }
    const auto& ops = scene.ops();
    // Ops are in serial order; find the first one not drawn yet.
    auto it = std::upper_bound(ops.begin(), ops.end(), rendered_serial_,
                               [](std::uint64_t s, const Op& op) { return s < op.serial; });
    for (; it != ops.end(); ++it) {
        Rect b = op_bounds(*it);
        dx1_ = std::min(dx1_, off_x_ + b.x1 * scale_ - 2);
        dy1_ = std::min(dy1_, off_y_ + b.y1 * scale_ - 2);
        dx2_ = std::max(dx2_, off_x_ + b.x2 * scale_ + 2);
        dy2_ = std::max(dy2_, off_y_ + b.y2 * scale_ + 2);
        if (it->kind == Op::Kind::Clear) dx1_ = 0, dy1_ = 0, dx2_ = width_, dy2_ = height_;
        if (it->replaces) {
            redraw_region(ops, static_cast<std::size_t>(it - ops.begin()));
        } else {
            draw(*it);
        }
        rendered_serial_ = it->serial;
    }
    cairo_surface_flush(surface_);
}

void Canvas::draw(const Op& op) {
    cairo_save(cr_);
    cairo_translate(cr_, off_x_, off_y_);
    cairo_scale(cr_, scale_, scale_);
    // Only the layout region is ours; the letterbox stays background.
    cairo_rectangle(cr_, 0, 0, kLogicalWidth, kLogicalHeight);
    cairo_clip(cr_);
    cairo_set_line_width(cr_, std::max(op.width, 1));
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    switch (op.kind) {
        case Op::Kind::Line:
            set_colour(op.colour);
            cairo_move_to(cr_, op.x1, op.y1);
            cairo_line_to(cr_, op.x2, op.y2);
            cairo_stroke(cr_);
            break;
        case Op::Kind::Box: {
            double x = std::min(op.x1, op.x2), y = std::min(op.y1, op.y2);
            double w = std::fabs(op.x2 - op.x1), h = std::fabs(op.y2 - op.y1);
            // Boxes are upright: drawn without antialiasing, a clearing box
            // covers every pixel that a box at the same place touched.
            cairo_antialias_t aa = cairo_get_antialias(cr_);
            cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
            cairo_rectangle(cr_, x, y, w, h);
            set_colour(op.fill == Platform::kNoFill ? op.colour : op.fill);
            cairo_fill_preserve(cr_);
            // A one-colour box has its border in that colour too (a little
            // wider), so an erase covers the whole border of a bordered box
            // drawn at the same place.
            set_colour(op.colour);
            if (op.fill == Platform::kNoFill) cairo_set_line_width(cr_, std::max(op.width, 1) + 2 / scale_);
            cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
            cairo_stroke(cr_);
            cairo_new_path(cr_);
            cairo_set_antialias(cr_, aa);
            break;
        }
        case Op::Kind::Circle: {
            double r = std::fabs(op.r);
            bool whole = op.start == 0 && op.end == 0;
            double a0 = 2 * M_PI * op.start;
            double a1 = 2 * M_PI * op.end;
            if (whole) {
                a0 = 0;
                a1 = 2 * M_PI;
            } else if (a1 < a0) {
                a1 += 2 * M_PI;  // passes from 1 to 0
            }
            if (op.filled && whole) {
                // A disc is filled, not stroked: the edge as wide as the pen
                // around it, the paint inside the edge.  (A closed circle
                // narrower than the pen strokes with a hole in the middle:
                // a dot of a dotted line came out as a ring.)
                const double half = std::max(op.width, 1) / 2.0;
                cairo_arc(cr_, op.x1, op.y1, r + half, 0, 2 * M_PI);
                set_colour(op.colour);
                cairo_fill(cr_);
                if (op.fill != Platform::kNoFill && op.fill != op.colour && r > half) {
                    cairo_arc(cr_, op.x1, op.y1, r - half, 0, 2 * M_PI);
                    set_colour(op.fill);
                    cairo_fill(cr_);
                }
            } else if (op.filled) {
                // The outline is stroked as an open path from the centre and
                // back, which stays solid where the sector is narrower than
                // the pen; a closed one would leave a hole there.
                cairo_move_to(cr_, op.x1, op.y1);
                cairo_arc(cr_, op.x1, op.y1, r, a0, a1);
                cairo_line_to(cr_, op.x1, op.y1);
                set_colour(op.fill == Platform::kNoFill ? op.colour : op.fill);
                cairo_fill_preserve(cr_);
                set_colour(op.colour);
                cairo_stroke(cr_);
            } else {
                cairo_new_sub_path(cr_);
                cairo_arc(cr_, op.x1, op.y1, r, a0, a1);
                set_colour(op.colour);
                cairo_stroke(cr_);
            }
            break;
        }
        case Op::Kind::Polyline:
            if (op.pts.empty()) break;
            cairo_move_to(cr_, op.pts[0].x, op.pts[0].y);
            for (std::size_t i = 1; i < op.pts.size(); ++i) cairo_line_to(cr_, op.pts[i].x, op.pts[i].y);
            if (op.filled) {
                cairo_close_path(cr_);
                set_colour(op.fill == Platform::kNoFill ? op.colour : op.fill);
                cairo_fill_preserve(cr_);
            }
            set_colour(op.colour);
            cairo_stroke(cr_);
            break;
        case Op::Kind::Text:
            draw_text(op);
            break;
        case Op::Kind::Clear:
            cairo_restore(cr_);
            paint_background(kClearColour);
            return;
    }
    cairo_restore(cr_);
}

void Canvas::redraw_region(const std::vector<Op>& ops, std::size_t last) {
    // Painting a shape over its predecessor would keep the old colour in
    // the anti-aliased rim and, drawn again on every poll, change the pixels
    // a little each time (a frame presented on every poll).
    Rect r = op_bounds(ops[last]);
    cairo_save(cr_);
    cairo_rectangle(cr_, std::floor(off_x_ + r.x1 * scale_), std::floor(off_y_ + r.y1 * scale_),
                    std::ceil((r.x2 - r.x1) * scale_) + 2, std::ceil((r.y2 - r.y1) * scale_) + 2);
    cairo_clip(cr_);
    paint_background();
    for (std::size_t i = 0; i <= last; ++i) {
        Rect b = op_bounds(ops[i]);
        if (b.x2 < r.x1 || b.x1 > r.x2 || b.y2 < r.y1 || b.y1 > r.y2) continue;
        draw(ops[i]);
    }
    cairo_restore(cr_);
}

PangoLayout* Canvas::layout_for(const Op& op, const FaceMetrics& fm, float em_h_px) {
    // Looked up on every character drawn: the key is the CP932 bytes and the
    // font as they stand; the text goes to UTF-8 only for a new layout.
    std::string key = op.text.bytes();
    key += '\0';
    key += static_cast<char>(&fm == &kTimes ? 1 : &fm == &kMtExtra ? 2 : 0);
    key += static_cast<char>((op.font.bold ? 1 : 0) | (op.font.italic ? 2 : 0));
    key.append(reinterpret_cast<const char*>(&em_h_px), sizeof em_h_px);
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
    std::string text = face_text(op.font.face, op.text);
    PangoLayout* layout = pango_layout_new(pango_);
    PangoFontDescription* desc = pango_font_description_from_string(fm.family);
    pango_font_description_set_absolute_size(desc, std::max(em_h_px, 0.5f) * PANGO_SCALE);
    pango_font_description_set_weight(desc, op.font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, op.font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    missing_glyphs_ += pango_layout_get_unknown_glyphs_count(layout);
    if (layouts_.size() > 4000) {
        for (auto& [k, l] : layouts_) g_object_unref(l);
        layouts_.clear();
    }
    layouts_.emplace(std::move(key), layout);
    return layout;
}

void Canvas::draw_text(const Op& op) {
    if (op.text.empty()) return;
    // Text below the layout (measuring at y 1800) is never seen.
    if (op.y1 >= kLogicalHeight + 200 || op.y1 < -400) return;
    const FaceMetrics& fm = face_metrics(op.font.face);
    float em_h = op.font.size * static_cast<float>(op.fb) * fm.kv;
    float em_w = op.font.size * static_cast<float>(op.fa) * fm.kh;
    if (em_h <= 0 || em_w <= 0) return;
    // Shape at the device size so hinting happens at the pixels shown.
    float em_h_px = static_cast<float>(em_h * scale_);
    PangoLayout* layout = layout_for(op, fm, em_h_px);
    cairo_identity_matrix(cr_);
    cairo_translate(cr_, off_x_ + op.x1 * scale_, off_y_ + (op.y1 + fm.dy * em_h) * scale_);
    cairo_scale(cr_, em_w / em_h, 1.0);
    set_colour(op.colour);
    pango_cairo_show_layout(cr_, layout);
}

Canvas::DirtyRect Canvas::take_dirty() {
    DirtyRect d;
    int x1 = static_cast<int>(std::floor(std::max(dx1_, 0.0)));
    int y1 = static_cast<int>(std::floor(std::max(dy1_, 0.0)));
    int x2 = static_cast<int>(std::ceil(std::min(dx2_, static_cast<double>(width_))));
    int y2 = static_cast<int>(std::ceil(std::min(dy2_, static_cast<double>(height_))));
    if (x2 > x1 && y2 > y1) d = {x1, y1, x2 - x1, y2 - y1};
    dx1_ = dy1_ = 1e30;
    dx2_ = dy2_ = -1e30;
    return d;
}

bool Canvas::write_png(const std::string& path) {
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

const unsigned char* Canvas::pixels() {
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

int Canvas::stride() const { return cairo_image_surface_get_stride(surface_); }

}  // namespace pf
