/*
 * Declares the component behind a map point, together with the bundle of scene parts it is set up
 * from. Setup stores the parts, Inject adds services and styling, and Start combines both, so they
 * have to run in that order. Scene objects are held through references that are looked up at each
 * use, while services, materials and the mesh are shared. The loading state at the end of the
 * class is shared by the visibility handler, the load coroutine and OnDestroy.
 */
#pragma once
// One level's point on the map: its number, its tab and its reward picture. Its look follows the player's
// level once per load (passed, current or future); the picture loads the first time the point is seen.
#include <memory>
#include <optional>

#include "contracts/progression/levelrewards/LevelRewards.h"
#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace Navigation {
class StackNavigator;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::Audio {
class IAudioService;
}
namespace Game::Services::Experience {
class IExperienceService;
}
namespace Game::Services::LevelsRewards {
class ILevelsRewardsService;
}

namespace Game::LevelMap {

class IRewardSpriteLoader;

class Level final : public engine::Component {
public:
    // Used for both width and height, so the picture's area is a square.
    static constexpr float SpriteSize = 0.46f;
    // The five ids are the keys Inject resolves by. A binding under a different id is not found,
    // and the matching member keeps its default.
    static constexpr const char* ActivePointId = "levelMapActivePoint";
    static constexpr const char* InactivePointId = "levelMapInactivePoint";
    static constexpr const char* TextColorId = "levelMapTextColor";
    static constexpr const char* ScaleFactorId = "levelMapScaleFactor";
    static constexpr const char* TabDoneId = "levelMapTabDone";

    // Any pointer may stay null: the code that uses a part tests it first and skips that piece of
    // the look.
    struct Parts {
        int level = 1;
        engine::SpriteRenderer* rewardSpriteRenderer = nullptr;
        engine::Collider* levelCollider = nullptr;
        engine::MeshFilter* tabMeshFilter = nullptr;
        engine::MeshRenderer* tabMeshRenderer = nullptr;
        engine::MeshRenderer* pointMeshRenderer = nullptr;
        engine::Renderer* textMeshRenderer = nullptr;
        engine::TextMesh* levelText = nullptr;
    };
    void Setup(const Parts& parts);

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    int LevelNumber() const { return level; }
    // Null when Setup was given no collider or the collider no longer exists.
    engine::Collider* LevelCollider() const { return levelCollider.Get(); }
    bool IsSpriteLoaded() const { return _isSpriteLoaded; }
    // Plays the click, reports the press and pushes this level's screen.
    void ShowLevelScreen();
    // What a camera seeing the point does: the picture, unless it is there or on its way.
    void HandleBecameVisible();

private:
    // Takes a reference instead of running on the object, since the point may be destroyed before
    // the picture arrives.
    static engine::Task<> LoadSprite(engine::Ref<Level> self);
    void SetAppearance(int playerLevel);

    // Counts from 1; the rewards entry is at this number minus 1.
    int level = 1;
    engine::Ref<engine::SpriteRenderer> rewardSpriteRenderer;
    engine::Ref<engine::Collider> levelCollider;
    engine::Ref<engine::MeshFilter> tabMeshFilter;
    engine::Ref<engine::MeshRenderer> tabMeshRenderer;
    engine::Ref<engine::MeshRenderer> pointMeshRenderer;
    engine::Ref<engine::Renderer> textMeshRenderer;
    engine::Ref<engine::TextMesh> levelText;

    std::shared_ptr<::Services::Audio::IAudioService> _audioService;
    std::shared_ptr<Navigation::StackNavigator> _mainStackNavigator;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> _levelsRewardsService;
    std::shared_ptr<Game::Services::Experience::IExperienceService> _experienceService;
    std::shared_ptr<IRewardSpriteLoader> _rewardSpriteLoader;
    std::shared_ptr<engine::Material> _activeMaterial;
    std::shared_ptr<engine::Material> _inactiveMaterial;
    // Applied to the number of future levels; the current level's text keeps its own colour.
    engine::Color _textColor = engine::Color::White();
    float _completedLevelScaleFactor = 1;
    std::shared_ptr<engine::Mesh> _completeLevelMesh;

    // Empty until Start finds an entry for this level, and it stays empty when the number lies
    // outside the rewards list.
    std::optional<Game::Progression::LevelRewards::LevelRewards> _levelRewards;
    // Created when a load begins and dropped when it ends, so each load gets a fresh source and
    // OnDestroy finds one just while a load is pending.
    std::optional<engine::CancellationSource> _cancellation;
    bool _isLoading = false;
    bool _isSpriteLoaded = false;
    engine::Ref<engine::AudioSource> _clickSound;
    // Meaningful while _listening is true; 0 is a starting value, not a sign that nothing is
    // subscribed.
    engine::Callbacks<>::Id _visibility = 0;
    bool _listening = false;
};

}  // namespace Game::LevelMap
