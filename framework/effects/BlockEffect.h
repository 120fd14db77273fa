// Puts two "Effect/Block" particle effects into the graphs "imgEffect1" and "imgEffect2"
// of a window component (only when it has "imgEffect1").
#pragma once

namespace ui {
class GComponent;
}

namespace pl {

class BlockEffect {
public:
  static constexpr const char* Resource = "Effect/Block";
  // Answers how many graphs received the effect.
  static int Attach(ui::GComponent* comp);
};

}  // namespace pl
