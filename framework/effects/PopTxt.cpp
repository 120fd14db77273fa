/*
 * Shows pooled text labels inside a caller's component: ShowIn attaches the label, tweens pop,
 * drift and fade it, and a separate delayed call returns the instance. Ownership of the label
 * alternates between the parent component and parked_, while visual_ just refers to it. Reset
 * parks the label and blanks its texts, so no old text comes back with the next play.
 */
#include "framework/effects/PopTxt.h"

#include "framework/core/ScreenInfo.h"
#include "framework/pool/ObjectPool.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"

namespace pl {
namespace {
constexpr float kPark = -5000;
}

FloatingText::FloatingText() : release_([this] { ObjectPool::Release(this); }) {}
FloatingText::~FloatingText() = default;

ui::GComponent* FloatingText::EnsureVisual(const char* component) {
  if (ui::GComponent* v = visual_.Get()) return v;
  auto obj = effects::CreateComponent(PopTxt::Package, component);
  if (!obj) return nullptr;
  obj->SetTouchable(false);
  obj->SetPivot(0.5f, 0.5f, true);
  obj->SetXY(kPark, kPark);
  visual_.Set(static_cast<ui::GComponent*>(obj.get()));
  parked_ = std::move(obj);
  return visual_.Get();
}

ui::GComponent* FloatingText::ShowIn(const char* component, ui::GComponent* parent, float x, float y) {
  ui::GComponent* v = EnsureVisual(component);
  if (v == nullptr || parent == nullptr) return nullptr;
  // parked_ is filled after creation or Park, and its ownership passes to parent here; a label
  // still in a tree is re-parented instead.
  if (parked_) parent->AddChild(std::move(parked_));
  else parent->Adopt(*v);
  v->SetXY(x, y);
  v->SetAlpha(1);
  return v;
}

void FloatingText::Park() {
  ui::GComponent* v = visual_.Get();
  if (v == nullptr) return;
  // Tweens go first, or a leftover move or fade would keep changing the parked label.
  if (ui::GRoot* root = effects::Root()) root->Tweens().Kill(v);
  // RemoveChild hands ownership back, so the label can outlive the component it was shown in.
  if (v->Parent() != nullptr) parked_ = v->Parent()->RemoveChild(v);
  v->SetXY(kPark, kPark);
}

void FloatingText::ReleaseAfter(float seconds) {
  ui::GRoot* root = effects::Root();
  if (root == nullptr) return release_();
  root->Tweens().DelayedCall(seconds).OnComplete([release = release_](ui::GTweener&) { release(); });
}

void FloatingText::SetChildText(ui::GComponent& label, const char* child, const std::string& text) {
  if (ui::GObject* t = label.GetChild(child)) t->SetText(text);
}

const char* PopTxt::TitleForStyle(int style) {
  switch (style) {
    case 1: return "title1";
    case 2: return "title2";
    case 3: return "title3";
    default: return "title4";
  }
}

PopTxt* PopTxt::Play(float x, float y, const std::string& text, float holdSeconds, int style,
                     ui::GComponent* parent, int direction) {
  auto* fx = ObjectPool::Get<PopTxt>();
  ui::GComponent* v = fx->ShowIn(Component, parent, x, y);
  if (v != nullptr) {
    v->SetRenderLayer(ScreenInfo::TipLayer);
    // Zero scale hides the label through the 0.1 s delay before it pops in.
    v->SetScale(0, 0);
    SetChildText(*v, TitleForStyle(style), text);
    v->TweenScale({1, 1}, 0.22f).SetDelay(0.1f).SetEase(ui::EaseType::CircOut);
    // Testing against != 0 keeps negative odd directions going up, since -3 % 2 is -1; from y 300,
    // direction 1 ends at 230.
    v->TweenMoveY(y + (direction % 2 != 0 ? -70.0f : 70.0f), 1.7f);
    v->TweenFade(0, 0.95f).SetDelay(0.75f);
  }
  // The release does not hang on the fade: a label destroyed with its parent still frees
  // the pooled instance.
  fx->ReleaseAfter(0.75f + 0.95f + holdSeconds);
  return fx;
}

// All four titles are blanked because Play writes only one, and another style's old text would
// show beside it.
void PopTxt::Reset() {
  Park();
  if (ui::GComponent* v = Visual())
    for (const char* t : {"title1", "title2", "title3", "title4"}) SetChildText(*v, t, "");
}

float Pop2Txt::Rise(int heightIndex) {
  static constexpr float kRise[] = {60, 70, 80, 70, 60};
  // Outside 0 to 4 the label pops and fades without rising; index 2 takes it from y 300 to 220.
  return heightIndex >= 0 && heightIndex < 5 ? kRise[heightIndex] : 0;
}

Pop2Txt* Pop2Txt::Play(float x, float y, const std::string& text, float holdSeconds, ui::GComponent* parent,
                       int heightIndex) {
  auto* fx = ObjectPool::Get<Pop2Txt>();
  ui::GComponent* v = fx->ShowIn(Component, parent, x, y);
  if (v != nullptr) {
    // Its notices ("no video ready") come up while a window is open: they must not hide under it.
    v->SetRenderLayer(ScreenInfo::TipLayer);
    SetChildText(*v, "title1", text);
    v->TweenScale({1, 1}, 0.22f).SetDelay(0.1f).SetEase(ui::EaseType::CircOut);
    v->TweenMoveY(y - Rise(heightIndex), 0.95f);
    v->TweenFade(0, 2).SetDelay(0.4f);
  }
  // The fade ends at 2.4 s, so a hold of 0.5 releases at 2.9 s.
  fx->ReleaseAfter(0.4f + 2 + holdSeconds);
  return fx;
}

void Pop2Txt::SetColor(const ui::Color& color) {
  if (ui::GComponent* v = Visual())
    if (ui::GObject* t = v->GetChild("title1")) t->SetColor(color);
}

void Pop2Txt::Reset() {
  Park();
  if (ui::GComponent* v = Visual()) {
    SetChildText(*v, "title1", "");
    // A colour set for one notice must not carry over to the next.
    SetColor(ui::Color{1, 1, 1, 1});
  }
}

}  // namespace pl
