#include "platform/canvas/canvas.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "platform/canvas/op_bounds.h"
#include "platform/canvas/png_file.h"
#include "platform/check.h"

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

// The sizes a text run is drawn at: its em in logical units and in device
// pixels (the size it is shaped at), and the x scale of its glyphs.  False
// when it draws nothing.
struct RunScale {
    TextEm em;
    float em_h_px;
    double sx;
};
bool run_scale(const Op& style, const FaceMetrics& fm, double scale, RunScale& r) {
    if (!text_em(style, fm, r.em)) return false;
    r.em_h_px = static_cast<float>(r.em.h * scale);
    r.sx = r.em.w / r.em.h;
    return true;
}

// What the lessons' screens draw, by font and factors, for the window to
// prepare while it idles: every character of the lessons' key scripts, with
// all kana and the printable ASCII where a style shows typed text.
struct WarmStyle {
    const char* face;
    float size;
    bool bold, italic;
    int fa, fb;
    const char* chars;
};
constexpr const char* kWarmKana =
    "ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとどなにぬねのはばぱひびぴふぶぷへべぺ"
    "ほぼぽまみむめもゃやゅゆょよらりるれろゎわゐゑをん"
    "ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトドナニヌネノハバパヒビピフブプヘベペ"
    "ホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲンヴヵヶ";
constexpr const char* kWarmWide =
    "一七三上下両中了二五交他仮件位何作使例係個倍側入八六内円出分切判前割力助動十半号合同向味和問四回図基増変外多大学定実察"
    "対導小差平度延式形径徴心必応性意成押拠教数整断方明書本条校根様模次正求決法演点特理由番異直矢知示科称移積立章端等筋答終組"
    "結線練置習考色行表補要観角解記証説課調論質転軸辺通道部重鈍錯長間関際集面頂題験"
    "°×÷Απ…※←→∠∥≡①②③④⑤⑥⑦⑧⑨⑩△○●　、。「」・ー！（）＋，．０１２３４５６７８９＜＝＞？ＢＣＥＰＱｅｎｒｔ～";
constexpr const char* kWarmAscii =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!\"#$%&'()*+,-./:;<=>?@[]^_`{|}~°､";
const WarmStyle kWarmStyles[] = {
    {"ゴシック", 16, true, false, 2, 3, kWarmWide},
    {"ゴシック", 16, true, false, 2, 3, kWarmKana},
    {"ゴシック", 16, true, false, 3, 3, kWarmAscii},
    {"ゴシック", 16, true, false, 1, 1, kWarmWide},
    {"ゴシック", 16, true, false, 1, 1, kWarmKana},
    {"ゴシック", 16, true, false, 1, 1, kWarmAscii},
    {"ゴシック", 14, true, false, 3, 3, "=0123456789"},
    {"ゴシック", 16, true, false, 3, 2, "0123456789"},
    {"ゴシック", 16, false, false, 5, 3, "⇒"},
    {"ゴシック", 16, false, false, 10, 3, "↓"},
    {"Times New Roman", 8, true, true, 10, 7, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"MT Extra", 56, true, false, 1, 1, "l"},
    {"MT Extra", 16, true, false, 6, 3, "l"},
};

}  // namespace

// One text op per character of the styles above.
const std::vector<Op>& warm_ops() {
    static const std::vector<Op> ops = [] {
        std::vector<Op> v;
        for (const WarmStyle& ws : kWarmStyles) {
            const std::string_view chars(ws.chars);
            for (std::size_t i = 0; i < chars.size();) {
                std::size_t n = 1;
                while (i + n < chars.size() && (static_cast<unsigned char>(chars[i + n]) & 0xC0) == 0x80) ++n;
                Op op;
                op.kind = Op::Kind::Text;
                op.text = Sjis(chars.substr(i, n));
                op.font = {Sjis(ws.face), ws.size, ws.bold, ws.italic};
                op.fa = ws.fa, op.fb = ws.fb;
                if (!op.text.empty()) v.push_back(std::move(op));
                i += n;
            }
        }
        return v;
    }();
    return ops;
}

const Rgb& palette(int colour) { return kPalette[static_cast<unsigned>(colour) & 15u]; }

