/*
 * Parses one text as the rows of five tables and checks that parsing is repeatable and that the
 * plain, the decoded and the freshly encoded text give equal rows. A table that refuses the text
 * is no fault. The first fault skips the remaining tables.
 */
#include <optional>
#include <vector>

#include "framework/tables/Base64.h"
#include "framework/tables/BgImagesManager.h"
#include "framework/tables/EffectTableMgr.h"
#include "framework/tables/ImagesManager.h"
#include "framework/tables/SoundTableMgr.h"
#include "framework/tables/TableLoader.h"
#include "framework/tables/TaskTableMgr.h"
#include "fuzz/framework/DataChecks.h"

namespace pl::fuzz {
namespace {

template <typename Row>
std::string CheckAs(std::string_view text, const char* name, bool& loaded) {
  const auto first = TableLoader::Parse<Row>(text, name);
  const auto again = TableLoader::Parse<Row>(text, name);
  if (first != again) return std::string(name) + ": two parses differ";
  if (!first) {
    // The flag is cleared here and never set again, so one refusing table is enough to report the
    // text as not loaded.
    loaded = false;
    return {};
  }
  const auto decoded = TableLoader::DecodeText(text, name);
  if (!decoded) return std::string(name) + ": rows from text that does not decode";
  // Decoded text that still holds the marker could be decoded a second time by Parse, so the
  // comparisons below would not be like for like.
  if (decoded->find(TableLoader::kMarker) != std::string::npos) return {};
  const std::string encoded = std::string(TableLoader::kMarker) + EncodeBase64(*decoded);
  if (TableLoader::Parse<Row>(encoded, name) != first) return std::string(name) + ": encoded form differs";
  if (TableLoader::Parse<Row>(*decoded, name) != first) return std::string(name) + ": decoded text differs";
  return {};
}

}  // namespace

std::string CheckTableText(std::string_view text, bool* loaded) {
  bool all = true;
  std::string fault;
  if (fault.empty()) fault = CheckAs<Effect>(text, "effects", all);
  if (fault.empty()) fault = CheckAs<Sound>(text, "Sound", all);
  if (fault.empty()) fault = CheckAs<Task>(text, "Task", all);
  if (fault.empty()) fault = CheckAs<BgImages>(text, "BgImages", all);
  if (fault.empty()) fault = CheckAs<Images>(text, "Images", all);
  if (loaded != nullptr) *loaded = all;
  return fault;
}

}  // namespace pl::fuzz
