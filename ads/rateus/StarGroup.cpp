/*
 * Hooks each star's button to its index on Awake and unhooks them on destroy. Both paths to a new
 * value end in SetCurrentValue, which clamps and repaints; only OnClick raises the event, so
 * setting a value from code stays silent.
 */
#include "ads/rateus/StarGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Ads::RateUs {

void StarGroup::Awake() {
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        engine::Image* star = _stars[i].Get();
        engine::Button* button = star ? star->GetGameObject()->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        const int value = static_cast<int>(i);
        _clicks.emplace_back(button, button->OnClick().Add([this, value] { OnClick(value); }));
    }
    SetCurrentValue(defaultValue);
}

void StarGroup::OnDestroy() {
    for (auto& [button, id] : _clicks)
        if (engine::Button* b = button.Get()) b->OnClick().Remove(id);
    _clicks.clear();
}

void StarGroup::SetCurrentValue(int value) {
    const int last = static_cast<int>(_stars.size()) - 1;
    // Clamped to -1..last: with five stars 7 becomes 4, and with no stars every value becomes -1.
    value = value < -1 ? -1 : (value > last ? last : value);
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        engine::Image* star = _stars[i].Get();
        if (!star) continue;
        const Look& look = static_cast<int>(i) <= value ? _active : _deactive;
        // A look without a sprite changes only the colour.
        if (look.sprite) star->SetSprite(look.sprite);
        star->SetColor(look.color);
    }
    _currentValue = value;
}

void StarGroup::OnClick(int value) {
    SetCurrentValue(value);
    _onValueChanged.Invoke(_currentValue);
}

}  // namespace Ads::RateUs
