// The window prepares, while it idles, the text the lessons draw
// (pf::warm_ops): every text of every screen the key scripts reach must be
// among it, in the face, size, weight, slant and factors it is drawn in, or
// the first screen that shows it waits for the font and the shaping.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lessons/registry.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/op_bounds.h"
#include "support/test_support.h"

namespace {

struct Script {
    std::string name, program, time, keys;
};
void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

// Every key script, with its program and clock as the screen references
// take them: the name up to its first "_", a line "# time HH:MM:SS" or
// 10:20:30.
std::vector<Script> key_scripts() {
    std::vector<Script> out;
    for (const auto& e : std::filesystem::directory_iterator(std::string(SOURCE_DIR) + "/tests/keys")) {
        if (e.path().extension() != ".keys") continue;
        Script s;
        s.name = e.path().stem().string();
        s.program = s.name.substr(0, s.name.find('_'));
        s.time = "10:20:30";
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        s.keys = text.str();
        std::istringstream lines(s.keys);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string hash, time, clock;
            if (words >> hash >> time >> clock && hash == "#" && time == "time") s.time = clock;
        }
        out.push_back(s);
    }
    std::sort(out.begin(), out.end(), [](const Script& a, const Script& b) { return a.name < b.name; });
    return out;
}

std::string style_of(const pf::Op& op) {
    return op.font.face.utf8() + " " + pf::format_number(op.font.size) + (op.font.bold ? " bold" : "") +
           (op.font.italic ? " italic" : "") + " factors " + std::to_string(op.fa) + "," + std::to_string(op.fb);
}

// Inside the layout: the window draws it.
bool visible(const pf::Op& op) { return pf::on_layout(pf::op_bounds(op)); }

class PreparedText : public ::testing::TestWithParam<Script> {};

TEST_P(PreparedText, HoldsEveryTextTheScreensDraw) {
    const Script& s = GetParam();
    const auto programs = lessons::programs();
    ASSERT_TRUE(std::any_of(programs.begin(), programs.end(), [&](const auto& p) { return s.program == p.name; }))
        << s.program << " is not a program";
    // The window shapes an op's whole text at once: a text is prepared in a
    // style when an op of the preparing draws exactly it.
    std::set<std::pair<std::string, std::string>> prepared;
    for (const pf::Op& op : pf::warm_ops()) prepared.insert({style_of(op), op.text.bytes()});

    const testing_support::Run run = testing_support::run_program(s.program, s.keys, s.time);
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.keys_left(), 0u);
    // Each missing text with the first screen (lesson-shots' number) that draws it.
    std::map<std::string, std::map<std::string, std::size_t>> missing;
    for (std::size_t i = 0; i < run.screens.size(); ++i) {
        for (const pf::Op& op : run.screens[i]) {
            if (op.kind != pf::Op::Kind::Text || op.text.empty() || !visible(op)) continue;
            const std::string style = style_of(op);
            if (!prepared.contains({style, op.text.bytes()})) missing[style].emplace(op.text.utf8(), i + 1);
        }
    }
    std::string report;
    for (const auto& [style, texts] : missing) {
        report += "\n  " + style + ":";
        for (const auto& [text, screen] : texts) report += " «" + text + "» (screen " + std::to_string(screen) + ")";
    }
    EXPECT_TRUE(missing.empty()) << s.name << " draws text the window does not prepare:" << report;
}

INSTANTIATE_TEST_SUITE_P(KeyScripts, PreparedText, ::testing::ValuesIn(key_scripts()),
                         [](const ::testing::TestParamInfo<Script>& info) { return info.param.name; });

}  // namespace
