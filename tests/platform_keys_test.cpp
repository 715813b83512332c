// Keys: the window's translation of SDL events, the key-script parser and the
// screenshot tool's command line.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include <string>

#include <unistd.h>

#include "lessons/registry.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"

namespace {

SDL_Event key_down(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event text_input(const char* utf8) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

TEST(PlatformKeys, KeyDownTranslation) {
    struct Case {
        const char* what;
        SDL_Keycode sym;
        Uint16 mod;
        std::string want;
    } cases[] = {
        {"Return", SDLK_RETURN, KMOD_NONE, "\r"},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, "\r"},
        {"keypad Enter without Num Lock", SDLK_KP_ENTER, KMOD_NONE, "\r"},
        {"Backspace", SDLK_BACKSPACE, KMOD_NONE, "\x08"},
        {"Delete", SDLK_DELETE, KMOD_NONE, "\x0c"},
        {"Clear", SDLK_CLEAR, KMOD_NONE, "\x0c"},
        {"keypad Clear", SDLK_KP_CLEAR, KMOD_NONE, "\x0c"},
        {"Ctrl+L", SDLK_l, KMOD_LCTRL, "\x0c"},
        {"Right", SDLK_RIGHT, KMOD_NONE, "\x1c"},
        {"Left", SDLK_LEFT, KMOD_NONE, "\x1d"},
        {"Up", SDLK_UP, KMOD_NONE, "\x1e"},
        {"Down", SDLK_DOWN, KMOD_NONE, "\x1f"},
        {"keypad 6 without Num Lock", SDLK_KP_6, KMOD_NONE, "\x1c"},
        {"keypad 4 without Num Lock", SDLK_KP_4, KMOD_NONE, "\x1d"},
        {"keypad 8 without Num Lock", SDLK_KP_8, KMOD_NONE, "\x1e"},
        {"keypad 2 without Num Lock", SDLK_KP_2, KMOD_NONE, "\x1f"},
        {"keypad 5 without Num Lock", SDLK_KP_5, KMOD_NONE, "\x0c"},
        {"keypad Del without Num Lock", SDLK_KP_PERIOD, KMOD_NONE, "\x0c"},
        // With Num Lock the keypad types: its text arrives as text input.
        {"keypad 6 with Num Lock", SDLK_KP_6, KMOD_NUM, ""},
        {"keypad . with Num Lock", SDLK_KP_PERIOD, KMOD_NUM, ""},
        // Printable keys come as text input, not from the key-down.
        {"digit key", SDLK_1, KMOD_NONE, ""},
        {"letter key", SDLK_a, KMOD_NONE, ""},
        {"l without Ctrl", SDLK_l, KMOD_NONE, ""},
        {"Shift alone", SDLK_LSHIFT, KMOD_NONE, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(pf::SdlPlatform::translate(key_down(c.sym, c.mod)), c.want) << c.what;
}

TEST(PlatformKeys, TextInputTranslation) {
    struct Case {
        const char* text;
        std::string want;
    } cases[] = {
        {"0", "0"}, {"7", "7"}, {"-", "-"}, {".", "."}, {"/", "/"}, {"a", "a"},
        {"あ", "\x82\xa0"},        // a two-byte key
        {"ﾀ", "\xc0"},             // half-width katakana: one byte
        {"12", "1"},               // one key: the first character
        {"\xF0\x9F\x98\x80", ""},  // no CP932 form: no key
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(pf::SdlPlatform::translate(text_input(c.text)), c.want) << c.text;
    SDL_Event up = key_down(SDLK_RETURN);
    up.type = SDL_KEYUP;
    EXPECT_EQ(pf::SdlPlatform::translate(up), "");
}

std::vector<std::string> parse(const std::string& script, bool ok = true) {
    std::vector<pf::Sjis> keys;
    std::string error;
    EXPECT_EQ(pf::parse_key_script(script, keys, error), ok) << script << ": " << error;
    std::vector<std::string> out;
    for (const auto& k : keys) out.push_back(k.bytes());
    return out;
}

TEST(PlatformKeyScript, Parser) {
    using V = std::vector<std::string>;
    EXPECT_EQ(parse("12{Enter}"), (V{"1", "2", "\r"}));
    EXPECT_EQ(parse("{Backspace}{Clear}{Left}{Right}{Up}{Down}"), (V{"\b", "\f", "\x1d", "\x1c", "\x1e", "\x1f"}));
    EXPECT_EQ(parse("# a comment\n\n3\r\n-./\n"), (V{"3", "-", ".", "/"}));
    EXPECT_EQ(parse("あﾀ"), (V{"\x82\xa0", "\xc0"}));
    EXPECT_EQ(parse(" "), (V{" "}));
    for (const char* bad : {"{Esc}", "1{enter}", "{Enter", "{}", "\xF0\x9F\x98\x80"}) {
        std::vector<pf::Sjis> keys;
        std::string error;
        EXPECT_FALSE(pf::parse_key_script(bad, keys, error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
    std::vector<pf::Sjis> keys;
    std::string error;
    EXPECT_FALSE(pf::parse_key_script("1\n2{Nope}\n", keys, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_NE(error.find("{Nope}"), std::string::npos) << error;
}

// The screenshot tool, run as a program.
class LessonShots : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("lesson_shots_" + std::to_string(getpid()) + "_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    std::string write_keys(const std::string& text) {
        std::string path = (dir_ / "keys.txt").string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    int run(const std::string& args) {
        std::string cmd = std::string(BIN_DIR) + "/lesson-shots " + args + " >" + (dir_ / "out.log").string() +
                          " 2>&1 </dev/null";
        int r = std::system(cmd.c_str());
        return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    }
    std::string read(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(LessonShots, BadArgumentsGiveStatus2) {
    std::string keys = write_keys("1\n");
    std::string out = (dir_ / "shots").string();
    for (const std::string& args : std::vector<std::string>{"", "frandle", "frandle " + keys, "nosuch " + keys + " " + out,
                                    "frandle " + keys + " " + out + " --time",
                                    "frandle " + keys + " " + out + " --time 24:00:00",
                                    "frandle " + keys + " " + out + " --time 1:2:3",
                                    "frandle " + keys + " " + out + " --when 01:02:03",
                                    "frandle " + keys + " " + out + " --lists-only --time",
                                    "frandle " + keys + " " + out + " --lists-only extra",
                                    "frandle " + (dir_ / "missing.txt").string() + " " + out}) {
        EXPECT_EQ(run(args), 2) << args;
    }
    EXPECT_NE(read("out.log").find("cannot read"), std::string::npos);
}

TEST_F(LessonShots, UnknownKeyNameGivesStatus2) {
    EXPECT_EQ(run("frandle " + write_keys("1\n{Bogus}\n") + " " + (dir_ / "shots").string()), 2);
    EXPECT_NE(read("out.log").find("{Bogus}"), std::string::npos) << read("out.log");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "shots" / "001.png"));
}

TEST_F(LessonShots, WritesAScreenAtEveryKeyAndTheLastScreen) {
    for (const lessons::ProgramEntry& entry : lessons::programs()) {
        const char* program = entry.name;
        std::filesystem::remove_all(dir_ / "shots");
        ASSERT_EQ(run(std::string(program) + " " + write_keys("1{Enter}\n") + " " + (dir_ / "shots").string() +
                      " --time 01:02:03"),
                  0)
            << program << ": " << read("out.log");
        // Two keys, then the screen as the script ran out.
        for (const char* f : {"001.png", "001.txt", "002.png", "002.txt", "003.png", "003.txt"}) {
            EXPECT_TRUE(std::filesystem::exists(dir_ / "shots" / f)) << program << " " << f;
        }
        EXPECT_FALSE(std::filesystem::exists(dir_ / "shots" / "004.png")) << program;
        EXPECT_NE(read("out.log").find("3 screens written"), std::string::npos) << read("out.log");
        std::string first = read("shots/001.txt");
        EXPECT_NE(first.find("text "), std::string::npos) << program;
        EXPECT_EQ(read("out.log").find("warning"), std::string::npos) << read("out.log");
    }
}

TEST_F(LessonShots, ListsOnlyWritesTheSameListsAndNoPng) {
    std::string keys = write_keys("1{Enter}\nx\n");
    ASSERT_EQ(run("frandle " + keys + " " + (dir_ / "full").string() + " --time 01:02:03"), 0) << read("out.log");
    // Either order of the options.
    ASSERT_EQ(run("frandle " + keys + " " + (dir_ / "lists").string() + " --lists-only --time 01:02:03"), 0)
        << read("out.log");
    for (const char* n : {"001", "002", "003", "004"}) {
        EXPECT_FALSE(std::filesystem::exists(dir_ / "lists" / (std::string(n) + ".png"))) << n;
        EXPECT_EQ(read(std::string("lists/") + n + ".txt"), read(std::string("full/") + n + ".txt")) << n;
    }
    EXPECT_NE(read("out.log").find("4 screens written"), std::string::npos) << read("out.log");
}

}  // namespace