double contrast_ratio(int a, int b) {
    double la = luminance(palette(a)), lb = luminance(palette(b));
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// Pango shapes each character once per face and device size; what it would
// draw is kept as glyphs (font, index, position in the layout), so drawing a
// character again costs no layout and runs of characters go to cairo in one
// call.  A layout is kept only where pango must draw it itself (a glyph no
// face has, or text it splits into several runs).
class TextCache {
public:
    struct Glyph {
        PangoFont* font;  // one reference held per glyph
        unsigned long index;
        double x, y;  // layout units, before the x scale
    };
    struct Entry {
        std::vector<Glyph> glyphs;
        PangoLayout* layout = nullptr;
        int unknown = 0;
        bool drawn = false;  // by a canvas, not only prepared
    };
    // Whole device pixels a glyph can touch around its rounded origin.
    struct Box {
        int x1, y1, x2, y2;
        bool prepared = false;  // its image made by prepare_text
    };

    TextCache() {
        pango_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* fo = cairo_font_options_create();
        // No hinting of metrics: glyph placement then scales exactly with the window.
        cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(pango_, fo);
        cairo_font_options_destroy(fo);
    }
    ~TextCache() {
        clear();
        if (scratch_) cairo_destroy(scratch_);
        if (scratch_surface_) cairo_surface_destroy(scratch_surface_);
        g_object_unref(pango_);
    }
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Started afresh when it has grown large; only between renders, while no
    // glyph or font of it is waiting to be drawn.
    void trim() {
        if (entries_.size() > kTrimSize) clear();
    }
    std::size_t size() const { return entries_.size(); }
    static constexpr std::size_t kTrimSize = 4000;

    // How far the preparing of warm_ops() got, and for which device scale.
    double warm_scale = -1;
    std::size_t warm_next = 0;
    // Where prepared glyphs are drawn so that cairo makes their images.
    cairo_t* scratch();

    // fresh (when asked) is set when the entry is drawn for the first time;
    // an entry only prepared is not drawn yet.
    Entry& lookup(const Op& op, const FaceMetrics& fm, float em_h_px, bool* fresh);
    // The font pango's font draws with when x is scaled by sx, for glyphs
    // placed in device space.
    cairo_scaled_font_t* scaled_font(PangoFont* font, double sx);
    Box& box(cairo_scaled_font_t* sf, unsigned long index);

private:
    void clear();

    PangoContext* pango_ = nullptr;
    std::unordered_map<std::string, Entry> entries_;
    std::map<std::pair<PangoFont*, double>, cairo_scaled_font_t*> fonts_;  // a font reference each
    struct BoxKey {
        cairo_scaled_font_t* sf;
        unsigned long index;
        bool operator==(const BoxKey& o) const { return sf == o.sf && index == o.index; }
    };
    struct BoxHash {
        std::size_t operator()(const BoxKey& k) const {
            return std::hash<const void*>()(k.sf) ^ (std::hash<unsigned long>()(k.index) * 0x9E3779B97F4A7C15ull);
        }
    };
    std::unordered_map<BoxKey, Box, BoxHash> boxes_;
    cairo_surface_t* scratch_surface_ = nullptr;
    cairo_t* scratch_ = nullptr;
};

cairo_t* TextCache::scratch() {
    if (!scratch_) {
        scratch_surface_ = cairo_image_surface_create(CAIRO_FORMAT_A8, 8, 8);
        scratch_ = cairo_create(scratch_surface_);
    }
    return scratch_;
}

void TextCache::clear() {
    for (auto& [k, e] : entries_) {
        for (const Glyph& g : e.glyphs) g_object_unref(g.font);
        if (e.layout) g_object_unref(e.layout);
    }
    entries_.clear();
    for (auto& [k, sf] : fonts_) {
        cairo_scaled_font_destroy(sf);
        g_object_unref(k.first);
    }
    fonts_.clear();
    boxes_.clear();
}

TextCache::Entry& TextCache::lookup(const Op& op, const FaceMetrics& fm, float em_h_px, bool* fresh) {
    // Looked up on every character drawn: the key is the CP932 bytes and the
    // font as they stand; the text goes to UTF-8 only for a new entry.
    std::string key = op.text.bytes();
    key += '\0';
    key += fm.id;
    key += static_cast<char>((op.font.bold ? 1 : 0) | (op.font.italic ? 2 : 0));
    key.append(reinterpret_cast<const char*>(&em_h_px), sizeof em_h_px);
    if (auto it = entries_.find(key); it != entries_.end()) {
        if (fresh) *fresh = !it->second.drawn;
        if (fresh) it->second.drawn = true;
        return it->second;
    }
    if (fresh) *fresh = true;
    std::string text = face_text(op.font.face, op.text);
    PangoLayout* layout = pango_layout_new(pango_);
    PangoFontDescription* desc = pango_font_description_from_string(fm.family);
    pango_font_description_set_absolute_size(desc, std::max(em_h_px, 0.5f) * PANGO_SCALE);
    pango_font_description_set_weight(desc, op.font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, op.font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    Entry e;
    e.drawn = fresh != nullptr;
    e.unknown = pango_layout_get_unknown_glyphs_count(layout);
    PangoLayoutLine* line = pango_layout_get_line_count(layout) == 1 ? pango_layout_get_line_readonly(layout, 0) : nullptr;
    if (e.unknown == 0 && line && line->runs && !line->runs->next) {
        // The positions pango's cairo renderer gives the glyphs of a
        // one-line, one-run layout drawn at the origin, computed the same way.
        PangoLayoutIter* iter = pango_layout_get_iter(layout);
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        int baseline = pango_layout_iter_get_baseline(iter);
        pango_layout_iter_free(iter);
        auto* run = static_cast<PangoGlyphItem*>(line->runs->data);
        double base_x = 0.0 + static_cast<double>(logical.x) / PANGO_SCALE;
        double base_y = 0.0 + static_cast<double>(baseline) / PANGO_SCALE;
        int x_position = 0;
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& gi = run->glyphs->glyphs[i];
            if (gi.glyph != PANGO_GLYPH_EMPTY) {
                double cx = base_x + static_cast<double>(x_position + gi.geometry.x_offset) / PANGO_SCALE;
                double cy = gi.geometry.y_offset == 0 ? base_y : base_y + static_cast<double>(gi.geometry.y_offset) / PANGO_SCALE;
                e.glyphs.push_back({PANGO_FONT(g_object_ref(run->item->analysis.font)), gi.glyph, cx, cy});
            }
            x_position += gi.geometry.width;
        }
        g_object_unref(layout);
    } else {
        e.layout = layout;
    }
    return entries_.emplace(std::move(key), std::move(e)).first->second;
}

cairo_scaled_font_t* TextCache::scaled_font(PangoFont* font, double sx) {
    auto key = std::make_pair(font, sx);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // Drawn before as pango's font under a transform that scales x by sx:
    // the same face, options and combined matrix, with the x scale moved
    // from the transform into the font matrix.
    cairo_scaled_font_t* psf = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    cairo_matrix_t fm, xs, m, id;
    cairo_scaled_font_get_font_matrix(psf, &fm);
    cairo_matrix_init_scale(&xs, sx, 1.0);
    cairo_matrix_multiply(&m, &fm, &xs);
    cairo_matrix_init_identity(&id);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_scaled_font_get_font_options(psf, fo);
    cairo_scaled_font_t* sf = cairo_scaled_font_create(cairo_scaled_font_get_font_face(psf), &m, &id, fo);
    cairo_font_options_destroy(fo);
    g_object_ref(font);
    fonts_.emplace(key, sf);
    return sf;
}

TextCache::Box& TextCache::box(cairo_scaled_font_t* sf, unsigned long index) {
    BoxKey key{sf, index};
    if (auto it = boxes_.find(key); it != boxes_.end()) return it->second;
    cairo_glyph_t g{index, 0, 0};
    cairo_text_extents_t ext;
    cairo_scaled_font_glyph_extents(sf, &g, 1, &ext);
    // A pixel more on every side than the ink, for rounding.
    Box b{static_cast<int>(std::floor(ext.x_bearing)) - 1, static_cast<int>(std::floor(ext.y_bearing)) - 1,
          static_cast<int>(std::ceil(ext.x_bearing + ext.width)) + 1,
          static_cast<int>(std::ceil(ext.y_bearing + ext.height)) + 1};
    return boxes_.emplace(key, b).first->second;
}

Canvas::Canvas(int width, int height, std::shared_ptr<TextCache> text)
    : Canvas(width, height, nullptr, 0, std::move(text)) {}

Canvas::Canvas(int width, int height, unsigned char* pixels, int stride, std::shared_ptr<TextCache> text)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), text_(std::move(text)) {
    scale_ = std::min(static_cast<double>(width_) / kLogicalWidth, static_cast<double>(height_) / kLogicalHeight);
    off_x_ = (width_ - kLogicalWidth * scale_) / 2;
    off_y_ = (height_ - kLogicalHeight * scale_) / 2;
    surface_ = pixels ? cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width_, height_, stride)
                      : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cr_ = cairo_create(surface_);
    if (!text_) text_ = make_text_cache();
    paint_background();
    dx1_ = 0, dy1_ = 0, dx2_ = width_, dy2_ = height_;  // all of it is new
}

