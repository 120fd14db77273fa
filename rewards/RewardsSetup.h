// Gives the game its reward parts: the coin module's reward windows (sign-in, online gift,
// starter pack, lucky spin) and its online countdowns, and the day-gift module.
#pragma once
#include <memory>

namespace pl {

class CoinMgr;
class IModule;

void SetUpRewardWindows(CoinMgr& coins);
std::unique_ptr<IModule> CreateDayRewardModule();

}  // namespace pl
