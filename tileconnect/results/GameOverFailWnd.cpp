/*
 * Shows the lost level and leads on to its replay when closed. There is no Setup: the level is
 * read on opening, so the window must open while the lost level is still the current one. The
 * button only closes; the restart message is posted from OnClose, so other ways of closing restart
 * the level too.
 */
#include "tileconnect/results/GameOverFailWnd.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/results/FitTitle.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"

namespace pl {

GameOverFailWnd::GameOverFailWnd() = default;
GameOverFailWnd::~GameOverFailWnd() = default;

void GameOverFailWnd::OnOpen() {
  BaseWnd::OnOpen();
  ui::GComponent* view = GetView();
  const int level = KuvLevelData::CurrentLevel();
  MsgBus::PlayClipSound("通用-失败", 1);
  MsgBus::PostInt(MsgId::UmengLvFail, level);
  if (auto* title = view->GetChildAs<ui::GComponent>("_TitleCom")) title->SetTextKey("失败！");
  if (ui::GObject* lv = view->GetChild("_LvLab")) lv->SetTextKeyFormat("Lv.{0}", {std::to_string(level)});
  auto* next = view->GetChildAs<ui::GButton>("_NextBtn");
  if (!next) {
    engine::Log::Error("GameOverFailWnd 缺少子对象：_NextBtn");
    return;
  }
  next->SetTextKey("重玩");
  FitTitle(next);
  std::weak_ptr<int> life = life_;
  next->OnClick([this, life](ui::EventContext&) {
    if (!life.expired()) Close();
  });
}

void GameOverFailWnd::OnClose() {
  // Taken before the base close, so that closing a window that is not open starts no level.
  const bool wasOpen = IsCreated();
  BaseWnd::OnClose();
  if (wasOpen) MsgBus::PostInt(MsgId::OpenKUV, 0);
}

}  // namespace pl
