#include "support/test_support.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "lessons/common/lesson_base.h"
#include "lessons/registry.h"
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

bool on_screen(const DrawnText& t) { return t.y < 900; }

std::vector<DrawnText> visible_texts(const std::vector<pf::Op>& ops) {
    std::vector<DrawnText> out;
    for (const auto& t : texts_of(ops)) {
        if (on_screen(t)) out.push_back(t);
    }
    return out;
}

std::string visible_joined(const std::vector<pf::Op>& ops) {
    std::string s;
    for (const auto& t : visible_texts(ops)) s += t.text;
    return s;
}

std::string line_from(const std::vector<pf::Op>& ops, float x, float y, int colour) {
    std::string s;
    for (const auto& t : visible_texts(ops)) {
        if (t.y == y && t.colour == colour && t.x >= x) s += t.text;
    }
    return s;
}

int count_substr(const std::string& hay, const std::string& needle) {
    int n = 0;
    for (std::size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + needle.size())) ++n;
    return n;
}

int count_char(const std::vector<pf::Op>& ops, const char* ch, float x, float y) {
    int n = 0;
    for (const auto& t : texts_of(ops)) n += t.text == ch && t.x == x && t.y == y;
    return n;
}

int key_waits(const std::vector<pf::Op>& ops) { return count_char(ops, "何", 128, 666); }
int menus_drawn(const std::vector<pf::Op>& ops) { return count_char(ops, "＜", 264, 30); }
int item_lines_drawn(const std::vector<pf::Op>& ops) { return count_char(ops, "①", 16, 666); }

bool full_clear(const pf::Op& op) {
    return op.kind == pf::Op::Kind::Box && op.x1 == 0 && op.y1 == 0 && op.colour == 15 && op.y2 == 1800;
}

bool is_whole_clear(const pf::Op& op) { return full_clear(op) && op.x2 == 1760; }

void expect_main_menu_entry(const std::string& program, const MenuEntry& e, const std::string& aims1_text,
                            const std::string& aims2_text) {
    // The trailing key is left over only when the program ended by itself.
    Run r = run_program(program, std::string(e.typed) + "{Enter}x");
    ASSERT_EQ(r.status, 0);
    auto ops = r.all_ops();
    std::string text = visible_joined(ops);
    EXPECT_EQ(text.find("エラー"), std::string::npos);
    int aims1 = count_substr(text, aims1_text), aims2 = count_substr(text, aims2_text);
    switch (e.outcome) {
    case MenuOutcome::END:
        EXPECT_EQ(r.platform->keys_left(), 1u);
        EXPECT_EQ(menus_drawn(ops), 1);
        break;
    case MenuOutcome::REDRAW:
    case MenuOutcome::BACK:
        EXPECT_EQ(menus_drawn(ops), 2);
        EXPECT_EQ(aims1 + aims2, 0);
        EXPECT_EQ(r.program->main_menu_entries(), e.outcome == MenuOutcome::BACK ? 2u : 1u);
        break;
    case MenuOutcome::SECTION1:
    case MenuOutcome::SECTION2:
        EXPECT_EQ(menus_drawn(ops), 1);
        EXPECT_EQ(aims1, e.outcome == MenuOutcome::SECTION1 ? 1 : 0);
        EXPECT_EQ(aims2, e.outcome == MenuOutcome::SECTION2 ? 1 : 0);
        EXPECT_EQ(item_lines_drawn(ops), 1);
        break;
    }
}

void expect_sub_menu_case(const std::string& program, const SubMenuCase& c, const std::string& aims1,
                          const std::string& aims2) {
    Run r = run_program(program, c.keys);
    auto ops = r.all_ops();
    std::string text = visible_joined(ops);
    EXPECT_EQ(item_lines_drawn(ops), c.item_lines);
    EXPECT_EQ(menus_drawn(ops), c.menus);
    EXPECT_EQ(count_substr(text, aims1), c.aims1);
    EXPECT_EQ(count_substr(text, aims2), c.aims2);
}

std::string item_keys(int section, int item, int waits) {
    return std::to_string(section) + "{Enter}" + std::to_string(item) + "{Enter}" +
           std::string(static_cast<std::size_t>(waits), 'x');
}

std::vector<const pf::Op*> answer_boxes(const std::vector<pf::Op>& ops) {
    std::vector<const pf::Op*> out;
    for (const auto& op : ops) {
        if (op.kind == pf::Op::Kind::Box && op.colour == 3 && op.fill == 13 && op.y2 - op.y1 == 50) out.push_back(&op);
    }
    return out;
}

std::string text_in_box(const std::vector<pf::Op>& ops, const pf::Op& box, int colour) {
    std::string s;
    for (const auto& t : visible_texts(ops)) {
        if (t.colour == colour && t.y == box.y1 + 3 && t.x >= box.x1 && t.x < box.x2) s += t.text;
    }
    return s;
}

int count_text(const std::vector<pf::Op>& ops, const std::string& needle) {
    const std::string all = joined_text(ops);
    int n = 0;
    for (auto at = all.find(needle); at != std::string::npos; at = all.find(needle, at + 1)) ++n;
    return n;
}

bool near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

int count_ops(const std::vector<pf::Op>& ops, const std::function<bool(const pf::Op&)>& is) {
    int n = 0;
    for (const auto& op : ops) n += is(op) ? 1 : 0;
    return n;
}

