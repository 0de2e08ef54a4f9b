#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::DailyReward {

// Binds the daily reward service and its presenter, each as a single instance made when the container starts.
class DailyRewardServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::DailyReward
