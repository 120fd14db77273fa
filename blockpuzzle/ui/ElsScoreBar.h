// The block-puzzle window's top bar: the pause button "_PauseBtn" (posts Pause), the guide
// label "_GuideLab" and the two number displays "_MaxScoreLab" (best) and "_Score" (score).
#pragma once
#include <memory>
#include <string_view>

namespace ui {
class GComponent;
class GObject;
class GProgressBar;
}  // namespace ui

namespace pl {

class ElsScoreBar {
public:
  static constexpr float NumberSeconds = 0.5f;
  static constexpr float LabelInSeconds = 1;
  static constexpr float LabelOutSeconds = 2;

  explicit ElsScoreBar(ui::GComponent& view);

  // The best rises to `best` when it shows less; the score counts to `score`.
  void Update(int score, int best);
  // A text with "{0}" for a line break, faded in.
  void ShowLabel(std::string_view key);
  // Fades the label out, after `delay` seconds.
  void HideLabel(float delay);
  void SetPauseVisible(bool visible);

  ui::GProgressBar* Best() const { return best_; }
  ui::GProgressBar* Score() const { return score_; }
  ui::GObject* Label() const { return label_; }
  ui::GObject* PauseButton() const { return pause_; }

private:
  ui::GObject* pause_ = nullptr;
  ui::GObject* label_ = nullptr;
  ui::GProgressBar* best_ = nullptr;
  ui::GProgressBar* score_ = nullptr;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
