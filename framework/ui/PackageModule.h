// Adds the UI packages every later window needs: the splash's own package and "UtilsPkg",
// the shared parts (the touch blocker "_Occlude", the flying-coin icon "iconfly_Nolight").
#pragma once
#include "framework/core/IModule.h"

namespace pl {

class PackageModule : public IModule {
public:
  void InitMgr() override;
};

}  // namespace pl
