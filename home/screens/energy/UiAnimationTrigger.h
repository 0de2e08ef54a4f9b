#pragma once
// The sleep decorations: each pops in when the pet falls asleep and shrinks away when it wakes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace UI::Scenes::Quorbeline::Screens::Energy::Components {

class UiAnimationTrigger final : public engine::Component {
public:
    static constexpr float kDuration = 0.4f;

    // Every child of this object is a decoration; they start hidden.
    void Awake() override;
    void OnDestroy() override;

    void PlayAll();
    void PlayBackwards();
    bool IsVisible() const { return _isVisible; }

private:
    std::vector<engine::Ref<engine::GameObject>> _allAnimations;
    bool _isVisible = false;
};

}  // namespace UI::Scenes::Quorbeline::Screens::Energy::Components
