// Helpers for driving programs and routines on the headless platform.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "platform/headless/headless_platform.h"

namespace testing_support {

// A text drawn on the screen, as the display list has it.
struct DrawnText {
    float x, y;
    int colour;
    std::string text;  // UTF-8
};

std::vector<DrawnText> texts_of(const std::vector<pf::Op>& ops);
// The texts of the ops joined in drawing order (one string, no separators).
std::string joined_text(const std::vector<pf::Op>& ops);
// True when `needle` occurs in the joined text of the ops.
bool shows(const std::vector<pf::Op>& ops, const std::string& needle);

// Runs a program by name on a key script; the ops of each screen are kept,
// cut at every key the script delivers (screens[i] is what was drawn before
// key i+1; the last entry what was drawn after the last key).
struct Run {
    std::unique_ptr<pf::HeadlessPlatform> platform;
    std::unique_ptr<fw::Framework> program;
    std::vector<std::vector<pf::Op>> screens;
    int status = -1;
};
Run run_program(const std::string& name, const std::string& key_script, const std::string& time = "12:00:00");

// A program whose main menu is the test's own code; it ends the program when
// the code returns.
class Probe : public fw::Framework {
public:
    using Body = std::function<void(Probe&)>;
    Probe(pf::Platform& p, Body body) : Framework(p, fw::ProgramTraits{.title = "Probe"}), body_(std::move(body)) {}

    using fw::FrameworkBase::FLUSH_KEYS;
    using fw::FrameworkBase::PF_CIRCLE;
    using fw::FrameworkBase::PF_SYMBOL;
    using fw::FrameworkBase::PF_SET_FONT_NAME;
    using fw::FrameworkBase::PF_CLS;
    using fw::FrameworkBase::PF_INKEY;
    using fw::FrameworkBase::PF_LINE;
    using fw::FrameworkBase::PF_RND;
    using fw::FrameworkBase::PF_SET_FONT_BOLD;
    using fw::FrameworkBase::PF_SET_FONT_SIZE;
    using fw::FrameworkBase::RESEED_RANDOM;

protected:
    void MAIN_MENU() override {
        body_(*this);
        PF_END();
    }

private:
    Body body_;
};

// A PNG read back as palette colours: at(x, y) is the palette number whose
// colour the pixel has exactly, or -1 for any other (anti-aliased) colour.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB per pixel
    int at(int x, int y) const;
};
bool read_png(const std::string& path, Picture& out);

}  // namespace testing_support
