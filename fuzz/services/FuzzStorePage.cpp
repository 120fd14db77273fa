// Fuzzed text as the store listing page of the version gate.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/services/StorePageChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = pl::fuzz::CheckStorePage({reinterpret_cast<const char*>(data), size});
  if (!fault.empty()) {
    std::fprintf(stderr, "store page property broken: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
