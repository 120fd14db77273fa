// Buttons and labels: components whose "title" child shows the text and "icon" child the
// icon. A button is common, check (click toggles selected) or radio (click selects; with a
// related controller of the parent, the button is selected on its page). A "button"
// controller, when present, shows pages up / down / over / selectedOver.
#pragma once
#include <memory>
#include <string>

#include "ui/GComponent.h"

namespace ui {

class Controller;

// Title/icon pass-through shared by labels and buttons.
class GLabel : public GComponent {
public:
  GLabel() : GComponent(ObjectType::Label) { SetOpaque(true); }
  explicit GLabel(ObjectType type) : GComponent(type) { SetOpaque(true); }
  std::string Text() const override { return title_; }
  std::string Icon() const override { return icon_; }
  void SetIcon(std::string_view url) override;
  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view t) { SetText(t); }
  std::optional<Color> GetColor() const override;
  void SetColor(const Color& c) override;
  // Finds "title" and "icon" (call after the children exist).
  virtual void Setup();

protected:
  void OnSetText(std::string_view text) override;
  GObject* title_obj_ = nullptr;
  GObject* icon_obj_ = nullptr;

private:
  std::string title_;
  std::string icon_;
};

enum class ButtonMode { Common, Check, Radio };

class GButton : public GLabel {
public:
  GButton() : GLabel(ObjectType::Button) {}
  ButtonMode Mode() const { return mode_; }
  void SetMode(ButtonMode m) { mode_ = m; }
  bool Selected() const { return selected_; }
  void SetSelected(bool s);
  // Gray look only; SetEnabled(false) is gray and untouchable.
  bool Grayed() const { return Gray(); }
  void SetGrayed(bool g) { SetGray(g); }
  bool Enabled() const { return Touchable(); }
  void SetEnabled(bool e);
  const std::string& Sound() const { return sound_; }
  void SetSound(std::string s) { sound_ = std::move(s); }
  // Radio group: the parent's controller and this button's page in it.
  void SetRelatedController(Controller* c, int page);
  bool IsDown() const { return down_; }
  void Setup() override;

private:
  void SetState(const char* page);
  void UpdateState();
  ButtonMode mode_ = ButtonMode::Common;
  bool selected_ = false;
  bool down_ = false;
  std::string sound_;
  Controller* buttonController_ = nullptr;
  Controller* related_ = nullptr;
  std::weak_ptr<void> relatedLife_;  // the controller's owner
  bool relatedOwned_ = false;
  int relatedPage_ = -1;
  bool setUp_ = false;
};

}  // namespace ui
