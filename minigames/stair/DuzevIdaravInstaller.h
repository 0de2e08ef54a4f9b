/*
 * Declares the plain struct in which the scene hands over its objects and the installer that keeps
 * it. The values are moved in at construction, Inject adds the services, and InstallBindings then
 * reads both.
 */
#pragma once
// The stair scene's installer: what the scene set (templates, placed stairs, ball, labels, palette,
// materials, sounds, filters, camera) and the game's objects, bound in their order.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Installer.h"
#include "minigames/stair/StairTypes.h"
#include "minigames/stair/World.h"

namespace engine {
class Injector;
class Material;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::Services::MiniGames {
class MiniGameExperienceAccumulator;
class MiniGameImpactAccumulator;
}  // namespace Game::Services::MiniGames
namespace UI::Effects {
class FogFilter;
class SpeedLineFilter;
}  // namespace UI::Effects
namespace UI::MiniGames::Stair {
class DuzevIdaravCounterEffect;
}

namespace Game::MiniGames::DuzevIdarav {

class BallController;
class DuzevIdaravCameraAdjuster;

// References point at objects living in the scene, while prefabs are templates to copy. Many
// entries may stay empty, and the installer then leaves out their bindings.
struct DuzevIdaravSceneValues {
    engine::Prefab stairTemplate;
    engine::Prefab dinamicStairTemplate;
    // Goes to the maker shared by the stair, barrier and star creators.
    engine::Ref<engine::Transform> stairsPoolTransform;
    std::vector<engine::Ref<Game::Mechanics::DuzevIdarav::World::Stair>> preInstalledStairs;
    // Pairs of id and prefab. The remote flag selects either this list or the trash list, never a
    // mix.
    std::vector<std::pair<std::string, engine::Prefab>> peakTemplates;
    std::vector<std::pair<std::string, engine::Prefab>> trashTemplates;
    engine::Prefab star;
    // Passed to the stars pool when it is built.
    int starsToPreInstantiateCount = 10;
    // Only its position at install time is used.
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<BallController> ballController;
    engine::Ref<engine::Text> score;
    engine::Ref<engine::RectTransform> hand;
    std::vector<ColorData> paletteEnvironment;
    // Materials are held by shared pointer, so the installer keeps them alive; a null one is not
    // bound.
    std::shared_ptr<engine::Material> stairMaterial;
    std::shared_ptr<engine::Material> peaksMaterial;
    engine::Prefab backgroundAudioSource, stairAudio, starAudio, deadAudio, respawnAudio, starComboAudio;
    engine::Ref<UI::MiniGames::Stair::DuzevIdaravCounterEffect> duzevIdaravCounterEffect;
    engine::Ref<UI::Effects::SpeedLineFilter> speedLineFilter;
    engine::Ref<UI::Effects::FogFilter> fogFilter;
    engine::Ref<DuzevIdaravCameraAdjuster> cameraAdjuster;
};

class DuzevIdaravInstaller final : public engine::Installer {
public:
    explicit DuzevIdaravInstaller(DuzevIdaravSceneValues values) : _values(std::move(values)) {}

    void Inject(engine::Injector& in);
    void InstallBindings(engine::Container& container) override;

private:
    DuzevIdaravSceneValues _values;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::shared_ptr<Services::MiniGames::MiniGameImpactAccumulator> _impact;
    std::shared_ptr<Services::MiniGames::MiniGameExperienceAccumulator> _experience;
    // Holds the default until InstallBindings reads the remote value.
    bool _usePeaks = false;
};

}  // namespace Game::MiniGames::DuzevIdarav
