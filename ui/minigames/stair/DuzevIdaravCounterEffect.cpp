/*
 * Swaps the material on the counter's text between two that Setup hands in. Setup only stores
 * them, and Start finds the text and applies the normal one, so Setup has to come before Start for
 * that first look to be right. MakeComboMaterial stands apart from any instance and builds a
 * glowing material that a caller can pass to Setup.
 */
#include "ui/minigames/stair/DuzevIdaravCounterEffect.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Text.h"
#include "ui/kit/style/Palette.h"

namespace UI::MiniGames::Stair {

std::shared_ptr<engine::Material> DuzevIdaravCounterEffect::MakeComboMaterial() {
    // A function-local static runs its initializer once, so the shader is registered on the first
    // call and later calls only build another material. It comes before the material, which refers
    // to the shader by name.
    static const bool registered = [] {
        engine::ShaderDesc glow;
        glow.name = "UI/TextGlow";
        glow.file = "UITextGlow.glsl";
        glow.blend = engine::BlendMode::Alpha;
        glow.zWrite = false;
        glow.zTest = engine::CompareFunction::Always;
        glow.cull = engine::CullMode::Off;
        glow.renderQueue = engine::RenderQueue::Overlay;
        glow.defaults.SetColor("_Color", engine::Color::White());
        engine::Shader::Register(glow);
        return true;
    }();
    (void)registered;
    auto material = std::make_shared<engine::Material>("UI/TextGlow");
    material->SetColor("_GlowColor", UI::Kit::Style::Palette::CoinGold);
    material->SetFloat("_GlowSize", 6);
    return material;
}

void DuzevIdaravCounterEffect::Setup(std::shared_ptr<engine::Material> materialFont,
                                     std::shared_ptr<engine::Material> comboMaterialFont) {
    _materialFont = std::move(materialFont);
    _comboMaterialFont = std::move(comboMaterialFont);
}

void DuzevIdaravCounterEffect::Start() {
    // Before this the reference is empty, and a font change does nothing; a combo look asked for
    // earlier is not remembered.
    _text = GetComponent<engine::Text>();
    SetDefaultFont();
}

void DuzevIdaravCounterEffect::SetComboFont() {
    if (engine::Text* text = _text.Get()) text->SetMaterial(_comboMaterialFont);
}

void DuzevIdaravCounterEffect::SetDefaultFont() {
    if (engine::Text* text = _text.Get()) text->SetMaterial(_materialFont);
}

}  // namespace UI::MiniGames::Stair
