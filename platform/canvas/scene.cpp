#include "platform/canvas/scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pf {
namespace {

// Same shape at the same place and pen width: a filled one paints every
// pixel the other painted.
bool same_geometry(const Op& a, const Op& b) {
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.r == b.r &&
           a.start == b.start && a.end == b.end && a.width == b.width && a.filled == b.filled;
}

}  // namespace

// Erring large only keeps more ops and repaints more.
Rect op_bounds(const Op& op) {
    float w = static_cast<float>(op.width) + 2;
    switch (op.kind) {
        case Op::Kind::Line:
        case Op::Kind::Box:
            return {std::min(op.x1, op.x2) - w, std::min(op.y1, op.y2) - w, std::max(op.x1, op.x2) + w,
                    std::max(op.y1, op.y2) + w};
        case Op::Kind::Circle: {
            float r = std::fabs(op.r) + w;
            return {op.x1 - r, op.y1 - r, op.x1 + r, op.y1 + r};
        }
        case Op::Kind::Polyline: {
            Rect b{1e30f, 1e30f, -1e30f, -1e30f};
            for (const auto& p : op.pts) {
                b.x1 = std::min(b.x1, p.x - w);
                b.y1 = std::min(b.y1, p.y - w);
                b.x2 = std::max(b.x2, p.x + w);
                b.y2 = std::max(b.y2, p.y + w);
            }
            return b;
        }
        case Op::Kind::Text: {
            float em_w = op.font.size * static_cast<float>(std::max(op.fa, 1));
            float em_h = op.font.size * static_cast<float>(std::max(op.fb, 1));
            float n = static_cast<float>(op.text.size()) + 1;
            return {op.x1 - em_w, op.y1 - em_h, op.x1 + n * em_w * 1.5f, op.y1 + 2.5f * em_h};
        }
        case Op::Kind::Clear:
            return {-1e30f, -1e30f, 1e30f, 1e30f};
    }
    return {0, 0, 0, 0};
}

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
    bool opaque_box = op.kind == Op::Kind::Box;
    if (op.kind == Op::Kind::Clear ||
        (opaque_box && std::min(op.x1, op.x2) <= 0 && std::min(op.y1, op.y2) <= 0 &&
         std::max(op.x1, op.x2) >= kLogicalWidth && std::max(op.y1, op.y2) >= kLogicalHeight)) {
        // Everything before is painted over; keep the list short.
        ops_.clear();
    } else if (opaque_box) {
        Rect cover{std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2), std::max(op.y1, op.y2)};
        std::erase_if(ops_, [&](const Op& o) { return op_bounds(o).inside(cover); });
    } else if (op.kind == Op::Kind::Circle && op.filled && op.start == 0 && op.end == 0) {
        // A disc drawn again at the same place (the blinking cursor dot)
        // replaces the one before instead of piling up while a prompt waits.
        op.replaces = std::erase_if(ops_, [&](const Op& o) { return same_geometry(o, op); }) > 0;
    }
    ops_.push_back(std::move(op));
    return ops_.back();
}

void Scene::reset() {
    ops_.clear();
    ++generation_;
}

}  // namespace pf
