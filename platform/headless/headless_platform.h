// Scripted keys and a fixed clock, for tests and tools.  Nothing is rendered
// unless a PNG is asked for.  When the script has run out, the next key query
// ends the program cleanly.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/canvas_platform.h"

namespace pf {

class HeadlessPlatform : public CanvasPlatform {
public:
    HeadlessPlatform() = default;
    explicit HeadlessPlatform(std::vector<Sjis> keys) { add_keys(std::move(keys)); }

    void add_keys(std::vector<Sjis> keys);
    void add_key(const Sjis& k) { keys_.push_back(k); }
    // Keys written as in a key script: characters as typed, "{Enter}" etc.
    void type(const std::string& script_text);
    void set_time(std::string hhmmss) { time_ = std::move(hhmmss); }
    // A value for the next draws of rnd(), used before the generator's own.
    void queue_random(float v) { randoms_.push_back(v); }

    // Called at the key query that delivers a key, before it is delivered
    // (the screenshot tool writes the screen there).  Also called once when
    // the script has run out, with an empty key.
    void on_key(std::function<void(const Sjis& key)> f) { on_key_ = std::move(f); }

    Sjis inkey() override;
    std::string time_text() override { return time_; }
    float rnd() override;
    void idle() override;
    [[noreturn]] void end() override;

    std::size_t keys_left() const { return keys_.size(); }
    std::size_t keys_delivered() const { return delivered_; }
    std::size_t key_queries() const { return queries_; }
    bool ended() const { return ended_; }

private:
    [[noreturn]] void run_out();

    std::deque<Sjis> keys_;
    std::deque<float> randoms_;
    std::string time_ = "12:00:00";
    std::function<void(const Sjis&)> on_key_;
    bool polled_empty_ = false;
    std::size_t delivered_ = 0;
    std::size_t queries_ = 0;
    bool ended_ = false;
};

// Parses a key script: characters as typed and {Enter}, {Backspace}, {Left},
// {Right}, {Up}, {Down}, {Clear} as named keys; blank lines and lines that
// start with '#' are skipped.  Unknown {names} are an error (returns false).
bool parse_key_script(const std::string& utf8, std::vector<Sjis>& keys, std::string& error);

}  // namespace pf
