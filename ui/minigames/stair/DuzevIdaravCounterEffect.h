#pragma once
// The stair counter's look: its normal font material, or the glowing one while a combo runs.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class Text;
}  // namespace engine

namespace UI::MiniGames::Stair {

class DuzevIdaravCounterEffect final : public engine::Component {
public:
    void Setup(std::shared_ptr<engine::Material> materialFont, std::shared_ptr<engine::Material> comboMaterialFont);

    // The combo look: the counter's text with a glowing outline.
    static std::shared_ptr<engine::Material> MakeComboMaterial();

    void SetComboFont();
    void SetDefaultFont();

    void Start() override;

private:
    std::shared_ptr<engine::Material> _materialFont;
    std::shared_ptr<engine::Material> _comboMaterialFont;
    engine::Ref<engine::Text> _text;
};

}  // namespace UI::MiniGames::Stair
