#pragma once
// The strip's gift box: a tap offers a rewarded advertisement for a box of foods. It sits in the strip's
// first cell, before the foods.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"

namespace engine {
class Button;
class Container;
}  // namespace engine

namespace UI::Scenes::Quorbeline::Screens::Satiety::FoodItems {

class FoodBox final : public engine::Component {
public:
    // A plate with a gift on it and a video mark: the look of a food item's cell.
    static engine::Prefab Template();

    engine::Ref<engine::Button> _takeItButton;

    void Inject(engine::Injector& in);
    void Awake() override;
    void OnDestroy() override;

    void TakeItButtonHandler();
    // From a tap until its advertisement has ended; taps in between are dropped.
    bool IsOffering() const { return _isOffering; }

private:
    static engine::Task<> TakeIt(engine::Ref<FoodBox> self, std::shared_ptr<engine::Container> container);

    std::shared_ptr<engine::Container> _diContainer;
    engine::Callbacks<>::Id _listener = 0;
    bool _isOffering = false;
};

}  // namespace UI::Scenes::Quorbeline::Screens::Satiety::FoodItems
