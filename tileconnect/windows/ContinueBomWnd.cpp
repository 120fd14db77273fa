/*
 * Gives the shared continue window the bomb offer's stored key and description.
 */
#include "tileconnect/windows/ContinueBomWnd.h"

#include "framework/store/PrefKeys.h"

namespace pl {

ContinueBomWnd::ContinueBomWnd() : ContinueWndBase(PrefKeys::ContinueBomWnd2Key, "炸弹爆炸了!") {}
ContinueBomWnd::~ContinueBomWnd() = default;

}  // namespace pl
