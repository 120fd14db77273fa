// The claim of a gift window: a rewarded video raises the gift, and every way of closing it
// pays first. The first Close starts the payment and the window stays; the payment closes it
// again once the rewards have landed, and that Close goes through.
//
//   void StarGiftWnd::OnClaimDouble() { claim_.AskVideo(*this, [this] { multiplier_ = 2; }); }
//   void StarGiftWnd::Close(std::function<void()> done) {
//     claim_.Close(*this, [this] { BlockTouch(); Pay(); }, [&] { BaseWnd::Close(std::move(done)); });
//   }
#pragma once
#include <functional>
#include <memory>

namespace pl {

class BaseWnd;

class GiftClaim {
public:
  // One video at a time and none once paying. Watched to the end while `wnd` is still open and
  // not paying: `watched` raises the gift, then `wnd` is closed, which pays.
  void AskVideo(BaseWnd& wnd, std::function<void()> watched);
  // The window's Close: nothing while it is not open; the first time `pay`, later `close`.
  void Close(const BaseWnd& wnd, const std::function<void()>& pay, const std::function<void()>& close);
  bool Paying() const { return paying_; }
  // A new opening: no video pending, nothing paid.
  void Reset() { paying_ = videoAsked_ = false; }

private:
  bool paying_ = false;
  bool videoAsked_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
