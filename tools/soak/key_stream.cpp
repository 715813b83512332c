#include "tools/soak/key_stream.h"

#include <algorithm>
#include <cstdio>

namespace soak {

namespace {

const std::string kEnter = "{Enter}";

void type(Keys& k, const std::string& text) {
    for (char c : text) k.push_back(std::string(1, c));
}

// A number typed at a prompt whose choices are 1..n: mostly a choice, some
// in odd forms, some out of range.
std::string entry(Rng& r, int n, int choice) {
    const std::string c = std::to_string(choice);
    switch (r.below(16)) {
        case 0: return "0" + c;                                     // 02
        case 1: return c + ".0";                                    // 2.0
        case 2: return std::to_string(choice * 2) + "/2";           // 4/2
        case 3: return std::to_string(r.between(1, 9)) + "/" + std::to_string(r.between(0, 4));
        case 4: return std::to_string(n + r.between(1, 3));         // just past the end
        case 5: return std::to_string(r.between(0, 1) ? 0 : 99999);
        case 6: return "-" + c;
        case 7: return c + "." + std::to_string(r.between(1, 9));  // 2.5
        case 8: return "";                                          // Enter alone
        case 9: return "1234567890" + c;                            // too long: cleared
        default: return c;
    }
}

// Random keys of every kind the window can give.
std::string random_key(Rng& r) {
    static const char* const named[] = {"{Enter}", "{Backspace}", "{Clear}", "{Left}", "{Right}", "{Up}", "{Down}"};
    switch (r.below(10)) {
        case 0: return named[r.below(7)];
        case 1: return "\x1b";  // Escape
        case 2: return "\t";
        case 3: return r.chance(50) ? "あ" : "ｱ";  // two-byte, half-width katakana
        case 4: return std::string(1, "-/.0123456789"[r.below(13)]);
        default: {
            // Printable, but not '#' (a script line starting with it is a comment).
            const char c = static_cast<char>(r.between(0x21, 0x7a));
            return std::string(1, c == '#' ? ' ' : c);
        }
    }
}

// One episode: a section chosen at the main menu, a few of its items, the
// lessons' key waits and prompts answered, now and then a held key or a burst.
void episode(Rng& r, const Menus& m, Keys& k) {
    const int rows = m.main_rows;
    int row = r.chance(3) ? rows : r.between(1, rows - 1);  // the last row ends, now and then
    type(k, entry(r, rows, row));
    k.push_back(kEnter);
    const int items = row - 1 < static_cast<int>(m.sections.size()) ? m.sections[static_cast<std::size_t>(row - 1)] : 0;
    const int visits = r.between(1, 6);
    for (int v = 0; v < visits; ++v) {
        if (items > 0) {
            const int item = r.chance(10) ? items : r.between(1, std::max(items - 1, 1));
            type(k, entry(r, items, item));
            k.push_back(kEnter);
        }
        // Through the lesson: key waits take any key, next-step prompts a
        // number (1 goes on), some keys are typed ahead.
        const int steps = r.between(2, 60);
        for (int s = 0; s < steps; ++s) {
            const int what = r.below(20);
            if (what < 9) {
                k.push_back(r.chance(50) ? "k" : kEnter);
            } else if (what < 13) {
                type(k, entry(r, 2, r.between(1, 2)));
                k.push_back(kEnter);
            } else if (what < 16) {
                k.push_back(random_key(r));
            } else if (what < 17) {
                // A held key: the window repeats it about 30 times a second.
                const std::string held = r.chance(70) ? kEnter : random_key(r);
                for (int i = r.between(30, 400); i > 0; --i) k.push_back(held);
            } else if (what < 18) {
                for (int i = r.between(5, 40); i > 0; --i) k.push_back(random_key(r));
            } else {
                type(k, entry(r, items > 0 ? items : rows, r.between(1, 9)));
                k.push_back(kEnter);
            }
        }
    }
    if (items > 0 && r.chance(60)) {
        type(k, std::to_string(items));  // back to the main menu
        k.push_back(kEnter);
    }
}


}  // namespace

std::uint64_t Rng::next() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Run next_run(Rng& r, const Menus& m, std::uint64_t most) {
    Run run;
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", r.below(24), r.below(60), r.below(60));
    run.clock = clock;
    const std::uint64_t want = std::min<std::uint64_t>(most, 2000 + r.below(18000));
    while (run.keys.size() < want) episode(r, m, run.keys);
    run.keys.resize(want);
    return run;
}

std::string script_of(const Keys& keys, std::size_t from, std::size_t to) {
    std::string s;
    std::size_t line = 0;
    for (std::size_t i = from; i < to; ++i) {
        s += keys[i];
        if (keys[i] == kEnter || ++line % 60 == 0) {
            s += '\n';
            line = 0;
        }
    }
    return s + "\n";
}

}  // namespace soak
