#pragma once
// A bubble: one coloured sprite in a grid slot, with its idle blink, two highlight rings the controls switch,
// a burst and a move. Bubbles come from LevelItemsPool and go back to it when they burst.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HexGridLayout.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector3.h"
#include "engine/di/Installer.h"
#include "foundation/utils/pools/IPoolObjectSelector.h"
#include "foundation/utils/pools/MonoObjectsPool.h"
#include "foundation/utils/pools/PoolObjectCreator.h"
#include "minigames/bubbles/BubbleConfig.h"

namespace engine {
class Animator;
class Container;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Game::MiniGames::ZuzazuZoziz {

class LevelItem final : public engine::Component {
public:
    enum class HighlightType : int { White = 0, Yellow = 1 };
    struct Highlight {
        HighlightType type = HighlightType::White;
        engine::Ref<engine::GameObject> overlay;
    };
    static constexpr int kExplodeMs = 500;

    BubbleType Type = BubbleType::Black;

    // The prefab's parts, set while it is built.
    void Setup(BubbleType type, engine::GameObject* explosionFX, std::vector<Highlight> highlights,
               engine::Animator* animator, engine::SpriteRenderer* sprite);

    void Inject(engine::Injector& in);
    // Sizes the bubble 2 % wider than a cell of the layout.
    void Construct(engine::HexGridLayout* levelGrid);

    void Awake() override;
    void OnDisable() override;

    engine::Task<> MoveTo(engine::Vector3 pos, bool isAnimated, float duration);
    engine::Task<> PlayExplodeAnimation();
    void SetHighlightActive(HighlightType type, bool isActive);
    bool IsHighlightActive(HighlightType type) const;

    engine::SpriteRenderer* Sprite() const;

private:
    engine::Ref<engine::GameObject> _explosionFX;
    std::vector<Highlight> _highlights;
    engine::Ref<engine::Animator> _bubbleAnimator;
    engine::Ref<engine::SpriteRenderer> _bubbleSprite;
    engine::Ref<engine::HexGridLayout> _levelGrid;
    std::shared_ptr<engine::Sprite> _originalSprite;
};

// Now and then, a squint and a shine.
class BubbleItemBlinkAnimation final : public engine::Component {
public:
    float _blinkRate = 5.0f;

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    int Blinks() const { return _blinks; }

private:
    engine::Ref<engine::Animator> _animator;
    float _accTime = 0;
    engine::Vector3 originalScale{1, 1, 1};
    int _blinks = 0;
};

struct LevelItemObjectParams {
    BubbleType type = BubbleType::Black;
};

// The first idle bubble of the wanted colour.
struct LevelItemSelector final : Utils::Pools::IPoolObjectSelector<engine::Ref<LevelItem>> {
    BubbleType targetType = BubbleType::Black;
    explicit LevelItemSelector(BubbleType type) : targetType(type) {}
    engine::Ref<LevelItem> Select(const std::vector<engine::Ref<LevelItem>>& instances, int instancesCount) override;
};

struct LevelItemTemplate {
    BubbleType type = BubbleType::Black;
    engine::Prefab prefab;
};
using BubbleAccessibleLevelItems = std::vector<LevelItemTemplate>;

// Instantiates the colour's template through the container, under the pool's parent, at the origin.
class LevelItemCreator final : public Utils::Pools::PoolObjectCreator<engine::Ref<LevelItem>, LevelItemObjectParams> {
public:
    LevelItemCreator(BubbleAccessibleLevelItems accessibleItems, engine::Ref<engine::Transform> poolContainer,
                     std::weak_ptr<engine::Container> container);
    engine::Ref<LevelItem> Create(LevelItemObjectParams parameters) override;

private:
    BubbleAccessibleLevelItems _accessibleItems;
    engine::Ref<engine::Transform> _poolContainer;
    std::weak_ptr<engine::Container> _container;
};

class LevelItemsPool final : public Utils::Pools::MonoObjectsPool<LevelItem, LevelItemObjectParams> {
public:
    using MonoObjectsPool::MonoObjectsPool;
    // A bubble of the colour, shown at the origin.
    engine::Ref<LevelItem> SpawnOf(BubbleType type);
    void Return(engine::Ref<LevelItem> item);
};

// The pool, made when the scene starts; it starts with the pre-placed bubbles only.
class LevelItemsPoolInstaller final : public engine::Installer {
public:
    LevelItemsPoolInstaller(engine::Ref<engine::Transform> poolContainer,
                            std::vector<engine::Ref<LevelItem>> preInstantiatedItems = {})
        : _poolContainer(std::move(poolContainer)), _preInstantiatedItems(std::move(preInstantiatedItems)) {}
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<engine::Transform> _poolContainer;
    std::vector<engine::Ref<LevelItem>> _preInstantiatedItems;
};

}  // namespace Game::MiniGames::ZuzazuZoziz
