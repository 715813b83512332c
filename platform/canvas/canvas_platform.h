// What both backends share: the drawing, font and pen state, the retained
// scene, the display list and the random generator.  Backends add the key
// query, the clock and how (and whether) the canvas is shown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/scene.h"
#include "platform/platform.h"

namespace pf {

class Canvas;

class CanvasPlatform : public Platform {
public:
    CanvasPlatform();
    ~CanvasPlatform() override;

    void draw_line(float x1, float y1, float x2, float y2, int colour) override;
    void draw_box(float x1, float y1, float x2, float y2, int colour, int fill) override;
    void draw_circle(float cx, float cy, float r, int colour, float start, float end, bool filled,
                     int paint) override;
    void draw_polyline(const std::vector<Point>& pts, int colour, bool filled, int fill) override;
    void draw_text(float x, float y, const Sjis& text, int fa, int fb, int colour) override;
    void clear_screen() override;

    void set_map_mode(int mode) override { map_mode_ = mode; }
    void maximize_window() override {}
    void set_font_name(const Sjis& face) override { font_.face = face; }
    void set_font_size(float size) override { font_.size = size; }
    void set_font_bold(bool on) override { font_.bold = on; }
    void set_font_italic(bool on) override { font_.italic = on; }
    void set_draw_width(int width) override;
    int draw_width() const override { return width_; }

    void randomize(std::int32_t seed) override;
    float rnd() override;

    const FontState& font() const { return font_; }
    const Scene& scene() const { return scene_; }
    // Display-list lines of every operation since the last take.
    std::vector<std::string> take_display_list();
    // Operations since the last take, as structures.
    std::vector<Op> take_ops();
    void keep_display_list(bool on) { keep_list_ = on; }
    // Renders the screen as shown at 1440x900 and writes it as PNG.
    bool write_png(const std::string& path);
    // Characters no installed face could draw, over the whole run.
    int missing_glyphs() const;

protected:
    // Called before every drawing operation is taken, a repeat of the last
    // included (the headless backend counts them against its limits).
    virtual void drawing() {}
    // Called after every drawing operation (the window backend redraws lazily).
    virtual void drawn(const Op& op) {}
    // Arc fractions a hair outside 0..1 (rounding) are taken as the nearest
    // end; others wrap around the circle.
    static float normalise_fraction(float f);

    Scene scene_;

private:
    void record(Op op);

    FontState font_;
    int width_ = 3;
    int map_mode_ = 0;
    bool keep_list_ = true;
    std::vector<Op> pending_;
    std::uint64_t rng_ = 0;
    std::unique_ptr<Canvas> png_canvas_;
    int png_missing_ = 0;
};

}  // namespace pf
