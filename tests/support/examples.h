// The example models in examples/, by file name; every test program that
// defines TRIMMORA_EXAMPLES finds them through here.
#pragma once

#include <string>

namespace trimmora::testing {

inline std::string ExamplePath(const std::string& name) { return std::string(TRIMMORA_EXAMPLES) + "/" + name; }

}  // namespace trimmora::testing