Canvas::~Canvas() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

std::shared_ptr<TextCache> make_text_cache() { return std::make_shared<TextCache>(); }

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

void Canvas::grow_dirty(const Op& op, double& x1, double& y1, double& x2, double& y2) const {
    if (op.kind == Op::Kind::Clear) {
        x1 = 0, y1 = 0, x2 = width_, y2 = height_;
        return;
    }
    const Rect& b = op.bounds;
    x1 = std::min(x1, off_x_ + b.x1 * scale_ - 2);
    y1 = std::min(y1, off_y_ + b.y1 * scale_ - 2);
    x2 = std::max(x2, off_x_ + b.x2 * scale_ + 2);
    y2 = std::max(y2, off_y_ + b.y2 * scale_ + 2);
}

namespace {

// The first op not drawn yet.
std::vector<Op>::const_iterator first_new(const std::vector<Op>& ops, std::uint64_t rendered) {
    PF_CHECK(std::is_sorted(ops.begin(), ops.end(), [](const Op& a, const Op& b) { return a.serial < b.serial; }),
             "the scene's ops are in serial order");
    return std::upper_bound(ops.begin(), ops.end(), rendered,
                            [](std::uint64_t s, const Op& op) { return s < op.serial; });
}

// Text that can go to the renderer with the text before it: one face, size,
// factors and colour.
bool same_run(const Op& a, const Op& b) {
    return b.kind == Op::Kind::Text && !b.replaces && a.colour == b.colour && a.fa == b.fa && a.fb == b.fb &&
           a.font.size == b.font.size && a.font.bold == b.font.bold && a.font.italic == b.font.italic &&
           &face_metrics(a.font.face) == &face_metrics(b.font.face);
}

}  // namespace

