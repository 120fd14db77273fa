// prefs_writer DB: saves counter n into keys k0..k9, prints "saved n" once the save has
// committed, and repeats until killed. Continues from the counter already stored.
#include <cstdio>
#include <string>

#include "engine/Prefs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: prefs_writer DB\n");
    return 2;
  }
  auto prefs = engine::Prefs::Open(argv[1]);
  for (int n = prefs->GetInt("k0") + 1;; ++n) {
    for (int k = 0; k < 10; ++k) prefs->SetInt("k" + std::to_string(k), n);
    if (!prefs->Save()) return 1;
    std::printf("saved %d\n", n);
    std::fflush(stdout);
  }
}
