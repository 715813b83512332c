#include "platform/canvas/scene.h"

#include "platform/canvas/op_bounds.h"

#include <algorithm>
#include <cstdio>

namespace pf {
namespace {

// Same shape at the same place and pen width: a filled one paints every
// pixel the other painted.
bool same_geometry(const Op& a, const Op& b) {
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.r == b.r &&
           a.start == b.start && a.end == b.end && a.width == b.width && a.filled == b.filled;
}

// Past this many pieces an op counts as not covered (kept, which is safe).
constexpr int kCoverSplits = 64;

// True when r lies inside the union of covers[from..]: the parts of r
// outside one cover must lie inside the union of the rest.
bool covered(const Rect& r, const std::vector<Rect>& covers, std::size_t from, int& budget) {
    for (std::size_t k = from; k < covers.size(); ++k) {
        const Rect& c = covers[k];
        if (!r.overlaps(c)) continue;
        if (r.inside(c)) return true;
        if (--budget < 0) return false;
        Rect parts[4];
        int n = 0;
        const float y1 = std::max(r.y1, c.y1), y2 = std::min(r.y2, c.y2);
        if (r.y1 < c.y1) parts[n++] = {r.x1, r.y1, r.x2, c.y1};
        if (r.y2 > c.y2) parts[n++] = {r.x1, c.y2, r.x2, r.y2};
        if (r.x1 < c.x1) parts[n++] = {r.x1, y1, c.x1, y2};
        if (r.x2 > c.x2) parts[n++] = {c.x2, y1, r.x2, y2};
        for (int i = 0; i < n; ++i) {
            if (!covered(parts[i], covers, k + 1, budget)) return false;
        }
        return true;
    }
    return false;
}

}  // namespace

std::string format_number(float v) {
    if (v == 0) v = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

std::string quote_text(const std::string& utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(c));
            out += buf;
            continue;
        }
        out += c;
    }
    out += '"';
    return out;
}

std::string Op::display_line() const {
    auto n = [](float v) { return format_number(v); };
    auto i = [](int v) { return std::to_string(v); };
    switch (kind) {
        case Kind::Line:
            return "line " + n(x1) + " " + n(y1) + " " + n(x2) + " " + n(y2) + " colour=" + i(colour) +
                   " width=" + i(width);
        case Kind::Box:
            return "box " + n(x1) + " " + n(y1) + " " + n(x2) + " " + n(y2) + " colour=" + i(colour) +
                   " fill=" + (fill == Platform::kNoFill ? std::string("-") : i(fill)) + " width=" + i(width);
        case Kind::Circle:
            return "circle " + n(x1) + " " + n(y1) + " " + n(r) + " colour=" + i(colour) + " start=" + n(start) +
                   " end=" + n(end) + " filled=" + i(filled ? 1 : 0) +
                   " paint=" + (fill == Platform::kNoFill ? std::string("-") : i(fill)) + " width=" + i(width);
        case Kind::Polyline: {
            std::string s = "connect colour=" + i(colour) + " filled=" + i(filled ? 1 : 0) +
                            " fill=" + (fill == Platform::kNoFill ? std::string("-") : i(fill)) +
                            " width=" + i(width) + " points=" + i(static_cast<int>(pts.size()));
            for (const auto& p : pts) s += " " + n(p.x) + "," + n(p.y);
            return s;
        }
        case Kind::Text:
            return "text " + n(x1) + " " + n(y1) + " colour=" + i(colour) + " face=" + quote_text(font.face.utf8()) +
                   " size=" + n(font.size) + " bold=" + i(font.bold ? 1 : 0) + " italic=" + i(font.italic ? 1 : 0) +
                   " factors=" + i(fa) + "," + i(fb) + " " + quote_text(text.utf8());
        case Kind::Clear:
            return "cls";
    }
    return "?";
}

const Op& Scene::add(Op op) {
    op.serial = ++serial_;
    op.bounds = op_bounds(op);
    if (!on_layout(op.bounds)) {
        // Nothing of it can be seen at any window size (a text measured
        // below the layout): not kept.
        unseen_ = std::move(op);
        return unseen_;
    }
    if (op.kind == Op::Kind::Clear) {
        ops_.clear();
    } else if (op.kind == Op::Kind::Box) {
        // What lies inside the box's bounds is gone for good (op_bounds.h).
        const Rect& cover = op.bounds;
        if (cover.x1 <= 0 && cover.y1 <= 0 && cover.x2 >= kLogicalWidth && cover.y2 >= kLogicalHeight) {
            ops_.clear();
        } else {
            drop_covered(cover);
        }
    } else if (op.kind == Op::Kind::Circle && op.filled && op.start == 0 && op.end == 0) {
        // A disc drawn again at the same place (the blinking cursor dot)
        // replaces the one before instead of piling up while a prompt waits.
        // The typed-number field draws it on every poll: the last op then.
        if (!ops_.empty() && same_geometry(ops_.back(), op)) {
            ops_.pop_back();
            op.replaces = true;
        } else {
            op.replaces = std::erase_if(ops_, [&](const Op& o) { return same_geometry(o, op); }) > 0;
        }
    }
    ops_.push_back(std::move(op));
    return ops_.back();
}

void Scene::drop_covered(const Rect& cover) {
    // From the last op back, with the boxes drawn after each: an op is gone
    // when the new box covers it, alone or with those boxes.  Only ops the
    // new box reaches into can have become covered now.
    std::vector<Rect> covers{cover};
    std::vector<bool> gone(ops_.size(), false);
    bool any = false;
    for (std::size_t i = ops_.size(); i-- > 0;) {
        const Op& o = ops_[i];
        int budget = kCoverSplits;
        if (o.bounds.inside(cover) || (o.bounds.overlaps(cover) && covered(o.bounds, covers, 0, budget))) {
            gone[i] = any = true;
        } else if (o.kind == Op::Kind::Box) {
            covers.push_back(o.bounds);
        }
    }
    if (!any) return;
    std::size_t k = 0;
    std::erase_if(ops_, [&](const Op&) { return gone[k++]; });
}

bool Scene::repeats_last(const Op& op) const {
    if (ops_.empty() || op.kind != Op::Kind::Circle || !op.filled || op.start != 0 || op.end != 0) return false;
    const Op& last = ops_.back();
    return same_geometry(last, op) && last.colour == op.colour && last.fill == op.fill;
}

}  // namespace pf