Canvas::DirtyRect Canvas::pending_dirty(const Scene& scene) const {
    double x1 = dx1_, y1 = dy1_, x2 = dx2_, y2 = dy2_;
    const auto& ops = scene.ops();
    for (auto it = first_new(ops, rendered_serial_); it != ops.end(); ++it) grow_dirty(*it, x1, y1, x2, y2);
    return whole_pixels(x1, y1, x2, y2);
}

Canvas::DirtyRect Canvas::whole_pixels(double x1, double y1, double x2, double y2) const {
    DirtyRect d;
    int ix1 = static_cast<int>(std::floor(std::max(x1, 0.0)));
    int iy1 = static_cast<int>(std::floor(std::max(y1, 0.0)));
    int ix2 = static_cast<int>(std::ceil(std::min(x2, static_cast<double>(width_))));
    int iy2 = static_cast<int>(std::ceil(std::min(y2, static_cast<double>(height_))));
    if (ix2 > ix1 && iy2 > iy1) d = {ix1, iy1, ix2 - ix1, iy2 - iy1};
    return d;
}

void Canvas::render(const Scene& scene) {
    PF_CHECK(rendered_serial_ <= scene.last_serial(), "a canvas draws one scene");
    PF_CHECK(batch_.empty(), "no glyph waits when the text cache may start afresh");
    text_->trim();
    const auto& ops = scene.ops();
    for (auto it = first_new(ops, rendered_serial_); it != ops.end();) {
        grow_dirty(*it, dx1_, dy1_, dx2_, dy2_);
        if (it->replaces) {
            redraw_region(ops, static_cast<std::size_t>(it - ops.begin()));
        } else if (it->kind == Op::Kind::Text) {
            auto end = it + 1;
            while (end != ops.end() && same_run(*it, *end)) grow_dirty(*end++, dx1_, dy1_, dx2_, dy2_);
            draw_text_run(&*it, &*it + (end - it));
            it = end;
            rendered_serial_ = (end - 1)->serial;
            continue;
        } else {
            draw(*it);
        }
        rendered_serial_ = it->serial;
        ++it;
    }
    cairo_surface_flush(surface_);
}

