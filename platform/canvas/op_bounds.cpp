#include "platform/canvas/op_bounds.h"

#include <algorithm>
#include <cmath>

namespace pf {
namespace {

// Gothic for both spellings of its name and for unknown faces; Liberation
// Serif stands in for Times New Roman, DejaVu Sans (which has U+2113) for
// MT Extra.  The extents were judged on rendered calibration screens (a test
// checks every character case against its advance on pixels): at size 16
// with factors 3,3 a one-byte character is about 20 units wide in its
// advance of 27, a two-byte one at 2,3 about 28 in 34, and the degree sign,
// a full-width glyph drawn at factor 3, stays inside its 12.  The italic
// letters sit on the Gothic baseline and the script l a little above it.
//
// The reach was measured on every character the lessons use, bold or not, at
// the window sizes a test renders (hinting and emboldening reach a pixel
// further); the italic slant leans right.
constexpr FaceMetrics kGothic{"IPAGothic,IPAPGothic,DejaVu Sans", 0.88f, 1.0f, 0.0f,
                              {{0.5f, 1, 0, 0.08f, -0.07f, 1.03f}, {0.5f, 1, -0.06f, 0.24f, -0.07f, 1.03f}}, 0};
constexpr FaceMetrics kTimes{"Liberation Serif,DejaVu Serif,IPAGothic", 0.55f, 1.0f, 0.2f,
                             {{1, 1, -0.12f, 0.16f, -0.15f, 1.13f}, {1, 1, -0.24f, 0.28f, -0.15f, 1.13f}}, 1};
constexpr FaceMetrics kMtExtra{"DejaVu Sans,IPAGothic", 0.55f, 1.0f, -0.12f,
                               {{1, 1, -0.12f, 0.16f, -0.17f, 1.26f}, {1, 1, -0.24f, 0.28f, -0.17f, 1.26f}}, 2};
// Beyond the reach, for the rounding of glyph images to device pixels.
constexpr float kGlyphPad = 1;
// Texts this far above or below the layout are not drawn at all.
constexpr float kTextTop = -400, kTextBottom = kLogicalHeight + 200;

// The circle, arc or sector as the canvas strokes it; a filled sector also
// reaches the centre.
Rect arc_bounds(const Op& op, float h) {
    const double r = std::fabs(op.r);
    const double cx = op.x1, cy = op.y1;
    const bool whole = op.start == 0 && op.end == 0;
    if (whole) return {float(cx - r) - h, float(cy - r) - h, float(cx + r) + h, float(cy + r) + h};
    const auto [a0, a1] = arc_span(op);
    double x1 = cx + r * std::cos(a0), x2 = x1, y1 = cy + r * std::sin(a0), y2 = y1;
    auto take = [&](double x, double y) {
        x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
    };
    take(cx + r * std::cos(a1), cy + r * std::sin(a1));
    // The quarter points the arc passes.
    for (int k = 0; k <= 8; ++k) {
        const double a = k * M_PI / 2;
        if (a > a0 && a < a1) take(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    if (op.filled) take(cx, cy);
    // A hair for the flattening of the arc into segments.
    const float e = h + 0.01f + static_cast<float>(r) * 1e-6f;
    return {float(x1) - e, float(y1) - e, float(x2) + e, float(y2) + e};
}

// The glyph cells of the text's characters, with what the face's glyphs
// reach beyond them.  A text that draws nothing gives an empty rect at its
// position.
Rect text_bounds(const Op& op) {
    const Rect none{op.x1, op.y1, op.x1, op.y1};
    if (op.text.empty() || op.y1 >= kTextBottom || op.y1 < kTextTop) return none;
    const FaceMetrics& fm = face_metrics(op.font.face);
    TextEm em;
    if (!text_em(op, fm, em)) return none;
    const GlyphReach& g = fm.reach[op.font.italic ? 1 : 0];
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
    const float top = text_top(op, fm, em.h);
    return {op.x1 + g.left * em.w - kGlyphPad, top + g.top * em.h - kGlyphPad,
            op.x1 + (cells + g.right) * em.w + kGlyphPad, top + g.bottom * em.h + kGlyphPad};
}

}  // namespace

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

bool text_em(const Op& op, const FaceMetrics& fm, TextEm& em) {
    em.h = op.font.size * static_cast<float>(op.fb) * fm.kv;
    em.w = op.font.size * static_cast<float>(op.fa) * fm.kh;
    return em.h > 0 && em.w > 0;
}

float text_top(const Op& op, const FaceMetrics& fm, float em_h) { return op.y1 + fm.dy * em_h; }

ArcSpan arc_span(const Op& op) {
    if (op.start == 0 && op.end == 0) return {0, 2 * M_PI};
    const double a0 = 2 * M_PI * op.start;
    double a1 = 2 * M_PI * op.end;
    if (a1 < a0) a1 += 2 * M_PI;  // passes from 1 to 0
    return {a0, a1};
}

float half_pen(const Op& op) { return static_cast<float>(std::max(op.width, 1)) / 2; }

Rect op_bounds(const Op& op) {
    const float h = half_pen(op);
    switch (op.kind) {
        case Op::Kind::Line:
        case Op::Kind::Box:
            return {std::min(op.x1, op.x2) - h, std::min(op.y1, op.y2) - h, std::max(op.x1, op.x2) + h,
                    std::max(op.y1, op.y2) + h};
        case Op::Kind::Circle:
            return arc_bounds(op, h);
        case Op::Kind::Polyline: {
            if (op.pts.empty()) return {};
            Rect b{op.pts[0].x, op.pts[0].y, op.pts[0].x, op.pts[0].y};
            for (const auto& p : op.pts) {
                b.x1 = std::min(b.x1, p.x), b.y1 = std::min(b.y1, p.y);
                b.x2 = std::max(b.x2, p.x), b.y2 = std::max(b.y2, p.y);
            }
            return {b.x1 - h, b.y1 - h, b.x2 + h, b.y2 + h};
        }
        case Op::Kind::Text:
            return text_bounds(op);
        case Op::Kind::Clear:
            return {-1e30f, -1e30f, 1e30f, 1e30f};
    }
    return {};
}

bool on_layout(const Rect& bounds) { return bounds.overlaps({0, 0, kLogicalWidth, kLogicalHeight}); }

}  // namespace pf
