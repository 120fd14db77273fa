// The star gift (package "Game", component "OpenStarWnd"): 100 coins, 1 bomb and 1 shuffle,
// twice that after a rewarded video. Closing flies the rewards to the coin icon and pays them
// as they land; the window goes when the coins have landed, then runs its on-close action.
// The twenty-level box of the win window is the same gift without the touch block while it
// opens and without the opening sound.
//
//   box.Setup([this] { Close(); });
//   box.Open();
#pragma once
#include <functional>
#include <memory>

#include "framework/ui/GiftClaim.h"
#include "framework/ui/BaseWnd.h"

namespace pl {

class OpenStarWnd : public BaseWnd {
public:
  static constexpr int Coins = 100;
  static constexpr int Bombs = 1;
  static constexpr int Shuffles = 1;
  static constexpr int Doubled = 2;

  explicit OpenStarWnd(bool levelBox);
  ~OpenStarWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "OpenStarWnd"; }

  void Setup(std::function<void()> onClose);
  // Any close pays first: the flights start and the window closes when the coins land.
  void Close(std::function<void()> onClosed) override;
  using BaseWnd::Close;

  void OnClaimDouble();
  bool IsLevelBox() const { return levelBox_; }
  int Multiplier() const { return multiplier_; }
  bool IsPaying() const { return claim_.Paying(); }

protected:
  bool BlankCloses() const override { return false; }
  void OnOpen() override;
  void OnShown() override;
  void OnClose() override;

private:
  void Pay();

  bool levelBox_ = false;
  int multiplier_ = 1;
  GiftClaim claim_;
  std::function<void()> onClose_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
