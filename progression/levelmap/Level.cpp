/*
 * Dresses a map point according to the player's level, loads its reward picture on demand and
 * opens the level's screen on a press. Setup and Inject have to come before Start, which picks the
 * look, looks up the rewards and then listens for the point becoming visible. That signal leads
 * through HandleBecameVisible to the coroutine LoadSprite, and two flags keep a second load from
 * starting while one is running or after one has succeeded. OnDestroy undoes the subscription,
 * cancels a running load and gives the click source back.
 */
#include "progression/levelmap/Level.h"

#include <exception>
#include <string>

#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "foundation/engine/audio/IAudioService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/experience/IExperienceService.h"
#include "progression/levelmap/IRewardSpriteLoader.h"
#include "progression/levelscreen/LevelScreen.h"

namespace Game::LevelMap {

void Level::Setup(const Parts& parts) {
    level = parts.level;
    rewardSpriteRenderer = parts.rewardSpriteRenderer;
    levelCollider = parts.levelCollider;
    tabMeshFilter = parts.tabMeshFilter;
    tabMeshRenderer = parts.tabMeshRenderer;
    pointMeshRenderer = parts.pointMeshRenderer;
    textMeshRenderer = parts.textMeshRenderer;
    levelText = parts.levelText;
}

// Each dependency is optional: the pointers are tested before use, and the text colour and scale
// factor have defaults in the class.
void Level::Inject(engine::Injector& in) {
    in.TryResolve(_audioService);
    in.TryResolveId(_mainStackNavigator, Navigation::NavigatorsIds::RootScreens);
    in.TryResolve(_analyticsService);
    in.TryResolve(_levelsRewardsService);
    in.TryResolve(_experienceService);
    in.TryResolve(_rewardSpriteLoader);
    in.TryResolveId(_activeMaterial, ActivePointId);
    in.TryResolveId(_inactiveMaterial, InactivePointId);
    in.TryResolveId(_textColor, TextColorId);
    in.TryResolveId(_completedLevelScaleFactor, ScaleFactorId);
    in.TryResolveId(_completeLevelMesh, TabDoneId);
}

void Level::Start() {
    if (_audioService) _clickSound = _audioService->GetSource("clickCommon");
    // Without the experience service the player counts as level 0, so points numbered from 1 take
    // the look of future levels.
    SetAppearance(_experienceService ? _experienceService->Level() : 0);
    if (_levelsRewardsService) {
        const auto& rewards = _levelsRewardsService->Rewards();
        // Levels count from 1 and the list from 0, so level 3 takes entry 2. A number outside the
        // list leaves the rewards unset, and no picture is requested.
        if (level >= 1 && level <= static_cast<int>(rewards.size()))
            _levelRewards = rewards[static_cast<std::size_t>(level - 1)];
    }
    // Comes after the rewards lookup because the handler reads its result, possibly at once from
    // the check below.
    if (engine::MeshRenderer* point = pointMeshRenderer.Get()) {
        _visibility = point->BecameVisible.Add([this] { HandleBecameVisible(); });
        _listening = true;
        // Seen already in the frame that built it: the change that would raise the callback has passed.
        if (point->IsVisible()) HandleBecameVisible();
    }
}

void Level::OnDestroy() {
    if (engine::MeshRenderer* point = pointMeshRenderer.Get(); point && _listening) point->BecameVisible.Remove(_visibility);
    _listening = false;
    // Ends a load still in flight; LoadSprite swallows the cancellation without logging it.
    if (_cancellation) _cancellation->Cancel();
    if (_audioService && _clickSound.Get()) _audioService->ReleaseSource(_clickSound);
}

void Level::SetAppearance(int playerLevel) {
    // A passed level hides its number and swaps the tab's mesh for the completed one.
    if (level < playerLevel) {
        if (engine::Renderer* text = textMeshRenderer.Get()) text->SetEnabled(false);
        if (engine::MeshFilter* filter = tabMeshFilter.Get(); filter && _completeLevelMesh)
            filter->SetSharedMesh(_completeLevelMesh);
        if (engine::MeshRenderer* tab = tabMeshRenderer.Get(); tab && _activeMaterial) tab->SetSharedMaterial(_activeMaterial);
    } else if (level == playerLevel) {
        if (engine::MeshRenderer* tab = tabMeshRenderer.Get()) {
            if (_activeMaterial) tab->SetSharedMaterial(_activeMaterial);
            // Of the three looks, this is the one that changes the scale; a factor of 1 sets it to
            // one on each axis.
            tab->GetTransform()->SetLocalScale(engine::Vector3::One() * _completedLevelScaleFactor);
        }
        if (engine::MeshRenderer* point = pointMeshRenderer.Get(); point && _activeMaterial)
            point->SetSharedMaterial(_activeMaterial);
    } else {
        if (engine::TextMesh* text = levelText.Get()) text->SetColor(_textColor);
        if (engine::MeshRenderer* tab = tabMeshRenderer.Get(); tab && _inactiveMaterial)
            tab->SetSharedMaterial(_inactiveMaterial);
        if (engine::MeshRenderer* point = pointMeshRenderer.Get(); point && _inactiveMaterial)
            point->SetSharedMaterial(_inactiveMaterial);
    }
}

void Level::HandleBecameVisible() {
    // Both flags are false again after a failed load, so the next time the point comes into view
    // it tries once more.
    if (_isSpriteLoaded || _isLoading) return;
    // No entry, or no free reward: the point has nothing to show, and asking would only log an error.
    if (!_levelRewards || _levelRewards->freeRewards.empty() || !_rewardSpriteLoader) return;
    LoadSprite(engine::Ref<Level>(this)).Forget();
}

// Static and given a reference, because the component can be destroyed while the load is awaited.
// The caller passes a live component, so the first lookup needs no test.
engine::Task<> Level::LoadSprite(engine::Ref<Level> self) {
    Level* point = self.Get();
    if (!point->_cancellation) point->_cancellation.emplace();
    const engine::CancellationToken token = point->_cancellation->Token();
    point->_isLoading = true;
    // The loader and the number are copied into the coroutine so that the await and the error
    // message don't depend on the component still existing.
    const std::shared_ptr<IRewardSpriteLoader> loader = point->_rewardSpriteLoader;
    const int number = point->level;
    std::shared_ptr<engine::Sprite> sprite;
    try {
        sprite = co_await loader->LoadLevelSprite(*point->_levelRewards, token);
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        engine::Log::Error("Level {}: its reward picture could not be loaded: {}", number, e.what());
    }
    // The pointer from before the await may be stale, so it is fetched again and everything stops
    // if the component is gone.
    point = self.Get();
    if (!point) co_return;
    // Reset before the sprite is tested, so success, an empty result, an error and a cancellation
    // all leave the point ready for another load.
    point->_isLoading = false;
    point->_cancellation.reset();
    if (!sprite) co_return;
    if (engine::SpriteRenderer* renderer = point->rewardSpriteRenderer.Get()) {
        renderer->SetDrawMode(engine::SpriteDrawMode::Sliced);
        renderer->SetSize({SpriteSize, SpriteSize});
        renderer->SetSprite(std::move(sprite));
        // Set after the renderer has received the picture; with no renderer the flag stays false
        // and a later sighting loads again.
        point->_isSpriteLoaded = true;
    }
}

// The click and the analytics event happen even when there is no navigator to push the screen.
void Level::ShowLevelScreen() {
    if (engine::AudioSource* click = _clickSound.Get()) click->Play();
    if (_analyticsService) _analyticsService->TrackEvent("levels_roadmap_screen", "level_press", {{"preview_lvl", level}});
    if (!_mainStackNavigator) return;
    using UI::Root::ScreensNavigator::Screens::Level::LevelScreen;
    // A level without an entry opens its screen with an empty set of rewards.
    _mainStackNavigator->Push<LevelScreen>(
        LevelScreen::GetContextDecorator(_levelRewards.value_or(Game::Progression::LevelRewards::LevelRewards{}), level, false));
}

}  // namespace Game::LevelMap
