/*
 * Gathers the child objects once, then pops them in one after another or shrinks them all
 * together. Awake has to fill the list before the first PlayAll. One flag holds the direction last
 * asked for, so repeating a call doesn't restart its animation.
 */
#include "home/screens/energy/UiAnimationTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace UI::Scenes::Quorbeline::Screens::Energy::Components {

void UiAnimationTrigger::Awake() {
    _allAnimations.clear();
    engine::Transform* self = GetTransform();
    for (int i = 0; i < self->GetChildCount(); ++i) {
        engine::GameObject* child = self->GetChild(i)->GetGameObject();
        _allAnimations.emplace_back(child);
        child->SetActive(false);
    }
}

void UiAnimationTrigger::OnDestroy() {
    for (const auto& animation : _allAnimations)
        if (engine::GameObject* go = animation.Get()) engine::Tweens::Kill(go->GetTransform());
}

void UiAnimationTrigger::PlayAll() {
    if (_isVisible) return;
    _isVisible = true;
    float delay = 0;
    for (const auto& animation : _allAnimations) {
        engine::GameObject* go = animation.Get();
        if (!go) continue;
        go->SetActive(true);
        // A shrink may still be running; it has to stop before the scale is reset, or both tweens
        // would drive it.
        engine::Tweens::Kill(go->GetTransform());
        go->GetTransform()->SetLocalScale({0, 0, 1});
        engine::Tweens::Scale(go->GetTransform(), 1.0f, kDuration).SetDelay(delay).SetEase(engine::Ease::OutBack);
        // Starts fall at 0, 0.12 and 0.24 s, so the 0.4 s pops overlap. A destroyed child takes no
        // slot.
        delay += 0.12f;
    }
}

void UiAnimationTrigger::PlayBackwards() {
    if (!_isVisible) return;
    _isVisible = false;
    for (const auto& animation : _allAnimations) {
        engine::GameObject* go = animation.Get();
        if (!go) continue;
        engine::Tweens::Kill(go->GetTransform());
        // Starts from the current scale, so a half-grown decoration shrinks without a jump.
        engine::Tweens::Scale(go->GetTransform(), 0.0f, kDuration).SetEase(engine::Ease::InBack);
    }
}

}  // namespace UI::Scenes::Quorbeline::Screens::Energy::Components
