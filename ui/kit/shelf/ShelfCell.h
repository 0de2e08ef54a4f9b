#pragma once
// One slot of a shelf. A shown cell is active at scale 1; a hidden one is inactive at scale 0.1, so a
// cell that comes back grows from a dot.
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

namespace UI::Components {

class ShelfCell final : public engine::Component {
public:
    static constexpr float HiddenScale = 0.1f;

    // At once, without animation.
    void Initialize(bool isShown);
    engine::Task<> Show(float transitionDuration);
    engine::Task<> Hide(float transitionDuration);
    bool IsVisible() const { return _isShown; }
    // Where callers parent their item views; also the cell's pointing target.
    engine::RectTransform* RectTransform();

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    bool _isShown = false;
};

}  // namespace UI::Components
