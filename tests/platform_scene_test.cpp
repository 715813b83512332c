// The retained screen holds what is visible and no more: a prompt used again
// and again leaves it as small as after a few presses, and what it still
// holds draws the very pixels that were drawn op by op, at any window size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "lessons/frandle/frandle.h"
#include "lessons/registry.h"
#include "platform/canvas/canvas.h"
#include "platform/headless/headless_platform.h"
#include "support/test_support.h"

using pf::Op;
using testing_support::pixels_of;

namespace {

// The window sizes the screen is drawn again at: the layout's own, a
// letterboxed one, an enlarged and a shrunk one.
struct Size {
    int w, h;
};
constexpr Size kSizes[] = {{1440, 900}, {1000, 700}, {2160, 1350}, {720, 450}};

// The headless platform with canvases that draw every op as it comes, as a
// window does that is never resized.
class LivePlatform : public pf::HeadlessPlatform {
public:
    void watch(bool on) {
        live_.clear();
        if (!on) return;
        for (const Size& s : kSizes) live_.push_back(std::make_unique<pf::Canvas>(s.w, s.h));
    }
    pf::Canvas& live(std::size_t i) { return *live_.at(i); }

protected:
    void drawn(const Op&) override {
        for (auto& c : live_) c->render(scene_);
    }

private:
    std::vector<std::unique_ptr<pf::Canvas>> live_;
};

// Framework prompts used for ever over a screen of figures and text.
class PromptLoop : public fw::Framework {
public:
    PromptLoop(pf::Platform& p, std::function<void(PromptLoop&)> prompt)
        : Framework(p, lessons::Frandle::kTraits), prompt_(std::move(prompt)) {}
    using fw::FrameworkBase::PF_SET_DRAW_WIDTH;

protected:
    void MAIN_MENU() override {
        PF_LINE(0, 0, 1, 1760, 1800, 15, 2, 15, 7);
        PF_CIRCLE(400, 300, 120, 0, 0, 0, 0, 0, 0);
        PF_LINE(100, 500, 0, 700, 520, 3, 0, 0, 0);
        CCC1 = 0;
        X = 60;
        Y = 60;
        AA_S = fw::Str("∠ABC＝90°のとき、△ABCの内角の和は？");
        SHOW_TEXT();
        for (;;) prompt_(*this);
    }

private:
    std::function<void(PromptLoop&)> prompt_;
};

struct PromptCase {
    const char* what;
    const char* program;  // a lesson program, or "" for the prompt loop
    std::function<void(PromptLoop&)> prompt;
    const char* to_prompt;  // keys that reach the prompt
    const char* press;      // keys pressed there again and again
};

const std::vector<PromptCase>& prompt_cases() {
    static const std::vector<PromptCase> cases = {
        {"Belmora main menu, empty entry", "belmora", nullptr, "", "{Enter}"},
        {"Frandle main menu, out of range", "frandle", nullptr, "", "12{Enter}"},
        {"Frandle section 1 sub-menu, held Enter", "frandle", nullptr, "1{Enter}", "{Enter}"},
        {"Belmora section 1 sub-menu, out of range", "belmora", nullptr, "1{Enter}", "9{Enter}"},
        {"Belmora section 2 sub-menu, typing and clearing", "belmora", nullptr, "2{Enter}", "35{Backspace}0{Enter}"},
        {"Cadrisk section 1 sub-menu, held Enter", "cadrisk", nullptr, "1{Enter}", "{Enter}"},
        // A full stop typed first is echoed 4 left of the field.  Held, ten
        // fill the field and the eleventh clears it (a Backspace first puts
        // the clearing box on the screen within the first few keys).
        {"Frandle main menu, held full stop", "frandle", nullptr, "{Backspace}", "..........."},
        {"Frandle main menu, full stop taken back", "frandle", nullptr, "", ".{Backspace}"},
        {"Frandle main menu, 3.5 taken back", "frandle", nullptr, "", "3.5{Backspace}"},
        {"Frandle main menu, 3. cleared", "frandle", nullptr, "", "3.{Clear}"},
        {"Cadrisk section 1 sub-menu, full stop taken back", "cadrisk", nullptr, "1{Enter}", ".{Backspace}"},
        {"Esquell section 3 sub-menu, out of range", "esquell", nullptr, "3{Enter}", "11{Enter}"},
        {"next-step prompt", "", [](PromptLoop& p) { p.ASK_NEXT_STEP(); }, "", "2{Enter}"},
        {"next-step prompt, full stop taken back", "", [](PromptLoop& p) { p.ASK_NEXT_STEP(); }, "",
         ".{Backspace}"},
        // The clearing box's bounds reach least far with the thinnest pen.
        {"number prompt with a thin pen, full stop taken back", "",
         [](PromptLoop& p) {
             p.PF_SET_DRAW_WIDTH(1);
             p.ASK_NUMBER();
         },
         "", ".{Backspace}"},
        {"key button", "",
         [](PromptLoop& p) {
             p.AA_S = fw::Str("何かキーを押して下さい。");
             p.SHOW_KEY_BUTTON();
         },
         "", "k"},
        {"key wait", "", [](PromptLoop& p) { p.WAIT_ANY_KEY(); }, "", "{Enter}"},
        {"key wait after a text measured below the layout", "",
         [](PromptLoop& p) {
             p.A_S = fw::Str("∠ABC＝ﾀ1/2ﾀ");
             p.MEASURE_TEXT();
             p.WAIT_ANY_KEY();
         },
         "", "k"},
        {"number prompt",
         "",
         [](PromptLoop& p) {
             p.ASK_NUMBER();
             p.CLEAR_ANSWER_ROW();
         },
         "", "4/2{Enter}"},
    };
    return cases;
}

struct Outcome {
    std::size_t retained = 0;      // ops retained once the keys ran out
    std::size_t most_retained = 0;  // the most at any key after the first few
    std::size_t early_most = 0;     // the most at the first few keys
    std::size_t keys = 0;
};

constexpr std::size_t kFirstFew = 12;

Outcome run_case(LivePlatform& platform, const PromptCase& c, int presses) {
    platform.keep_display_list(false);
    platform.type(c.to_prompt);
    for (int i = 0; i < presses; ++i) platform.type(c.press);
    std::unique_ptr<fw::Framework> program;
    if (*c.program) {
        program = lessons::make_program(c.program, platform);
    } else {
        program = std::make_unique<PromptLoop>(platform, c.prompt);
    }
    Outcome o;
    platform.on_key([&](const pf::Sjis&) {
        const std::size_t n = platform.scene().ops().size();
        if (++o.keys <= kFirstFew) {
            o.early_most = std::max(o.early_most, n);
        } else {
            o.most_retained = std::max(o.most_retained, n);
        }
    });
    EXPECT_EQ(program->run(), 0) << c.what;
    EXPECT_EQ(platform.keys_left(), 0u) << c.what;
    o.retained = platform.scene().ops().size();
    return o;
}

// The retained screen drawn afresh, as a window does after a resize.
std::vector<unsigned char> fresh_pixels(const pf::Scene& scene, const Size& s) {
    pf::Canvas c(s.w, s.h);
    c.render(scene);
    return pixels_of(c);
}

// The first differing pixel, as "x,y", or "" when the two are the same.
std::string first_difference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int w) {
    if (a.size() != b.size()) return "size";
    for (std::size_t i = 0; i < a.size(); i += 4) {
        if (std::memcmp(&a[i], &b[i], 4) != 0) {
            const std::size_t px = i / 4;
            return std::to_string(px % static_cast<std::size_t>(w)) + "," + std::to_string(px / static_cast<std::size_t>(w));
        }
    }
    return "";
}

