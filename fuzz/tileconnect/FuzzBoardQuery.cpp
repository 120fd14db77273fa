// Fuzzed text fed to the kuvboard command interpreter, line by line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/tileconnect/BoardQueryChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = pl::fuzz::CheckBoardSession({reinterpret_cast<const char*>(data), size});
  if (!fault.empty()) {
    std::fprintf(stderr, "kuvboard property broken: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
