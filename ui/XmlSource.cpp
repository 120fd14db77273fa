/*
 * Parses XML while keeping a table of line starts, and reads typed attributes from the resulting
 * nodes. The readers share one pattern: a missing attribute gives the default silently, while a
 * malformed one calls Fail and also gives the default. Reading therefore carries on after an
 * error, and the caller has to check Ok() before using the result. A reader holds only a reference
 * to its source, which must outlive it.
 */
#include "ui/XmlSource.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Log.h"

namespace ui {

std::unique_ptr<ComponentSource> ComponentSource::Parse(std::string file, std::string text) {
  auto src = std::make_unique<ComponentSource>();
  src->file = std::move(file);
  src->text = std::move(text);
  src->lineStarts.push_back(0);
  for (std::size_t i = 0; i < src->text.size(); ++i)
    if (src->text[i] == '\n') src->lineStarts.push_back(i + 1);
  // Fixing the encoding to UTF-8 avoids a conversion, so the parser's offsets match the byte
  // positions in the line table.
  pugi::xml_parse_result r = src->doc.load_buffer(src->text.data(), src->text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!r) {
    engine::Log::Error(src->file + ":" + std::to_string(src->LineOfOffset(r.offset)) + ": XML error: " + r.description());
    return nullptr;
  }
  return src;
}

int ComponentSource::LineOfOffset(std::ptrdiff_t offset) const {
  if (offset < 0) return 0;
  auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), static_cast<std::size_t>(offset));
  return static_cast<int>(it - lineStarts.begin());
}

int ComponentSource::LineOf(const pugi::xml_node& node) const { return LineOfOffset(node.offset_debug()); }

void XmlReader::Fail(const pugi::xml_node& node, const std::string& message) {
  // Later errors are dropped, and ok_ never returns to true, so a reader that has failed stays
  // failed.
  if (!ok_) return;
  ok_ = false;
  engine::Log::Error(src_.file + ":" + std::to_string(src_.LineOf(node)) + ": " + message);
}

std::optional<float> ParseFloat(std::string_view s) {
  std::string v(s);
  if (v.empty() || v.size() > 32) return std::nullopt;
  char* end = nullptr;
  float f = std::strtof(v.c_str(), &end);
  // The whole text must be consumed, so "1.5x" fails. The finite check is needed because strtof
  // also accepts "inf" and "nan".
  if (!end || *end != 0 || !std::isfinite(f) || std::fabs(f) > 1e7f) return std::nullopt;
  return f;
}

std::optional<std::pair<float, float>> ParsePair(std::string_view s) {
  std::size_t comma = s.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  auto a = ParseFloat(s.substr(0, comma));
  // Everything after the first comma must be one number, so "1,2,3" and "1," both fail.
  auto b = ParseFloat(s.substr(comma + 1));
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

std::optional<std::string> XmlReader::Str(const pugi::xml_node& n, const char* name) const {
  pugi::xml_attribute a = n.attribute(name);
  if (!a) return std::nullopt;
  return std::string(a.value());
}

float XmlReader::Float(const pugi::xml_node& n, const char* name, float def) {
  pugi::xml_attribute a = n.attribute(name);
  if (!a) return def;
  auto v = ParseFloat(a.value());
  if (!v) {
    Fail(n, std::string("bad number in ") + name + "=\"" + a.value() + "\"");
    return def;
  }
  return *v;
}

int XmlReader::Int(const pugi::xml_node& n, const char* name, int def) {
  pugi::xml_attribute a = n.attribute(name);
  if (!a) return def;
  auto v = ParseFloat(a.value());
  // Integers go through the float parser, so "3.0" is accepted as 3 while "2.5" fails. Up to the
  // 1e6 limit a float holds every whole number exactly, and the cast cannot overflow.
  if (!v || *v != std::floor(*v) || std::fabs(*v) > 1e6f) {
    Fail(n, std::string("bad integer in ") + name + "=\"" + a.value() + "\"");
    return def;
  }
  return static_cast<int>(*v);
}

bool XmlReader::Bool(const pugi::xml_node& n, const char* name, bool def) {
  pugi::xml_attribute a = n.attribute(name);
  if (!a) return def;
  // Only these exact lower-case words count; "1" or "True" is an error.
  std::string_view v = a.value();
  if (v == "true") return true;
  if (v == "false") return false;
  Fail(n, std::string("bad boolean in ") + name + "=\"" + a.value() + "\" (true or false)");
  return def;
}

Vec2 XmlReader::Pair(const pugi::xml_node& n, const char* name, Vec2 def) {
  pugi::xml_attribute a = n.attribute(name);
  if (!a) return def;
  auto v = ParsePair(a.value());
  if (!v) {
    Fail(n, std::string("bad pair in ") + name + "=\"" + a.value() + "\" (x,y)");
    return def;
  }
  return {v->first, v->second};
}

Color XmlReader::ColorAttr(const pugi::xml_node& n, const char* name, Color def) {
  pugi::xml_attribute a = n.attribute(name);
  if (!a) return def;
  auto c = ParseColor(a.value());
  if (!c) {
    Fail(n, std::string("bad colour in ") + name + "=\"" + a.value() + "\" (#rrggbb or #rrggbbaa)");
    return def;
  }
  return *c;
}

EaseType XmlReader::Ease(const pugi::xml_node& n, const char* name, EaseType def) {
  pugi::xml_attribute a = n.attribute(name);
  if (!a) return def;
  auto e = ParseEase(a.value());
  if (!e) {
    Fail(n, std::string("unknown ease \"") + a.value() + "\"");
    return def;
  }
  return *e;
}

int XmlReader::Choice(const pugi::xml_node& n, const char* name, const std::vector<std::string_view>& choices, int def) {
  pugi::xml_attribute a = n.attribute(name);
  if (!a) return def;
  // The result is a position, so the order of choices matters to the caller: with {"left",
  // "right"}, "right" gives 1. The match is case-sensitive.
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i] == a.value()) return static_cast<int>(i);
  std::string list;
  for (auto c : choices) list += (list.empty() ? "" : ", ") + std::string(c);
  Fail(n, std::string("bad value ") + name + "=\"" + a.value() + "\" (one of " + list + ")");
  return def;
}

void XmlReader::CheckAttributes(const pugi::xml_node& n, const std::vector<std::string_view>& known) {
  for (pugi::xml_attribute a : n.attributes())
    if (std::find(known.begin(), known.end(), std::string_view(a.name())) == known.end()) {
      Fail(n, std::string("unknown attribute \"") + a.name() + "\" on <" + n.name() + ">");
      // Stops at the first unknown name, since Fail would not log a second one.
      return;
    }
}

}  // namespace ui
