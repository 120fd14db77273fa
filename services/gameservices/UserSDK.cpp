/*
 * Keeps the most recently started instance reachable and forgets it when that same instance is
 * destroyed.
 */
#include "services/gameservices/UserSDK.h"

namespace pl {
namespace {
UserSDK* g_current = nullptr;
}

UserSDK* UserSDK::Current() { return g_current; }

UserSDK::~UserSDK() {
  if (g_current == this) g_current = nullptr;
}

void UserSDK::Start() { g_current = this; }

}  // namespace pl
