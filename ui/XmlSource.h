// A parsed XML file kept with its line table, so any node can be named as file:line in
// load errors. Errors go to the engine log as "<file>:<line>: <message>".
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "ui/Ease.h"
#include "ui/Types.h"

namespace ui {

struct ComponentSource {
  std::string file;
  std::string text;
  pugi::xml_document doc;
  std::vector<std::size_t> lineStarts;

  // Null after logging the parse error with its line.
  static std::unique_ptr<ComponentSource> Parse(std::string file, std::string text);
  int LineOf(const pugi::xml_node& node) const;
  int LineOfOffset(std::ptrdiff_t offset) const;
};

// Reads typed attributes and reports the first problem with file and line.
class XmlReader {
public:
  explicit XmlReader(const ComponentSource& src) : src_(src) {}
  bool Ok() const { return ok_; }
  // Logs "<file>:<line>: <message>" once per reader (the first error stops a build).
  void Fail(const pugi::xml_node& node, const std::string& message);
  const std::string& File() const { return src_.file; }

  std::optional<std::string> Str(const pugi::xml_node& n, const char* name) const;
  float Float(const pugi::xml_node& n, const char* name, float def);
  int Int(const pugi::xml_node& n, const char* name, int def);
  bool Bool(const pugi::xml_node& n, const char* name, bool def);
  Vec2 Pair(const pugi::xml_node& n, const char* name, Vec2 def);
  Color ColorAttr(const pugi::xml_node& n, const char* name, Color def);
  EaseType Ease(const pugi::xml_node& n, const char* name, EaseType def);
  // Value must be one of `choices`; returns its index, or def when absent.
  int Choice(const pugi::xml_node& n, const char* name, const std::vector<std::string_view>& choices, int def);
  // Every attribute must be in `known` (catches typos that would mis-render silently).
  void CheckAttributes(const pugi::xml_node& n, const std::vector<std::string_view>& known);

private:
  const ComponentSource& src_;
  bool ok_ = true;
};

// Strict number parsing for package text.
std::optional<float> ParseFloat(std::string_view s);
std::optional<std::pair<float, float>> ParsePair(std::string_view s);

}  // namespace ui
