#pragma once
// The bubble game's scene, "ZuzazuZoziz": a honeycomb of glossy bubbles under an orthographic camera, with
// the installers that compose it (the framework's session bindings, the level and its control, the bubble
// pool, the countdown, the scoring and the director).
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/HexGridLayout.h"
#include "engine/core/Object.h"
#include "engine/di/Installer.h"
#include "minigames/bubbles/BubbleConfig.h"
#include "minigames/bubbles/LevelItem.h"

namespace engine {
class AudioSource;
class Camera;
struct SceneBuildContext;
class Transform;
}  // namespace engine

namespace Game::MiniGames::ZuzazuZoziz {

class BubblesArt;

inline constexpr std::string_view kSceneName = "ZuzazuZoziz";

// The framework's part (accumulators unless a restart handed them over, the session manager and the
// end-of-game flow), the sounds, whose three templates only the audio manager sees, and the reports.
class ZuzazuZozizInstaller final : public engine::Installer {
public:
    static constexpr const char* AUDIO_FALL = "AUDIO_FALL";
    static constexpr const char* AUDIO_MOVE = "AUDIO_MOVE";
    static constexpr const char* AUDIO_MATCH = "AUDIO_MATCH";

    ZuzazuZozizInstaller(engine::AudioSource* fallSound = nullptr, engine::AudioSource* moveSound = nullptr,
                         engine::AudioSource* matchSound = nullptr);
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<engine::AudioSource> _fallSound;
    engine::Ref<engine::AudioSource> _moveSound;
    engine::Ref<engine::AudioSource> _matchSound;
};

// The board: its configuration, layout, camera, bubble templates, the level and the one control the
// configuration names.
class ZuzazuZozizLevelInstaller final : public engine::Installer {
public:
    ZuzazuZozizLevelInstaller(BubbleGameConfig gameConfig, engine::HexGridLayout* levelGrid, engine::Camera* camera,
                              BubbleAccessibleLevelItems levelItemsConfig)
        : _gameConfig(gameConfig), _levelGrid(levelGrid), _camera(camera), _levelItemsConfig(std::move(levelItemsConfig)) {}
    void InstallBindings(engine::Container& container) override;

private:
    BubbleGameConfig _gameConfig;
    engine::Ref<engine::HexGridLayout> _levelGrid;
    engine::Ref<engine::Camera> _camera;
    BubbleAccessibleLevelItems _levelItemsConfig;
};

// One template per colour: the glossy body, its shine, the two rings and the droplets of a burst.
BubbleAccessibleLevelItems MakeBubbleTemplates(std::shared_ptr<const BubblesArt> art,
                                               const BubbleAccessibleLevelItemsConfig& looks);

// The scene's builder; `config` overrides the shipped configuration (tests of the other schemes).
void BuildBubblesScene(engine::SceneBuildContext& context, const std::optional<BubbleGameConfig>& config = std::nullopt);
void RegisterBubblesScene(std::optional<BubbleGameConfig> config = std::nullopt);

}  // namespace Game::MiniGames::ZuzazuZoziz
