// Helpers for driving programs and routines on the headless platform.
#pragma once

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

}  // namespace testing_support