void Canvas::begin_layout_clip() {
    cairo_save(cr_);
    cairo_translate(cr_, off_x_, off_y_);
    cairo_scale(cr_, scale_, scale_);
    // Only the layout region is ours; the letterbox stays background.
    cairo_rectangle(cr_, 0, 0, kLogicalWidth, kLogicalHeight);
    cairo_clip(cr_);
}

void Canvas::draw(const Op& op) {
    if (op.kind == Op::Kind::Text) {
        draw_text_run(&op, &op + 1);
        return;
    }
    if (op.kind == Op::Kind::Clear) {
        paint_background(kClearColour);
        return;
    }
    const DeviceBox bounds = begin_shape(op);
    switch (op.kind) {
        case Op::Kind::Line: draw_line(op); break;
        case Op::Kind::Box: draw_box(op, bounds); break;
        case Op::Kind::Circle: draw_circle(op); break;
        case Op::Kind::Polyline: draw_polyline(op); break;
        case Op::Kind::Text:
        case Op::Kind::Clear: break;
    }
    cairo_restore(cr_);
}

Canvas::DeviceBox Canvas::begin_shape(const Op& op) {
    PF_CHECK(on_layout(op.bounds), "the scene keeps only ops on the layout");
    begin_layout_clip();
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
    return bounds;
}

void Canvas::draw_line(const Op& op) {
    set_colour(op.colour);
    cairo_move_to(cr_, op.x1, op.y1);
    cairo_line_to(cr_, op.x2, op.y2);
    cairo_stroke(cr_);
}

void Canvas::draw_box(const Op& op, const DeviceBox& bounds) {
    // Every device pixel its bounds touch in the border colour (op_bounds.h
    // says why), the inside (half the pen in from the corners) in the fill.
    cairo_identity_matrix(cr_);
    if (bounds.valid) {
        cairo_rectangle(cr_, bounds.x1, bounds.y1, bounds.x2 - bounds.x1, bounds.y2 - bounds.y1);
        set_colour(op.colour);
        cairo_fill(cr_);
    }
    if (op.fill == Platform::kNoFill) return;
    // The pixels whose centres lie inside, a centre on the edge counting as
    // outside at the start and inside at the end.
    const float h = half_pen(op);
    auto edge = [](double v) { return std::ceil(v - 0.5); };
    const double ix1 = edge(off_x_ + (std::min(op.x1, op.x2) + h) * scale_);
    const double iy1 = edge(off_y_ + (std::min(op.y1, op.y2) + h) * scale_);
    const double ix2 = edge(off_x_ + (std::max(op.x1, op.x2) - h) * scale_);
    const double iy2 = edge(off_y_ + (std::max(op.y1, op.y2) - h) * scale_);
    if (ix2 > ix1 && iy2 > iy1) {
        cairo_rectangle(cr_, ix1, iy1, ix2 - ix1, iy2 - iy1);
        set_colour(op.fill);
        cairo_fill(cr_);
    }
}

void Canvas::draw_circle(const Op& op) {
    const double r = std::fabs(op.r);
    const bool whole = op.start == 0 && op.end == 0;
    if (op.filled && whole) {
        // A disc is filled, not stroked: the edge as wide as the pen around
        // it, the paint inside the edge.  (A closed circle narrower than the
        // pen strokes with a hole in the middle: a dot of a dotted line came
        // out as a ring.)
        const double half = half_pen(op);
        cairo_arc(cr_, op.x1, op.y1, r + half, 0, 2 * M_PI);
        set_colour(op.colour);
        cairo_fill(cr_);
        if (op.fill != Platform::kNoFill && op.fill != op.colour && r > half) {
            cairo_arc(cr_, op.x1, op.y1, r - half, 0, 2 * M_PI);
            set_colour(op.fill);
            cairo_fill(cr_);
        }
        return;
    }
    const auto [a0, a1] = arc_span(op);
    if (op.filled) {
        // The outline is stroked as an open path from the centre and back,
        // which stays solid where the sector is narrower than the pen; a
        // closed one would leave a hole there.
        cairo_move_to(cr_, op.x1, op.y1);
        cairo_arc(cr_, op.x1, op.y1, r, a0, a1);
        cairo_line_to(cr_, op.x1, op.y1);
        set_colour(op.fill == Platform::kNoFill ? op.colour : op.fill);
        cairo_fill_preserve(cr_);
    } else {
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, op.x1, op.y1, r, a0, a1);
    }
    set_colour(op.colour);
    cairo_stroke(cr_);
}

