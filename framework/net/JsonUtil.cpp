#include "framework/net/JsonUtil.h"

#include "engine/Log.h"

namespace pl::json_detail {

void LogError(std::string_view what, std::string_view text) {
  // Enough of the text to recognise it; stored values can be long.
  constexpr std::size_t kShown = 120;
  std::string line = "Json解析错误：";
  line += what;
  line += " 文本：";
  line += text.substr(0, kShown);
  if (text.size() > kShown) line += "…";
  engine::Log::Error(line);
}

}  // namespace pl::json_detail
