// Start-up time: from process start until the windows have painted, for Nifelt (control panel
// and board window, on a private copy of the installed data folder) and for a minimal Qt Widgets
// program with one empty window, side by side in one run. Each case runs 10 times; read the
// median. The display is whatever QT_QPA_PLATFORM / DISPLAY give (offscreen when unset).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Starts the program and gives the seconds until it wrote its "painted" line.
double TimeToPainted(const std::string& exe, const std::string& home)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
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
    double seconds = -1;
    pollfd pfd{out[0], POLLIN, 0};
    while (poll(&pfd, 1, 20000) > 0) {
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        seen.append(buf, std::size_t(n));
        if (seen.find("painted") != std::string::npos) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    close(out[0]);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return seconds;
}

// A home folder holding a fresh copy of the installed data folder.
std::string PrepareHome()
{
    static const std::string home = [] {
        const fs::path dir = fs::temp_directory_path() / ("nifelt-bench-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy(NIFELT_BENCH_DATA_DIR, dir / "Nifelt", fs::copy_options::recursive);
        return dir.string();
    }();
    return home;
}

void Run(benchmark::State& state, const char* exe)
{
    const std::string home = PrepareHome();
    for (auto _ : state) {
        const double s = TimeToPainted(exe, home);
        if (s < 0) {
            state.SkipWithError("the program did not report its first paint");
            break;
        }
        state.SetIterationTime(s);
    }
}

void BM_Startup_Nifelt(benchmark::State& state) { Run(state, NIFELT_BENCH_PROGRAM); }
void BM_Startup_MinimalQtWindow(benchmark::State& state) { Run(state, NIFELT_BENCH_MINIMAL); }

BENCHMARK(BM_Startup_MinimalQtWindow)->UseManualTime()->Iterations(1)->Repetitions(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_Nifelt)->UseManualTime()->Iterations(1)->Repetitions(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
