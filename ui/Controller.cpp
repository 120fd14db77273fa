#include "ui/Controller.h"

#include <string>

#include "engine/Log.h"
#include "ui/GComponent.h"

namespace ui {

void Controller::SetPages(std::vector<std::string> names) {
  pages_ = std::move(names);
  if (selected_ >= PageCount()) selected_ = 0;
}

void Controller::CopyPages(const Controller& other) {
  pages_ = other.pages_;
  if (selected_ >= PageCount()) selected_ = 0;
  if (other.PageCount() > 0) SetSelectedIndex(other.selected_);
}

const std::string& Controller::PageName(int index) const {
  static const std::string kNone;
  if (index < 0 || index >= PageCount()) return kNone;
  return pages_[static_cast<std::size_t>(index)];
}

int Controller::PageIndex(std::string_view name) const {
  for (int i = 0; i < PageCount(); ++i)
    if (pages_[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

void Controller::SetSelectedIndexSilently(int index) {
  if (index >= 0 && index < PageCount()) selected_ = index;
}

void Controller::SetSelectedIndex(int index) {
  if (index < 0 || index >= PageCount()) {
    engine::Log::Error("controller \"" + name_ + "\": no page " + std::to_string(index) + " of " +
                       std::to_string(PageCount()));
    return;
  }
  if (index == selected_) return;
  previous_ = selected_;
  selected_ = index;
  if (owner_) owner_->ApplyController(*this);
  auto copy = listeners_;
  for (auto& l : copy) l.fn(*this);
}

void Controller::SetSelectedPage(std::string_view name) {
  int index = PageIndex(name);
  if (index < 0) {
    engine::Log::Error("controller \"" + name_ + "\": no page \"" + std::string(name) + "\"");
    return;
  }
  SetSelectedIndex(index);
}

int Controller::OnChanged(std::function<void(Controller&)> fn) {
  int id = nextId_++;
  listeners_.push_back({id, std::move(fn)});
  return id;
}

void Controller::OffChanged(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

}  // namespace ui
