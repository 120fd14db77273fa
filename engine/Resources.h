// Resources by path under the asset root, as the engine's resource loader offers them:
// "cfg/Sound" finds assets/cfg/Sound or assets/cfg/Sound.txt (text extensions tried in order).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Resources {
public:
  explicit Resources(std::string assetRoot);

  const std::string& Root() const { return root_; }
  // The full file path a resource path resolves to, or nullopt. Paths leaving the root
  // (".." segments, absolute paths) resolve to nothing.
  std::optional<std::string> Resolve(const std::string& path,
                                     const std::vector<std::string>& extensions) const;
  std::optional<std::string> LoadText(const std::string& path) const;
  std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path,
                                                     const std::vector<std::string>& extensions = {}) const;

private:
  std::string root_;
};

}  // namespace engine
