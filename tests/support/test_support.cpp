#include "support/test_support.h"

#include "lessons/programs.h"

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

}  // namespace testing_support
