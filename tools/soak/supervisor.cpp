#include "tools/soak/supervisor.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "tools/soak/key_stream.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace soak {

namespace {

// What a program's child process tells the supervisor, in memory shared
// with it.  The child counts a key as delivered before the program sees it, so
// however the child ends, the supervisor knows the keys up to the failing one:
// it draws the same runs from the same generator and writes the failing run's
// keys as the key script.  A counter rather than a journal file: no write per
// key, and the watchdog's heartbeat sits beside it.  (One child for all of a
// program's runs: a fresh process refills the sanitizer's quarantine with new
// pages, which cost a third more time when every run had its own.)
struct SoakState {
    std::atomic<std::uint64_t> queries{0};        // key queries: the heartbeat
    std::atomic<std::uint64_t> run{0};               // the run in progress, from 1
    std::atomic<std::uint64_t> earlier_delivered{0};  // keys the runs before it gave the program
    std::atomic<std::uint64_t> delivered{0};         // keys of this run given to the program
    std::atomic<std::uint64_t> session_start{0};  // its first key since the program last started
    std::atomic<std::uint64_t> starts{0};
    std::atomic<std::uint64_t> most_ops{0}, deepest{0};
    std::atomic<std::uint64_t> run_deepest{0}, warm_deepest{0};
    std::atomic<int> kind{-1};  // a Kind the child found itself, or -1
    char reason[512] = {};

    void fail(Kind k, const std::string& why) {
        std::snprintf(reason, sizeof reason, "%s", why.c_str());
        kind.store(static_cast<int>(k));
    }
};
static_assert(std::atomic<std::uint64_t>::is_always_lock_free, "shared between processes");

// A SoakState on a page shared with the children forked after it.
class SharedSoakState {
public:
    SharedSoakState() {
        void* p = mmap(nullptr, sizeof(SoakState), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
        state_ = new (p) SoakState;
    }
    ~SharedSoakState() { munmap(state_, sizeof(SoakState)); }
    SharedSoakState(const SharedSoakState&) = delete;
    SharedSoakState& operator=(const SharedSoakState&) = delete;
    SoakState* operator->() const { return state_; }
    SoakState& operator*() const { return *state_; }

private:
    SoakState* state_;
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
    SoakPlatform(SoakState& st, const Options& o, const char* stack_base) : st_(st), o_(o), base_(stack_base) {
        set_limits(o.limits);
    }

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
        if (base_ > here) {
            raise_to(st_.run_deepest, static_cast<std::uint64_t>(base_ - here));
            raise_to(st_.deepest, static_cast<std::uint64_t>(base_ - here));
        }
        const std::uint64_t deepest = st_.run_deepest.load(std::memory_order_relaxed);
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
        st_.fail(kind, reason);
        throw pf::ProgramEnd{};
    }

