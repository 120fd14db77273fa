#include "ui/ObjectPath.h"

#include <cmath>
#include <deque>
#include <vector>

#include "ui/GComponent.h"

namespace ui {

namespace {
std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) out.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

int AsIndex(std::string_view s) {
  if (s.empty() || s.size() > 6) return -1;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

GObject* Child(GComponent& c, std::string_view seg) {
  if (GObject* o = c.GetChild(seg)) return o;
  int i = AsIndex(seg);
  return i >= 0 ? c.GetChildAt(i) : nullptr;
}

std::string Num(float v) {
  float r = std::round(v * 10) / 10;
  std::string s = std::to_string(r);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

void Dump(const GObject& o, int depth, std::string& out) {
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += (o.Name().empty() ? "-" : o.Name()) + " " + TypeName(o.Type()) + " " + Num(o.X()) + " " + Num(o.Y()) + " " +
         Num(o.Width()) + " " + Num(o.Height()) + " " + (o.IsVisible() ? "visible" : "hidden") + "\n";
  if (const auto* c = dynamic_cast<const GComponent*>(&o))
    for (int i = 0; i < c->NumChildren(); ++i) Dump(*c->GetChildAt(i), depth + 1, out);
}
}  // namespace

GObject* FindByPath(GObject& start, std::string_view path) {
  std::vector<std::string_view> segs = Split(path);
  if (segs.empty()) return &start;
  GObject* cur = nullptr;
  // First segment: breadth-first below the start.
  std::deque<GObject*> queue{&start};
  while (!queue.empty() && !cur) {
    GObject* o = queue.front();
    queue.pop_front();
    if (auto* c = dynamic_cast<GComponent*>(o)) {
      if (GObject* hit = c->GetChild(segs[0])) {
        cur = hit;
        break;
      }
      for (int i = 0; i < c->NumChildren(); ++i) queue.push_back(c->GetChildAt(i));
    }
  }
  if (!cur) {
    if (auto* c = dynamic_cast<GComponent*>(&start)) cur = Child(*c, segs[0]);
  }
  for (std::size_t i = 1; cur && i < segs.size(); ++i) {
    auto* c = dynamic_cast<GComponent*>(cur);
    cur = c ? Child(*c, segs[i]) : nullptr;
  }
  return cur;
}

std::string DumpTree(const GObject& obj) {
  std::string out;
  Dump(obj, 0, out);
  return out;
}

}  // namespace ui
