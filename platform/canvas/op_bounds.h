// Where an operation can paint, and the face metrics that place its glyphs:
// the scene drops what a box paints over by these bounds, and the canvas
// draws by the same numbers, so the two cannot disagree.
#pragma once

#include <string>

#include "platform/canvas/scene.h"

namespace pf {

// How far a face's glyphs reach, in ems of the op's cell (y before the face's
// dy shift): a one-byte character advances adv1, a two-byte one adv2; the ink
// starts `left` before the first cell and ends `right` after the last.
struct GlyphReach {
    float adv1, adv2, left, right, top, bottom;
};

// How the programs' face names map onto installed fonts, and how a face's
// glyphs are scaled so that they fit the fixed advances of the text routines.
struct FaceMetrics {
    const char* family;    // fontconfig family list
    float kh;              // em width = size * fa * kh logical units
    float kv;              // em height = size * fb * kv logical units
    float dy;              // extra downward shift, in em heights
    GlyphReach reach[2];   // upright, italic
    char id;               // tells the faces apart in the text cache
};
const FaceMetrics& face_metrics(const Sjis& face);
// The text that is really drawn: "MT Extra" shows its "l" as the script l.
std::string face_text(const Sjis& face, const Sjis& text);

// A text op's em in logical units.  False when the text draws nothing.
struct TextEm {
    float w, h;
};
bool text_em(const Op& op, const FaceMetrics& fm, TextEm& em);
// The top of a text's glyph cells: its position moved down by the face's dy.
float text_top(const Op& op, const FaceMetrics& fm, float em_h);

// The angles a circle op spans, in radians: from start to end clockwise on
// the screen, a whole turn when both are 0.
struct ArcSpan {
    double a0, a1;
};
ArcSpan arc_span(const Op& op);

// Strokes have round caps and joins: they reach half the pen beyond every
// point.
float half_pen(const Op& op);

// Where an operation can paint, in logical units.  The canvas paints an op
// only on the device pixels its bounds touch, and a box opaquely on every
// pixel its bounds touch: whatever lies inside a box's bounds is gone for
// good, at any window size, and the scene drops it.
Rect op_bounds(const Op& op);

// Whether any of the bounds lie on the layout: nothing else can be seen at
// any window size, and the scene keeps nothing else.
bool on_layout(const Rect& bounds);

}  // namespace pf
