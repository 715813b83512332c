#include "platform/headless/headless_platform.h"

#include <time.h>

#include <cstdio>
#include <sstream>

#include "platform/failure.h"

namespace pf {

std::chrono::nanoseconds thread_cpu_time() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

void HeadlessPlatform::add_keys(std::vector<Sjis> keys) {
    for (auto& k : keys) keys_.push_back(std::move(k));
}

void HeadlessPlatform::type(const std::string& script_text) {
    std::vector<Sjis> keys;
    std::string error;
    if (!parse_key_script(script_text, keys, error)) throw std::invalid_argument(error);
    add_keys(std::move(keys));
}

Sjis HeadlessPlatform::inkey() {
    if (!runaway_.empty()) throw RunawayProgram(runaway_);
    Sjis k;
    // A key is "typed" only once the program has looked and found nothing,
    // so a loop that empties the queue never eats the script.
    if (!polled_empty_) {
        polled_empty_ = true;
    } else {
        if (keys_.empty()) run_out();
        polled_empty_ = false;
        k = keys_.front();
        keys_.pop_front();
        if (on_key_) on_key_(k);
        ++delivered_;
    }
    // Counted from here: what the tool does at a key (a PNG) is not the program's.
    ops_since_query_ = 0;
    // The CPU clock is a system call, too dear for a key query that polls:
    // it is read at the next clock look instead (64 operations on).
    last_query_.reset();
    return k;
}

void HeadlessPlatform::drawing() {
    if (!runaway_.empty()) throw RunawayProgram(runaway_);
    if (++ops_since_query_ > limits_.ops) {
        stop_runaway("more than " + std::to_string(limits_.ops) + " drawing operations without asking for a key");
    }
    // The clock is read every so many operations, not on each: the text path
    // draws one operation a character.
    if (ops_since_query_ % kOpsBetweenClockReads != 0) return;
    const std::chrono::nanoseconds now = thread_cpu_time();
    if (!last_query_) last_query_ = now;
    if (now - *last_query_ > limits_.time) {
        const auto ms = limits_.time.count();
        stop_runaway("drawing for more than " +
                     (ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms") +
                     " without asking for a key");
    }
}

void HeadlessPlatform::stop_runaway(const std::string& why) {
    // The screen lesson-shots would write next, and the keys taken before it.
    char screen[32];
    std::snprintf(screen, sizeof screen, "screen %03zu", delivered_ + 1);
    runaway_ = (run_name_.empty() ? "" : run_name_ + ", ") + screen + " (after " + std::to_string(delivered_) +
               (delivered_ == 1 ? " key" : " keys") + "): " + why + "; the run is stopped";
    throw RunawayProgram(runaway_);
}

float HeadlessPlatform::rnd() {
    if (!randoms_.empty()) {
        float v = randoms_.front();
        randoms_.pop_front();
        return v;
    }
    return CanvasPlatform::rnd();
}

void HeadlessPlatform::idle() {
    // The error screen waits for the window to close; headless, that is when
    // there are no more keys (keys pressed there change nothing).
    keys_.clear();
    run_out();
}

void HeadlessPlatform::run_out() {
    if (on_key_) on_key_(Sjis());
    throw ProgramEnd{};
}

void HeadlessPlatform::end() {
    // The program ended itself: the last screen is still wanted.
    if (on_key_) on_key_(Sjis());
    throw ProgramEnd{};
}

bool parse_key_script(const std::string& utf8, std::vector<Sjis>& keys, std::string& error) {
    std::istringstream in(utf8);
    std::string line;
    int line_no = 0;
    while (std::getline(in, line)) {
        ++line_no;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::size_t i = 0;
        while (i < line.size()) {
            if (line[i] == '{') {
                auto close = line.find('}', i);
                std::string name = close == std::string::npos ? "" : line.substr(i + 1, close - i - 1);
                char code = 0;
                if (name == "Enter") code = key::kEnter;
                else if (name == "Backspace") code = key::kBackspace;
                else if (name == "Left") code = key::kLeft;
                else if (name == "Right") code = key::kRight;
                else if (name == "Up") code = key::kUp;
                else if (name == "Down") code = key::kDown;
                else if (name == "Clear") code = key::kClear;
                if (code == 0) {
                    error = "line " + std::to_string(line_no) + ": unknown key {" + name + "}";
                    return false;
                }
                keys.push_back(Sjis::from_bytes(std::string(1, code)));
                i = close + 1;
                continue;
            }
            // One UTF-8 character, as typed.
            std::size_t len = 1;
            unsigned char c = static_cast<unsigned char>(line[i]);
            if (c >= 0xF0) len = 4;
            else if (c >= 0xE0) len = 3;
            else if (c >= 0xC0) len = 2;
            std::string ch = line.substr(i, len);
            std::string sj;
            if (!utf8_to_sjis(ch, sj)) {
                error = "line " + std::to_string(line_no) + ": key has no CP932 form";
                return false;
            }
            keys.push_back(Sjis::from_bytes(sj));
            i += len;
        }
    }
    return true;
}

}  // namespace pf
