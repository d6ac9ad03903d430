// trimmora-cli report and plan: handed on to trimmora-cli-report and
// trimmora-cli-plan, which lie beside this program. Their files need Qt, and
// loading Qt's libraries would triple the start-up time of every other
// subcommand.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/companion_language.h"
#include "common/translatable.h"

namespace trimmora::cli {

namespace {

int ForwardToHelper(const char* command, const char* helper_name, const Args& args) {
  std::string self(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
  if (n <= 0) {
    std::fprintf(
        stderr, "trimmora-cli %s: %s\n", command,
        TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "eigener Programmpfad nicht lesbar: %1"), {std::strerror(errno)})
            .c_str());
    return 1;
  }
  self.resize(static_cast<std::size_t>(n));
  const std::string helper = self.substr(0, self.rfind('/') + 1) + helper_name;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(helper.c_str()));
  // The helper speaks the language this program chose.
  std::string lang_option = std::string("--lang=") + LanguageCode(LanguageInUse());
  argv.push_back(lang_option.data());
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::fflush(nullptr);
  ::execv(helper.c_str(), argv.data());
  std::fprintf(
      stderr, "trimmora-cli %s: %s\n", command,
      TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "%1 nicht ausführbar: %2"), {helper, std::strerror(errno)})
          .c_str());
  return 1;
}

}  // namespace

int RunReport(const Args& args) { return ForwardToHelper("report", "trimmora-cli-report", args); }
int RunPlan(const Args& args) { return ForwardToHelper("plan", "trimmora-cli-plan", args); }

}  // namespace trimmora::cli
