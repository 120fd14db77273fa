// Opens the theme window on OpenKUVThemeWnd (model page, tab page, close action) over the
// theme data the game provides; the window is made on first use and kept.
#pragma once
#include <memory>

#include "framework/core/GameModule.h"

namespace pl {

class IThemeData;
class ThemeWnd;

class ThemeModule : public GameModule {
public:
  explicit ThemeModule(std::unique_ptr<IThemeData> data);
  ~ThemeModule() override;

  void InitMgr() override;
  ThemeWnd* Window() const { return wnd_.get(); }
  IThemeData& Data() const { return *data_; }

private:
  std::unique_ptr<IThemeData> data_;
  std::unique_ptr<ThemeWnd> wnd_;
};

}  // namespace pl
