// Scripted keys and a fixed clock, for tests and tools.  Nothing is rendered
// unless a PNG is asked for.  When the script has run out, the next key query
// ends the program cleanly; a program that draws on without asking for a key
// is stopped at its limits.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/canvas_platform.h"

namespace pf {

// How far a program may go without asking for a key before the run is taken
// for a loop that never ends.  The fullest lesson screens draw under 400
// operations between two key queries and an equation graph 5,001 dots, so no
// real screen comes near; a runaway stops within a second, under 100 MB
// (250 MB in the sanitizer build).  The time is the drawing thread's CPU
// time: a loaded machine, a debugger's stop or SIGSTOP does not count.
struct RunawayLimits {
    std::size_t ops = 200000;
    std::chrono::milliseconds time{20000};
};

// The calling thread's CPU time so far.
std::chrono::nanoseconds thread_cpu_time();

// Thrown when a run goes past its limits.  Neither a Failure nor a
// std::exception, so the program's error screen never takes it for one of its
// own failures: it unwinds out of run() to whoever drives the platform.
class RunawayProgram {
public:
    explicit RunawayProgram(std::string message) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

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

    // Who is running, for the message when the limits are passed (the
    // program, and the key script where there is one).
    void set_run_name(std::string name) { run_name_ = std::move(name); }
    void set_limits(RunawayLimits limits) { limits_ = limits; }

    Sjis inkey() override;
    std::string time_text() override { return time_; }
    float rnd() override;
    void idle() override;
    [[noreturn]] void end() override;

    std::size_t keys_left() const { return keys_.size(); }
    std::size_t keys_delivered() const { return delivered_; }

protected:
    // Throws RunawayProgram once the limits are passed, and at every call after.
    void drawing() override;

private:
    [[noreturn]] void run_out();
    [[noreturn]] void stop_runaway(const std::string& why);

    static constexpr std::size_t kOpsBetweenClockReads = 64;

    std::deque<Sjis> keys_;
    std::deque<float> randoms_;
    std::string time_ = "12:00:00";
    std::function<void(const Sjis&)> on_key_;
    bool polled_empty_ = false;
    std::size_t delivered_ = 0;
    std::string run_name_;
    RunawayLimits limits_;
    std::size_t ops_since_query_ = 0;
    // Since the last key query (from its first clock look); none until then.
    std::optional<std::chrono::nanoseconds> last_query_;
    std::string runaway_;  // the message, once the limits were passed
};

// Parses a key script: characters as typed and {Enter}, {Backspace}, {Left},
// {Right}, {Up}, {Down}, {Clear} as named keys; blank lines and lines that
// start with '#' are skipped.  Unknown {names} are an error (returns false).
bool parse_key_script(const std::string& utf8, std::vector<Sjis>& keys, std::string& error);

}  // namespace pf
