// The task window (package "Game", component "TaskWnd"): page 0 lists the shown tasks with
// their progress, a claim button when complete and a go-to button otherwise; page 1 lists
// one row per achievement family, claimable once its top tier is done. Closed by its own
// close button it returns to the main window, unless it was opened with the no-return mark.
#pragma once
#include <memory>
#include <vector>

#include "framework/ui/BaseWnd.h"

namespace ui {
class GList;
}

namespace pl {

class TaskData;
class TaskDataMgr;

class TaskWnd : public BaseWnd {
public:
  explicit TaskWnd(TaskDataMgr& data);
  ~TaskWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "TaskWnd"; }

  void SetNoReturn(bool noReturn) { noReturn_ = noReturn; }
  void Refresh();
  int Page() const;
  void SetPage(int page);

  // What the rows show, in list order (for the flows that drive the window).
  const std::vector<TaskData*>& Shown() const { return shown_; }
  const std::vector<TaskData*>& Achievements() const { return cj_; }

  void Claim(TaskData& task, ui::GObject* row);
  void GoTo(TaskData& task);
  void ClaimAchievement(TaskData& task, ui::GObject* row);

protected:
  bool UseBatching() const override { return false; }
  void OnOpen() override;
  void OnClose() override;
  void OnCloseClick(ui::EventContext& ctx) override;
  void OnBlankClick() override;

private:
  void CloseByPlayer();
  void RenderTask(TaskData& task, ui::GObject& row);
  void RefashCj();
  void RenderCj(TaskData& task, ui::GObject& row);

  TaskDataMgr& data_;
  bool noReturn_ = false;
  bool closedByPlayer_ = false;
  std::vector<TaskData*> shown_;
  std::vector<TaskData*> cj_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
