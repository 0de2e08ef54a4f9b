#pragma once
#include <memory>

#include "engine/di/Installer.h"

namespace engine {
class Container;
}

namespace Utils::TimeScale {

class TimeScaleManager;

// Gives a scene container its own time-scale manager (bound to its type and its handler interfaces, made
// when the container starts).
class TimeScaleInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    // For calls made by scene content (animation events): the manager is resolved once and kept.
    void UpdateTimeScale(float timeScale);

private:
    std::weak_ptr<engine::Container> _container;
    std::weak_ptr<TimeScaleManager> _manager;
};

}  // namespace Utils::TimeScale
