// The day's challenge: the done flags of the five stages, the states of the three chests and
// the moment of the next reset, kept as a JSON int array under "DailyChallengeWnd.Key" in the
// engine's preferences. A stage won opens chest 0 after stage 1, chest 1 after stage 3 and
// chest 2 after stage 4; a claimed chest stays claimed until the reset at local midnight.
#pragma once
#include <array>

namespace pl {

class DailyChallengeData {
public:
  static constexpr int Stages = 5;
  static constexpr int Chests = 3;
  static constexpr int Size = Stages + Chests + 1;
  static constexpr int FirstChallengeId = 100;
  enum ChestState { Locked = 0, Claimable = 1, Claimed = 2 };
  using Values = std::array<int, Size>;

  // Reads the stored array; a missing or malformed one (logged) reads as a fresh day.
  static void Load();
  static void Store();

  // When `nowSeconds` has reached the reset time, everything becomes undone and locked and the
  // reset moves to `nextMidnightSeconds` (stored). Answers whether it reset.
  static bool ResetIfDue(double nowSeconds, double nextMidnightSeconds);
  // The same on the device's local clock.
  static bool ResetIfDue();

  static bool IsStageDone(int stage);
  static int ChestState(int chest);
  // Marks `stage` won (stored) and makes the chests whose stage is now done claimable.
  static void MarkStageDone(int stage);
  // Every stage undone again (stored); the chests keep their states.
  static void ClearStages();
  // A claimable chest becomes claimed (stored); answers whether it was claimable.
  static bool ClaimChest(int chest);
  // The first stage not yet won (0 when all are).
  static int NextStage();
  // Every stage is won: nothing is left to start today.
  static bool AllDone() { return IsStageDone(Stages - 1); }
  // The daily window has never been opened on this device.
  static bool IsNotStarted() { return values_[Size - 1] == 0; }
  // The bottom bar's challenge badge: not started yet, by a player past the first ten levels.
  static bool IsBadgeDue();
  // Seconds on the local clock (as DateUtil counts them) of the next reset.
  static int ResetSeconds() { return values_[Size - 1]; }

  static const Values& Get() { return values_; }
  static void Set(const Values& values) { values_ = values; }

private:
  static inline Values values_{};
};

}  // namespace pl
