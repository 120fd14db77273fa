/*
 * Registers two UI packages with the current root, or logs an error and adds nothing without a
 * root.
 */
#include "framework/ui/PackageModule.h"

#include "engine/Log.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl {

void PackageModule::InitMgr() {
  ui::GRoot* root = ui::GRoot::Current();
  if (!root) {
    engine::Log::Error("PackageModule: 没有界面根");
    return;
  }
  root->Packages().AddPackage("UI/SplashWnd");
  root->Packages().AddPackage("UI/UtilsPkg");
}

}  // namespace pl
