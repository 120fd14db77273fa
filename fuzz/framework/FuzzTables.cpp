// Fuzzed text loaded as each of the five configuration tables.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "fuzz/framework/DataChecks.h"

// Every bad input logs its error line; printing millions of them would only slow the run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetPrintEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = pl::fuzz::CheckTableText({reinterpret_cast<const char*>(data), size});
  if (!fault.empty()) {
    std::fprintf(stderr, "table property broken: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
