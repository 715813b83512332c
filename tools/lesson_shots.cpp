// lesson-shots PROGRAM KEYS OUTDIR [--time HH:MM:SS] [--lists-only]
//
// Runs a lesson program on the headless platform with the keys of a key
// script.  At every key query that finds the script's next key it writes
// OUTDIR/NNN.png (the screen as shown) and OUTDIR/NNN.txt (the display list of
// everything drawn since the previous one); when the keys run out it writes
// the last screen and ends with status 0.  The clock is --time, else the key
// script's "# time HH:MM:SS" line (the last, as the screen check reads it),
// else 12:00:00.  --lists-only writes no PNG (the
// screen references compare display lists only, and encoding is most of the
// cost).  A program that goes on drawing without asking for a key is stopped
// at the headless platform's limits: status 1, the screen named on stderr.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "lessons/registry.h"
#include "platform/headless/headless_platform.h"

namespace {

int usage() {
    std::cerr << "usage: lesson-shots PROGRAM KEYS OUTDIR [--time HH:MM:SS] [--lists-only]\n"
                 "  PROGRAM  belmora, cadrisk, esquell or frandle\n"
                 "  KEYS     key script: characters as typed; {Enter} {Backspace} {Left} {Right}\n"
                 "           {Up} {Down} {Clear} as named keys; blank lines and # lines are skipped\n"
                 "  OUTDIR   where NNN.png and NNN.txt are written\n"
                 "  --time   fixes the clock (drills draw the same problems); without it, the key\n"
                 "           script's \"# time HH:MM:SS\" line does, else 12:00:00\n"
                 "  --lists-only  writes the NNN.txt display lists and no PNG\n";
    return 2;
}

bool valid_time(const std::string& t) {
    if (t.size() != 8 || t[2] != ':' || t[5] != ':') return false;
    for (int i : {0, 1, 3, 4, 6, 7}) {
        if (t[static_cast<std::size_t>(i)] < '0' || t[static_cast<std::size_t>(i)] > '9') return false;
    }
    return std::stoi(t.substr(0, 2)) < 24 && std::stoi(t.substr(3, 2)) < 60 && std::stoi(t.substr(6, 2)) < 60;
}

// The time of the script's last "# time HH:MM:SS" line ("" for none): '#',
// blanks, "time", blanks, the time, blanks.  False for a line of that form
// whose time is not a time of day (25:00:00).
bool script_time(const std::string& script, std::string& time) {
    std::istringstream in(script);
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    for (std::string line; std::getline(in, line);) {
        std::size_t i = 0;
        if (line.empty() || line[i++] != '#') continue;
        while (i < line.size() && blank(line[i])) ++i;
        if (line.compare(i, 4, "time") != 0) continue;
        i += 4;
        const std::size_t word_end = i;
        while (i < line.size() && blank(line[i])) ++i;
        if (i == word_end) continue;  // "# timetable", not a time line
        std::size_t end = line.size();
        while (end > i && blank(line[end - 1])) --end;
        const std::string t = line.substr(i, end - i);
        if (t.size() != 8 || t[2] != ':' || t[5] != ':') continue;
        if (!valid_time(t)) return false;
        time = t;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return usage();
    std::string program = argv[1], keys_path = argv[2], out_dir = argv[3];
    std::string time;
    bool lists_only = false;
    for (int i = 4; i < argc; ++i) {
        std::string opt = argv[i];
        if (opt == "--time" && i + 1 < argc && valid_time(argv[i + 1])) {
            time = argv[++i];
        } else if (opt == "--lists-only") {
            lists_only = true;
        } else {
            return usage();
        }
    }

    std::ifstream in(keys_path, std::ios::binary);
    if (!in) {
        std::cerr << "lesson-shots: cannot read " << keys_path << "\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<pf::Sjis> keys;
    std::string error;
    if (!pf::parse_key_script(text.str(), keys, error)) {
        std::cerr << "lesson-shots: " << keys_path << ": " << error << "\n";
        return 2;
    }
    if (time.empty()) {
        if (!script_time(text.str(), time)) {
            std::cerr << "lesson-shots: " << keys_path << ": its # time line is not a time of day\n";
            return 2;
        }
        if (time.empty()) time = "12:00:00";
    }
    std::error_code ec;
    std::filesystem::create_directories(out_dir, ec);
    if (ec) {
        std::cerr << "lesson-shots: cannot create " << out_dir << ": " << ec.message() << "\n";
        return 2;
    }

    pf::HeadlessPlatform platform(std::move(keys));
    platform.set_time(time);
    platform.set_run_name(program + ", key script " + keys_path);
    auto app = lessons::make_program(program, platform);
    if (!app) return usage();

    int shot = 0;
    bool write_failed = false;
    platform.on_key([&](const pf::Sjis&) {
        char name[32];
        std::snprintf(name, sizeof name, "%03d", ++shot);
        std::filesystem::path base = std::filesystem::path(out_dir) / name;
        if (!lists_only && !platform.write_png(base.string() + ".png")) write_failed = true;
        std::ofstream list(base.string() + ".txt", std::ios::binary);
        for (const auto& line : platform.take_display_list()) list << line << "\n";
        if (!list) write_failed = true;
    });
    int status = 0;
    try {
        status = app->run();
    } catch (const pf::RunawayProgram& e) {
        std::cerr << "lesson-shots: " << e.message() << "\n";
        return 1;
    }
    if (write_failed) {
        std::cerr << "lesson-shots: could not write all screens to " << out_dir << "\n";
        return 1;
    }
    if (platform.missing_glyphs() > 0) {
        std::cerr << "lesson-shots: warning: " << platform.missing_glyphs()
                  << " character(s) had no glyph in any installed face\n";
    }
    std::cout << shot << " screens written to " << out_dir << "\n";
    return status;
}
