// A named object owning components. Objects live in the App, which updates them in creation order.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {

class GameObject {
public:
  explicit GameObject(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // Adds the component and runs its Start hook at once.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  void SendMessage(const std::string& method, const std::string& argument);

private:
  void Attach(std::unique_ptr<Component> component);
  std::string name_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