    SoakState& st_;
    const Options& o_;
    const char* base_;
};

// True when memory was lost (the sanitizer build's LeakSanitizer, which then
// writes its report).
bool leaked() {
#if defined(__SANITIZE_ADDRESS__)
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

// One run in the child.  The keys reach the program through the key script
// that is written when it fails, so the script replays what it was given.  A
// program that ends itself (its last row) is started again on a fresh
// platform, as a pupil would start it again: the script of a failure then
// begins at that start.  One that ends before taking a key fails: a pupil
// could not have started it again.
void child_run(const MakeProgram& make, const std::string& program, const Run& run, const Options& o,
               const char* stack_base, SoakState& st) {
    std::vector<pf::Sjis> all;
    std::string error;
    if (!pf::parse_key_script(script_of(run.keys, 0, run.keys.size()), all, error) || all.size() != run.keys.size()) {
        throw std::logic_error("the soak's keys do not read back from their key script " + error);
    }
    for (std::size_t start = 0, run_starts = 1; start < all.size(); ++run_starts) {
        st.session_start = start;
        ++st.starts;
        SoakPlatform platform(st, o, stack_base);
        platform.keep_display_list(false);
        platform.set_time(run.clock);
        platform.add_keys({all.begin() + static_cast<std::ptrdiff_t>(start), all.end()});
        try {
            make(program, platform)->run();
        } catch (const pf::RunawayProgram& e) {
            // Drawing on without asking for a key: to the pupil, a hang.
            st.fail(Kind::Hang, e.message());
            return;
        }
        if (st.kind >= 0) return;
        if (platform.keys_delivered() == 0) {
            st.fail(Kind::NoKeys, "the program ended before taking a key, at its start " + std::to_string(run_starts) +
                                      " in the run");
            return;
        }
        start += platform.keys_delivered();
    }
}

// The runs of one program, in the child, until the first failure.  Memory
// lost is looked for once, at the end: a look walks the whole heap (about a
// second late in a run under the sanitizers), too slow for every start.
void child_soak(const MakeProgram& make, const Menus& m, Rng rng, const Options& o, SoakState& st) {
    const char* base = static_cast<const char*>(__builtin_frame_address(0));
    for (std::uint64_t sent = 0; sent < o.keys && st.kind < 0;) {
        const Run run = next_run(rng, m, o.keys - sent);
        st.earlier_delivered += st.delivered;
        st.delivered = 0;
        st.run_deepest = 0;
        st.warm_deepest = 0;
        ++st.run;
        child_run(make, m.program, run, o, base, st);
        sent += run.keys.size();
    }
    if (st.kind < 0 && leaked()) {
        st.fail(Kind::Crash, "memory lost in one of the program's runs (the keys: its last start's)");
    }
}

// The child's own line on what went wrong, from what it wrote to stderr:
// UndefinedBehaviorSanitizer's "file:line:col: runtime error: ...", a failed
// PF_CHECK's "file:line: check failed: ...", the runtime's "terminate called
// ..." on an exception nothing caught (with its what() line), else the
// "SUMMARY: ..." that AddressSanitizer and LeakSanitizer end with (the error
// and where).
std::string own_line(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    std::string summary;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.find(": runtime error: ") != std::string::npos) return line;
        if (line.find(": check failed: ") != std::string::npos) return line;
        if (line.rfind("terminate called ", 0) == 0) {
            const std::string next = i + 1 < lines.size() ? lines[i + 1] : "";
            const std::size_t what = next.find("what():");
            return what == std::string::npos ? line : line + "; " + next.substr(what);
        }
        if (summary.empty() && line.rfind("SUMMARY: ", 0) == 0) summary = line.substr(9);
    }
    return summary;
}

using SteadyClock = std::chrono::steady_clock;

// What a look at a child's processes finds: their CPU time, live and reaped,
// and each task's state and voluntary context switches (one each time it
// blocked: slept, waited, read from disk).  What the sanitizers do in a
// process of their own (LeakSanitizer walks the heap in one; a symbolizer may
// run in one) is the child's work too.
struct TreeLook {
    struct Task {
        pid_t tid;
        bool runnable;  // running, or waiting for a CPU
        long long voluntary;
    };
    std::chrono::nanoseconds cpu{0};
    std::vector<Task> tasks;
};

void look_at(pid_t pid, int depth, TreeLook& look) {
    clockid_t clock;
    timespec ts;
    if (clock_getcpuclockid(pid, &clock) == 0 && clock_gettime(clock, &ts) == 0) {
        look.cpu += std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
    }
    const std::filesystem::path dir = "/proc/" + std::to_string(pid);
    // Children reaped: cutime and cstime, the 16th and 17th fields of stat
    // (counted after the name, which may hold blanks), in clock ticks.
    std::ifstream stat_file(dir / "stat");
    const std::string stat((std::istreambuf_iterator<char>(stat_file)), std::istreambuf_iterator<char>());
    if (const std::size_t name_end = stat.rfind(')'); name_end != std::string::npos) {
        std::istringstream fields(stat.substr(name_end + 1));
        std::string field;
        for (int n = 3; n < 16 && fields >> field; ++n) {
        }
        long long cutime = 0, cstime = 0;
        if (fields >> cutime >> cstime) {
            look.cpu += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(
                static_cast<double>(cutime + cstime) / static_cast<double>(sysconf(_SC_CLK_TCK))));
        }
    }
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator(dir / "task", ec)) {
        std::ifstream status(task.path() / "status");
        TreeLook::Task t{.tid = static_cast<pid_t>(std::atoi(task.path().filename().c_str())), .runnable = false,
                         .voluntary = -1};
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("State:", 0) == 0) t.runnable = line.find_first_not_of(" \t", 6) == line.find('R', 6);
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) t.voluntary = std::atoll(line.c_str() + 24);
        }
        if (t.voluntary >= 0) look.tasks.push_back(t);
        if (depth >= 4) continue;
        std::ifstream children(task.path() / "children");
        for (pid_t child; children >> child;) look_at(child, depth + 1, look);
    }
}

