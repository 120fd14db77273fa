// Turns a configuration table (tab-separated text under "cfg/") into typed rows.
// Line 1 holds captions for people, line 2 the member names, each later line one row.
// Failures are logged through the engine log: the caller gets no rows (whole table) or a
// row whose bad cell kept its default.
#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/TableRow.h"

namespace pl {

class TableLoader {
public:
  // Loads the text resource "cfg/" + name and parses it.
  template <typename Row>
  static std::optional<std::vector<Row>> Load(const std::string& name) {
    std::optional<std::string> text = LoadText(name);
    if (!text) return std::nullopt;
    return Parse<Row>(*text, name);
  }

  // Parses table text as read from a file (an encoded file included); `name` is used in the
  // log lines only.
  template <typename Row>
  static std::optional<std::vector<Row>> Parse(std::string_view text, const std::string& name) {
    std::vector<Row> rows;
    Sink<Row> sink(rows);
    if (!ParseRows(text, name, Row::Columns(), sink)) return std::nullopt;
    return rows;
  }

  // The marker word of the encoded form: removed everywhere, the rest is Base64.
  static constexpr std::string_view kMarker = "brovane";

  // Table text as the rows see it: decoded when the marker is present. Nullopt (logged)
  // when the encoded text is not Base64.
  static std::optional<std::string> DecodeText(std::string_view text, const std::string& name);

private:
  class RowSink {
  public:
    virtual void Resize(std::size_t count) = 0;
    virtual TableRow& At(std::size_t index) = 0;

  protected:
    ~RowSink() = default;
  };
  template <typename Row>
  class Sink final : public RowSink {
  public:
    explicit Sink(std::vector<Row>& rows) : rows_(rows) {}
    void Resize(std::size_t count) override { rows_.resize(count); }
    TableRow& At(std::size_t index) override { return rows_[index]; }

  private:
    std::vector<Row>& rows_;
  };

  static std::optional<std::string> LoadText(const std::string& name);
  static bool ParseRows(std::string_view text, const std::string& name,
                        std::span<const TableColumn> columns, RowSink& sink);
};

}  // namespace pl
