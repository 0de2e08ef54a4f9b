#include "ui/minigames/stair/DuzevIdaravCounterEffect.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"

namespace UI::MiniGames::Stair {

void DuzevIdaravCounterEffect::Setup(std::shared_ptr<engine::Material> materialFont,
                                     std::shared_ptr<engine::Material> comboMaterialFont) {
    _materialFont = std::move(materialFont);
    _comboMaterialFont = std::move(comboMaterialFont);
}

void DuzevIdaravCounterEffect::Start() {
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
