// Touch and click events. A touch event starts at the hit object (the initiator) and bubbles
// up through its ancestors to the root; any listener may stop it from going further up.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/Types.h"

namespace ui {

class GObject;

enum class EventType { TouchBegin, TouchMove, TouchEnd, Click, Changed, ClickItem, ClickLink, ScrollEnd };

class EventContext {
public:
  EventType type = EventType::Click;
  GObject* initiator = nullptr;  // the object the event started at
  GObject* sender = nullptr;     // the object whose listener runs now
  Vec2 position;                 // root (UI unit) coordinates of the finger
  GObject* item = nullptr;       // ClickItem: the list item
  std::string text;              // ClickLink: the link's target

  void StopPropagation() { stopped_ = true; }
  bool IsPropagationStopped() const { return stopped_; }
  // The objects this event has reached so far, the initiator first and the sender last.
  const std::vector<GObject*>& CallChain() const { return chain_; }

private:
  friend class GObject;
  friend class GRoot;
  bool stopped_ = false;
  std::vector<GObject*> chain_;
};

using EventListener = std::function<void(EventContext&)>;

}  // namespace ui
