// The cairo + pango renderer: draws scene operations onto an image surface
// in device pixels, mapping the 1440x900 logical layout uniformly and
// letterboxed into the surface.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/canvas/scene.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoContext PangoContext;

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

// How the programs' face names map onto installed fonts, and how a face's
// glyphs are scaled so that they fit the fixed advances of the text routines.
struct FaceMetrics {
    const char* family;  // fontconfig family list
    float kh;            // em width = size * fa * kh logical units
    float kv;            // em height = size * fb * kv logical units
    float dy;            // extra downward shift, in em heights
};
const FaceMetrics& face_metrics(const Sjis& face);
// The text that is really drawn: "MT Extra" shows its "l" as the script l.
std::string face_text(const Sjis& face, const Sjis& text);
// Where a text's glyphs can put ink, in logical units: the glyph cells of its
// characters at the op's face, size and factors, with what the face's glyphs
// reach beyond their cells.  A text that draws nothing gives an empty rect
// at its position.
Rect text_bounds(const Op& op);

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Draws every operation of the scene not drawn yet; starts again from the
    // background after a reset of the scene.
    void render(const Scene& scene);
    // Starts again at the next render (for instance after a resize).
    void invalidate() { rendered_serial_ = 0; rendered_generation_ = UINT64_MAX; }
    bool write_png(const std::string& path);
    // Device pixels touched since the last take (x, y, w, h); w is 0 when
    // nothing was drawn.  After a restart the whole surface.
    struct DirtyRect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    DirtyRect take_dirty();
    // Raw ARGB32 pixels, `stride` bytes a row.
    const unsigned char* pixels();
    int stride() const;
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
    void draw(const Op& op);
    // Paints the region of ops[last] afresh from the background, with every
    // op up to it that reaches into the region.
    void redraw_region(const std::vector<Op>& ops, std::size_t last);
    void draw_text(const Op& op);
    void set_colour(int colour);
    PangoLayout* layout_for(const Op& op, const FaceMetrics& fm, float em_h_px);

    int width_, height_;
    double scale_, off_x_, off_y_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    PangoContext* pango_ = nullptr;
    std::unordered_map<std::string, PangoLayout*> layouts_;
    std::uint64_t rendered_serial_ = 0;
    std::uint64_t rendered_generation_ = UINT64_MAX;
    int missing_glyphs_ = 0;
    bool clip_to_bounds_ = true;
    double dx1_ = 1e30, dy1_ = 1e30, dx2_ = -1e30, dy2_ = -1e30;
};

}  // namespace pf
