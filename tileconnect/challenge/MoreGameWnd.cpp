/*
 * Offers the block puzzle, the daily challenge and a way back, and posts what follows after the
 * window has closed. A button stores its Choice in choice_ and calls Close(); OnClose then reads
 * the choice and sends the matching message. The scores are fetched over the message bus on show.
 */
#include "tileconnect/challenge/MoreGameWnd.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgResults.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/ObjectPath.h"

namespace pl {
namespace {

// A slash steps into a nested component. A missing path is logged on open and later skipped by the
// null checks.
constexpr const char* kChildren[] = {"_Title",        "_Item/_ScoreLab",  "_Item/_BestLab", "_Item/title",
                                     "_Item/_PlayBtn", "_DailyItem/title", "_DailyItem/_PlayBtn", "_BackBtn"};

// An unanswered score query (no block-puzzle module) reads as 0.
int Query(MsgId id) {
  IMsgResult* r = MsgBus::PostNil(id);
  return r ? r->AsInt() : 0;
}

}  // namespace

MoreGameWnd::MoreGameWnd() = default;
MoreGameWnd::~MoreGameWnd() = default;

void MoreGameWnd::OnOpen() {
  // Back is the default, so a close that comes from none of the buttons also returns to the main
  // window.
  choice_ = Choice::Back;
  ui::GComponent* view = GetView();
  for (const char* path : kChildren)
    if (!ui::FindByPath(*view, path)) engine::Log::Error(std::string("MoreGameWnd 缺少子对象：") + path);
  BaseWnd::OnOpen();
  if (ui::GObject* title = view->GetChild("_Title")) title->SetTextKey("挑战![大]");
  if (ui::GObject* title = ui::FindByPath(*view, "_Item/title")) title->SetTextKey("积木拼图");
  if (ui::GObject* title = ui::FindByPath(*view, "_DailyItem/title")) title->SetTextKey("每日挑战");
  Bind("_Item/_PlayBtn", Choice::Play);
  Bind("_DailyItem/_PlayBtn", Choice::Daily);
  Bind("_BackBtn", Choice::Back);
}

void MoreGameWnd::Bind(const char* path, Choice choice) {
  auto* button = dynamic_cast<ui::GButton*>(ui::FindByPath(*GetView(), path));
  if (!button) return;
  if (choice != Choice::Back) button->SetTextKey("开始游戏");
  std::weak_ptr<int> life = life_;
  button->OnClick([this, life, choice](ui::EventContext&) {
    if (life.expired()) return;
    // Must be stored before Close(), because OnClose decides from it.
    choice_ = choice;
    Close();
  });
}

void MoreGameWnd::OnShow() { RefreshScores(); }

void MoreGameWnd::RefreshScores() {
  ui::GComponent* view = GetView();
  if (!view) return;
  if (ui::GObject* score = ui::FindByPath(*view, "_Item/_ScoreLab"))
    score->SetTextKeyFormat("得分:{0}", {std::to_string(Query(MsgId::ElsScore))});
  // The colon travels with the argument here: a best score of 300 fills {0} with ":300", while the
  // score text above has its colon in the key.
  if (ui::GObject* best = ui::FindByPath(*view, "_Item/_BestLab"))
    best->SetTextKeyFormat("最高分{0}", {":" + std::to_string(Query(MsgId::ElsMaxScore))});
}

void MoreGameWnd::OnClose() {
  // Read before the base class closes the view. Closing a window that was not created must not
  // post a message.
  const bool wasOpen = IsCreated();
  BaseWnd::OnClose();
  if (!wasOpen) return;
  const Choice choice = choice_;
  // Copied and put back to Back before posting, so a handler that opens this window again does not
  // meet the old choice.
  choice_ = Choice::Back;
  switch (choice) {
    case Choice::Play:
      MsgBus::PostNil(MsgId::Start1010AddOne);
      MsgBus::PostNil(MsgId::HideMain);
      break;
    case Choice::Daily: MsgBus::PostNil(MsgId::OpenChallengeWnd); break;
    // The bottom bar closed the main window to open this page: going back brings it again.
    case Choice::Back: MsgBus::PostNil(MsgId::OpenMain); break;
  }
}

}  // namespace pl
