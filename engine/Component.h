// Engine component: the hooks a game script gets. Start runs when the component is added;
// Update once per frame (in the order components were added) while the app has focus.
#pragma once
#include <string>

namespace engine {

class GameObject;

class Component {
public:
  virtual ~Component() = default;
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // A named message sent to this component's object (native code sends "GameMain" this way).
  virtual void OnMessage(const std::string& /*method*/, const std::string& /*argument*/) {}

  GameObject* gameObject() const { return owner_; }

private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

}  // namespace engine
