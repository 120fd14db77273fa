// Object paths for automation and tests: "GameWnd/boxs/0" names the first object called
// "GameWnd" found under the start (breadth first), then direct children by name, or by
// index among the children when a segment is a number. DumpTree prints a subtree.
#pragma once
#include <string>
#include <string_view>

namespace ui {

class GObject;

GObject* FindByPath(GObject& start, std::string_view path);
// One line per object, indented by depth: name, type, x, y, width, height, visible.
std::string DumpTree(const GObject& obj);

}  // namespace ui
