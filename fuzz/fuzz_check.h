// A failed invariant in a fuzz target: print what was found and abort, so
// libFuzzer stores the input as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond, ...)                                  \
  do {                                                         \
    if (!(cond)) {                                             \
      std::fprintf(stderr, "invariant failed: %s\n  ", #cond); \
      std::fprintf(stderr, __VA_ARGS__);                       \
      std::fputc('\n', stderr);                                \
      std::abort();                                            \
    }                                                          \
  } while (0)
