#pragma once
// The blurred backdrop of a screen: an image whose private material copy has a tint ("_Color") and a blur
// size ("_Size"), animated together with its screen. Shown, it blurs what was drawn before it.
#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace UI::Kit::Screens {

class BlurredBackground final : public engine::Component {
public:
    static int ColorProp();
    static int SizeProp();

    void SetIsInitiallyShown(bool shown) { _isInitiallyShown = shown; }

    engine::Task<> Show(float duration);
    engine::Task<> Hide(float duration);

    engine::Color CurrentColor() const;
    float CurrentSize() const;

    void Awake() override;

private:
    engine::Task<> TweenTo(engine::Color color, float size, float duration);

    bool _isInitiallyShown = true;
    engine::Ref<engine::Image> _image;
    engine::Color _targetColor = engine::Color::White();
    float _targetSize = 0;
};

}  // namespace UI::Kit::Screens
