// A bare program for driving the text routines one at a time on the
// headless platform.
#pragma once

#include <string>
#include <vector>

#include "framework/framework.h"
#include "lessons/frandle/frandle.h"
#include "platform/headless/headless_platform.h"

namespace text_testing {

class Probe : public fw::Framework {
public:
    explicit Probe(pf::Platform& p, const fw::ProgramTraits& program = lessons::Frandle::kTraits)
        : fw::Framework(p, program) {}
    using fw::FrameworkBase::START_UP;

protected:
    void MAIN_MENU() override {}
};

// A started probe on its own headless platform, with the start-up's
// operations already taken.
struct Bench {
    explicit Bench(const fw::ProgramTraits& program = lessons::Frandle::kTraits) : fw(platform, program) {
        fw.START_UP();
        platform.take_ops();
    }
    // Operations drawn since the last take, without the measuring row.
    std::vector<pf::Op> visible_ops() {
        std::vector<pf::Op> out;
        for (auto& op : platform.take_ops()) {
            if (op.kind == pf::Op::Kind::Text && op.y1 >= 1000) continue;
            if (op.kind == pf::Op::Kind::Line && op.y1 >= 1000 && op.y2 >= 1000) continue;
            if (op.kind == pf::Op::Kind::Polyline && !op.pts.empty() && op.pts[0].y >= 1000) continue;
            out.push_back(op);
        }
        return out;
    }
    std::vector<pf::Op> of_kind(pf::Op::Kind k) {
        std::vector<pf::Op> out;
        for (auto& op : visible_ops())
            if (op.kind == k) out.push_back(op);
        return out;
    }
    // Draws a text with SHOW_TEXT at (x, y) and gives its advance.
    float show(const std::string& utf8, float x = 100, float y = 200) {
        fw.X = x;
        fw.Y = y;
        fw.AA_S = fw::Str(utf8);
        fw.SHOW_TEXT();
        return fw.X - x;
    }
    float measure(const std::string& utf8) {
        fw.A_S = fw::Str(utf8);
        fw.MEASURE_TEXT();
        return fw.LLT;
    }

    pf::HeadlessPlatform platform;
    Probe fw;
};

}  // namespace text_testing
