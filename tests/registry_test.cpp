// The registry is the one list of programs the tools and tests know: every
// program that is built is in it, and it makes a program only by its exact
// name.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "lessons/registry.h"
#include "platform/headless/headless_platform.h"

namespace {

TEST(Registry, HoldsEveryProgramThatIsBuilt) {
    const std::string suffix = "_main.cpp";
    std::set<std::string> mains;
    for (const auto& e : std::filesystem::directory_iterator(std::string(SOURCE_DIR) + "/programs")) {
        const std::string file = e.path().filename().string();
        if (file.size() > suffix.size() && file.ends_with(suffix)) {
            mains.insert(file.substr(0, file.size() - suffix.size()));
        }
    }
    std::set<std::string> registered;
    for (const lessons::ProgramEntry& p : lessons::programs()) {
        EXPECT_TRUE(registered.insert(p.name).second) << p.name << " is registered twice";
        EXPECT_TRUE(std::filesystem::exists(std::string(BIN_DIR) + "/" + p.name)) << p.name << " is not built";
    }
    EXPECT_EQ(registered, mains) << "programs/NAME_main.cpp and the registry disagree";
}

TEST(Registry, MakesAProgramOnlyByItsExactName) {
    pf::HeadlessPlatform platform;
    for (const lessons::ProgramEntry& p : lessons::programs()) {
        EXPECT_NE(lessons::make_program(p.name, platform), nullptr) << p.name;
    }
    for (const char* name : {"", "Belmora", "belmora ", "bel", "frandles", "nosuch"}) {
        EXPECT_EQ(lessons::make_program(name, platform), nullptr) << '"' << name << '"';
    }
}

}  // namespace