TEST(SceneAtPrompts, TenThousandPressesKeepTheScreenAsAfterTen) {
    for (const PromptCase& c : prompt_cases()) {
        SCOPED_TRACE(c.what);
        // Ten presses, drawn op by op at every size as they come.
        LivePlatform few;
        few.watch(true);
        const Outcome f = run_case(few, c, 10);
        for (std::size_t i = 0; i < std::size(kSizes); ++i) {
            // Dropping the ops that were painted over changes no pixel.
            const auto live = pixels_of(few.live(i));
            EXPECT_EQ(first_difference(live, fresh_pixels(few.scene(), kSizes[i]), few.live(i).stride() / 4), "")
                << "drawn afresh at " << kSizes[i].w << "x" << kSizes[i].h;
        }

        LivePlatform many;
        const Outcome m = run_case(many, c, 10000);
        EXPECT_GE(m.keys, 10000u);
        EXPECT_LE(m.most_retained, m.early_most) << "ops retained after the first few keys";
        EXPECT_EQ(m.retained, f.retained);
        for (const Size& s : kSizes) {
            EXPECT_EQ(first_difference(fresh_pixels(many.scene(), s), fresh_pixels(few.scene(), s), s.w), "")
                << "after 10,000 presses, at " << s.w << "x" << s.h;
        }
    }
}

}  // namespace

