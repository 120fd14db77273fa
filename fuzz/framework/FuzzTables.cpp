// Fuzzed text loaded as each of the five configuration tables.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/framework/DataChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = pl::fuzz::CheckTableText({reinterpret_cast<const char*>(data), size});
  if (!fault.empty()) {
    std::fprintf(stderr, "table property broken: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
