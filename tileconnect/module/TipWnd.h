// The tile-connect tip windows of package "Game": the rules window "TipsWnd" (one row per
// prop, "_TipCom1".."_TipCom4") and the first-time tips for the bomb, the hammer and the UFO.
// Each has its title and texts set on opening; "_OkBtn" closes it.
#pragma once
#include "framework/ui/BaseWnd.h"

namespace pl {

enum class TipKind { Rules = 0, Bom = 1, Cuizi = 2, UFO = 3 };

class TipWnd : public BaseWnd {
public:
  static constexpr int KindCount = 4;
  static constexpr int RuleRows = 4;
  // The rules window's rows, "_TipCom1" first.
  static constexpr const char* RuleTexts[RuleRows] = {"跳过当前关卡", "重新排列图块", "炸弹2或4种同种图块",
                                                      "使用提示获取灵感"};

  explicit TipWnd(TipKind kind) : kind_(kind) {}

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override;

  TipKind Kind() const { return kind_; }
  const char* TitleKey() const;
  // The text of "_DescLab"; null for the rules window.
  const char* DescKey() const;

protected:
  void OnOpen() override;

private:
  TipKind kind_;
};

}  // namespace pl
