#include "tools/soak/supervisor.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "platform/headless/headless_platform.h"
#include "tools/soak/key_stream.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace soak {

namespace {

// What a run's child tells the supervisor, in memory shared with it.  The
// child counts a key as delivered before the program sees it, so however the
// child ends, the supervisor (which drew the run's keys) knows them up to the
// failing one and writes them as the key script.  A counter rather than a
// journal file: no write per key, and the watchdog's heartbeat sits beside it.
struct RunState {
    std::atomic<std::uint64_t> queries{0};        // key queries: the heartbeat
    std::atomic<std::uint64_t> delivered{0};      // keys of the run given to the program
    std::atomic<std::uint64_t> session_start{0};  // the first key since the program last started
    std::atomic<std::uint64_t> starts{0};
    std::atomic<std::uint64_t> most_ops{0}, deepest{0}, warm_deepest{0};
    std::atomic<int> kind{-1};  // a Kind the child found itself, or -1
    char reason[512] = {};
};
static_assert(std::atomic<std::uint64_t>::is_always_lock_free, "shared between processes");

// A RunState on a page shared with the children forked after it.
class SharedRunState {
public:
    SharedRunState() {
        void* p = mmap(nullptr, sizeof(RunState), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
        state_ = new (p) RunState;
    }
    ~SharedRunState() { munmap(state_, sizeof(RunState)); }
    SharedRunState(const SharedRunState&) = delete;
    SharedRunState& operator=(const SharedRunState&) = delete;
    RunState* operator->() const { return state_; }
    RunState& operator*() const { return *state_; }

private:
    RunState* state_;
};

void raise_to(std::atomic<std::uint64_t>& a, std::uint64_t v) {
    if (v > a.load(std::memory_order_relaxed)) a.store(v, std::memory_order_relaxed);
}

// The deepest stack of a run's first keys: a stack that grows with the keys
// goes well past it later.
constexpr std::uint64_t kWarmUpKeys = 2000;

// The headless platform with the soak's gauges: a growth or the error screen
// is a failure at once, with the keys up to that point.
class SoakPlatform : public pf::HeadlessPlatform {
public:
    SoakPlatform(RunState& st, const Options& o, const char* stack_base) : st_(st), o_(o), base_(stack_base) {}

    pf::Sjis inkey() override {
        st_.queries.fetch_add(1, std::memory_order_relaxed);
        check_growth();
        pf::Sjis k = HeadlessPlatform::inkey();
        st_.delivered.store(st_.session_start.load(std::memory_order_relaxed) + keys_delivered(),
                            std::memory_order_relaxed);
        return k;
    }

    void idle() override {
        // Only the error screen waits here.
        std::string shown;
        for (const auto& op : scene().ops()) {
            if (op.kind == pf::Op::Kind::Text) shown += op.text.utf8();
        }
        fail(Kind::ErrorScreen, shown);
    }

private:
    void check_growth() {
        const char* here = static_cast<const char*>(__builtin_frame_address(0));
        if (base_ > here) raise_to(st_.deepest, static_cast<std::uint64_t>(base_ - here));
        const std::uint64_t deepest = st_.deepest.load(std::memory_order_relaxed);
        const std::uint64_t keys = st_.delivered.load(std::memory_order_relaxed);
        if (keys < kWarmUpKeys) st_.warm_deepest.store(deepest, std::memory_order_relaxed);
        const std::uint64_t warm = st_.warm_deepest.load(std::memory_order_relaxed);
        const std::size_t ops = scene().ops().size();
        raise_to(st_.most_ops, ops);
        if (ops > o_.max_ops) fail(Kind::Growth, "the retained screen grew to " + std::to_string(ops) + " ops");
        const auto stack_grew = [&](std::uint64_t from_kb) {
            fail(Kind::Growth, "the stack grew to " + std::to_string(deepest / 1024) + " KB, past " +
                                   std::to_string(from_kb) + " KB");
        };
        if (deepest > o_.max_stack_kb * 1024) stack_grew(o_.max_stack_kb);
        if (keys > 2 * kWarmUpKeys && deepest > warm + o_.stack_growth_kb * 1024) {
            stack_grew(warm / 1024 + o_.stack_growth_kb);
        }
    }

    // Ends the program as a closed window would; the supervisor reads why.
    [[noreturn]] void fail(Kind kind, const std::string& reason) {
        std::snprintf(st_.reason, sizeof st_.reason, "%s", reason.c_str());
        st_.kind.store(static_cast<int>(kind));
        throw pf::ProgramEnd{};
    }

