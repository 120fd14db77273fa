// The seven-day sign-in calendar (package "Game", component "SignWnd"): one gift per calendar
// day, coins on most days, a hint on day 2, a bomb on day 4 and coins, a hint and shuffles on
// day 7. Days in a row walk the calendar; any other gap starts it again at day 1. A watched
// video doubles the coins of the coin days and the shuffles of day 7. The claim is stored at
// once ("_SignDay", "_DayIndex"); the gift is paid as its flight lands.
// The window opens only while a gift is due: not twice on one day, and not while the wall
// clock is set back before the latest paid day (CalendarGuard).
#pragma once
#include <array>
#include <memory>

#include "framework/ui/BaseWnd.h"

namespace pl {

class SignWnd : public BaseWnd {
public:
  enum Kind { Coins = 0, Hint = 1, Bomb = 2, Week = 3 };
  static constexpr std::array<int, 7> Kinds{Coins, Hint, Coins, Bomb, Coins, Coins, Week};
  static constexpr std::array<int, 7> Amounts{50, 1, 80, 1, 120, 150, 1};
  static constexpr int WeekCoins = 100;
  static constexpr int Doubled = 2;

  // Day of the year of the last claim; read from "_SignDay" once per run (the coin module's start).
  static inline int LastSignDay = 0;
  static void LoadSignDay();
  // Today's place: the day after the stored one when the last claim was yesterday, else 0.
  static int DayIndexFor(int lastSignDay, int storedIndex, int today);
  static bool IsDue();

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "SignWnd"; }
  void Open() override;

  void Claim();
  void OnLookAds();
  int DayIndex() const { return dayIndex_; }
  int Multiplier() const { return multiplier_; }
  bool IsClaiming() const { return claiming_; }

protected:
  bool BlankCloses() const override { return false; }
  void OnOpen() override;
  void OnShown() override;

private:
  ui::GComponent* Item(int i) const;

  int dayIndex_ = 0;
  int multiplier_ = 1;
  bool claiming_ = false;
  bool videoAsked_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
