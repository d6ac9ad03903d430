// Start-up time of window programs: from exec to the MapNotify of the first
// top-level window, on the X display in DISPLAY (the benchmark script starts
// an Xvfb). Runs the programs in turn, so that both see the same load on the
// machine, and prints each one's median and the ratio to the first.
//
// Usage: map_timer RUNS PROGRAM [PROGRAM...]   (each PROGRAM one word, no arguments)
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTimeoutMs = 20000;
constexpr int kWarmUpRuns = 2;

pid_t Launch(const std::string& program) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
      ::dup2(null, 1);
      ::dup2(null, 2);
    }
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

// Waits for a top-level window to be mapped; nothing when the time runs out.
std::optional<Clock::time_point> WaitForMap(Display* display, Window root) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kTimeoutMs);
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) return Clock::now();
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    ::poll(&fd, 1, static_cast<int>(left));
  }
}

// One start: milliseconds from the fork to the mapped window, or -1.
double TimeOneStart(Display* display, Window root, const std::string& program) {
  XSync(display, True);  // forget the events of earlier runs
  const Clock::time_point start = Clock::now();
  const pid_t pid = Launch(program);
  if (pid < 0) return -1;
  const std::optional<Clock::time_point> mapped = WaitForMap(display, root);
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  XSync(display, True);
  if (!mapped) return -1;
  return std::chrono::duration<double, std::milli>(*mapped - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || std::atoi(argv[1]) < 1) {
    std::fputs("Aufruf: map_timer LÄUFE PROGRAMM [PROGRAMM...]\n", stderr);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::vector<std::string> programs(argv + 2, argv + argc);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("map_timer: keine X-Anzeige (DISPLAY)\n", stderr);
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);

  std::vector<std::vector<double>> times(programs.size());
  for (int run = -kWarmUpRuns; run < runs; ++run) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const double ms = TimeOneStart(display, root, programs[p]);
      if (ms < 0) {
        std::fprintf(stderr, "map_timer: %s zeigte kein Fenster\n", programs[p].c_str());
        return 1;
      }
      if (run >= 0) times[p].push_back(ms);
    }
  }
  const double base = Median(times[0]);
  for (std::size_t p = 0; p < programs.size(); ++p) {
    const double median = Median(times[p]);
    const auto [lo, hi] = std::minmax_element(times[p].begin(), times[p].end());
    const std::string& path = programs[p];
    const std::string name = path.substr(path.rfind('/') + 1);
    std::printf("%-16s median %7.1f ms  (min %6.1f, max %6.1f, %d Läufe)  x %.2f\n", name.c_str(), median, *lo, *hi,
                runs, median / base);
  }
  XCloseDisplay(display);
  return 0;
}
