/*
 * Runs one text through the promotion readers as a count, as a stored list and as a remote list
 * merged into an empty one. The stored and the merged list both go through CheckList, which needs
 * their JSON to load back unchanged and this app to stay out of the ready list.
 */
#include "fuzz/services/PromoChecks.h"

#include "services/bridge/DesktopApps.h"
#include "services/promo/MoreGameList.h"

namespace pl::fuzz {
namespace {

const std::string kOwn = "com.pairlink.game";

std::string CheckList(const MoreGameList& list, const char* what) {
  const std::string json = list.ToJson();
  MoreGameList back;
  back.Load(json);
  if (back.ToJson() != json) return std::string(what) + ": stored text does not read back: " + json;
  for (const MoreGame* g : list.Ready(kOwn, {}))
    if (g->pkg_name == kOwn) return std::string(what) + ": this app is listed";
  return {};
}

}  // namespace

std::string CheckPromoText(std::string_view text, int* records) {
  if (records) *records = 0;
  if (const auto count = MoreGameList::ReadCount(text)) {
    const auto again = MoreGameList::ReadCount(std::to_string(*count));
    if (!again || *again != *count) return "count does not read back";
  }

  MoreGameList stored;
  stored.Load(text);
  if (std::string fault = CheckList(stored, "stored"); !fault.empty()) return fault;

  const auto remote = MoreGameList::ReadRemote(text);
  if (!remote) return {};
  MoreGameList merged;
  // One fixed package plays the installed app, so the loop below can check that Merge left it out.
  const int taken = merged.Merge(*remote, [](const std::string& pkg) { return pkg == "org.example.Installed"; });
  if (records) *records = taken;
  for (std::size_t i = 0; i < merged.Size(); ++i) {
    const MoreGame& g = merged.At(i);
    if (!IsAppId(g.pkg_name)) return "a record without an app id was taken";
    if (g.pkg_name == "org.example.Installed") return "an installed app was taken";
    if (g.img != 0 || g._ClickNum != 0) return "a new record came with download state";
    if (g.GetUrl(0) != std::to_string(g.id) + "_s.png") return "icon name not made from the id";
  }
  // Merging the same records again must not repeat an id already held. This time no installed test
  // is given, so records refused before may now be added; pairs made up of two such new records
  // are not compared.
  const std::size_t size = merged.Size();
  merged.Merge(*remote, {});
  for (std::size_t i = 0; i < size; ++i)
    for (std::size_t j = i + 1; j < merged.Size(); ++j)
      if (merged.At(i).id == merged.At(j).id) return "an id was appended twice";
  return CheckList(merged, "merged");
}

}  // namespace pl::fuzz
