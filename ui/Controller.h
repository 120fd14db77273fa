// A controller: a named set of pages with one selected. Changing the page lets the gears of
// the owner's children follow, then runs the onChanged listeners.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class GComponent;

class Controller {
public:
  explicit Controller(std::string name = {}) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  GComponent* Owner() const { return owner_; }
  void SetOwner(GComponent* owner) { owner_ = owner; }

  int PageCount() const { return static_cast<int>(pages_.size()); }
  void AddPage(std::string name) { pages_.push_back(std::move(name)); }
  void SetPages(std::vector<std::string> names);
  // Copies the page names and the selection of `other` (the selection change fires onChanged).
  void CopyPages(const Controller& other);
  const std::string& PageName(int index) const;
  // -1 when no page has that name.
  int PageIndex(std::string_view name) const;

  int SelectedIndex() const { return selected_; }
  int PreviousIndex() const { return previous_; }
  // Out of range: logged, nothing changes. Same page: nothing happens.
  void SetSelectedIndex(int index);
  const std::string& SelectedPage() const { return PageName(selected_); }
  void SetSelectedPage(std::string_view name);
  // Sets the page without running gears or listeners (loading).
  void SetSelectedIndexSilently(int index);

  int OnChanged(std::function<void(Controller&)> fn);
  void OffChanged(int id);

private:
  std::string name_;
  GComponent* owner_ = nullptr;
  std::vector<std::string> pages_;
  int selected_ = 0;
  int previous_ = -1;
  struct Listener { int id; std::function<void(Controller&)> fn; };
  std::vector<Listener> listeners_;
  int nextId_ = 1;
};

}  // namespace ui
