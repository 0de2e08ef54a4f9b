#pragma once
// One throwable object: a whole view that flies and can be hit, and a sliced view of loose pieces that takes
// its place when it is cut. The item retires its active view once that has fallen below the deactivation
// height, telling listeners first, while IsSliced still describes it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "foundation/utils/pools/IPoolObjectSetupHandler.h"
#include "minigames/slicing/StuffItemType.h"

namespace Game::MiniGames::ZuvurOvezu {

class StuffItem;
class WholeStuffItemView;
class SlicedStuffItemView;
class IStuffItemView;

struct StuffItemDeactivationEvent {
    StuffItem* item = nullptr;
    bool isSliced = false;
};

class StuffItem final : public engine::Component, public Utils::Pools::IPoolObjectSetupHandler {
public:
    // The template's values, given by the factory that builds it.
    void Setup(std::string id, StuffItemType type, WholeStuffItemView* wholeView, SlicedStuffItemView* slicedView);

    const std::string& Id() const { return _id; }
    StuffItemType Type() const { return _type; }
    WholeStuffItemView* WholeView() const;
    SlicedStuffItemView* SlicedView() const;
    Utils::Events::Event<StuffItem*>& OnSlice() { return _onSlice; }
    Utils::Events::Event<StuffItemDeactivationEvent>& OnDeactivate() { return _onDeactivate; }
    bool IsActive() const { return _activeView != ActiveView::None; }
    bool IsSliced() const { return _activeView == ActiveView::Sliced; }

    void Throw(engine::Vector3 from, engine::Vector3 to);
    // `viewDirection` is the camera's forward, `sliceDirection` the cut's direction in the world. An item
    // already cut or out of play stays as it is.
    void Slice(engine::Vector3 viewDirection, engine::Vector3 sliceDirection);
    void SetDeactivationHeight(float height) { _deactivationHeight = height; }
    float DeactivationHeight() const { return _deactivationHeight; }

    void OnSetup() override;
    void Awake() override;
    void Update() override;

private:
    enum class ActiveView { None, Whole, Sliced };
    IStuffItemView* View(ActiveView which) const;

    std::string _id;
    StuffItemType _type = StuffItemType::Common;
    engine::Ref<WholeStuffItemView> _wholeView;
    engine::Ref<SlicedStuffItemView> _slicedView;
    float _deactivationHeight = -10;
    ActiveView _activeView = ActiveView::None;
    Utils::Events::InvokableEvent<StuffItem*> _onSlice;
    Utils::Events::InvokableEvent<StuffItemDeactivationEvent> _onDeactivate;
};

}  // namespace Game::MiniGames::ZuvurOvezu