// Whether a child works or sleeps.  It works when since its last sign of
// work it used at least a twentieth of a core (a busy child gets a fifth even
// with four busy processes a core beside it; one that wakes every 5 ms to
// sleep again, about a two-hundredth in the sanitizer build), or when one of its
// tasks is runnable and has not blocked for a quarter of the bound for
// sleeping: a busy task never blocks, however little CPU a loaded machine
// leaves it, while a sleeping one blocks on every turn, however long it then
// waits to run.
class WorkWatch {
public:
    WorkWatch(pid_t pid, std::chrono::milliseconds asleep) : pid_(pid), unblocked_(asleep / 4) {}

    // Looks at the child's processes; `alive` is a sign of life of another
    // kind (a heartbeat, output).
    void look(SteadyClock::time_point now, bool alive) {
        TreeLook tree;
        look_at(pid_, 0, tree);
        std::map<pid_t, Blocked> blocked;
        for (const TreeLook::Task& t : tree.tasks) {
            const auto before = blocked_.find(t.tid);
            const Blocked b = before != blocked_.end() && before->second.voluntary == t.voluntary
                                  ? before->second
                                  : Blocked{t.voluntary, now};
            if (t.runnable && now - b.since >= unblocked_) alive = true;
            blocked.emplace(t.tid, b);
        }
        blocked_.swap(blocked);
        cpu_at_life_ = std::min(cpu_at_life_, tree.cpu);  // a child process reaped, not yet counted
        if (alive || (tree.cpu - cpu_at_life_) * kBusyShare >= now - life_at_) {
            life_at_ = now;
            cpu_at_life_ = tree.cpu;
        }
    }
    // The time since the last sign of life.
    SteadyClock::duration idle(SteadyClock::time_point now) const { return now - life_at_; }

private:
    static constexpr int kBusyShare = 20;
    struct Blocked {
        long long voluntary;
        SteadyClock::time_point since;  // first seen to have blocked that often
    };

    pid_t pid_;
    SteadyClock::duration unblocked_;
    std::map<pid_t, Blocked> blocked_;
    SteadyClock::time_point life_at_ = SteadyClock::now();
    std::chrono::nanoseconds cpu_at_life_{0};
};

std::string seconds_text(std::chrono::milliseconds ms) {
    char s[32];
    std::snprintf(s, sizeof s, "%g s", static_cast<double>(ms.count()) / 1000.0);
    return s;
}

std::string write_key_script(const Options& o, const std::string& program, std::uint64_t run_no, const Run& run,
                             std::size_t from, std::size_t to, Kind kind, const std::string& reason) {
    std::filesystem::create_directories(o.failures);
    const std::string path = o.failures + "/soak-" + program + "-seed" + std::to_string(o.seed) + "-run" +
                             std::to_string(run_no) + "-" + kind_name(kind) + ".keys";
    std::ofstream(path, std::ios::binary) << "# lesson-soak seed " << o.seed << ", run " << run_no << ": "
                                          << kind_name(kind) << ": " << reason << "\n"
                                          << "# replay: lesson-shots " << program << " " << path << " OUT\n"
                                          << "# time " << run.clock << "\n"
                                          << script_of(run.keys, from, to);
    return path;
}

