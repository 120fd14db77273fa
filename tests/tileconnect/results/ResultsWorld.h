// A headless app for the result windows: the UI stage on the real "Game" package, the window
// manager, the coin owner and the flight module, and a probe that records what the windows
// post ("<MsgIdName> <payload>") and answers ShowVideo with a chosen outcome. Five picture
// sets and three jigsaw pictures stand in for the tables' progress.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CoinMgr.h"
#include "engine/App.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/core/MainScript.h"
#include "framework/core/ModuleHub.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/BaseWnd.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "services/ads/RXUtilsAds.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/framework/core/WorldSetup.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/KuvLevelData.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/ObjectPath.h"
#include "ui/Package.h"

namespace pl::test {

class ResultsProbe : public GameModule {
public:
  void InitMgr() override {
    for (MsgId id : {MsgId::CompleteTask, MsgId::OpenTaskWnd, MsgId::UmengLog, MsgId::UmengLvSuccess,
                     MsgId::UmengLvFail, MsgId::OpenKUV, MsgId::OpenPtGameWndOnOver, MsgId::OpenMain,
                     MsgId::OpenKUVThemeWnd, MsgId::PlayClipSound, MsgId::GetTaskRed})
      Register(id, [this, id](IMsg* m) { return Record(id, m); });
    Register(MsgId::ShowVideo, [this](IMsg* m) -> IMsgResult* {
      ++videos;
      if (auto* c = dynamic_cast<MsgCallBackBool*>(m); c && c->_Cb) c->_Cb(videoWatched);
      return nullptr;
    });
  }
  IMsgResult* Record(MsgId id, IMsg* m) {
    std::string line(MsgIdName(id));
    if (auto* i = dynamic_cast<MsgInt*>(m)) line += " " + std::to_string(i->_Value);
    if (auto* i = dynamic_cast<MsgInt2Cb*>(m)) line += " " + std::to_string(i->_Value1) + " " + std::to_string(i->_Value2);
    if (auto* s = dynamic_cast<MsgString2*>(m)) line += " " + s->_Text1 + " " + s->_Text2;
    if (auto* s = dynamic_cast<MsgStringInt*>(m)) line += " " + s->_Text;
    if (auto* t = dynamic_cast<MsgTaskType*>(m)) line += " " + std::to_string(t->_TaskType) + " " + std::to_string(t->_Value);
    posts.push_back(line);
    if (id == MsgId::GetTaskRed && taskRed >= 0) return MsgRstInt::Create(taskRed);
    return nullptr;
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& p : posts) n += p == line;
    return n;
  }
  std::vector<std::string> posts;
  int videos = 0;
  bool videoWatched = true;
  int taskRed = -1;  // -1: GetTaskRed goes unanswered, as while no task module runs
};

class ResultsWorld {
public:
  static constexpr double kFps = 20.0;

  ResultsWorld() : t(1.0 / kFps) {
    RXUtilsAds::ResetStatics();
    stage = &AddShippedStage(t);
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    SetProbe(boot, probe);
    boot.modules.Set<CoinMgr>(ModuleSlot::Coin);
    boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    main = &t.app->CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
    ScreenInfo::SetMetrics(720, 1280, 0);
    t.Frames(1);
    MsgBus::PostNil(MsgId::InitMgrCtrl);
    coins = main->Hub()->Find<CoinMgr>();
    KuvData::SetChallenge(false, 0);
    KuvLevelData::SetNames({"fruit", "pet", "sweets", "sea", "toy"});
    KuvLevelData::LoadLists();
    KuvJigsawData::Set({{3, 0}, {5, 0}}, {4, 0, 3, 0, 3});
  }
  ~ResultsWorld() {
    KuvData::SetChallenge(false, 0);
    RXUtilsAds::ResetStatics();
  }

  void Frames(int n) { t.Frames(n); }
  void Seconds(double s) { Frames(static_cast<int>(s * kFps + 0.5)); }
  ui::GRoot& Root() { return stage->Root(); }
  static void SetLevel(int level) { PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), level); }
  static void SetStars(int stars) { PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxStar), stars); }
  // A press and release on the centre of a window's child, as a finger would.
  void Tap(BaseWnd& wnd, const char* child) {
    ui::GComponent* view = wnd.GetView();
    ui::GObject* obj = view ? view->GetChild(child) : nullptr;
    ASSERT_NE(obj, nullptr) << child;
    const ui::Vec2 p = obj->LocalToRoot({obj->Width() / 2, obj->Height() / 2});
    Root().HandleTouch({engine::TouchPhase::Began, p.x, p.y});
    Root().HandleTouch({engine::TouchPhase::Ended, p.x, p.y});
  }

  // The descendant at a path of names ("_TitleCom/title"), or nullptr.
  static ui::GObject* At(ui::GComponent* from, const std::string& path) {
    return from ? ui::FindByPath(*from, path) : nullptr;
  }

  TestApp t;
  UiStage* stage = nullptr;
  MainScript* main = nullptr;
  ResultsProbe* probe = nullptr;
  CoinMgr* coins = nullptr;
};

}  // namespace pl::test
