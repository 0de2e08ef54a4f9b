#pragma once
// Wires the garden scene: its display, its pots, its sounds and its camera, then the reward manager, the
// press selector, the game play manager and the care taker, each made at once; the leave control quits.
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Installer.h"

namespace engine {
class Button;
class Camera;
}  // namespace engine

namespace Game::MiniGames::Garden {

class GardenAudioManager;
class GardenPlantBehaviour;
class GardenUI;

class GardenInstaller final : public engine::Installer {
public:
    GardenInstaller(GardenUI* ui, std::vector<GardenPlantBehaviour*> pots, GardenAudioManager* audio,
                    engine::Camera* camera, engine::Button* leave);

    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<GardenUI> _gardenUI;
    std::vector<engine::Ref<GardenPlantBehaviour>> _pots;
    engine::Ref<GardenAudioManager> _audio;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Button> _leave;
};

}  // namespace Game::MiniGames::Garden
