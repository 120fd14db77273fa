/*
 * Answers the open message by reading two pages and an optional close action from the record, then
 * opening the window and applying them.
 */
#include "rewards/ThemeModule.h"

#include <functional>
#include <typeinfo>

#include "framework/bus/MsgRecords.h"
#include "framework/bus/RecordAs.h"
#include "rewards/IThemeData.h"
#include "rewards/ThemeWnd.h"

namespace pl {

// The data must not be null: the handler dereferences it when it makes the window.
ThemeModule::ThemeModule(std::unique_ptr<IThemeData> data) : data_(std::move(data)) {}
// Defined here because the header only forward-declares both owned types, and unique_ptr needs
// them complete to delete them.
ThemeModule::~ThemeModule() = default;

void ThemeModule::InitMgr() {
  Register(MsgId::OpenKUVThemeWnd, [this](IMsg* msg) -> IMsgResult* {
    int model = 0, tab = 0;
    std::function<void()> onClose;
    // Windows send the close action; a script's post sends the two pages alone.
    if (auto* cb = dynamic_cast<MsgInt2Cb*>(msg)) {
      model = cb->_Value1;
      tab = cb->_Value2;
      onClose = cb->_Cb;
    } else if (auto* two = dynamic_cast<MsgInt2*>(msg)) {
      model = two->_Value1;
      tab = two->_Value2;
    } else if (!IsNilRecord(msg)) {
      LogWrongRecord(msg, typeid(MsgInt2Cb));
      return nullptr;
    }
    if (!wnd_) wnd_ = std::make_unique<ThemeWnd>(*data_);
    wnd_->Open();
    // Runs for each accepted message, so a kept window takes the latest pages and close action.
    wnd_->Setup(model, tab, std::move(onClose));
    return nullptr;
  });
}

}  // namespace pl
