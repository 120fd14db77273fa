#include "engine/GameObject.h"

namespace engine {

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  components_.push_back(std::move(component));
  c->Start();
}

void GameObject::SendMessage(const std::string& method, const std::string& argument) {
  // Index loop: a handler may add components to this object.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnMessage(method, argument);
}

}  // namespace engine
