// The cairo + pango renderer: draws scene operations onto an image surface
// in device pixels, mapping the 1440x900 logical layout uniformly and
// letterboxed into the surface.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/scene.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoContext PangoContext;
typedef struct _cairo_scaled_font cairo_scaled_font_t;

namespace pf {

struct Rgb {
    std::uint8_t r, g, b;
};
// The 16 colours.  15 is the background of every screen, 0 the ink.
const Rgb& palette(int colour);
// The colour a whole-window clear leaves (only the error screen clears so):
// dark, so that its message in colour 13 reads as on the menu panel.
constexpr int kClearColour = 10;
// WCAG contrast ratio of two palette colours.
double contrast_ratio(int a, int b);

// What text needs, looked up once and kept for every canvas that shares it
// (the window makes a new canvas on each resize): the glyphs pango shapes for
// each character at a size, and the cairo fonts that draw them.
class TextCache;
std::shared_ptr<TextCache> make_text_cache();
// What Canvas::prepare_text shapes: a text op for each character of each
// style (face, size, bold, italic, factors) the lessons draw
// (tests/prepared_text_test.cpp holds it to the key scripts' screens).
const std::vector<Op>& warm_ops();

class Canvas {
public:
    Canvas(int width, int height, std::shared_ptr<TextCache> text = nullptr);
    // Draws into pixels the caller owns (the window's own surface, 32 bits a
    // pixel in cairo's ARGB32 order), `stride` bytes a row.
    Canvas(int width, int height, unsigned char* pixels, int stride, std::shared_ptr<TextCache> text = nullptr);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Draws every operation of the scene not drawn yet.  A canvas draws one
    // scene: a window of another size makes a new canvas.
    void render(const Scene& scene);
    bool write_png(const std::string& path);
    // Device pixels touched since the last take (x, y, w, h); w is 0 when
    // nothing was drawn.  At first the whole surface.
    struct DirtyRect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    DirtyRect take_dirty();
    // What take_dirty would give after the next render of the scene.
    DirtyRect pending_dirty(const Scene& scene) const;
    // Raw ARGB32 pixels, `stride` bytes a row.
    const unsigned char* pixels();
    int stride() const;
    // Shapes, for about budget_ms, the characters the lessons draw most at
    // this canvas's size into the shared cache, with their fonts and glyph
    // images, so the first screen that needs them draws them at once; where
    // it stopped is kept in the cache.  True once all of them are ready.
    // Draws nothing.
    bool prepare_text(double budget_ms);
    // Characters drawn so far that no installed face had a glyph for.
    int missing_glyphs() const { return missing_glyphs_; }
    // Every op is clipped to its bounds (on unless a test checks that the
    // bounds hold all the ink).
    void clip_to_bounds(bool on) { clip_to_bounds_ = on; }

private:
    // Logical bounds as the device pixels they touch (whole pixels).
    struct DeviceBox {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool valid = false;
    };
    DeviceBox device_box(const Rect& r) const;
    void paint_background(int colour = 15);
    // One op, by its kind.
    void draw(const Op& op);
    // Starts a shape: in logical units, clipped to the layout and to the
    // device pixels of its bounds (op_bounds.h), with the pen's width and
    // round caps and joins.  The caller restores.  Gives the bounds' pixels.
    DeviceBox begin_shape(const Op& op);
    void draw_line(const Op& op);
    void draw_box(const Op& op, const DeviceBox& bounds);
    void draw_circle(const Op& op);
    void draw_polyline(const Op& op);
    // Paints the region of ops[last] afresh from the background, with every
    // op up to it that reaches into the region.
    void redraw_region(const std::vector<Op>& ops, std::size_t last);
    // Text ops first..last-1, all of one face, size, factors and colour.
    void draw_text_run(const Op* first, const Op* last);
    void flush_glyphs();
    void begin_layout_clip();
    void set_colour(int colour);
    void grow_dirty(const Op& op, double& x1, double& y1, double& x2, double& y2) const;
    DirtyRect whole_pixels(double x1, double y1, double x2, double y2) const;

    int width_, height_;
    double scale_, off_x_, off_y_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::shared_ptr<TextCache> text_;
    std::uint64_t rendered_serial_ = 0;
    int missing_glyphs_ = 0;
    bool clip_to_bounds_ = true;
    double dx1_ = 1e30, dy1_ = 1e30, dx2_ = -1e30, dy2_ = -1e30;
    // Glyphs waiting to go to cairo in one call, all of batch_font_, and the
    // device box they cover (whole pixels).
    struct PendingGlyph {
        unsigned long index;
        double x, y;
    };
    std::vector<PendingGlyph> batch_;
    cairo_scaled_font_t* batch_font_ = nullptr;
    int bx1_ = 0, by1_ = 0, bx2_ = 0, by2_ = 0;
};

}  // namespace pf
