// The challenge page ("MoreGameWnd" of package "Game"): the block puzzle with its last and best
// score and a play button, the daily challenge with its own button, and the back button. The
// backdrop does not close it. What follows is decided when it has closed: the block puzzle
// starts (and the main window hides), the daily window opens, or the main window comes back.
#pragma once
#include <memory>
#include <string>

#include "framework/ui/BaseWnd.h"

namespace pl {

class MoreGameWnd : public BaseWnd {
public:
  enum class Choice { Back, Play, Daily };

  MoreGameWnd();
  ~MoreGameWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "MoreGameWnd"; }

  Choice GetChoice() const { return choice_; }

protected:
  bool BlankCloses() const override { return false; }
  void OnOpen() override;
  void OnShow() override;
  void OnClose() override;

private:
  void Bind(const char* path, Choice choice);
  void RefreshScores();

  Choice choice_ = Choice::Back;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
