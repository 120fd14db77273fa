// The fifty-star chest of the main screen (package "Game", component "StarWnd"): with at
// least 50 stars "_OkBtn" takes them (stored) and opens the star gift, whose closing closes
// this window too; with fewer the button is grey and does nothing. Closing posts OpenMain.
#pragma once
#include <memory>

#include "framework/ui/BaseWnd.h"

namespace pl {

class OpenStarWnd;

class StarWnd : public BaseWnd {
public:
  static constexpr int Price = 50;
  static constexpr const char* SparkleEffect = "通用-金币上闪烁星星";

  StarWnd();
  ~StarWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "StarWnd"; }

  void OnOk();
  // The gift window, made on the first open of the chest and kept.
  OpenStarWnd* Gift() const { return gift_.get(); }

protected:
  void OnOpen() override;
  void OnClose() override;

private:
  void Refresh();

  std::unique_ptr<OpenStarWnd> gift_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
