// The seed corpus of a fuzz target (fuzz/corpus/<name>/), for the replay tests: each file's
// name and content, in name order.
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace pl::test {

inline std::vector<std::pair<std::string, std::string>> CorpusFiles(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(PAIRLINK_ASSET_DIR) / ".." / "fuzz" / "corpus" / name;
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files.emplace_back(entry.path().filename().string(),
                       std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }
  std::sort(files.begin(), files.end());
  return files;
}

inline bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace pl::test
