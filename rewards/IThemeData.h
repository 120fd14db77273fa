// What the theme window reads and changes: the picture sets (unlock level, bought and
// in-rotation flags, early-unlock price) and the background states. The game that owns that
// data provides it; the window never sees where it is stored.
#pragma once
#include <string>

namespace pl {

class IThemeData {
public:
  // Background states.
  static constexpr int BgOwned = 0;
  static constexpr int BgVideo = 1;
  static constexpr int BgCoins = 2;
  static constexpr int BgJigsaw = 3;
  static constexpr int BgInUse = 4;

  virtual ~IThemeData() = default;

  virtual int CurrentLevel() const = 0;
  virtual int SetCount() const = 0;
  virtual std::string SetName(int i) const = 0;
  virtual int UnlockLevel(int i) const = 0;
  virtual bool Bought(int i) const = 0;
  virtual bool InRotation(int i) const = 0;
  virtual void ToggleRotation(int i) = 0;
  // Bought early: the set's flag, its task report and the stored lists.
  virtual void Buy(int i) = 0;
  virtual int Price(int i) const = 0;
  virtual int AvailableCount() const = 0;
  virtual void StoreLists() = 0;

  virtual int BackgroundCount() const = 0;
  virtual int BackgroundState(int a) const = 0;
  // The coin price of background a (its table row's parameter).
  virtual int BackgroundPrice(int a) const = 0;
  // Background a in use, the one before owned; every open window reloads its background.
  virtual void SelectBackground(int a) = 0;
};

}  // namespace pl
