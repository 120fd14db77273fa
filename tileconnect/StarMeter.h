// Stars of one game: the meter count (link cells, removal bonuses, time bonus) against the
// one-, two- and three-star thresholds and the bonus threshold of a full bar.
#pragma once

namespace pl {

// What the star bar shows; the board window implements it.
class IStarBarView {
public:
  virtual ~IStarBarView() = default;
  // stars 0..3 lit, bar maximum, value to tween to, marker positions as fractions of the bar.
  virtual void ShowStars(int litStars, int barMax, int value) = 0;
};

class StarMeter {
public:
  // Base a: one star at a, two at floor(2.5 a), three at floor(3.5 a); the bonus threshold
  // is floor(f x three) for size modes 0/1/2 (f = 1.09/1.07/1.04), or three itself while the
  // player's level is below `noBonusBelowLevel`.
  void Setup(int base, int sizeMode, int currentLevel, int noBonusBelowLevel = 11);
  void Reset() {
    count_ = 0;
    dirty_ = true;
  }

  void Add(int n) {
    count_ += n;
    dirty_ = true;
  }
  void SetCount(int n) {
    count_ = n;
    dirty_ = true;
  }
  int Count() const { return count_; }
  int Base() const { return base_; }
  int StarCount() const;
  bool IsFull() const { return count_ >= bonus_; }
  // Star a flying spark heads for: 1, 2 or 3.
  int TargetStar() const { return count_ < one_ ? 1 : (count_ < two_ ? 2 : 3); }

  int OneStar() const { return one_; }
  int TwoStar() const { return two_; }
  int ThreeStar() const { return three_; }
  int Bonus() const { return bonus_; }
  // Marker position of a threshold on a bar of width w.
  double MarkerX(double barWidth, int threshold) const {
    return bonus_ > 0 ? barWidth * threshold / bonus_ : 0.0;
  }

  bool IsDirty() const { return dirty_; }
  void MarkDirty() { dirty_ = true; }
  // Only when dirty: recomputes the full flag and shows the stars and the bar.
  void Refresh(IStarBarView* view);
  bool Full() const { return full_; }

private:
  int base_ = 0;
  int count_ = 0;
  int one_ = 3;
  int two_ = 6;
  int three_ = 9;
  int bonus_ = 9;
  bool full_ = false;
  bool dirty_ = false;
};

}  // namespace pl
