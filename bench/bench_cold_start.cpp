// Cold start to the first presented menu frame of the real program, measured from just before
// exec (the loader's work included) to the moment --startup-report gives. Run it under a display:
//   xvfb-run -a -s '-screen 0 1280x720x24' build/bench/bench_cold_start [--runs 15]
//       [--program build/vantrel] [--before OTHER_BUILD/vantrel]
// With --before, runs of the two programs alternate, so both see the same machine load.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Options {
    int runs = 15;
    std::string program = "build/vantrel";
    std::optional<std::string> before;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--runs") o.runs = std::max(1, std::atoi(argv[i + 1]));
        else if (flag == "--program") o.program = argv[i + 1];
        else if (flag == "--before") o.before = argv[i + 1];
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            std::exit(2);
        }
    }
    return o;
}

long long monotonicNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Milliseconds from fork to the first presented frame, or nothing when the run gave no report.
std::optional<double> oneRun(const std::string& program, const fs::path& dataDir) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const long long started = monotonicNanos();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) dup2(quiet, STDERR_FILENO);  // ALSA on a box without sound
        close(out[0]);
        close(out[1]);
        const std::string data = dataDir.string();
        execl(program.c_str(), program.c_str(), "--startup-report", "--frames", "1", "--data-dir", data.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const char* marker = std::strstr(text.c_str(), "monotonic ");
    if (marker == nullptr) return std::nullopt;
    const long long presented = std::atoll(marker + std::strlen("monotonic "));
    return static_cast<double>(presented - started) / 1e6;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
}

void print(const std::string& name, const std::vector<double>& ms) {
    if (ms.empty()) {
        std::printf("%-40s no run reported a first frame (is there a display?)\n", name.c_str());
        return;
    }
    std::printf("%-40s %zu runs: median %.1f ms, min %.1f ms, p90 %.1f ms\n", name.c_str(), ms.size(),
                percentile(ms, 0.5), percentile(ms, 0.0), percentile(ms, 0.9));
}

double loadAverage() {
    double load = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1) load = 0;
        std::fclose(f);
    }
    return load;
}

} // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    // A store already in place, as at every start but the very first.
    const fs::path data = fs::temp_directory_path() / ("vantrel-bench-start-" + std::to_string(getpid()));
    fs::create_directories(data);
    oneRun(o.program, data);
    if (o.before) oneRun(*o.before, data);
    std::vector<double> now, before;
    for (int i = 0; i < o.runs; ++i) {
        if (auto ms = oneRun(o.program, data)) now.push_back(*ms);
        if (o.before) {
            if (auto ms = oneRun(*o.before, data)) before.push_back(*ms);
        }
    }
    std::error_code ignored;
    fs::remove_all(data, ignored);
    std::printf("cold start to the first presented frame (load average %.1f, goal: median at most 250 ms)\n",
                loadAverage());
    if (o.before) print(*o.before, before);
    print(o.program, now);
    return now.empty() ? 1 : 0;
}
