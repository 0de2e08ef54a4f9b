/*
 * Start reaches the setup through the injected pet instance and its view, subscribes SetColor to
 * the setup's profile event and runs it once straight away. SetColor settles which profile counts,
 * takes that profile's body material as the source and writes into the listed materials.
 * SetMaterials therefore has to come before Start if the first copy is to reach them. Without a
 * pet, a view or a setup nothing is subscribed, and OnDestroy then finds nothing to undo.
 */
#include "pet/customization/CustomizationMaterialColorComponent.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "pet/view/QuorbelineView.h"

namespace Game::Quorbeline::View::Customization {

// The ids are looked up once, when the statics are set up, so copying needs no lookup by name.
const int CustomizationMaterialColorComponent::Color = engine::Shader::PropertyToID("_Color");
const int CustomizationMaterialColorComponent::Gloss = engine::Shader::PropertyToID("_Gloss");
const int CustomizationMaterialColorComponent::HColor = engine::Shader::PropertyToID("_HColor");
const int CustomizationMaterialColorComponent::SColor = engine::Shader::PropertyToID("_SColor");
const int CustomizationMaterialColorComponent::RimColor = engine::Shader::PropertyToID("_RimColor");
const int CustomizationMaterialColorComponent::RimIntensity = engine::Shader::PropertyToID("_RimIntensity");
const int CustomizationMaterialColorComponent::RimPower = engine::Shader::PropertyToID("_RimPower");
const int CustomizationMaterialColorComponent::RampThreshold = engine::Shader::PropertyToID("_RampThreshold");
const int CustomizationMaterialColorComponent::RampSmoothing = engine::Shader::PropertyToID("_RampSmoothing");
const int CustomizationMaterialColorComponent::Hue = engine::Shader::PropertyToID("_Hue");
const int CustomizationMaterialColorComponent::Brightness = engine::Shader::PropertyToID("_Brightness");
const int CustomizationMaterialColorComponent::Contrast = engine::Shader::PropertyToID("_Contrast");
const int CustomizationMaterialColorComponent::Saturation = engine::Shader::PropertyToID("_Saturation");

void CustomizationMaterialColorComponent::Start() {
    auto* view = _quorbelineInstance ? _quorbelineInstance->View() : nullptr;
    auto* setup = view ? view->Customization() : nullptr;
    if (!setup) return;
    _setup = setup;
    _customizationProfileProvider = setup->CustomizationProfileProvider();
    setup->OnProfileUpdated().AddListener({this, &CustomizationMaterialColorComponent::SetColor});
    // The event is raised only when a profile is applied, so a body put on before this moment
    // would be missed without this call.
    SetColor();
}

void CustomizationMaterialColorComponent::OnDestroy() {
    // The setup may be gone before this component is; the reference is then null and there is no
    // event left to unsubscribe from.
    if (auto* setup = _setup.Get())
        setup->OnProfileUpdated().RemoveListener({this, &CustomizationMaterialColorComponent::SetColor});
}

void CustomizationMaterialColorComponent::SetColor() {
    if (_materials.empty()) return;
    auto* setup = _setup.Get();
    // A provider registered after this started is the one that counts.
    if (setup && setup->CustomizationProfileProvider()) _customizationProfileProvider = setup->CustomizationProfileProvider();
    // The applied profile is the fallback while no provider is known, as when a manual profile
    // dresses the pet. With no setup either, the empty profile ends at the check below.
    const CustomizationProfile profile = _customizationProfileProvider ? _customizationProfileProvider->Profile()
                                         : setup                       ? setup->AppliedProfile()
                                                                       : CustomizationProfile{};
    if (!profile.body || !profile.body->BodyMaterial()) return;
    const engine::Material& body = *profile.body->BodyMaterial();
    struct Copied {
        int id;
        const char* name;
        bool isColor;
    };
    // The main colour is not in this table: it is copied without asking whether the body has it.
    static const Copied copied[] = {
        {Gloss, "_Gloss", false},
        {HColor, "_HColor", true},
        {SColor, "_SColor", true},
        {RimColor, "_RimColor", true},
        {RimIntensity, "_RimIntensity", false},
        {RimPower, "_RimPower", false},
        {RampThreshold, "_RampThreshold", false},
        {RampSmoothing, "_RampSmoothing", false},
        {Hue, "_Hue", false},
        {Brightness, "_Brightness", false},
        {Contrast, "_Contrast", false},
        {Saturation, "_Saturation", false},
    };
    for (const auto& material : _materials) {
        if (!material) continue;
        material->SetColor(Color, body.GetColor());
        for (const Copied& c : copied) {
            if (!body.HasProperty(c.id)) {
                // insert reports true only for a name new to the set. If the body lacks _Hue and
                // two materials are listed, the first one logs and the second stays silent; a
                // later body without _Hue is silent too, since the set is never cleared.
                if (_reportedMissing.insert(c.name).second)
                    engine::Log::Warning("the body material \"{}\" has no {}; the pet's copies keep theirs",
                                         body.GetName(), c.name);
                continue;
            }
            if (c.isColor)
                material->SetColor(c.id, body.GetColor(c.id));
            else
                material->SetFloat(c.id, body.GetFloat(c.id));
        }
    }
}

}  // namespace Game::Quorbeline::View::Customization
