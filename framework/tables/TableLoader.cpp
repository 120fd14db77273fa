/*
 * Reads a table file, decodes it if it carries the marker, and fills typed rows from its
 * tab-separated lines. The steps run in that order, and a failure in one ends the load with a log
 * line. ParseRows is not a template: it reaches the rows through RowSink and the cells through
 * each column's assign function, so one body serves every row type.
 */
#include "framework/tables/TableLoader.h"

#include <utility>

#include "engine/App.h"
#include "engine/Log.h"
#include "framework/tables/Base64.h"
#include "framework/tables/TextLines.h"

namespace pl {
namespace {

std::string BadCellText(std::size_t row, std::size_t column, std::string_view name,
                        std::string_view want, std::string_view get) {
  std::string text = "表数据错误: Row=";
  text += std::to_string(row);
  text += " Column=";
  text += std::to_string(column);
  text += " Name=";
  text += name;
  text += " Want=";
  text += want;
  text += " Get=";
  text += get;
  return text;
}

}  // namespace

std::optional<std::string> TableLoader::LoadText(const std::string& name) {
  if (name.empty()) {
    engine::Log::Error("表名有问题");
    return std::nullopt;
  }
  std::optional<std::vector<std::uint8_t>> bytes;
  if (engine::App::Exists()) {
    // A ".txt" file wins over one without extension of the same name.
    const engine::Resources& resources = engine::App::Current().resources();
    for (const char* ext : {".txt", ".tsv", ""}) {
      const std::string path = "cfg/" + name + ext;
      if (!resources.Resolve(path, {})) continue;
      bytes = resources.LoadBytes(path);
      // The first path that resolves settles the choice; the remaining extensions are not tried,
      // whatever its load returns.
      break;
    }
  }
  if (!bytes) {
    engine::Log::Error(name);
    return std::nullopt;
  }
  return std::string(bytes->begin(), bytes->end());
}

std::optional<std::string> TableLoader::DecodeText(std::string_view text, const std::string& name) {
  if (text.find(kMarker) == std::string_view::npos) return std::string(text);
  std::string stripped;
  stripped.reserve(text.size());
  std::size_t start = 0;
  while (true) {
    // Copies the stretches between markers in a single pass: "QbrovaneQ==" becomes "QQ==". When no
    // marker is left, the tail is copied and the loop ends.
    const std::size_t at = text.find(kMarker, start);
    stripped.append(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + kMarker.size();
  }
  // A byte order mark is not in the Base64 alphabet and would fail the decoding, so it goes first.
  std::optional<std::string> decoded = DecodeBase64(StripBom(stripped));
  if (!decoded) engine::Log::Error("表格文件解码失败：" + name);
  return decoded;
}

bool TableLoader::ParseRows(std::string_view text, const std::string& name,
                            std::span<const TableColumn> columns, RowSink& sink) {
  std::optional<std::string> decoded = DecodeText(text, name);
  if (!decoded) return false;
  const std::vector<std::string_view> lines = SplitLines(StripBom(*decoded));
  if (lines.size() <= 2) {
    engine::Log::Error("表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：" + name);
    return false;
  }

  // Column k of a value line is the k-th non-empty name; unknown names map to nothing.
  std::vector<const TableColumn*> map;
  for (std::string_view member : SplitTabs(lines[1])) {
    // An empty name takes no slot: with the names ID, blank, Name, the second cell of a value line
    // feeds Name.
    if (member.empty()) continue;
    const TableColumn* found = nullptr;
    for (const TableColumn& c : columns) {
      if (c.name == member) {
        found = &c;
        break;
      }
    }
    // An unknown name still pushes its null, which keeps the later columns in step with their
    // cells.
    map.push_back(found);
  }

  // All rows are created with their defaults before any cell is assigned, so At can hand out
  // references that stay put.
  sink.Resize(lines.size() - 2);
  for (std::size_t i = 2; i < lines.size(); ++i) {
    TableRow& row = sink.At(i - 2);
    const std::vector<std::string_view> cells = SplitTabs(lines[i]);
    // A short line leaves its remaining members at their defaults, and surplus cells are ignored.
    for (std::size_t k = 0; k < map.size() && k < cells.size(); ++k) {
      const TableColumn* column = map[k];
      if (column == nullptr || cells[k].empty()) continue;
      // A bad cell is logged and the parse goes on. Row counts file lines from 1, so the first
      // value line is reported as Row=3.
      if (!column->assign(row, cells[k], *column))
        engine::Log::Error(BadCellText(i + 1, k + 1, column->name, column->typeName, cells[k]));
    }
  }
  return true;
}

}  // namespace pl
