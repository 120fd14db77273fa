// Gears: a child's property that follows a controller of its parent. Each gear keeps a
// value per page (and a default for pages it does not list). While a gear applies, the
// object's setters do not record; setters called by code record the value for the page
// that is selected at that moment.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "ui/GObject.h"

namespace ui {

class Controller;

class Gear {
public:
  Gear(GearType type, Controller* controller) : type_(type), controller_(controller) {}
  virtual ~Gear() = default;
  GearType Type() const { return type_; }
  Controller* GetController() const { return controller_; }
  // Sets the object's property for the controller's selected page.
  void Apply(GObject& obj);
  // Stores the object's current property as the selected page's value.
  virtual void Record(GObject& obj) = 0;
  // Takes the object's current property as the default for unlisted pages.
  virtual void Init(GObject& obj) = 0;

protected:
  virtual void DoApply(GObject& obj, int page) = 0;
  int Page() const;

private:
  GearType type_;
  Controller* controller_;
};

// Visible only on the listed pages.
class GearDisplay : public Gear {
public:
  explicit GearDisplay(Controller* c) : Gear(GearType::Display, c) {}
  void AddPage(int page) { pages_.insert(page); }
  bool Shows(int page) const { return pages_.count(page) > 0; }
  void Record(GObject&) override {}
  void Init(GObject&) override {}

protected:
  void DoApply(GObject& obj, int page) override;

private:
  std::set<int> pages_;
};

struct LookValue {
  float alpha = 1;
  float rotation = 0;
  bool gray = false;
  bool touchable = true;
};

// One value type per gear kind; the same shape for each.
template <typename T>
class GearValues : public Gear {
public:
  GearValues(GearType type, Controller* c) : Gear(type, c) {}
  void SetValue(int page, T value) { values_[page] = std::move(value); }
  const T* ValueFor(int page) const {
    auto it = values_.find(page);
    return it == values_.end() ? (default_ ? &*default_ : nullptr) : &it->second;
  }
  void Init(GObject& obj) override { default_ = Read(obj); }
  void Record(GObject& obj) override { values_[Page()] = Read(obj); }

protected:
  virtual T Read(const GObject& obj) const = 0;
  virtual void Write(GObject& obj, const T& value) const = 0;
  void DoApply(GObject& obj, int page) override {
    if (const T* v = ValueFor(page)) Write(obj, *v);
  }

private:
  std::map<int, T> values_;
  std::optional<T> default_;
};

class GearXY : public GearValues<Vec2> {
public:
  explicit GearXY(Controller* c) : GearValues(GearType::XY, c) {}
protected:
  Vec2 Read(const GObject& o) const override { return o.Position(); }
  void Write(GObject& o, const Vec2& v) const override { o.SetXY(v.x, v.y); }
};

class GearSize : public GearValues<Vec2> {
public:
  explicit GearSize(Controller* c) : GearValues(GearType::Size, c) {}
protected:
  Vec2 Read(const GObject& o) const override { return o.Size(); }
  void Write(GObject& o, const Vec2& v) const override { o.SetSize(v.x, v.y); }
};

class GearLook : public GearValues<LookValue> {
public:
  explicit GearLook(Controller* c) : GearValues(GearType::Look, c) {}
protected:
  LookValue Read(const GObject& o) const override { return {o.Alpha(), o.Rotation(), o.Gray(), o.Touchable()}; }
  void Write(GObject& o, const LookValue& v) const override;
};

class GearText : public GearValues<std::string> {
public:
  explicit GearText(Controller* c) : GearValues(GearType::Text, c) {}
protected:
  std::string Read(const GObject& o) const override { return o.Text(); }
  void Write(GObject& o, const std::string& v) const override;
};

class GearIcon : public GearValues<std::string> {
public:
  explicit GearIcon(Controller* c) : GearValues(GearType::Icon, c) {}
protected:
  std::string Read(const GObject& o) const override { return o.Icon(); }
  void Write(GObject& o, const std::string& v) const override { o.SetIcon(v); }
};

class GearColor : public GearValues<Color> {
public:
  explicit GearColor(Controller* c) : GearValues(GearType::Tint, c) {}
protected:
  Color Read(const GObject& o) const override { return o.GetColor().value_or(Color{}); }
  void Write(GObject& o, const Color& v) const override { o.SetColor(v); }
};

// Keeps setters from recording while a gear writes.
class GearLock {
public:
  explicit GearLock(GObject& o) : obj_(o), was_(o.gearLocked_) { o.gearLocked_ = true; }
  ~GearLock() { obj_.gearLocked_ = was_; }
  GearLock(const GearLock&) = delete;
  GearLock& operator=(const GearLock&) = delete;

private:
  GObject& obj_;
  bool was_;
};

std::unique_ptr<Gear> CreateGear(GearType type, Controller* controller);

}  // namespace ui
