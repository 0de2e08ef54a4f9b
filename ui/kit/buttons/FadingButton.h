#pragma once
// A button that fades in and out; the last call wins, and only a hide that ends switches it off.
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace UI::Kit::Buttons {

class FadingButton final : public engine::Component {
public:
    engine::Button* GetButton() const { return _button.Get(); }

    engine::Task<> Show(float duration);
    engine::Task<> Hide(float duration);

    void Awake() override;

private:
    engine::CanvasGroup* Group();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace UI::Kit::Buttons