// A full stop typed first is echoed a little left of the field; taken back,
// not a pixel of it is left: the screen a window draws op by op is as it was
// before the full stop.
TEST(SceneAtPrompts, AFullStopTakenBackLeavesTheScreenAsBefore) {
    struct Case {
        const char* what;
        const char* program;
        const char* to_prompt;
    };
    const Case cases[] = {
        {"Frandle main menu", "frandle", ""},
        {"Belmora section 1 sub-menu", "belmora", "1{Enter}"},
        {"Esquell practice drill, next-step prompt", "esquell", "3{Enter}5{Enter}kk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LivePlatform p;
        p.watch(true);
        p.keep_display_list(false);
        p.type(c.to_prompt);
        p.type(".{Backspace}");
        auto program = lessons::make_program(c.program, p);
        std::vector<std::vector<unsigned char>> before;
        p.on_key([&](const pf::Sjis& key) {
            if (key != ".") return;
            for (std::size_t i = 0; i < std::size(kSizes); ++i) before.push_back(pixels_of(p.live(i)));
        });
        EXPECT_EQ(program->run(), 0);
        ASSERT_EQ(before.size(), std::size(kSizes));
        for (std::size_t i = 0; i < std::size(kSizes); ++i) {
            EXPECT_EQ(first_difference(pixels_of(p.live(i)), before[i], p.live(i).stride() / 4), "")
                << kSizes[i].w << "x" << kSizes[i].h;
        }
    }
}

TEST(SceneCover, AnOpIsDroppedOnceBoxesTogetherPaintItOver) {
    struct Case {
        const char* what;
        pf::Rect second;  // the second box; the first covers x 100..300
        std::size_t kept;  // ops retained: the clear, the two boxes, and what is still seen
    };
    const Case cases[] = {
        {"the second box meets the first", {300, 180, 500, 320}, 3},
        {"the two overlap", {250, 190, 520, 330}, 3},
        {"a sliver is left between them", {304, 180, 500, 320}, 5},
        {"the second covers the text but not the line's end", {300, 180, 420, 320}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LivePlatform p;
        p.watch(true);
        p.draw_box(0, 0, 1440, 900, 15, pf::Platform::kNoFill);
        p.set_draw_width(5);
        p.draw_line(120, 250, 480, 250, 0);
        p.set_draw_width(3);
        p.draw_text(280, 230, pf::Sjis("角ABC"), 2, 2, 5);
        p.draw_box(100, 200, 300, 300, 15, pf::Platform::kNoFill);
        p.draw_box(c.second.x1, c.second.y1, c.second.x2, c.second.y2, 15, pf::Platform::kNoFill);
        EXPECT_EQ(p.scene().ops().size(), c.kept);
        for (std::size_t i = 0; i < std::size(kSizes); ++i) {
            EXPECT_EQ(first_difference(pixels_of(p.live(i)), fresh_pixels(p.scene(), kSizes[i]), p.live(i).stride() / 4),
                      "")
                << kSizes[i].w << "x" << kSizes[i].h;
        }
    }
}

// ---------------------------------------------------------------------------
// The bounds of a text hold all of its ink: the canvas clips every op to its
// bounds, so a bound too tight would cut a glyph.

// Every character the lessons and the framework write, and the one-byte ones.
std::vector<std::string> lesson_characters() {
    std::string all;
    for (int c = 0x21; c < 0x7f; ++c) all += static_cast<char>(c);
    all += "ｱｲｳｴｵﾀﾝｺﾞｼｯｸｰﾟ";
    for (const char* dir : {"/lessons", "/framework"}) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(SOURCE_DIR) + dir)) {
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            all += text.str();
        }
    }
    std::set<std::string> seen;
    std::vector<std::string> out;
    for (std::size_t i = 0; i < all.size();) {
        const unsigned char c = static_cast<unsigned char>(all[i]);
        const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        std::string ch = all.substr(i, n), sj;
        i += n;
        if (n == 1 && (c < 0x21 || c > 0x7e)) continue;
        if (!pf::utf8_to_sjis(ch, sj) || sj.empty() || sj == " " || !seen.insert(sj).second) continue;
        out.push_back(sj);
    }
    return out;
}

