/*
 * Takes a bubble from its template through use and back into the pool. SpawnOf searches the idle
 * bubbles with LevelItemSelector, and LevelItemCreator builds one from the colour's template when
 * none fits. Setup has to come before Awake, which reads the burst effect and the sprite that
 * Setup stores. When the bubble is disabled, OnDisable clears its rings and restores its picture,
 * so the next use starts fresh.
 */
#include "minigames/bubbles/LevelItem.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/async/Delay.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/utils/pools/MonoDespawner.h"
#include "foundation/utils/pools/MonoSpawner.h"

namespace Game::MiniGames::ZuzazuZoziz {

void LevelItem::Setup(BubbleType type, engine::GameObject* explosionFX, std::vector<Highlight> highlights,
                      engine::Animator* animator, engine::SpriteRenderer* sprite) {
    Type = type;
    _explosionFX = explosionFX;
    _highlights = std::move(highlights);
    _bubbleAnimator = animator;
    _bubbleSprite = sprite;
}

engine::SpriteRenderer* LevelItem::Sprite() const { return _bubbleSprite.Get(); }

void LevelItem::Inject(engine::Injector& in) {
    std::shared_ptr<engine::HexGridLayout> grid;
    in.TryResolve(grid);
    Construct(grid.get());
}

// The width includes the scale inherited from the parents, so dividing by it cancels that too: a
// sprite 2 units wide at scale 1 and a cell of 1 give 1.02 / 2 = 0.51. The result replaces the
// local scale, so the sum holds when that was 1 beforehand. Without a layout or a sprite the scale
// stays as it is.
void LevelItem::Construct(engine::HexGridLayout* levelGrid) {
    _levelGrid = levelGrid;
    engine::SpriteRenderer* sprite = _bubbleSprite.Get();
    if (!levelGrid || !sprite || !sprite->GetSprite()) return;
    const float worldWidth = sprite->GetSprite()->Size().x * GetTransform()->GetLossyScale().x;
    // The negated test turns away a NaN width along with zero, before the division.
    if (!(worldWidth > 0)) return;
    const float scale = 1.02f * levelGrid->GetCellSize().x / worldWidth;
    GetTransform()->SetLocalScale({scale, scale, scale});
}

void LevelItem::Awake() {
    if (engine::GameObject* fx = _explosionFX.Get()) fx->SetActive(false);
    if (engine::SpriteRenderer* sprite = _bubbleSprite.Get()) _originalSprite = sprite->GetSprite();
}

// Undoes what the last use may have changed. Before Awake has stored a sprite there is none to
// restore, and the current one stays.
void LevelItem::OnDisable() {
    SetHighlightActive(HighlightType::Yellow, false);
    SetHighlightActive(HighlightType::White, false);
    if (engine::SpriteRenderer* sprite = _bubbleSprite.Get())
        if (_originalSprite) sprite->SetSprite(_originalSprite);
}

// Either way the caller gets a task to await; after a jump it is already complete. A zero,
// negative or NaN duration jumps too.
engine::Task<> LevelItem::MoveTo(engine::Vector3 pos, bool isAnimated, float duration) {
    if (!isAnimated || !(duration > 0)) {
        GetTransform()->SetPosition(pos);
        return engine::Task<>::CompletedTask();
    }
    auto tween = engine::Tweens::Move(GetTransform(), pos, duration);
    tween.SetEase(engine::Ease::Linear);
    return tween.AwaitCompletion();
}

engine::Task<> LevelItem::PlayExplodeAnimation() {
    if (engine::Animator* animator = _bubbleAnimator.Get()) animator->SetTrigger("Explode");
    // This copy lives in the coroutine, so the code after the wait reads no member of the bubble.
    // The object is fetched from it again there, since a raw pointer taken before the wait could
    // be stale.
    engine::Ref<engine::GameObject> fx = _explosionFX;
    if (engine::GameObject* shown = fx.Get()) {
        shown->SetActive(true);
        if (auto* particles = shown->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
    co_await engine::DelayMs(kExplodeMs);
    if (engine::GameObject* shown = fx.Get()) shown->SetActive(false);
}

// Switches the first entry of the type: a duplicate further on would keep its state, and a type
// without an entry is ignored.
void LevelItem::SetHighlightActive(HighlightType type, bool isActive) {
    for (auto& highlight : _highlights)
        if (highlight.type == type) {
            if (engine::GameObject* overlay = highlight.overlay.Get()) overlay->SetActive(isActive);
            return;
        }
}

bool LevelItem::IsHighlightActive(HighlightType type) const {
    for (const auto& highlight : _highlights)
        if (highlight.type == type) {
            const engine::GameObject* overlay = highlight.overlay.Get();
            return overlay && overlay->ActiveSelf();
        }
    return false;
}

void BubbleItemBlinkAnimation::Awake() {
    _animator = GetComponent<engine::Animator>();
    originalScale = GetTransform()->GetLocalScale();
}

// The timer restarts from 0 and drops the overshoot, so two chances are at least _blinkRate
// seconds apart. A draw other than 0 lets the chance pass; _blinks counts the ones taken, even
// without an animator.
void BubbleItemBlinkAnimation::Update() {
    _accTime += engine::Time::DeltaTime();
    if (_accTime < _blinkRate) return;
    _accTime = 0;
    if (engine::Random::Shared().Range(0, 2) != 0) return;
    ++_blinks;
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Blink");
}

void BubbleItemBlinkAnimation::OnEnable() { GetTransform()->SetLocalScale(originalScale); }
void BubbleItemBlinkAnimation::OnDisable() { GetTransform()->SetLocalScale(originalScale); }

// Searches no further than instancesCount and skips refs whose bubble is gone. Given Blue, Red,
// Red and a count of 3, Red finds index 1; with a count of 1 it gets the empty ref.
engine::Ref<LevelItem> LevelItemSelector::Select(const std::vector<engine::Ref<LevelItem>>& instances,
                                                 int instancesCount) {
    for (int i = 0; i < instancesCount && i < static_cast<int>(instances.size()); ++i) {
        const auto& candidate = instances[static_cast<std::size_t>(i)];
        if (const LevelItem* item = candidate.Get(); item && item->Type == targetType) return candidate;
    }
    return {};
}

LevelItemCreator::LevelItemCreator(BubbleAccessibleLevelItems accessibleItems,
                                   engine::Ref<engine::Transform> poolContainer,
                                   std::weak_ptr<engine::Container> container)
    : _accessibleItems(std::move(accessibleItems)),
      _poolContainer(std::move(poolContainer)),
      _container(std::move(container)) {}

engine::Ref<LevelItem> LevelItemCreator::Create(LevelItemObjectParams parameters) {
    const LevelItemTemplate* found = nullptr;
    for (const auto& entry : _accessibleItems)
        if (entry.type == parameters.type) {
            found = &entry;
            break;
        }
    if (!found)
        throw std::runtime_error("bubbles: no template for the colour " + std::string(ToString(parameters.type)));
    auto container = _container.lock();
    if (!container) throw std::runtime_error("bubbles: the scene's container is gone");
    engine::InstantiateOptions options;
    options.parent = _poolContainer.Get();
    options.position = engine::Vector3{};
    engine::GameObject* root = engine::InstantiatePrefab(*container, found->prefab, std::move(options));
    LevelItem* item = root ? root->GetComponent<LevelItem>() : nullptr;
    if (!item) throw std::runtime_error("bubbles: the template \"" + found->prefab.name + "\" made no bubble");
    return engine::Ref<LevelItem>(item);
}

// The colour goes in twice: the selector looks for it among the idle bubbles, and the parameters
// make it if that fails. The selector is on the stack, so its pointer is good for this call alone.
engine::Ref<LevelItem> LevelItemsPool::SpawnOf(BubbleType type) {
    LevelItemSelector selector(type);
    return Spawn({}, LevelItemObjectParams{type}, &selector);
}

void LevelItemsPool::Return(engine::Ref<LevelItem> item) { Despawn(std::move(item), {}); }

void LevelItemsPoolInstaller::InstallBindings(engine::Container& container) {
    // Local copies let the lambdas capture values instead of this, so they do not depend on the
    // installer still being there when they run.
    auto poolContainer = _poolContainer;
    auto preInstantiated = _preInstantiatedItems;
    container.Bind<LevelItemsPool>()
        .FromSubContainerResolve([poolContainer, preInstantiated](engine::Container& sub) {
            sub.Bind<LevelItemsPool>()
                .FromMethod([poolContainer, preInstantiated](engine::Injector& in) {
                    auto templates = in.Resolve<BubbleAccessibleLevelItems>();
                    auto creator = std::make_shared<LevelItemCreator>(*templates, poolContainer,
                                                                      in.GetContainer().weak_from_this());
                    return std::make_shared<LevelItemsPool>(
                        creator, std::make_shared<Utils::Pools::MonoSpawner<LevelItem>>(),
                        std::make_shared<Utils::Pools::MonoDespawner<LevelItem>>(), preInstantiated, 0,
                        std::vector<LevelItemObjectParams>{});
                })
                .AsSingle();
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::MiniGames::ZuzazuZoziz
