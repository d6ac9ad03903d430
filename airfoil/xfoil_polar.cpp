#include "airfoil/xfoil_polar.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>

#include "common/fixed_format.h"
#include "common/number_reading.h"
#include "common/safe_save.h"
#include "common/translatable.h"

extern char** environ;

namespace trimmora {

namespace fs = std::filesystem;

namespace {

constexpr const char* kInputName = "profil.dat";
constexpr const char* kPolarName = "polar.txt";
constexpr const char* kFpeLibraryName = "libtrimmora-xfoil-fpe.so";

std::string Number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.6f", value);
  return text;
}

// A 64-bit FNV-1a hash, for the cache's file names.
std::uint64_t Hash(std::string_view text) {
  std::uint64_t h = 14695981039346656037ULL;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A folder of its own under the system's temporary folder, removed with
// what it holds when the object goes.
class WorkFolder {
 public:
  WorkFolder() {
    std::string pattern = (fs::temp_directory_path() / "trimmora-xfoil-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~WorkFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// How a run ended: not started (the error of the start), ended after the
// time limit, or with the status waitpid gives.
struct RunEnd {
  int start_error = 0;
  bool timed_out = false;
  bool cancelled = false;
  int status = 0;
};

// Runs `program` (looked for on PATH unless a path) in `folder` with `input`
// on its standard input (from a file, so that no pipe can block), without a
// shell; the output is thrown away. Ends it after `limit` seconds, or as soon
// as `cancel` is set.
RunEnd RunInFolder(const std::string& program, const fs::path& folder, const std::string& input,
                   const std::optional<std::string>& preload, double limit, const std::atomic<bool>* cancel) {
  RunEnd end;
  const fs::path commands = folder / "befehle.txt";
  {
    std::ofstream out(commands, std::ios::binary);
    out << input;
    if (!out) {
      end.start_error = EIO;
      return end;
    }
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, commands.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A group of its own, so that the time limit ends whatever it started.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);

  std::vector<std::string> env_texts;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::string_view(*e).starts_with("LD_PRELOAD=")) continue;
    env_texts.emplace_back(*e);
  }
  if (preload) env_texts.push_back("LD_PRELOAD=" + *preload);
  std::vector<char*> env;
  for (std::string& t : env_texts) env.push_back(t.data());
  env.push_back(nullptr);
  // A path is taken from where the program runs, not from the folder XFOIL
  // works in.
  std::string path = program.find('/') == std::string::npos ? program : fs::absolute(program).string();
  char* argv[] = {path.data(), nullptr};

  pid_t pid = 0;
  end.start_error = ::posix_spawnp(&pid, path.c_str(), &actions, &attributes, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (end.start_error != 0) return end;

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
  for (;;) {
    const pid_t done = ::waitpid(pid, &end.status, WNOHANG);
    if (done == pid) return end;
    if (done < 0 && errno != EINTR) {
      end.start_error = errno;
      return end;
    }
    const bool cancelled = cancel != nullptr && cancel->load();
    if (cancelled || std::chrono::steady_clock::now() > deadline) {
      ::kill(-pid, SIGKILL);
      ::waitpid(pid, &end.status, 0);
      end.timed_out = !cancelled;
      end.cancelled = cancelled;
      return end;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

fs::path CacheFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  if (xdg != nullptr && *xdg == '/') return fs::path(xdg) / "trimmora" / "xfoil";
  if (home != nullptr && *home == '/') return fs::path(home) / ".cache" / "trimmora" / "xfoil";
  return {};
}

}  // namespace

std::string NotConvergedText(double re) {
  return TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "XFOIL konvergiert für dieses Profil bei Re %1 nicht"),
                          {ShortestText(std::round(re))});
}

std::string XfoilCoordinateText(const AirfoilContour& contour) {
  std::string text = "Trimmora\n";
  for (std::int64_t k = 0; k <= contour.LastIndex; ++k) {
    text += Number(contour.XAt(k) / 100.0) + " " + Number(contour.YAt(k) / 100.0) + "\n";
  }
  return text;
}

// α from 0° up to 8° and, with the boundary layers started afresh, from
// -0.5° down to -4°: a point that fails low on the polar then cannot spoil
// the start of the points a model flies at, as one sweep from -4° upward
// lets it at low Reynolds numbers.
std::string XfoilCommands(double re, double ncrit) {
  return std::string("PLOP\nG F\n\n") + "LOAD " + kInputName + "\n" + "PANE\n" + "OPER\n" + "VPAR\nN " + Number(ncrit) +
         "\n\n" + "VISC " + Number(re) + "\n" + "ITER 100\n" + "PACC\n" + kPolarName + "\n\n" + "ASEQ 0 8 0.5\n" +
         "INIT\n" + "ASEQ -0.5 -4 -0.5\n" + "PACC\n\n" + "QUIT\n";
}

std::vector<PolarPoint> ReadXfoilPolar(std::string_view text) {
  std::vector<PolarPoint> points;
  bool table = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!table) {
      table = line.find("------") != std::string_view::npos;
      continue;
    }
    // alpha CL CD CDp CM Top_Xtr Bot_Xtr ...
    const std::optional<std::vector<double>> fields = ReadNumberLine(line);
    if (fields && fields->size() >= 5) points.push_back({(*fields)[0], (*fields)[1], (*fields)[4]});
  }
  return points;
}

ViscousOutcome FitViscousValues(const std::vector<PolarPoint>& polar, double re, double ncrit) {
  double n = 0, sa = 0, sc = 0, saa = 0, sac = 0, scm = 0;
  for (const PolarPoint& p : polar) {
    if (!(p.cl >= kFitClLow && p.cl <= kFitClHigh)) continue;
    n += 1;
    sa += p.alpha;
    sc += p.cl;
    saa += p.alpha * p.alpha;
    sac += p.alpha * p.cl;
    scm += p.cm;
  }
  ViscousOutcome out;
  const double det = n * saa - sa * sa;
  if (n < kMinFitPoints || !(det > 0)) {
    out.error = NotConvergedText(re);
    return out;
  }
  const double slope = (n * sac - sa * sc) / det;
  const double offset = (sc - slope * sa) / n;
  if (!(slope > 0)) {
    out.error = NotConvergedText(re);
    return out;
  }
  out.values = ViscousValues{re, ncrit, -offset / slope, scm / n, slope, static_cast<int>(n)};
  return out;
}

std::optional<std::string> FindXfoilFpeLibrary() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path dir = self.parent_path();
    // Installed under any prefix (the package's /usr as well as the build's
    // own), then the build tree.
    for (const fs::path& candidate :
         {dir / ".." / TRIMMORA_XFOIL_FPE_BESIDE / kFpeLibraryName, dir / ".." / "airfoil" / kFpeLibraryName,
          fs::path(TRIMMORA_XFOIL_FPE_INSTALLED) / kFpeLibraryName, fs::path(TRIMMORA_XFOIL_FPE_BUILT)}) {
      if (fs::exists(candidate, ec)) return fs::weakly_canonical(candidate, ec).string();
    }
  }
  return std::nullopt;
}

