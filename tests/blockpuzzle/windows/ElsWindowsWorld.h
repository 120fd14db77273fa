// A headless app for the block puzzle's windows: the UI stage on the shipped packages, the
// window manager and a probe in the hub that stands in for the ads (a rewarded video answers
// at once with a chosen outcome; interstitials are kept for the test to answer), lands coin
// flights at once and records the posts the windows make. Phase 2 has run.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/bus/MsgVecRecords.h"
#include "framework/core/MainScript.h"
#include "framework/core/ModuleHub.h"
#include "framework/core/ScreenInfo.h"
#include "framework/ui/WndMgr.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/framework/core/WorldSetup.h"
#include "ui/GRoot.h"

namespace pl::test {

class ElsProbe : public GameModule {
public:
  void InitMgr() override {
    Register(MsgId::ShowVideo, [this](IMsg* m) -> IMsgResult* {
      ++videos;
      if (auto* c = dynamic_cast<MsgCallBackBool*>(m); c && c->_Cb) c->_Cb(videoWatched);
      return nullptr;
    });
    for (MsgId id : {MsgId::ShowIntersVideo, MsgId::ShowInterstitial})
      Register(id, [this, id](IMsg* m) -> IMsgResult* {
        posts.push_back(id);
        if (auto* c = dynamic_cast<MsgCallBackBool*>(m)) pending = c->_Cb;
        return nullptr;
      });
    Register(MsgId::PlayClipSound, [this](IMsg* m) -> IMsgResult* {
      if (auto* s = dynamic_cast<MsgStringInt*>(m)) sounds.push_back(s->_Text);
      return nullptr;
    });
    Register(MsgId::InCome, [this](IMsg* m) -> IMsgResult* {
      if (auto* i = dynamic_cast<MsgInt*>(m)) income.push_back(i->_Value);
      return nullptr;
    });
    Register(MsgId::PlayLoopBeizer, [this](IMsg* m) -> IMsgResult* {
      ++flights;
      if (auto* f = dynamic_cast<MsgCbVec2Img*>(m); f && f->_Cb) f->_Cb();
      return MsgRstInt::One();
    });
    for (MsgId id : {MsgId::Restart1010, MsgId::Close1010, MsgId::Play, MsgId::SendGood, MsgId::OnShare,
                     MsgId::RefashPhb})
      Register(id, [this, id](IMsg* m) -> IMsgResult* {
        posts.push_back(id);
        if (auto* i = dynamic_cast<MsgInt*>(m)) ints.push_back(i->_Value);
        return nullptr;
      });
  }
  // Answers the kept interstitial request once.
  void Answer(bool watched) {
    auto cb = std::move(pending);
    pending = nullptr;
    if (cb) cb(watched);
  }
  int Count(MsgId id) const {
    int n = 0;
    for (MsgId p : posts) n += p == id ? 1 : 0;
    return n;
  }
  int Count(const std::string& sound) const {
    int n = 0;
    for (const auto& s : sounds) n += s == sound ? 1 : 0;
    return n;
  }

  int videos = 0;
  bool videoWatched = true;
  int flights = 0;
  std::function<void(bool)> pending;
  std::vector<MsgId> posts;
  std::vector<int> ints;
  std::vector<std::string> sounds;
  std::vector<int> income;
};

class ElsWindowsWorld {
public:
  static constexpr double kFps = 30.0;

  ElsWindowsWorld() : t(1.0 / kFps) {
    stage = &AddShippedStage(t);
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    SetProbe(boot, probe);
    main = &t.app->CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
    ScreenInfo::SetMetrics(720, 1280, 0);
    t.Frames(1);
    MsgBus::PostNil(MsgId::InitMgrCtrl);
  }

  void Frames(int n) { t.Frames(n); }
  void Seconds(double s) { Frames(static_cast<int>(s * kFps + 0.5)); }
  ui::GRoot& Root() { return stage->Root(); }
  void TapCentre(const ui::GObject& obj) {
    const ui::Vec2 p = obj.LocalToGlobal({obj.Width() / 2, obj.Height() / 2});
    Root().HandleTouch({engine::TouchPhase::Began, p.x, p.y});
    Root().HandleTouch({engine::TouchPhase::Ended, p.x, p.y});
  }

  TestApp t;
  UiStage* stage = nullptr;
  MainScript* main = nullptr;
  ElsProbe* probe = nullptr;
};

}  // namespace pl::test
