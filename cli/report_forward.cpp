// trimmora-cli report: handed on to trimmora-cli-report, which lies beside
// this program. The PDF needs Qt, and loading Qt's libraries would triple the
// start-up time of every other subcommand.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace trimmora::cli {

int RunReport(const Args& args) {
  std::string self(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
  if (n <= 0) {
    std::fprintf(stderr, "trimmora-cli report: eigener Programmpfad nicht lesbar: %s\n", std::strerror(errno));
    return 1;
  }
  self.resize(static_cast<std::size_t>(n));
  const std::string helper = self.substr(0, self.rfind('/') + 1) + "trimmora-cli-report";
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(helper.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::fflush(nullptr);
  ::execv(helper.c_str(), argv.data());
  std::fprintf(stderr, "trimmora-cli report: %s nicht ausführbar: %s\n", helper.c_str(), std::strerror(errno));
  return 1;
}

}  // namespace trimmora::cli
