/*
 * Sets or fades the far colour on the filter's material, while the inherited code handles the
 * camera pass.
 */
#include "ui/effects/FogFilter.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"

namespace UI::Effects {

int FogFilter::FarColor() {
    static const int id = engine::Shader::PropertyToID("_FarColor");
    return id;
}

engine::Color FogFilter::GetColor() const { return material ? material->GetColor(FarColor()) : engine::Color::Clear(); }

void FogFilter::SetColor(engine::Color color, float time) {
    if (!material) return;
    // A new colour replaces one still fading in.
    engine::Tweens::Kill(this);
    // Written directly, so the colour is there without waiting for a tween step.
    if (time <= 0) {
        material->SetColor(FarColor(), color);
        return;
    }
    engine::Tweens::Property(
        this, [](FogFilter& f) { return f.GetColor(); },
        [](FogFilter& f, engine::Color c) {
            // The material is a public field and may be cleared while the fade runs.
            if (f.material) f.material->SetColor(FarColor(), c);
        },
        color, time);
}

}  // namespace UI::Effects
