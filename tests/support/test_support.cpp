#include "support/test_support.h"

#include <cairo.h>

#include "lessons/programs.h"
#include "platform/canvas/canvas.h"

namespace testing_support {

std::vector<DrawnText> texts_of(const std::vector<pf::Op>& ops) {
    std::vector<DrawnText> out;
    for (const auto& op : ops) {
        if (op.kind == pf::Op::Kind::Text) out.push_back({op.x1, op.y1, op.colour, op.text.utf8()});
    }
    return out;
}

std::string joined_text(const std::vector<pf::Op>& ops) {
    std::string s;
    for (const auto& t : texts_of(ops)) s += t.text;
    return s;
}

bool shows(const std::vector<pf::Op>& ops, const std::string& needle) {
    return joined_text(ops).find(needle) != std::string::npos;
}

Run run_program(const std::string& name, const std::string& key_script, const std::string& time) {
    Run r;
    r.platform = std::make_unique<pf::HeadlessPlatform>();
    r.platform->type(key_script);
    r.platform->set_time(time);
    r.platform->keep_display_list(true);
    r.program = lessons::make_program(name, *r.platform);
    auto* p = r.platform.get();
    r.platform->on_key([&r, p](const pf::Sjis&) { r.screens.push_back(p->take_ops()); });
    r.status = r.program->run();
    r.platform->on_key(nullptr);
    return r;
}

int Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    std::uint32_t c = rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    // 9 and 15 are both white: the lower number wins, callers know.
    for (int i = 0; i < 16; ++i) {
        const pf::Rgb& p = pf::palette(i);
        if (c == ((std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b)) return i == 9 ? 15 : i;
    }
    return -1;
}

bool read_png(const std::string& path, Picture& out) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    cairo_surface_flush(s);
    out.width = cairo_image_surface_get_width(s);
    out.height = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    out.rgb.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < out.width; ++x) out.rgb[static_cast<std::size_t>(y) * out.width + x] = row[x] & 0xFFFFFFu;
    }
    cairo_surface_destroy(s);
    return true;
}

}  // namespace testing_support
