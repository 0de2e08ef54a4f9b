#pragma once
// The cleaning mechanic of the cleaning scene, bound in the order it starts: the dirt picker, the
// tweezers, the state machine (which enters its first state at once), then the managers that listen to it.
#include <utility>

#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Care::Cleaning {

class CleaningToolController;

class CleaningInstaller final : public engine::Installer {
public:
    CleaningInstaller(engine::Ref<CleaningToolController> tool, engine::CancellationToken sceneLifetime)
        : _tool(std::move(tool)), _sceneLifetime(std::move(sceneLifetime)) {}

    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<CleaningToolController> _tool;
    engine::CancellationToken _sceneLifetime;
};

}  // namespace Game::Care::Cleaning