// A program's runs in a child; its failure, if any, with the key script
// written.  Draws the program's keys from `rng` whether it fails or not, so
// that the next programs get the keys of a passing soak.
std::optional<Failure> soak_program(const Menus& m, Rng& rng, const MakeProgram& make, const Options& o,
                                    ProgramTotals& t) {
    const SharedSoakState st;
    const ChildEnd end = run_in_child([&] { child_soak(make, m, rng, o, *st); }, &st->queries,
                                      Watchdog{.asleep = o.watchdog, .busy = o.busy_watchdog});
    const std::uint64_t failing_run = st->run, delivered = st->delivered;
    t.keys = st->earlier_delivered + delivered;
    t.runs = failing_run;
    t.starts = st->starts;
    t.most_ops = st->most_ops;
    t.deepest = st->deepest;

    Run failed;
    std::uint64_t run_no = 0;
    for (std::uint64_t sent = 0; sent < o.keys;) {
        Run run = next_run(rng, m, o.keys - sent);
        sent += run.keys.size();
        if (++run_no == failing_run) failed = std::move(run);
    }

    Kind kind = Kind::Crash;
    std::string reason;
    if (end.hung) {
        kind = Kind::Hang;
        reason = end.asleep ? "asleep for " + seconds_text(o.watchdog) +
                                  " without asking for a key (no CPU time used, nothing written)"
                            : "no key asked for in " + seconds_text(o.busy_watchdog) + ", though busy";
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
    reason += " (clock " + failed.clock + ", key " + std::to_string(delivered) + " of the run's " +
              std::to_string(failed.keys.size()) + ")";
    const std::string path =
        write_key_script(o, m.program, failing_run, failed, st->session_start, delivered, kind, reason);
    return Failure{m.program, kind, path, reason};
}

}  // namespace

const char* kind_name(Kind k) {
    switch (k) {
        case Kind::Crash: return "crash";
        case Kind::Hang: return "hang";
        case Kind::ErrorScreen: return "error-screen";
        case Kind::Growth: return "growth";
        case Kind::NoKeys: return "no-keys";
    }
    return "?";
}

ChildEnd run_in_child(const std::function<void()>& body, const std::atomic<std::uint64_t>* heartbeat,
                      const Watchdog& watchdog) {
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
        // Not exit(): the parent's exit handlers (and its leak check) are not
        // the child's to run.
        std::_Exit(0);
    }
    close(err[1]);

    // The child's stderr is passed on as it comes, so that a report stands
    // where it happened in the soak's output, and kept to name the failure.
    std::string text;
    pollfd pipe_in{err[0], POLLIN, 0};
    // True when it passed something on.
    const auto pass_on = [&] {
        char buf[4096];
        const ssize_t n = read(pipe_in.fd, buf, sizeof buf);
        if (n <= 0) {
            if (n == 0 || errno != EINTR) pipe_in.fd = -1;
            return false;
        }
        std::fwrite(buf, 1, static_cast<std::size_t>(n), stderr);
        if (text.size() < (1u << 16)) text.append(buf, static_cast<std::size_t>(n));
        return true;
    };

    // A sign of life is a heartbeat, output, or work (see WorkWatch).
    ChildEnd end;
    int status = 0;
    std::uint64_t seen = heartbeat ? heartbeat->load() : 0;
    auto beat_at = SteadyClock::now();
    WorkWatch work(pid, watchdog.asleep);
    for (;;) {
        // Also the wait between looks: poll ignores a closed pipe (fd -1).
        const bool wrote = poll(&pipe_in, 1, 10) > 0 && pass_on();
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        const auto now = SteadyClock::now();
        const std::uint64_t beat = heartbeat ? heartbeat->load() : seen;
        if (beat != seen) {
            seen = beat;
            beat_at = now;
        }
        work.look(now, beat_at == now || wrote);
        const bool asleep = work.idle(now) > watchdog.asleep;
        if (asleep || now - beat_at > watchdog.busy) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            end.hung = true;
            end.asleep = asleep;
            break;
        }
    }
    while (pipe_in.fd >= 0) pass_on();
    close(err[0]);
    if (!end.hung && WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    if (!end.hung && WIFEXITED(status)) end.status = WEXITSTATUS(status);
    end.report = own_line(text);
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
        if (auto f = soak_program(m, rng, make, o, t)) {
            std::fprintf(out, "lesson-soak: FAIL %s (seed %llu): %s: %s; keys in %s\n", m.program.c_str(),
                         static_cast<unsigned long long>(o.seed), kind_name(f->kind), f->reason.c_str(),
                         f->keys_path.c_str());
            report.failures.push_back(std::move(*f));
        }
        t.seconds = std::chrono::duration<double>(clock_type::now() - p_start).count();
        std::fprintf(out,
                     "%-8s %8llu keys %5llu runs (%llu starts)  most ops retained %5llu  deepest stack %5llu KB  "
                     "%6.1f s\n",
                     t.program.c_str(), static_cast<unsigned long long>(t.keys),
                     static_cast<unsigned long long>(t.runs), static_cast<unsigned long long>(t.starts),
                     static_cast<unsigned long long>(t.most_ops),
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
