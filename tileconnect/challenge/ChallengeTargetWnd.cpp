/*
 * Fills the goal window as it opens and lets the start button close it. The time is read from
 * levelTimeMs_ at that moment, so Setup must come first.
 */
#include "tileconnect/challenge/ChallengeTargetWnd.h"

#include "engine/Log.h"
#include "framework/time/CountdownText.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"

namespace pl {

ChallengeTargetWnd::ChallengeTargetWnd() = default;
ChallengeTargetWnd::~ChallengeTargetWnd() = default;

void ChallengeTargetWnd::OnOpen() {
  BaseWnd::OnOpen();
  ui::GComponent* view = GetView();
  SetTitle("目标![大]");
  if (ui::GObject* desc = view->GetChild("_DescLab"))
    desc->SetTextKeyFormat("{0}分钟内消除所有方块!", {CountdownText::Format(levelTimeMs_, false)});
  else
    engine::Log::Error("ChallengeTargetWnd 缺少子对象：_DescLab");
  auto* start = view->GetChildAs<ui::GButton>("_StartBtn");
  if (!start) {
    engine::Log::Error("ChallengeTargetWnd 缺少子对象：_StartBtn");
    return;
  }
  start->SetTextKey("开始游戏");
  // Expires with the window, so a click delivered later does not reach a destroyed object.
  std::weak_ptr<int> life = life_;
  start->OnClick([this, life](ui::EventContext&) {
    if (!life.expired()) Close();
  });
}

}  // namespace pl
