// The retained screen: the drawing operations still to be seen, in serial
// order.  An op leaves the list only when later ops paint it over (boxes, a
// clear, a disc drawn again in place), so the list never holds more than the
// screen shows however long a prompt is used, and a canvas that drew every op
// as it came never has to start again.  Both backends render it through the
// canvas, so the window can be drawn again sharp at any size, and the
// headless platform writes it as a display list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sjis.h"

namespace pf {

struct FontState {
    Sjis face;
    float size = 16;
    bool bold = false;
    bool italic = false;
};

struct Rect {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool inside(const Rect& o) const { return x1 >= o.x1 && y1 >= o.y1 && x2 <= o.x2 && y2 <= o.y2; }
    bool overlaps(const Rect& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

struct Op {
    enum class Kind { Line, Box, Circle, Polyline, Text, Clear };
    Kind kind = Kind::Line;
    std::uint64_t serial = 0;
    // Line and box: the two points.  Circle: centre in x1, y1 and radius r.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
    float start = 0, end = 0;  // circle
    int colour = 0;
    int fill = Platform::kNoFill;  // box, circle, polyline
    bool filled = false;           // circle, polyline
    int width = 3;                 // pen width in force
    std::vector<Point> pts;        // polyline
    Sjis text;                     // text
    int fa = 1, fb = 1;            // text
    FontState font;                // text
    // It took the place of an earlier op of the same shape (the blinking
    // cursor dot): a renderer paints its region afresh instead of over it.
    bool replaces = false;
    Rect bounds;  // op_bounds, set as the scene takes the op

    // One display-list line: the operation's name first; a text line ends
    // with the drawn text in double quotes, as UTF-8.
    std::string display_line() const;
};

class Scene {
public:
    // Adds an operation and returns it (with its serial number and bounds),
    // good until the next add.  One that lies wholly outside the layout is
    // not kept.
    const Op& add(Op op);
    // True when op is a disc exactly like the last op: drawing it again
    // changes no pixel (the cursor dot between two blinks).
    bool repeats_last(const Op& op) const;
    const std::vector<Op>& ops() const { return ops_; }
    std::uint64_t last_serial() const { return serial_; }

private:
    // Drops every op that the box with these bounds paints over, alone or
    // with the boxes drawn after the op.
    void drop_covered(const Rect& cover);

    std::vector<Op> ops_;
    Op unseen_;  // the last op added that lies wholly outside the layout
    std::uint64_t serial_ = 0;
};

std::string format_number(float v);
std::string quote_text(const std::string& utf8);

}  // namespace pf
