/*
 * Keeps the count and the icons in step, and raises the end event when the count is lowered to
 * zero.
 */
#include "minigames/plank/Behaviours/RulerComponent.h"

#include "engine/ui/Image.h"

namespace Game::MiniGames::Plank::Behaviours {

void RulerComponent::Setup(std::vector<engine::Image*> rulers, engine::Color on, engine::Color off) {
    _rulers.clear();
    for (engine::Image* image : rulers) _rulers.emplace_back(image);
    _ruler_ON = on;
    _ruler_OFF = off;
}

// Enabling always refills: three icons give a count of 3, all lit.
void RulerComponent::OnEnable() {
    _countRulers = static_cast<std::int32_t>(_rulers.size());
    for (const auto& ruler : _rulers)
        if (engine::Image* image = ruler.Get()) image->SetColor(_ruler_ON);
    _onRulerStart.Invoke();
}

void RulerComponent::DecreaseCountRuler() {
    // Nothing left to use up: no icon below the first.
    if (_countRulers <= 0) return;
    --_countRulers;
    // The lowered count is the icon's index: 3 becomes 2, so the third icon goes dark.
    if (engine::Image* image = _rulers[static_cast<std::size_t>(_countRulers)].Get()) image->SetColor(_ruler_OFF);
    if (_countRulers == 0) _onRulerEnd.Invoke();
}

// Raises the event again on each call at zero.
void RulerComponent::CheckIsLastRuler() {
    if (_countRulers <= 0) _onRulerEnd.Invoke();
}

bool RulerComponent::IsIconOn(std::size_t index) const {
    engine::Image* image = index < _rulers.size() ? _rulers[index].Get() : nullptr;
    return image && image->GetColor() == _ruler_ON;
}

}  // namespace Game::MiniGames::Plank::Behaviours
