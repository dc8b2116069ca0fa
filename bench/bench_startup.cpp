// Start-up time and memory: from process start until the windows have painted, for Nifelt
// (control panel and board window, on a private copy of the installed data folder) and for three
// yardsticks, side by side in one run: a minimal Qt Widgets program with one empty window, a
// typical one (a main window of the control panel's size with menus, a status bar, labels, buttons
// and a read-only text box), and the typical one with a second plain window of the board's size.
// Each program starts 30 times and the starts of the programs are interleaved in random order, so
// a busy machine slows them alike; read the medians.
//
// Besides the time, each repetition reports the program's peak resident memory ("peak_rss_MB",
// the child's ru_maxrss from wait4()) and its processor time ("cpu_ms", user and system time of
// all its threads, which a busy machine disturbs less than the wall-clock time). The display is whatever QT_QPA_PLATFORM / DISPLAY give
// (offscreen when unset). NIFELT_BENCH_OTHER=/path/to/nifelt times another build of the program as
// well (BM_Startup_NifeltOther), interleaved with the rest: before and after a change in one run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Measure {
    double seconds = -1; // until the "painted" line; negative when it never came
    double peakMB = 0;   // peak resident memory of the program
    double cpuMs = 0;    // processor time of the program, all its threads, user and system
};

double CpuMs(const rusage& u)
{
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Starts the program, gives the seconds until it wrote its "painted" line, and its peak memory.
Measure TimeToPainted(const std::string& exe, const std::string& home)
{
    Measure m;
    int out[2];
    if (pipe(out) != 0)
        return m;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("HOME", home.c_str(), 1);
        setenv("NIFELT_STARTUP_PROBE", "1", 1);
        if (!getenv("QT_QPA_PLATFORM") && !getenv("DISPLAY"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string seen;
    char buf[64];
    pollfd pfd{out[0], POLLIN, 0};
    while (poll(&pfd, 1, 20000) > 0) {
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        seen.append(buf, std::size_t(n));
        if (seen.find("painted") != std::string::npos) {
            m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    close(out[0]);
    // The programs end by themselves right after reporting; one that hangs, or does not leave
    // within five seconds, is killed. Its peak memory is read once it has ended.
    int status = 0;
    rusage usage{};
    for (int i = 0; m.seconds >= 0 && i < 500; ++i) {
        if (wait4(pid, &status, WNOHANG, &usage) == pid) {
            m.peakMB = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
            m.cpuMs = CpuMs(usage);
            return m;
        }
        poll(nullptr, 0, 10);
    }
    kill(pid, SIGKILL);
    wait4(pid, &status, 0, &usage);
    m.peakMB = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    m.cpuMs = CpuMs(usage);
    return m;
}

// A home folder of the program's own, holding a fresh copy of the installed data folder. Each
// program gets its own, as each user's program has: two builds of Nifelt timed side by side never
// read each other's settings or cache folder (where a build keeps what it drew at its last start).
std::map<std::string, std::string> homes;

std::string PrepareHome(const std::string& exe)
{
    auto it = homes.find(exe);
    if (it != homes.end())
        return it->second;
    const fs::path dir = fs::temp_directory_path()
                         / ("nifelt-bench-" + std::to_string(getpid()) + "-" + std::to_string(homes.size()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(NIFELT_BENCH_DATA_DIR, dir / "Nifelt", fs::copy_options::recursive);
    return homes[exe] = dir.string();
}

void Run(benchmark::State& state, const char* exe)
{
    const std::string home = PrepareHome(exe);
    double peak = 0, cpu = 0;
    for (auto _ : state) {
        const Measure m = TimeToPainted(exe, home);
        if (m.seconds < 0) {
            state.SkipWithError("the program did not report its first paint");
            break;
        }
        state.SetIterationTime(m.seconds);
        peak = m.peakMB;
        cpu = m.cpuMs;
    }
    state.counters["peak_rss_MB"] = peak;
    state.counters["cpu_ms"] = cpu;
}

void BM_Startup_MinimalQtWindow(benchmark::State& state) { Run(state, NIFELT_BENCH_MINIMAL); }
void BM_Startup_TypicalQtWindow(benchmark::State& state) { Run(state, NIFELT_BENCH_TYPICAL); }
void BM_Startup_TypicalQtWindows_Two(benchmark::State& state) { Run(state, NIFELT_BENCH_TYPICAL_TWO); }
void BM_Startup_Nifelt(benchmark::State& state) { Run(state, NIFELT_BENCH_PROGRAM); }

BENCHMARK(BM_Startup_MinimalQtWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_TypicalQtWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_TypicalQtWindows_Two)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_Nifelt)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Gives the flag its default unless the command line sets it.
void DefaultFlag(std::vector<char*>& args, const char* name, char* setting)
{
    for (std::size_t i = 1; i < args.size(); ++i)
        if (std::strncmp(args[i], name, std::strlen(name)) == 0)
            return;
    args.push_back(setting);
}

} // namespace

// By default each program starts 30 times, the three programs' starts interleaved in random
// order; --benchmark_repetitions and --benchmark_enable_random_interleaving change that.
int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=30";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    DefaultFlag(args, "--benchmark_repetitions", repetitions);
    DefaultFlag(args, "--benchmark_enable_random_interleaving", interleave);
    int n = int(args.size());
    args.push_back(nullptr);
    if (const char* other = std::getenv("NIFELT_BENCH_OTHER"); other && *other) {
        static const std::string path = other;
        benchmark::RegisterBenchmark("BM_Startup_NifeltOther", [](benchmark::State& state) { Run(state, path.c_str()); })
            ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [exe, home] : homes)
        fs::remove_all(home);
    return 0;
}