const pf::Op* find_circle(const std::vector<pf::Op>& ops, float x, float y, float r, float tol) {
    for (const auto& op : ops) {
        if (op.kind == pf::Op::Kind::Circle && near(op.x1, x, tol) && near(op.y1, y, tol) && near(op.r, r, tol)) {
            return &op;
        }
    }
    return nullptr;
}

bool has_text(const std::vector<pf::Op>& ops, const std::string& first_char, float x, float y, int colour,
              float tol) {
    for (const auto& t : texts_of(ops)) {
        if (t.text == first_char && near(t.x, x, tol) && near(t.y, y, tol) && t.colour == colour) return true;
    }
    return false;
}

Run run_session(const MakeProgram& make, const std::string& key_script, const RunOptions& options) {
    Run r;
    r.platform = std::make_unique<pf::HeadlessPlatform>();
    r.platform->type(key_script);
    r.platform->set_time(options.time);
    for (float v : options.randoms) r.platform->queue_random(v);
    r.platform->keep_display_list(options.keep_ops);
    r.platform->set_limits(options.limits);
    r.program = make(*r.platform);
    r.platform->set_run_name(r.program->traits().title);
    const auto* lessons = dynamic_cast<const lessons::LessonBase*>(r.program.get());
    r.platform->on_key([&r, &options, lessons](const pf::Sjis& key) {
        if (options.keep_ops) r.screens.push_back(r.platform->take_ops());
        const bool at_menu = lessons != nullptr && lessons->asking_menu();
        // An empty key: the script has run out, or the program ended.
        if (key.empty()) {
            r.ended_at_menu = at_menu;
            return;
        }
        r.key_at_menu.push_back(at_menu);
        if (options.at_key) options.at_key(*r.program);
    });
    try {
        r.status = r.program->run();
    } catch (const pf::RunawayProgram& e) {
        ADD_FAILURE() << e.message();
    }
    r.platform->on_key(nullptr);
    return r;
}

Run run_program(const std::string& name, const std::string& key_script, const std::string& time) {
    RunOptions options;
    options.time = time;
    return run_session([&name](pf::Platform& p) { return lessons::make_program(name, p); }, key_script, options);
}

int Run::lesson_keys(std::size_t from) const {
    int n = 0;
    for (std::size_t i = from; i < key_at_menu.size(); ++i) n += key_at_menu[i] ? 0 : 1;
    return n;
}

KeyScript& KeyScript::add(const std::string& piece) {
    std::vector<pf::Sjis> k;
    std::string error;
    EXPECT_TRUE(pf::parse_key_script(piece, k, error)) << error;
    keys += piece;
    count += k.size();
    return *this;
}

KeyScript& KeyScript::problem(const std::string& entry) {
    problems.push_back(count);
    return add(problem_keys + entry + "{Enter}");
}

std::vector<pf::Op> Run::all_ops() const {
    std::vector<pf::Op> out;
    for (const auto& s : screens) out.insert(out.end(), s.begin(), s.end());
    return out;
}

std::vector<unsigned char> pixels_of(pf::Canvas& c) {
    const unsigned char* p = c.pixels();
    return {p, p + static_cast<std::size_t>(c.stride()) * static_cast<std::size_t>(c.height())};
}

int Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    std::uint32_t c = rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    for (int i = 0; i < 16; ++i) {
        const pf::Rgb& p = pf::palette(i);
        if (c == ((std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b)) return i;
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

Picture screen_png(pf::CanvasPlatform& platform) {
    Picture pic;
    std::string dir = (std::filesystem::temp_directory_path() / "screen_png_XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        ADD_FAILURE() << "no temporary folder";
        return pic;
    }
    const std::string path = dir + "/screen.png";
    EXPECT_TRUE(platform.write_png(path));
    EXPECT_TRUE(read_png(path, pic));
    std::filesystem::remove_all(dir);
    return pic;
}

int count_colour(const Picture& pic, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) n += pic.at(x, y) == colour;
    }
    return n;
}

int count_not_background(const Picture& pic, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) n += pic.at(x, y) != 15;
    }
    return n;
}

void expect_ink_at(const Picture& pic, const std::vector<InkAt>& points) {
    for (const auto& p : points) {
        EXPECT_GT(count_colour(pic, p.x - 1, p.y - 1, p.x + 2, p.y + 2, p.colour), 0) << p.what;
    }
}

void expect_ink_only_in(const Picture& pic, const std::vector<InkBox>& boxes, int at_least) {
    for (const auto& b : boxes) {
        EXPECT_GT(count_colour(pic, b.x1, b.y1, b.x2, b.y2, b.colour), at_least) << b.what;
    }
    for (int y = 0; y < pic.height; ++y) {
        for (int x = 0; x < pic.width; ++x) {
            const int c = pic.at(x, y);
            bool listed = false, inside = false;
            for (const auto& b : boxes) {
                if (b.colour != c) continue;
                listed = true;
                inside = inside || (x >= b.x1 && x < b.x2 && y >= b.y1 && y < b.y2);
            }
            if (listed && !inside) {
                ADD_FAILURE() << "colour " << c << " out of place at (" << x << ", " << y << ")";
                return;
            }
        }
    }
}

}  // namespace testing_support
