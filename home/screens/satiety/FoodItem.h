#pragma once
// One food of the satiety strip: a picture with a count badge that the player drags to the pet's mouth.
// The pet's eyes follow the dragged picture and its mouth opens as it nears; dropped close enough, the
// pet eats it, otherwise it flies back to its cell.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector2.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "pet/food/FoodRecord.h"
#include "sdk/config/data/PropertyRestriction.h"
#include "ui/kit/food/FoodView.h"

namespace engine {
class Camera;
class Canvas;
class Container;
class Image;
class RectTransform;
class Transform;
}  // namespace engine
namespace Game::Quorbeline {
class QuorbelineInstance;
}
namespace Game::UserTarget {
class UserTargetManager;
}
namespace Game::UserTarget::Providers {
class UITargetProvider;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}
namespace UI::Kit::Values {
class Counter;
}

namespace UI::Scenes::Quorbeline::Screens::Satiety::FoodItems {

class FoodItem final : public UI::Components::FoodView,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    using PropertyRestriction = Configs::RemoteConfig::Data::Properties::PropertyRestriction;

    static constexpr const char* CANVAS_DI_ID = "PARENT_CANVAS";
    static constexpr const char* CONTAINER_DI_ID = "DRAG_CONTAINER";
    // Screen pixels from the mouth: below the first the drop feeds; from the second on the mouth is shut.
    static constexpr float kFeedDistance = 200;
    static constexpr float kMouthOpenRange = 300;

    // A sub-container of `container` holds the food type, the canvas and the drag container; the template
    // is built under `parent` through it. Null (logged) when the template makes no food item.
    static FoodItem* CreateFromTemplate(const engine::Prefab& itemTemplate, engine::Transform* parent,
                                        engine::Container& container, engine::Canvas* canvas,
                                        engine::Transform* dragContainer, FoodType type);
    // The kit's look: the food on a shadow, a spare picture under the dragged one, a count badge.
    static engine::Prefab Template();
    // Crumbs falling from the chewing mouth; waits for the feed command to play it.
    static engine::Prefab CrumbsTemplate();

    engine::Ref<engine::Image> _foodImageDraggable;
    engine::Ref<UI::Kit::Values::Counter> _counter;
    engine::Prefab _crumbs;

    // Once per piece eaten, after the inventory dropped.
    Utils::Events::Event<FoodType>& OnFoodEaten() { return _onFoodEaten; }
    bool IsDragging() const { return _isDragging; }
    const std::optional<std::vector<PropertyRestriction>>& Restrictions() const { return _restrictions; }
    engine::RectTransform* Draggable() const;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

    void ParseRemoteConfig();
    // The failure that refused the food, or none.
    engine::Task<std::optional<std::string>> CheckRestrictions();
    // Screen pixels between the point and the mouth as the gameplay camera sees it, depth ignored;
    // none without a camera or a mouth.
    std::optional<float> MouthDistance(engine::Vector2 screenPoint) const;
    bool IsCloseToMouth(engine::Vector2 screenPoint) const;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

private:
    engine::Task<> Create();
    void SetupDataBindings();
    engine::Task<> BeginDrag();
    engine::Task<> EndDrag(engine::Vector2 position);
    // Back home at full size with the full count, the mouth closing.
    void FlyBack();
    // Home at once, after a meal or a failed one.
    void PutBack(bool fullSize);
    void ShowCount(int count, float shadowFade);
    int Count() const { return _record ? _record->count : 0; }
    void SetOpenMouth(float weight) const;
    engine::Task<> AnimateOpenMouth(float to, float duration) const;
    // The feed, the inventory change and the report as one unit that outlives this item.
    static engine::Task<> FeedUnit(engine::Ref<FoodItem> item, std::shared_ptr<engine::Container> container,
                                   std::shared_ptr<Game::Services::Food::IFoodService> foods, FoodType type,
                                   engine::Prefab crumbs);

    std::shared_ptr<engine::Container> _diContainer;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> _quorbeline;
    std::shared_ptr<Game::UserTarget::UserTargetManager> _userTargetManager;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Transform> _dragContainer;
    engine::Ref<engine::Transform> _mouthTransform;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Transform> _parent;
    engine::Vector2 _initialAnchoredPos;
    engine::TweenHandle _currentTweenSequence;
    bool _isDragging = false;
    bool _isStarting = false;
    // From an accepted drop until its meal has ended: the picture is on its way into the mouth.
    bool _isFeeding = false;
    std::optional<std::vector<PropertyRestriction>> _restrictions;
    std::shared_ptr<Game::Services::Food::FoodRecord> _record;
    std::shared_ptr<Game::UserTarget::Providers::UITargetProvider> _uiTargetProvider;
    Utils::Events::InvokableEvent<FoodType> _onFoodEaten;
};

}  // namespace UI::Scenes::Quorbeline::Screens::Satiety::FoodItems
