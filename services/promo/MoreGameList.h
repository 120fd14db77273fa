// The known promoted apps, kept in the store as {"target":[MoreGame…]}. Entries are held by
// pointer and never removed, so the ready list and the window may point at them for as long
// as the list lives. Records from the network are merged by `id`; a record whose package
// name is no app id is dropped (it would name the store page and the installed check).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/promo/MoreGame.h"

namespace pl {

class MoreGameList {
public:
  using InstalledFn = std::function<bool(const std::string& pkgName)>;

  // The stored text: "" or unreadable text gives an empty list (with a log line for the latter).
  void Load(std::string_view stored);
  std::string ToJson() const;

  // Merges a remote list: installed apps are skipped, a known id is updated with Copy, a new
  // one appended. Answers how many records were taken.
  int Merge(const std::vector<MoreGame>& records, const InstalledFn& installed);

  std::size_t Size() const { return games_.size(); }
  MoreGame& At(std::size_t index) { return *games_[index]; }
  const MoreGame& At(std::size_t index) const { return *games_[index]; }
  // Entries whose icon is saved (`iconExists` asks for the file), this app excluded.
  std::vector<MoreGame*> Ready(const std::string& ownPackage, const std::function<bool(const MoreGame&)>& iconExists) const;

  // The remote list: a JSON array of records; nullopt for text that is no such array.
  static std::optional<std::vector<MoreGame>> ReadRemote(std::string_view text);
  // The remote count: a whole number, blanks around it allowed.
  static std::optional<long long> ReadCount(std::string_view text);

private:
  std::vector<std::unique_ptr<MoreGame>> games_;
};

}  // namespace pl
