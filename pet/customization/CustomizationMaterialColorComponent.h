#pragma once
// Colours other materials like the body the pet wears (a mini-game's copy of the pet, say): on every
// profile update the main colour and the toon shading values of the worn body material are copied into
// each listed material. A value the body material lacks is left alone, and said once.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/render/Material.h"
#include "pet/customization/CustomizationSetup.h"
#include "pet/instance/QuorbelineInstance.h"

namespace Game::Quorbeline::View::Customization {

class CustomizationMaterialColorComponent final : public engine::Component {
public:
    static const int Color, Gloss, HColor, SColor, RimColor, RimIntensity, RimPower, RampThreshold, RampSmoothing,
        Hue, Brightness, Contrast, Saturation;

    void SetMaterials(std::vector<std::shared_ptr<engine::Material>> materials) { _materials = std::move(materials); }
    void Inject(engine::Injector& in) override { in.TryResolve(_quorbelineInstance); }

    void Start() override;
    void OnDestroy() override;
    void SetColor();

private:
    std::vector<std::shared_ptr<engine::Material>> _materials;
    std::shared_ptr<QuorbelineInstance> _quorbelineInstance;
    std::shared_ptr<ICustomizationProfileProvider> _customizationProfileProvider;
    engine::Ref<CustomizationSetup> _setup;
    std::set<std::string> _reportedMissing;
};

}  // namespace Game::Quorbeline::View::Customization
