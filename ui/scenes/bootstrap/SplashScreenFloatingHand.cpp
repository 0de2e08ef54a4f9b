/*
 * Computes the hand's height afresh from the clock on each update, so no error builds up, and
 * reads its x back first, so a position set elsewhere keeps its horizontal part.
 */
#include "ui/scenes/bootstrap/SplashScreenFloatingHand.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace UI::Scenes::Bootstrap {

void SplashScreenFloatingHand::Awake() { _rectTransform = GetGameObject()->GetComponent<engine::RectTransform>(); }

void SplashScreenFloatingHand::Update() {
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    const double t = engine::Time::TimeSinceStart();
    rect->SetAnchoredPosition(
        {rect->GetAnchoredPosition().x, _amplitude * static_cast<float>(std::sin(t * _speed))});
}

}  // namespace UI::Scenes::Bootstrap
