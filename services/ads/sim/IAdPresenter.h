// What puts a full-screen ad on screen: the overlay window (countdown, close button) of the
// window layer, or a test's stand-in. Show answers false when it cannot show; the close
// button calls session.PressClose(), after which the network calls Close().
#pragma once

namespace pl {

class AdOverlaySession;

class IAdPresenter {
public:
  virtual ~IAdPresenter() = default;
  virtual bool Show(AdOverlaySession& session) = 0;
  virtual void Close() = 0;
};

}  // namespace pl
