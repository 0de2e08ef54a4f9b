/*
 * Takes the scene's display, sounds, camera and leave button as plain pointers, holds them as
 * Refs, and binds the first three weakly, so the container shares them without owning them. A part
 * that is absent gets no binding. The pots travel together in one GardenPlants object, which is
 * bound even when the list is empty.
 */
#include "minigames/garden/GardenInstaller.h"

#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ITickable.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "minigames/garden/GardenAudioManager.h"
#include "minigames/garden/GardenCareTaker.h"
#include "minigames/garden/GardenGamePlayManager.h"
#include "minigames/garden/GardenPlantBehaviour.h"
#include "minigames/garden/GardenPlantSelector.h"
#include "minigames/garden/GardenRewardManager.h"
#include "minigames/garden/GardenUI.h"

namespace Game::MiniGames::Garden {

GardenInstaller::GardenInstaller(GardenUI* ui, std::vector<GardenPlantBehaviour*> pots, GardenAudioManager* audio,
                                 engine::Camera* camera, engine::Button* leave)
    : _gardenUI(ui), _audio(audio), _camera(camera), _leave(leave) {
    for (GardenPlantBehaviour* pot : pots) _pots.emplace_back(pot);
}

void GardenInstaller::InstallBindings(engine::Container& container) {
    if (_gardenUI) container.Bind<GardenUI>().FromWeak(_gardenUI.Weak());
    auto plants = std::make_shared<GardenPlants>();
    plants->pots = _pots;
    container.Bind<GardenPlants>().FromInstance(plants);
    if (_audio) container.Bind<GardenAudioManager>().FromWeak(_audio.Weak());
    if (_camera) container.Bind<engine::Camera>().FromWeak(_camera.Weak()).WithId(GardenPlantSelector::GARDEN_CAMERA);
    container.Bind<GardenRewardManager>().To<GardenRewardManager>().AsSingle().NonLazy();
    // The lifecycle interfaces are bound together with the class, so the container drives the same
    // single instance that others resolve by type.
    container.Bind<GardenPlantSelector, engine::IInitializable, engine::ILateDisposable>()
        .To<GardenPlantSelector>()
        .AsSingle()
        .NonLazy();
    // Of the classes bound here only this one is also an ITickable.
    container.Bind<GardenGamePlayManager, engine::IInitializable, engine::ITickable, engine::ILateDisposable>()
        .To<GardenGamePlayManager>()
        .AsSingle()
        .NonLazy();
    container.Bind<GardenCareTaker, engine::IInitializable, engine::ILateDisposable>()
        .To<GardenCareTaker>()
        .AsSingle()
        .NonLazy();
    if (engine::Button* leave = _leave.Get()) {
        // The click handler holds the container weakly, so a button that outlives the scene does
        // not keep it alive; a press after that does nothing. The manager is looked up at the
        // press, and Quit is not awaited.
        std::weak_ptr<engine::Container> scene = container.weak_from_this();
        leave->OnClick().Add([scene] {
            if (auto c = scene.lock())
                if (auto manager = c->TryResolve<GardenGamePlayManager>()) manager->Quit().Forget();
        });
    }
}

}  // namespace Game::MiniGames::Garden