    RunState& st_;
    const Options& o_;
    const char* base_;
};

// The child's side of a run.  The keys reach the program through the key
// script that is written when it fails, so the script replays what it was
// given.  A program that ends itself (its last row) is started again on a
// fresh platform, as a pupil would start it again: the script of a failure
// then begins at that start.
void child_run(const MakeProgram& make, const std::string& program, const std::string& clock, const Keys& keys,
               const Options& o, RunState& st) {
    const char* base = static_cast<const char*>(__builtin_frame_address(0));
    std::vector<pf::Sjis> all;
    std::string error;
    if (!pf::parse_key_script(script_of(keys, 0, keys.size()), all, error) || all.size() != keys.size()) {
        throw std::logic_error("the soak's keys do not read back from their key script " + error);
    }
    for (std::size_t start = 0; start < all.size();) {
        st.session_start = start;
        ++st.starts;
        SoakPlatform platform(st, o, base);
        platform.keep_display_list(false);
        platform.set_time(clock);
        platform.add_keys({all.begin() + static_cast<std::ptrdiff_t>(start), all.end()});
        make(program, platform)->run();
        if (st.kind >= 0 || platform.keys_delivered() == 0) return;
        start += platform.keys_delivered();
    }
}

// The first line of a sanitizer's report (AddressSanitizer, LeakSanitizer:
// "==pid==ERROR: ..."; UndefinedBehaviorSanitizer: "file:line:col: runtime
// error: ..."), shortened.
std::string sanitizer_line(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (const std::size_t e = line.find("ERROR: "); e != std::string::npos) return line.substr(e + 7, 120);
        if (line.find("runtime error: ") != std::string::npos) return line.substr(0, 200);
    }
    return {};
}

std::string seconds_text(std::chrono::milliseconds ms) {
    char s[32];
    std::snprintf(s, sizeof s, "%g s", static_cast<double>(ms.count()) / 1000.0);
    return s;
}

std::string write_key_script(const Options& o, const std::string& program, int run, const std::string& clock,
                             const Keys& keys, std::size_t from, std::size_t to, Kind kind,
                             const std::string& reason) {
    std::filesystem::create_directories(o.failures);
    const std::string path = o.failures + "/soak-" + program + "-seed" + std::to_string(o.seed) + "-run" +
                             std::to_string(run) + "-" + kind_name(kind) + ".keys";
    std::ofstream(path, std::ios::binary) << "# lesson-soak seed " << o.seed << ", run " << run << ": "
                                          << kind_name(kind) << ": " << reason << "\n"
                                          << "# replay: lesson-shots " << program << " " << path
                                          << " OUT --time " << clock << "\n"
                                          << "# time " << clock << "\n"
                                          << script_of(keys, from, to);
    return path;
}

// One run in a child; the failure, if any, with its key script written.
std::optional<Failure> soak_run(const std::string& program, const std::string& clock, const Keys& keys, int run,
                                const MakeProgram& make, const Options& o, ProgramTotals& t) {
    const SharedRunState st;
    const ChildEnd end = run_in_child([&] { child_run(make, program, clock, keys, o, *st); }, &st->queries,
                                      o.watchdog);
    const std::uint64_t delivered = st->delivered;
    t.keys += delivered;
    t.starts += st->starts;
    t.most_ops = std::max<std::uint64_t>(t.most_ops, st->most_ops);
    t.deepest = std::max<std::uint64_t>(t.deepest, st->deepest);

    Kind kind = Kind::Crash;
    std::string reason;
    if (end.hung) {
        kind = Kind::Hang;
        reason = "no key asked for in " + seconds_text(o.watchdog);
    } else if (end.signal != 0) {
        reason = "killed by signal " + std::to_string(end.signal) + " (" + strsignal(end.signal) + ")";
    } else if (end.status != 0) {
        reason = "exit status " + std::to_string(end.status);
    } else if (st->kind >= 0) {
        kind = static_cast<Kind>(st->kind.load());
        reason = st->reason;
    } else {
        return std::nullopt;
    }
    if (!end.report.empty()) reason += ": " + end.report;
    reason += " (key " + std::to_string(delivered) + " of " + std::to_string(keys.size()) + ")";
    const std::string path = write_key_script(o, program, run, clock, keys, st->session_start, delivered, kind, reason);
    return Failure{program, kind, path, reason};
}

}  // namespace

const char* kind_name(Kind k) {
    switch (k) {
        case Kind::Crash: return "crash";
        case Kind::Hang: return "hang";
        case Kind::ErrorScreen: return "error-screen";
        case Kind::Growth: return "growth";
    }
    return "?";
}

