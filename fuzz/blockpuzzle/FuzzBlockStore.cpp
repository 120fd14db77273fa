// Fuzzed text read as the block board's stored map and as the stored ring of scores.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "fuzz/blockpuzzle/StoredValueChecks.h"

// Every bad input logs its error line; printing millions of them would only slow the run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetPrintEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = pl::fuzz::CheckStoredValues({reinterpret_cast<const char*>(data), size});
  if (!fault.empty()) {
    std::fprintf(stderr, "block store property broken: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