void Canvas::draw_polyline(const Op& op) {
    if (op.pts.empty()) return;
    cairo_move_to(cr_, op.pts[0].x, op.pts[0].y);
    for (std::size_t i = 1; i < op.pts.size(); ++i) cairo_line_to(cr_, op.pts[i].x, op.pts[i].y);
    if (op.filled) {
        cairo_close_path(cr_);
        set_colour(op.fill == Platform::kNoFill ? op.colour : op.fill);
        cairo_fill_preserve(cr_);
    }
    set_colour(op.colour);
    cairo_stroke(cr_);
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

void Canvas::draw_text_run(const Op* first, const Op* last) {
    const Op& style = *first;
    const FaceMetrics& fm = face_metrics(style.font.face);
    // Shaped at the device size so hinting happens at the pixels shown.
    RunScale rs;
    if (!run_scale(style, fm, scale_, rs)) return;
    const float em_h_px = rs.em_h_px;
    const double sx = rs.sx;
    begin_layout_clip();
    cairo_identity_matrix(cr_);
    set_colour(style.colour);
    for (const Op* op = first; op != last; ++op) {
        PF_CHECK(op == first || same_run(*first, *op), "a text run is of one style");
        PF_CHECK(on_layout(op->bounds), "the scene keeps only ops on the layout");
        if (op->text.empty()) continue;
        bool fresh = false;
        const TextCache::Entry& e = text_->lookup(*op, fm, em_h_px, &fresh);
        if (fresh) missing_glyphs_ += e.unknown;
        double tx = off_x_ + op->x1 * scale_;
        double ty = off_y_ + text_top(*op, fm, rs.em.h) * scale_;
        // Every op is clipped to the device pixels of its bounds; a glyph
        // wholly inside them needs no clip and may join the others.
        const DeviceBox bounds = device_box(op->bounds);
        const bool clipped = clip_to_bounds_ && bounds.valid;
        auto clip_alone = [&] {
            flush_glyphs();
            cairo_save(cr_);
            if (clipped) {
                cairo_rectangle(cr_, bounds.x1, bounds.y1, bounds.x2 - bounds.x1, bounds.y2 - bounds.y1);
                cairo_clip(cr_);
            }
        };
        if (e.layout) {
            clip_alone();
            cairo_translate(cr_, tx, ty);
            cairo_scale(cr_, sx, 1.0);
            pango_cairo_show_layout(cr_, e.layout);
            cairo_restore(cr_);
            continue;
        }
        // A character of several glyphs was one call of its own, which
        // cairo composites through a mask where glyphs overlap: it stays so.
        bool alone = e.glyphs.size() > 1;
        struct Placed {
            cairo_scaled_font_t* sf;
            unsigned long index;
            double x, y;
            int x1, y1, x2, y2;
        };
        Placed placed[4];
        bool fits = e.glyphs.size() <= 4;
        std::size_t n = 0;
        for (const TextCache::Glyph& g : e.glyphs) {
            if (!fits) break;
            cairo_scaled_font_t* sf = text_->scaled_font(g.font, sx);
            // Where cairo put it under the transform translate(tx, ty) and
            // scale(sx, 1).
            double x = sx * g.x + tx;
            double y = g.y + ty;
            const TextCache::Box& b = text_->box(sf, g.index);
            int gx = static_cast<int>(std::floor(x)), gy = static_cast<int>(std::floor(y));
            Placed p{sf, g.index, x, y, gx + b.x1, gy + b.y1, gx + 1 + b.x2, gy + 1 + b.y2};
            if (clipped && (p.x1 < bounds.x1 || p.y1 < bounds.y1 || p.x2 > bounds.x2 || p.y2 > bounds.y2)) fits = false;
            PF_CHECK(n < std::size(placed), "no more glyphs placed than room for");
            placed[n++] = p;
        }
        if (!fits) {
            // Ink may reach past the bounds: drawn on its own, clipped.
            clip_alone();
            for (const TextCache::Glyph& g : e.glyphs) {
                cairo_scaled_font_t* sf = text_->scaled_font(g.font, sx);
                if (!batch_.empty() && sf != batch_font_) flush_glyphs();
                batch_font_ = sf;
                batch_.push_back({g.index, sx * g.x + tx, g.y + ty});
            }
            flush_glyphs();
            cairo_restore(cr_);
            continue;
        }
        if (alone) flush_glyphs();
        for (std::size_t k = 0; k < n; ++k) {
            const Placed& p = placed[k];
            // One call draws each glyph as if alone only while no glyph box
            // reaches into the box of those before it.
            if (!alone && !batch_.empty() &&
                (p.sf != batch_font_ || (p.x2 >= bx1_ && p.x1 <= bx2_ && p.y2 >= by1_ && p.y1 <= by2_))) {
                flush_glyphs();
            }
            if (batch_.empty()) {
                batch_font_ = p.sf;
                bx1_ = p.x1, by1_ = p.y1, bx2_ = p.x2, by2_ = p.y2;
            } else {
                bx1_ = std::min(bx1_, p.x1), by1_ = std::min(by1_, p.y1);
                bx2_ = std::max(bx2_, p.x2), by2_ = std::max(by2_, p.y2);
            }
            batch_.push_back({p.index, p.x, p.y});
        }
        if (alone) flush_glyphs();
    }
    flush_glyphs();
    cairo_restore(cr_);
}

bool Canvas::prepare_text(double budget_ms) {
    TextCache& tc = *text_;
    if (tc.warm_scale != scale_) tc.warm_scale = scale_, tc.warm_next = 0;
    const std::vector<Op>& ops = warm_ops();
    const auto start = std::chrono::steady_clock::now();
    while (tc.warm_next < ops.size()) {
        // Never so much that the cache starts afresh at the next render.
        if (tc.size() >= TextCache::kTrimSize) {
            tc.warm_next = ops.size();
            break;
        }
        const Op& op = ops[tc.warm_next++];
        const FaceMetrics& fm = face_metrics(op.font.face);
        RunScale rs;
        if (!run_scale(op, fm, scale_, rs)) continue;
        const TextCache::Entry& e = tc.lookup(op, fm, rs.em_h_px, nullptr);
        for (const TextCache::Glyph& g : e.glyphs) {
            cairo_scaled_font_t* sf = tc.scaled_font(g.font, rs.sx);
            TextCache::Box& b = tc.box(sf, g.index);
            if (b.prepared) continue;
            b.prepared = true;
            // Its image, made once per font and glyph, whatever it is drawn on.
            cairo_t* cr = tc.scratch();
            cairo_glyph_t glyph{g.index, static_cast<double>(-b.x1), static_cast<double>(-b.y1)};
            cairo_set_scaled_font(cr, sf);
            cairo_show_glyphs(cr, &glyph, 1);
        }
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        if (spent.count() >= budget_ms) break;
    }
    return tc.warm_next >= ops.size();
}

void Canvas::flush_glyphs() {
    if (batch_.empty()) return;
    static_assert(sizeof(PendingGlyph) == sizeof(cairo_glyph_t));
    std::vector<cairo_glyph_t> glyphs(batch_.size());
    for (std::size_t i = 0; i < batch_.size(); ++i) glyphs[i] = {batch_[i].index, batch_[i].x, batch_[i].y};
    cairo_set_scaled_font(cr_, batch_font_);
    cairo_show_glyphs(cr_, glyphs.data(), static_cast<int>(glyphs.size()));
    batch_.clear();
}

Canvas::DirtyRect Canvas::take_dirty() {
    DirtyRect d = whole_pixels(dx1_, dy1_, dx2_, dy2_);
    dx1_ = dy1_ = 1e30;
    dx2_ = dy2_ = -1e30;
    return d;
}

bool Canvas::write_png(const std::string& path) {
    cairo_surface_flush(surface_);
    if (write_opaque_png(path, cairo_image_surface_get_data(surface_), width_, height_, stride())) return true;
    // Not opaque everywhere (or not written): cairo's own writer keeps alpha.
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

const unsigned char* Canvas::pixels() {
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

int Canvas::stride() const { return cairo_image_surface_get_stride(surface_); }

}  // namespace pf