ChildEnd run_in_child(const std::function<void()>& body, const std::atomic<std::uint64_t>* heartbeat,
                      std::chrono::milliseconds watchdog) {
    int err[2];
    if (pipe(err) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    std::fflush(nullptr);  // else the child holds the same unwritten output
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (pid == 0) {
        // No child outlives a supervisor that was itself killed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) std::_Exit(1);
        dup2(err[1], STDERR_FILENO);
        close(err[0]);
        close(err[1]);
        [&]() noexcept { body(); }();  // an exception here ends the child as a crash
#if defined(__SANITIZE_ADDRESS__)
        // The run's leaks: _Exit skips the check at exit, and the parent's
        // exit handlers are not the child's to run.
        __lsan_do_leak_check();
#endif
        std::_Exit(0);
    }
    close(err[1]);

    // The child's stderr is passed on as it comes, so that a report stands
    // where it happened in the soak's output, and kept to name the failure.
    std::string text;
    pollfd pipe_in{err[0], POLLIN, 0};
    const auto pass_on = [&] {
        char buf[4096];
        const ssize_t n = read(pipe_in.fd, buf, sizeof buf);
        if (n <= 0) {
            if (n == 0 || errno != EINTR) pipe_in.fd = -1;
            return;
        }
        std::fwrite(buf, 1, static_cast<std::size_t>(n), stderr);
        if (text.size() < (1u << 16)) text.append(buf, static_cast<std::size_t>(n));
    };

    ChildEnd end;
    int status = 0;
    std::uint64_t seen = heartbeat ? heartbeat->load() : 0;
    auto since = std::chrono::steady_clock::now();
    for (;;) {
        // Also the wait between looks: poll ignores a closed pipe (fd -1).
        if (poll(&pipe_in, 1, 10) > 0) pass_on();
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        const auto now = std::chrono::steady_clock::now();
        const std::uint64_t beat = heartbeat ? heartbeat->load() : seen;
        if (beat != seen) {
            seen = beat;
            since = now;
        } else if (now - since > watchdog) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            end.hung = true;
            break;
        }
    }
    while (pipe_in.fd >= 0) pass_on();
    close(err[0]);
    if (!end.hung && WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    if (!end.hung && WIFEXITED(status)) end.status = WEXITSTATUS(status);
    end.report = sanitizer_line(text);
    return end;
}

Report run_soak(const std::vector<Menus>& programs, const MakeProgram& make, const Options& o, std::FILE* out) {
    using clock_type = std::chrono::steady_clock;
    const auto start = clock_type::now();
    Report report;
    Rng rng(o.seed);
    for (const Menus& m : programs) {
        ProgramTotals t{.program = m.program};
        const auto p_start = clock_type::now();
        bool failed = false;
        int run = 0;
        for (std::uint64_t sent = 0; sent < o.keys;) {
            // A clock of its own for each run: the drills draw other problems.
            char clock[16];
            std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", rng.below(24), rng.below(60), rng.below(60));
            Keys keys;
            const std::uint64_t want = std::min<std::uint64_t>(o.keys - sent, 2000 + rng.below(18000));
            while (keys.size() < want) episode(rng, m, keys);
            keys.resize(want);
            sent += want;
            ++run;
            // Once a program has failed its later runs are skipped, their
            // keys still drawn: the next programs get the keys they would
            // have had.
            if (failed) continue;
            if (auto f = soak_run(m.program, clock, keys, run, make, o, t)) {
                std::fprintf(out, "lesson-soak: FAIL %s at %s (seed %llu, run %d): %s: %s; keys in %s\n",
                             m.program.c_str(), clock, static_cast<unsigned long long>(o.seed), run,
                             kind_name(f->kind), f->reason.c_str(), f->keys_path.c_str());
                report.failures.push_back(std::move(*f));
                failed = true;
            }
        }
        t.seconds = std::chrono::duration<double>(clock_type::now() - p_start).count();
        std::fprintf(out, "%-8s %8llu keys %5llu runs  most ops retained %5llu  deepest stack %5llu KB  %6.1f s\n",
                     t.program.c_str(), static_cast<unsigned long long>(t.keys),
                     static_cast<unsigned long long>(t.starts), static_cast<unsigned long long>(t.most_ops),
                     static_cast<unsigned long long>(t.deepest / 1024), t.seconds);
        std::fflush(out);
        report.programs.push_back(std::move(t));
    }
    if (!report.failures.empty()) {
        std::fprintf(out, "lesson-soak: %zu failure(s):\n", report.failures.size());
        for (const Failure& f : report.failures) {
            std::fprintf(out, "  %-8s %-12s %s  %s\n", f.program.c_str(), kind_name(f.kind), f.keys_path.c_str(),
                         f.reason.c_str());
        }
    }
    const double secs = std::chrono::duration<double>(clock_type::now() - start).count();
    std::fprintf(out, "lesson-soak: %s in %.1f s (seed %llu)\n", report.failures.empty() ? "passed" : "FAILED", secs,
                 static_cast<unsigned long long>(o.seed));
    std::fflush(out);
    return report;
}

}  // namespace soak
