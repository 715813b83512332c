// The careless pupil's keys: a stream that knows each menu's range (choices,
// odd forms such as «4/2», «2.0», «02», numbers out of range, bursts of random
// keys, held keys, arrows, Escape, a two-byte character).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/soak/menu_table.h"

namespace soak {

// splitmix64: the same seed gives the same keys.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next();
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t s_;
};

// Keys as a key script writes them (characters as typed, {Name} for the
// rest): one element is one key.
using Keys = std::vector<std::string>;

// One run: a clock of its own (the drills draw other problems) and between
// 2,000 and 20,000 keys, at most `most`.
struct Run {
    std::string clock;
    Keys keys;
};
Run next_run(Rng& r, const Menus& m, std::uint64_t most);

// The keys from `from` to `to` as key-script lines.
std::string script_of(const Keys& keys, std::size_t from, std::size_t to);

}  // namespace soak
