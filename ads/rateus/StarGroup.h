#pragma once
// The row of star buttons in the rate-us modal. Value v lights every star up to index v (-1: none); a
// star's press sets its index and then tells the listeners.
#include <memory>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace Ads::RateUs {

class StarGroup final : public engine::Component {
public:
    struct Look {
        std::shared_ptr<engine::Sprite> sprite;
        engine::Color color{1, 1, 1, 1};
    };

    // Set by the prefab.
    std::vector<engine::Ref<engine::Image>> _stars;
    int defaultValue = 4;
    Look _active;
    Look _deactive;

    void Awake() override;
    void OnDestroy() override;

    int CurrentValue() const { return _currentValue; }
    void SetCurrentValue(int value);
    void OnClick(int value);
    void SetEmptyRate() { SetCurrentValue(-1); }
    Utils::Events::Event<int>& OnValueChanged() { return _onValueChanged; }

private:
    Utils::Events::InvokableEvent<int> _onValueChanged;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::Callbacks<>::Id>> _clicks;
    int _currentValue = -1;
};

}  // namespace Ads::RateUs
