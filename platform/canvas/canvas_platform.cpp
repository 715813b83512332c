#include "platform/canvas/canvas_platform.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/canvas.h"
#include "platform/check.h"

namespace pf {

CanvasPlatform::CanvasPlatform() : font_{Sjis("ゴシック"), 16, false, false} { randomize(0); }

CanvasPlatform::~CanvasPlatform() = default;

void CanvasPlatform::record(Op op) {
    drawing();
    op.width = width_;
    if (scene_.repeats_last(op)) {
        // Listed, but nothing to draw or show again.
        op.serial = scene_.last_serial();
        if (keep_list_) pending_.push_back(std::move(op));
        return;
    }
    const Op& added = scene_.add(std::move(op));
    if (keep_list_) pending_.push_back(added);
    const std::uint64_t serial = added.serial;
    drawn(added);
    PF_CHECK(scene_.last_serial() == serial, "drawn() adds nothing while it holds the op add() returned");
}

void CanvasPlatform::draw_line(float x1, float y1, float x2, float y2, int colour) {
    Op op;
    op.kind = Op::Kind::Line;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2, op.colour = colour;
    record(std::move(op));
}

void CanvasPlatform::draw_box(float x1, float y1, float x2, float y2, int colour, int fill) {
    Op op;
    op.kind = Op::Kind::Box;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2, op.colour = colour, op.fill = fill;
    record(std::move(op));
}

float CanvasPlatform::normalise_fraction(float f) {
    constexpr float kHair = 1e-4f;
    if (f >= 0 && f <= 1) return f;
    if (f < 0 && f > -kHair) return 0;
    if (f > 1 && f < 1 + kHair) return 1;
    if (!std::isfinite(f)) return 0;
    float w = f - std::floor(f);
    return w;
}

void CanvasPlatform::draw_circle(float cx, float cy, float r, int colour, float start, float end, bool filled,
                                 int paint) {
    Op op;
    op.kind = Op::Kind::Circle;
    op.x1 = cx, op.y1 = cy, op.r = r, op.colour = colour;
    op.start = normalise_fraction(start);
    op.end = normalise_fraction(end);
    // 0 to 1 is the whole turn, as is 0 to 0.
    if (op.start == 0 && op.end == 1) op.end = 0;
    if (op.start == 1) op.start = 0;
    op.filled = filled, op.fill = paint;
    record(std::move(op));
}

void CanvasPlatform::draw_polyline(const std::vector<Point>& pts, int colour, bool filled, int fill) {
    Op op;
    op.kind = Op::Kind::Polyline;
    op.pts = pts, op.colour = colour, op.filled = filled, op.fill = fill;
    record(std::move(op));
}

void CanvasPlatform::draw_text(float x, float y, const Sjis& text, int fa, int fb, int colour) {
    Op op;
    op.kind = Op::Kind::Text;
    op.x1 = x, op.y1 = y, op.text = text, op.fa = fa, op.fb = fb, op.colour = colour, op.font = font_;
    record(std::move(op));
}

void CanvasPlatform::clear_screen() {
    Op op;
    op.kind = Op::Kind::Clear;
    record(std::move(op));
}

void CanvasPlatform::set_draw_width(int width) { width_ = std::clamp(width, 1, 100); }

void CanvasPlatform::randomize(std::int32_t seed) {
    // splitmix64 state; any seed gives a full-period sequence.
    rng_ = 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed));
}

float CanvasPlatform::rnd() {
    rng_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = rng_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top bits: multiples of 2^-16 from 0 to kRandomMax.
    return static_cast<float>(z >> (64 - kRandomBits)) / static_cast<float>(1 << kRandomBits);
}

std::vector<std::string> CanvasPlatform::take_display_list() {
    std::vector<std::string> lines;
    lines.reserve(pending_.size());
    for (const auto& op : pending_) lines.push_back(op.display_line());
    pending_.clear();
    return lines;
}

std::vector<Op> CanvasPlatform::take_ops() {
    std::vector<Op> ops;
    ops.swap(pending_);
    return ops;
}

bool CanvasPlatform::write_png(const std::string& path) {
    if (!png_canvas_) png_canvas_ = std::make_unique<Canvas>(kLogicalWidth, kLogicalHeight);
    png_canvas_->render(scene_);
    return png_canvas_->write_png(path);
}

int CanvasPlatform::missing_glyphs() const { return png_canvas_ ? png_canvas_->missing_glyphs() : 0; }

}  // namespace pf
