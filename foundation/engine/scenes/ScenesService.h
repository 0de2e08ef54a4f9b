#pragma once
#include <string>

#include "engine/di/Injector.h"
#include "engine/scenes/SceneManager.h"
#include "foundation/engine/scenes/IScenesService.h"

namespace Services::Scenes {

// A thin layer over the engine's scene loader, which gives each loaded scene its own container.
class ScenesService final : public IScenesService {
public:
    // The running App's scene loader unless a SceneManager is bound.
    void Inject(engine::Injector& in);

    bool IsLoaded(const std::string& sceneName) const override;
    engine::Task<> LoadScene(std::string sceneName, engine::LoadSceneMode loadMode,
                             ExtraBindings extraBindings, ContainerMode containerMode,
                             ExtraBindings extraBindingsLate) override;
    engine::Task<> UnloadScene(std::string sceneName) override;

private:
    std::shared_ptr<engine::Container> ParentFor(ContainerMode containerMode) const;

    engine::SceneManager* _sceneLoader = nullptr;
};

}  // namespace Services::Scenes
