/*
 * Animates a blur material between a clear state, white with size 0, and the tint and size the
 * material was authored with. Awake takes a private copy of the material and remembers those
 * authored values as the target of Show, while Hide tweens to the clear state. Both go through
 * TweenTo, which moves colour and size together.
 */
#include "ui/kit/screens/BlurredBackground.h"

#include <memory>

#include "engine/async/WhenAll.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace UI::Kit::Screens {

// The id is looked up on the first call and kept in a function-local static for later ones.
int BlurredBackground::ColorProp() {
    static const int id = engine::Shader::PropertyToID("_Color");
    return id;
}

int BlurredBackground::SizeProp() {
    static const int id = engine::Shader::PropertyToID("_Size");
    return id;
}

void BlurredBackground::Awake() {
    engine::Image* image = GetComponent<engine::Image>();
    _image = image;
    if (!image) return;
    // A private copy: several screens share the blur material but animate their own.
    std::shared_ptr<engine::Material> material =
        image->GetMaterial() ? image->GetMaterial()->Clone() : std::make_shared<engine::Material>("UI/Blur");
    image->SetMaterial(material);
    // Read before the reset below: taken after it, the targets of an initially hidden backdrop
    // would be white and 0, and Show would change nothing.
    _targetColor = material->GetColor(ColorProp());
    _targetSize = material->GetFloat(SizeProp());
    if (!_isInitiallyShown) {
        material->SetColor(ColorProp(), engine::Color::White());
        material->SetFloat(SizeProp(), 0);
    }
}

engine::Color BlurredBackground::CurrentColor() const {
    // Without an image or material the answer is the clear state, as in CurrentSize.
    engine::Image* image = _image.Get();
    return image && image->GetMaterial() ? image->GetMaterial()->GetColor(ColorProp())
                                         : engine::Color::White();
}

float BlurredBackground::CurrentSize() const {
    engine::Image* image = _image.Get();
    return image && image->GetMaterial() ? image->GetMaterial()->GetFloat(SizeProp()) : 0;
}

engine::Task<> BlurredBackground::Show(float duration) {
    return TweenTo(_targetColor, _targetSize, duration);
}

engine::Task<> BlurredBackground::Hide(float duration) {
    return TweenTo(engine::Color::White(), 0, duration);
}

engine::Task<> BlurredBackground::TweenTo(engine::Color color, float size, float duration) {
    engine::Image* image = _image.Get();
    // Nothing to animate counts as done, so a screen awaiting this still goes on.
    if (!image || !image->GetMaterial()) co_return;
    auto colorTween = engine::Tweens::Property(
        image, [](engine::Image& i) { return i.GetMaterial()->GetColor(ColorProp()); },
        [](engine::Image& i, engine::Color c) { i.GetMaterial()->SetColor(ColorProp(), c); }, color,
        duration);
    auto sizeTween = engine::Tweens::Property(
        image, [](engine::Image& i) { return i.GetMaterial()->GetFloat(SizeProp()); },
        [](engine::Image& i, float s) { i.GetMaterial()->SetFloat(SizeProp(), s); }, size, duration);
    // One wait covers both tweens, so the task ends when the slower one does.
    co_await engine::WhenAll(colorTween.AwaitCompletion(), sizeTween.AwaitCompletion());
}

}  // namespace UI::Kit::Screens
