#include "ui/GButton.h"

#include "ui/Controller.h"
#include "ui/GRoot.h"

namespace ui {

void GLabel::Setup() {
  title_obj_ = GetChild("title");
  icon_obj_ = GetChild("icon");
  if (title_obj_ && title_.empty()) title_ = title_obj_->Text();
  if (icon_obj_ && icon_.empty()) icon_ = icon_obj_->Icon();
}

void GLabel::OnSetText(std::string_view text) {
  title_ = std::string(text);
  if (title_obj_) title_obj_->SetText(text);
  RecordGear(GearType::Text);
  MarkDirty();
}

void GLabel::SetIcon(std::string_view url) {
  icon_ = std::string(url);
  if (icon_obj_) icon_obj_->SetIcon(url);
  RecordGear(GearType::Icon);
}

std::optional<Color> GLabel::GetColor() const { return title_obj_ ? title_obj_->GetColor() : std::nullopt; }

void GLabel::SetColor(const Color& c) {
  if (title_obj_) title_obj_->SetColor(c);
  RecordGear(GearType::Tint);
}

void GButton::Setup() {
  GLabel::Setup();
  buttonController_ = GetController("button");
  if (setUp_) return;
  setUp_ = true;
  // Registered first, so selection changes before the user's click listeners run.
  On(EventType::TouchBegin, [this](EventContext&) {
    down_ = true;
    UpdateState();
  });
  On(EventType::TouchEnd, [this](EventContext&) {
    down_ = false;
    UpdateState();
  });
  On(EventType::Click, [this](EventContext&) {
    if (!sound_.empty())
      if (GRoot* root = GRoot::Current()) root->PlayClickSound(sound_);
    if (mode_ == ButtonMode::Check) {
      SetSelected(!selected_);
    } else if (mode_ == ButtonMode::Radio) {
      SetSelected(true);
    }
  });
  UpdateState();
}

void GButton::SetSelected(bool s) {
  if (mode_ == ButtonMode::Common) s = false;
  if (selected_ == s) return;
  selected_ = s;
  UpdateState();
  if (selected_ && related_ && relatedPage_ >= 0 && (!relatedOwned_ || !relatedLife_.expired())) related_->SetSelectedIndex(relatedPage_);
  EventContext ctx;
  ctx.type = EventType::Changed;
  ctx.initiator = this;
  Dispatch(ctx);
}

void GButton::SetEnabled(bool e) {
  SetGray(!e);
  SetTouchable(e);
}

void GButton::SetRelatedController(Controller* c, int page) {
  related_ = c;
  relatedPage_ = page;
  relatedLife_.reset();
  relatedOwned_ = c && c->Owner();
  if (!c) return;
  if (relatedOwned_) relatedLife_ = c->Owner()->LifeToken();
  c->OnChanged([this, life = std::weak_ptr<void>(LifeToken())](Controller& ctl) {
    if (life.expired()) return;
    bool mine = ctl.SelectedIndex() == relatedPage_;
    if (mine != selected_) {
      selected_ = mine;
      UpdateState();
    }
  });
  if (c->SelectedIndex() == page) {
    selected_ = true;
    UpdateState();
  }
}

void GButton::SetState(const char* page) {
  if (!buttonController_) return;
  int i = buttonController_->PageIndex(page);
  if (i < 0 && std::string_view(page) == "selectedOver") i = buttonController_->PageIndex("down");
  if (i >= 0) buttonController_->SetSelectedIndex(i);
}

void GButton::UpdateState() {
  if (down_) SetState(selected_ ? "selectedOver" : "down");
  else SetState(selected_ ? "down" : "up");
}

}  // namespace ui
