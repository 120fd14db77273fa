// The language window (package "Game", component "LanguageWnd"): one button per language in
// the table's order, the current one selected; a click makes that language current.
#pragma once
#include "framework/ui/BaseWnd.h"

namespace pl {

class LanguageWnd : public BaseWnd {
public:
  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "LanguageWnd"; }

protected:
  void OnOpen() override;
};

}  // namespace pl
