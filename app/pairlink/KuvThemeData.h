// The theme window's view of the tile-connect game's data: picture sets from the level data,
// backgrounds from the jigsaw data and their prices from the "BgImages" table.
#pragma once
#include "rewards/IThemeData.h"

namespace pl {

class KuvThemeData : public IThemeData {
public:
  int CurrentLevel() const override;
  int SetCount() const override;
  std::string SetName(int i) const override;
  int UnlockLevel(int i) const override;
  bool Bought(int i) const override;
  bool InRotation(int i) const override;
  void ToggleRotation(int i) override;
  void Buy(int i) override;
  int Price(int i) const override;
  int AvailableCount() const override;
  void StoreLists() override;

  int BackgroundCount() const override;
  int BackgroundState(int a) const override;
  int BackgroundPrice(int a) const override;
  void SelectBackground(int a) override;
};

}  // namespace pl