TEST(SceneBounds, EveryGlyphsInkLiesOnThePixelsOfItsBounds) {
    const auto chars = lesson_characters();
    ASSERT_GT(chars.size(), 300u);
    struct Font {
        float size;
        int fa, fb;
    };
    const Font fonts[] = {{16, 1, 1}, {16, 3, 3}, {16, 2, 3}, {38, 1, 1}};
    const char* const faces[] = {"ゴシック", "Times New Roman", "MT Extra"};
    const Size sizes[] = {{1440, 900}, {2160, 1350}, {720, 450}};
    int checked = 0;
    for (const Font& font : fonts) {
        // A grid cell holds one glyph with room to spare around it.
        const float cell_w = font.size * static_cast<float>(font.fa) * 2.2f + 16;
        const float cell_h = font.size * static_cast<float>(font.fb) * 2.2f + 16;
        const int cols = static_cast<int>(pf::kLogicalWidth / cell_w), rows = static_cast<int>(pf::kLogicalHeight / cell_h);
        std::vector<Op> all;
        for (const char* face : faces) {
            for (int style = 0; style < 4; ++style) {
                for (const auto& ch : chars) {
                    Op op;
                    op.kind = Op::Kind::Text;
                    op.text = pf::Sjis::from_bytes(ch);
                    op.fa = font.fa, op.fb = font.fb;
                    op.font = {pf::Sjis(face), font.size, (style & 1) != 0, (style & 2) != 0};
                    all.push_back(op);
                }
            }
        }
        for (std::size_t first = 0; first < all.size(); first += static_cast<std::size_t>(cols * rows)) {
            pf::Scene scene;
            std::vector<Op> placed;
            for (std::size_t k = first; k < std::min(all.size(), first + static_cast<std::size_t>(cols * rows)); ++k) {
                Op op = all[k];
                const int slot = static_cast<int>(k - first);
                op.x1 = static_cast<float>(slot % cols) * cell_w + cell_w / 2 - font.size * static_cast<float>(font.fa) / 2;
                op.y1 = static_cast<float>(slot / cols) * cell_h + cell_h / 2 - font.size * static_cast<float>(font.fb) / 2;
                placed.push_back(scene.add(op));
            }
            for (const Size& s : sizes) {
                pf::Canvas c(s.w, s.h);
                c.clip_to_bounds(false);
                c.render(scene);
                const double k = static_cast<double>(s.w) / pf::kLogicalWidth;
                const unsigned char* px = c.pixels();
                for (std::size_t i = 0; i < placed.size(); ++i) {
                    const Op& op = placed[i];
                    const int slot = static_cast<int>(i);
                    const int cx1 = static_cast<int>(std::ceil((slot % cols) * cell_w * k));
                    const int cy1 = static_cast<int>(std::ceil((slot / cols) * cell_h * k));
                    const int cx2 = static_cast<int>(std::floor((slot % cols + 1) * cell_w * k));
                    const int cy2 = static_cast<int>(std::floor((slot / cols + 1) * cell_h * k));
                    const int bx1 = static_cast<int>(std::floor(op.bounds.x1 * k));
                    const int by1 = static_cast<int>(std::floor(op.bounds.y1 * k));
                    const int bx2 = static_cast<int>(std::ceil(op.bounds.x2 * k));
                    const int by2 = static_cast<int>(std::ceil(op.bounds.y2 * k));
                    int outside = 0;
                    for (int y = cy1; y < cy2; ++y) {
                        for (int x = cx1; x < cx2; ++x) {
                            const unsigned char* p = px + y * c.stride() + x * 4;
                            if (p[0] == 255 && p[1] == 255 && p[2] == 255) continue;
                            if (x < bx1 || x >= bx2 || y < by1 || y >= by2) ++outside;
                        }
                    }
                    ++checked;
                    EXPECT_EQ(outside, 0) << op.display_line() << " at " << s.w << "x" << s.h;
                }
            }
        }
    }
    EXPECT_GT(checked, 10000);
}
