// A UI root over the shipped assets with the effect components' package ("UtilsPkg", read
// from the shipped component files) and a small stand-in "Game" package (rocket box and the
// default coin), a bus with a recorder of the sounds and vibrations the effects post, and
// frame stepping.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/core/GameModule.h"
#include "tests/framework/tables/DataTestSupport.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl::test {

class EffectRecorder : public GameModule {
public:
  void OnCreate() override {
    Register(MsgId::PlayClipSound, [this](IMsg* m) {
      sounds.push_back(static_cast<MsgStringInt*>(m)->_Text);
      return nullptr;
    });
    Register(MsgId::SetVibrator, [this](IMsg* m) {
      auto* v = static_cast<MsgInt2*>(m);
      vibrations.emplace_back(v->_Value1, v->_Value2);
      return nullptr;
    });
    GameModule::OnCreate();
  }
  std::vector<std::string> sounds;
  std::vector<std::pair<int, int>> vibrations;
};

class EffectsFixture : public ::testing::Test {
protected:
  EffectsFixture() {
    root.SetWindowSize(720, 1280);
    root.Packages().SetAssetRoot(PAIRLINK_ASSET_DIR);
    root.Packages().AddPackageFromText("UI/UtilsPkg", R"(<package name="UtilsPkg">
      <component id="HitTxt" file="HitTxt.xml"/>
      <component id="HitTxt2" file="HitTxt2.xml"/>
      <component id="Guide" file="Guide.xml"/>
      <component id="fasan" file="fasan.xml"/>
    </package>)");
    root.Packages().AddComponentText("UtilsPkg", "iconfly_Nolight", R"(<component size="80,80">
      <displayList><loader name="icon" size="80,80" fill="scale"/></displayList></component>)");
    // Images of the stand-in "Game" package are the particle textures.
    root.Packages().AddPackageFromText("Effect/tex", R"(<package name="Game">
      <image id="zjm_zt_theme_anniu_jb" file="dot.png"/><image id="zjm_sp" file="star.png"/></package>)");
    root.Packages().AddComponentText("Game", "hj_box", R"(<component size="60,100">
      <displayList><graph name="_Image" size="60,100" pivot="0.5,0.5" fillColor="#ff8800"/></displayList></component>)");
    recorder.OnCreate();
  }

  // Advances the UI by `seconds` in frames of `frame` seconds.
  void Advance(float seconds, float frame = 1.0f / 60) {
    for (float t = 0; t < seconds - 1e-6f; t += frame) root.Update(frame);
  }

  ui::GRoot root;
  MsgBus bus;
  EffectRecorder recorder;
};

}  // namespace pl::test
