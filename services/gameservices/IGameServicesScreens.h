// The platform's own leaderboard and achievement screens, drawn by the window layer.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "services/gameservices/LocalGameServices.h"

namespace pl {

class IGameServicesScreens {
public:
  virtual ~IGameServicesScreens() = default;
  virtual void ShowLeaderboards(const std::map<std::string, std::vector<LocalGameServices::Score>>& boards) = 0;
  virtual void ShowAchievements(const std::map<std::string, LocalGameServices::Achievement>& achievements) = 0;
};

}  // namespace pl
