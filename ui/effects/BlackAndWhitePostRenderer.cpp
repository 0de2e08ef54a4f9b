/*
 * Owns the grey-fade material of a camera and switches its pass along with the component. On
 * enables the component and tweens the intensity up; Off tweens it to 0 and disables the component
 * once the fade is over. Both raise a shared call counter, by which a fade-out that has been
 * overtaken knows not to switch anything off.
 */
#include "ui/effects/BlackAndWhitePostRenderer.h"

#include <utility>

#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"
#include "ui/effects/EffectShaders.h"

namespace UI::Effects {

int BlackAndWhitePostRenderer::Intensity() {
    static const int id = engine::Shader::PropertyToID("_Intensity");
    return id;
}

// Registration comes first because the material is created from the shader's name.
engine::Material& BlackAndWhitePostRenderer::EnsureMaterial() {
    EffectShaders::EnsureRegistered();
    if (!_material) _material = std::make_shared<engine::Material>(EffectShaders::BlackAndWhite);
    return *_material;
}

void BlackAndWhitePostRenderer::Awake() { EnsureMaterial().SetFloat(Intensity(), _initialIntensity); }

void BlackAndWhitePostRenderer::Setup(std::shared_ptr<engine::Material> material, float initialIntensity) {
    // A null material keeps the present one, or lets EnsureMaterial create the default.
    if (material) _material = std::move(material);
    _initialIntensity = initialIntensity;
    EnsureMaterial();
    _material->SetFloat(Intensity(), _initialIntensity);
    // The attached pass still holds the earlier material, so an active renderer has to attach
    // again.
    if (IsActiveAndEnabled()) _pass.Attach(GetComponent<engine::Camera>(), _material);
}

float BlackAndWhitePostRenderer::CurrentIntensity() const {
    return _material ? _material->GetFloat(Intensity()) : 0;
}

void BlackAndWhitePostRenderer::OnEnable() { _pass.Attach(GetComponent<engine::Camera>(), _material); }

void BlackAndWhitePostRenderer::OnDisable() { _pass.Detach(); }

engine::Task<> BlackAndWhitePostRenderer::UpdateIntensity(float value, float duration) {
    EnsureMaterial();
    // Two tweens on the same property would fight; the new one starts from whatever intensity the
    // old one reached.
    engine::Tweens::Kill(this);
    auto tween = engine::Tweens::Property(
        this, [](BlackAndWhitePostRenderer& r) { return r.CurrentIntensity(); },
        [](BlackAndWhitePostRenderer& r, float v) { r._material->SetFloat(Intensity(), v); }, value, duration);
    return tween.AwaitCompletion();
}

void BlackAndWhitePostRenderer::On(float intensity, float duration) {
    ++_switchCall;
    SetEnabled(true);
    UpdateIntensity(intensity, duration).Forget();
}

void BlackAndWhitePostRenderer::Off(float duration) {
    const int call = ++_switchCall;
    engine::Routines::Start(this, [this, call, duration] { return TurnOff(call, duration); }).Forget();
}

engine::Task<> BlackAndWhitePostRenderer::TurnOff(int call, float duration) {
    co_await UpdateIntensity(0, duration);
    // If Off took number 1 and On then took 2, the comparison fails and the renderer stays
    // enabled.
    if (call == _switchCall) SetEnabled(false);
}

}  // namespace UI::Effects
