// Fuzzed text as the cross-promotion count, remote list and stored list.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "fuzz/services/PromoChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetPrintEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = pl::fuzz::CheckPromoText({reinterpret_cast<const char*>(data), size});
  if (!fault.empty()) {
    std::fprintf(stderr, "promo property broken: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
