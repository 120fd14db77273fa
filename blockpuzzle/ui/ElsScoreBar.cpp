/*
 * Drives the two number displays, the guide label and the pause button, all looked up once by name
 * in the constructor. A missing child is logged and stays null, and the methods that use it then
 * skip it, so the rest of the bar keeps working. The numbers count by tweens, and a new label fade
 * replaces the one before.
 */
#include "blockpuzzle/ui/ElsScoreBar.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/locale/TextFormat.h"
#include "framework/ui/MText.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GProgressBar.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"

namespace pl {

ElsScoreBar::ElsScoreBar(ui::GComponent& view)
    : pause_(view.GetChild("_PauseBtn")),
      label_(view.GetChild("_GuideLab")),
      best_(view.GetChildAs<ui::GProgressBar>("_MaxScoreLab")),
      score_(view.GetChildAs<ui::GProgressBar>("_Score")) {
  if (!pause_ || !label_ || !best_ || !score_)
    engine::Log::Error("1010AddOneWnd 缺少子对象：_PauseBtn / _GuideLab / _MaxScoreLab / _Score");
  if (pause_) pause_->OnClick([](ui::EventContext&) { MsgBus::PostNil(MsgId::Pause); });
  if (label_) label_->SetAlpha(0);
}

void ElsScoreBar::Update(int score, int best) {
  // With 300 shown, a best of 450 starts a count and 200 changes nothing. The maximum goes up
  // first so that the target lies within the bar's range.
  if (best_ && best_->Value() < static_cast<float>(best)) {
    if (best_->Max() < static_cast<float>(best)) best_->SetMax(static_cast<float>(best));
    best_->TweenValue(static_cast<float>(best), NumberSeconds);
  }
  if (score_) {
    score_->SetMax(static_cast<float>(score));
    score_->TweenValue(static_cast<float>(score), NumberSeconds);
  }
}

void ElsScoreBar::ShowLabel(std::string_view key) {
  if (!label_) return;
  const std::string k(key);
  if (FormatText(k, {std::string("\n")}).empty()) engine::Log::Error("引导文字格式化失败：" + k);
  MTextFormat(*label_, k, {"\n"});
  // Drops a fade-out still waiting from HideLabel, which would otherwise hide the new text.
  if (ui::GRoot* root = ui::GRoot::Current()) root->Tweens().Kill(label_);
  label_->TweenFade(1, LabelInSeconds);
}

void ElsScoreBar::HideLabel(float delay) {
  if (!label_) return;
  if (ui::GRoot* root = ui::GRoot::Current()) root->Tweens().Kill(label_);
  label_->TweenFade(0, LabelOutSeconds).SetDelay(delay);
}

void ElsScoreBar::SetPauseVisible(bool visible) {
  if (pause_) pause_->SetVisible(visible);
}

}  // namespace pl
