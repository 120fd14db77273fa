/*
 * Turns resource paths into files below the asset root and reads them whole. Both load methods go
 * through Resolve, which turns down paths that could leave the root, tries the exact name and then
 * the name with each extension, and hands the hit to ReadFile. Nothing is cached, so each call
 * probes the disk again.
 */
#include "engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

// Text assets as the engine's loader knows them, tried in this order.
const std::vector<std::string>& TextExtensions() {
  static const std::vector<std::string> exts = {".txt", ".json", ".xml", ".bytes", ".csv"};
  return exts;
}

// Judges the text alone, segment by segment, with both slash kinds as separators: "a/../b" is
// refused even though it would end up inside, while "a..b" passes. An empty path is refused too.
bool LeavesRoot(const std::string& path) {
  if (path.empty()) return true;
  if (path.front() == '/' || path.front() == '\\') return true;
  if (path.size() > 1 && path[1] == ':') return true;  // a drive letter
  std::size_t start = 0;
  // After a trailing slash, start equals the size and one empty segment is compared; start then
  // moves past the size, where compare would throw, so the loop must end.
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0 && end - start == 2) return true;
    start = end + 1;
  }
  return false;
}

bool IsFile(const std::filesystem::path& p) {
  // With an error code the query answers false for a missing or unreachable path instead of
  // throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

template <typename Container>
std::optional<Container> ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Warning("resource not readable: " + file);
    return std::nullopt;
  }
  Container data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log::Warning("resource read failed: " + file);
    return std::nullopt;
  }
  return data;
}

}  // namespace

Resources::Resources(std::string assetRoot) : root_(std::move(assetRoot)) {}

std::optional<std::string> Resources::Resolve(const std::string& path,
                                              const std::vector<std::string>& extensions) const {
  if (LeavesRoot(path)) {
    Log::Warning("resource path refused: " + path);
    return std::nullopt;
  }
  const std::filesystem::path base = std::filesystem::path(root_) / path;
  if (IsFile(base)) return base.string();
  for (const std::string& ext : extensions) {
    std::filesystem::path candidate = base;
    // Appends to the whole name and replaces nothing: "cfg/a.b" with ".txt" becomes "cfg/a.b.txt".
    candidate += ext;
    if (IsFile(candidate)) return candidate.string();
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) const {
  auto file = Resolve(path, TextExtensions());
  if (!file) return std::nullopt;
  return ReadFile<std::string>(*file);
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(
    const std::string& path, const std::vector<std::string>& extensions) const {
  auto file = Resolve(path, extensions);
  if (!file) return std::nullopt;
  auto text = ReadFile<std::string>(*file);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

}  // namespace engine
