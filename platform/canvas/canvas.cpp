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

// How far each face's glyphs reach, in ems of the op's cell (y before the
// face's dy shift): a one-byte character advances adv1, a two-byte one adv2;
// the ink starts `left` before the first cell and ends `right` after the
// last.  Measured on every character the lessons use, bold or not, at the
// window sizes a test renders (hinting and emboldening reach a pixel
// further); the italic slant leans right.
struct GlyphReach {
    float adv1, adv2, left, right, top, bottom;
};
constexpr GlyphReach kGothicReach[2] = {{0.5f, 1, 0, 0.08f, -0.07f, 1.03f}, {0.5f, 1, -0.06f, 0.24f, -0.07f, 1.03f}};
constexpr GlyphReach kTimesReach[2] = {{1, 1, -0.12f, 0.16f, -0.15f, 1.13f}, {1, 1, -0.24f, 0.28f, -0.15f, 1.13f}};
constexpr GlyphReach kMtExtraReach[2] = {{1, 1, -0.12f, 0.16f, -0.17f, 1.26f}, {1, 1, -0.24f, 0.28f, -0.17f, 1.26f}};
// Beyond the reach, for the rounding of glyph images to device pixels.
constexpr float kGlyphPad = 1;
// Texts this far above or below the layout are not drawn at all.
constexpr float kTextTop = -400, kTextBottom = kLogicalHeight + 200;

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

Rect text_bounds(const Op& op) {
    const Rect none{op.x1, op.y1, op.x1, op.y1};
    if (op.text.empty() || op.y1 >= kTextBottom || op.y1 < kTextTop) return none;
    const FaceMetrics& fm = face_metrics(op.font.face);
    const float em_h = op.font.size * static_cast<float>(op.fb) * fm.kv;
    const float em_w = op.font.size * static_cast<float>(op.fa) * fm.kh;
    if (!(em_h > 0) || !(em_w > 0)) return none;
    const GlyphReach* table = &fm == &kTimes ? kTimesReach : &fm == &kMtExtra ? kMtExtraReach : kGothicReach;
    const GlyphReach& g = table[op.font.italic ? 1 : 0];
    const std::string& b = op.text.bytes();
    float cells = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (is_lead_byte(static_cast<unsigned char>(b[i])) && i + 1 < b.size()) {
            cells += g.adv2;
            ++i;
        } else {
            cells += g.adv1;
        }
    }
    const float top = op.y1 + fm.dy * em_h;
    return {op.x1 + g.left * em_w - kGlyphPad, top + g.top * em_h - kGlyphPad,
            op.x1 + (cells + g.right) * em_w + kGlyphPad, top + g.bottom * em_h + kGlyphPad};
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

Canvas::DeviceBox Canvas::device_box(const Rect& r) const {
    DeviceBox d;
    d.x1 = std::floor(off_x_ + r.x1 * scale_);
    d.y1 = std::floor(off_y_ + r.y1 * scale_);
    d.x2 = std::ceil(off_x_ + r.x2 * scale_);
    d.y2 = std::ceil(off_y_ + r.y2 * scale_);
    // Far outside the surface is as good as its edge (and keeps cairo's
    // fixed-point coordinates in range).
    const double lim = 4.0 * (width_ + height_) + 1024;
    d.x1 = std::clamp(d.x1, -lim, lim), d.x2 = std::clamp(d.x2, -lim, lim);
    d.y1 = std::clamp(d.y1, -lim, lim), d.y2 = std::clamp(d.y2, -lim, lim);
    d.valid = std::isfinite(d.x1) && std::isfinite(d.y1) && std::isfinite(d.x2) && std::isfinite(d.y2);
    return d;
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
        const Rect& b = it->bounds;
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
    // The scene keeps no op wholly outside the layout; neither is one drawn.
    if (!(op.bounds.x1 < kLogicalWidth && op.bounds.x2 > 0 && op.bounds.y1 < kLogicalHeight && op.bounds.y2 > 0)) {
        cairo_restore(cr_);
        return;
    }
    // Nor does an op reach past the device pixels its bounds touch, so a box
    // over its bounds paints it over wholly at any size (the scene relies
    // on that to drop it).
    const DeviceBox bounds = device_box(op.bounds);
    if (clip_to_bounds_ && bounds.valid) {
        cairo_save(cr_);
        cairo_identity_matrix(cr_);
        cairo_rectangle(cr_, bounds.x1, bounds.y1, bounds.x2 - bounds.x1, bounds.y2 - bounds.y1);
        cairo_restore(cr_);
        cairo_clip(cr_);
    }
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
            // Every device pixel the box's bounds touch, in its border
            // colour; the inside (half the pen in from the corners) in the
            // fill.  Upright and in whole pixels, a box paints out wholly
            // whatever lies inside its bounds.
            cairo_identity_matrix(cr_);
            if (bounds.valid) {
                cairo_rectangle(cr_, bounds.x1, bounds.y1, bounds.x2 - bounds.x1, bounds.y2 - bounds.y1);
                set_colour(op.colour);
                cairo_fill(cr_);
            }
            // The pixels whose centres lie inside, a centre on the edge
            // counting as outside at the start and inside at the end.
            const float h = static_cast<float>(std::max(op.width, 1)) / 2;
            auto edge = [](double v) { return std::ceil(v - 0.5); };
            const double ix1 = edge(off_x_ + (std::min(op.x1, op.x2) + h) * scale_);
            const double iy1 = edge(off_y_ + (std::min(op.y1, op.y2) + h) * scale_);
            const double ix2 = edge(off_x_ + (std::max(op.x1, op.x2) - h) * scale_);
            const double iy2 = edge(off_y_ + (std::max(op.y1, op.y2) - h) * scale_);
            if (op.fill != Platform::kNoFill && ix2 > ix1 && iy2 > iy1) {
                cairo_rectangle(cr_, ix1, iy1, ix2 - ix1, iy2 - iy1);
                set_colour(op.fill);
                cairo_fill(cr_);
            }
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
    const Rect& r = ops[last].bounds;
    cairo_save(cr_);
    cairo_rectangle(cr_, std::floor(off_x_ + r.x1 * scale_), std::floor(off_y_ + r.y1 * scale_),
                    std::ceil((r.x2 - r.x1) * scale_) + 2, std::ceil((r.y2 - r.y1) * scale_) + 2);
    cairo_clip(cr_);
    paint_background();
    for (std::size_t i = 0; i <= last; ++i) {
        const Rect& b = ops[i].bounds;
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
    if (op.y1 >= kTextBottom || op.y1 < kTextTop) return;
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