XfoilRun InstalledXfoil() {
  XfoilRun run;
  run.fpe_library = FindXfoilFpeLibrary();
  return run;
}

ViscousOutcome ViscousValuesOf(const AirfoilContour& contour, double re, double ncrit, const XfoilRun& run) {
  ViscousOutcome out;
  if (!ReynoldsInRange(re) || !NcritInRange(ncrit)) {
    out.error =
        Translated(QT_TRANSLATE_NOOP("Trimmora", "Reynoldszahl oder Ncrit außerhalb dessen, was XFOIL rechnet"));
    return out;
  }
  const std::string coordinates = XfoilCoordinateText(contour);
  const std::string commands = XfoilCommands(re, ncrit);
  const std::string key = std::to_string(Hash(coordinates + commands));

  // The polar of the same contour and commands, from this run of the
  // program or an earlier one.
  static std::mutex mutex;
  static std::map<std::string, std::string> polars;
  std::string polar;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    if (const auto it = polars.find(key); it != polars.end()) polar = it->second;
  }
  const fs::path cache = CacheFolder();
  std::error_code ec;
  if (polar.empty() && !cache.empty() && fs::exists(cache / key, ec)) polar = ReadWhole(cache / key);

  if (polar.empty() && run.cancel != nullptr && run.cancel->load()) {
    out.error = Translated(kXfoilCancelledText);
    return out;
  }
  if (polar.empty()) {
    WorkFolder folder;
    if (folder.Path().empty()) {
      out.error = Translated(QT_TRANSLATE_NOOP("Trimmora", "Kein Arbeitsordner für XFOIL"));
      return out;
    }
    {
      std::ofstream input(folder.Path() / kInputName, std::ios::binary);
      input << coordinates;
    }
    const RunEnd end = RunInFolder(run.program, folder.Path(), commands, run.fpe_library, run.time_limit, run.cancel);
    if (end.cancelled) {
      out.error = Translated(kXfoilCancelledText);
      return out;
    }
    if (end.start_error == ENOENT || end.start_error == EACCES) {
      out.error = Translated(QT_TRANSLATE_NOOP(
          "Trimmora", "XFOIL ist nicht installiert (Debian-Paket xfoil); es bleiben die Werte der Profilgeometrie"));
      out.missing = true;
      return out;
    }
    if (end.start_error != 0) {
      out.error = Translated(QT_TRANSLATE_NOOP("Trimmora", "XFOIL ließ sich nicht starten"));
      return out;
    }
    if (end.timed_out) {
      out.error =
          TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "XFOIL hat nach %1 s nicht geantwortet und wurde beendet"),
                           {ShortestText(run.time_limit)});
      return out;
    }
    if (WIFSIGNALED(end.status)) {
      out.error = TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "XFOIL ist abgestürzt (Signal %1)"),
                                   {std::to_string(WTERMSIG(end.status))});
      return out;
    }
    polar = ReadWhole(folder.Path() / kPolarName);
    if (polar.find("------") == std::string::npos) {
      out.error = NotConvergedText(re);
      return out;
    }
    const std::lock_guard<std::mutex> lock(mutex);
    polars[key] = polar;
    if (!cache.empty()) {
      fs::create_directories(cache, ec);
      try {
        SaveFileSafely((cache / key).string(), polar);
      } catch (const std::exception&) {
        // Without a cache the next run asks XFOIL again.
      }
    }
  }
  return FitViscousValues(ReadXfoilPolar(polar), re, ncrit);
}

}  // namespace trimmora
