// A multicast event of an ad SDK: handlers are called in subscription order; a handler may
// subscribe further handlers while it runs (they are called from the next raise on).
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace pl {

template <typename... Args>
class AdEvent {
public:
  using Handler = std::function<void(Args...)>;
  void Subscribe(Handler handler) {
    if (handler) handlers_.push_back(std::move(handler));
  }
  void Raise(Args... args) const {
    const auto copy = handlers_;
    for (const auto& h : copy) h(args...);
  }
  std::size_t Count() const { return handlers_.size(); }

private:
  std::vector<Handler> handlers_;
};

}  // namespace pl
