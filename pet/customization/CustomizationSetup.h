#pragma once
// Turns the profile of the moment into what the pet wears. Checked every frame: the manual profile when
// set, otherwise the newest registered provider's; a profile equal to the one applied does nothing.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "contracts/pet/customization/CustomizationProfile.h"
#include "pet/customization/ICustomizationProfileProvider.h"
#include "pet/customization/visualizers/BaseCustomizationVisualizer.h"

namespace Game::Quorbeline::View {
class QuorbelineView;
}

namespace Game::Quorbeline::View::Customization {

class CustomizationSetup final : public engine::Component {
public:
    static constexpr float ExternalObjectsSeconds = 0.5f;

    // Scene values.
    void SetManualProfile(bool useManualProfile, CustomizationProfile profile = {}) {
        _useManualProfile = useManualProfile;
        _manualProfile = std::move(profile);
    }
    void AddVisualizer(Visualizers::BaseCustomizationVisualizer* visualizer) { _visualizers.emplace_back(visualizer); }

    void AddProvider(std::shared_ptr<ICustomizationProfileProvider> provider);
    void RemoveProvider(const std::shared_ptr<ICustomizationProfileProvider>& provider);
    // The newest registered provider; null while none is.
    std::shared_ptr<ICustomizationProfileProvider> CustomizationProfileProvider() const {
        return _providers.empty() ? nullptr : _providers.back();
    }
    Utils::Events::Event<>& OnProfileUpdated() { return _onProfileUpdated; }
    const CustomizationProfile& AppliedProfile() const { return _appliedProfile; }

    void SetView(QuorbelineView* view);
    void ApplyProfile(const CustomizationProfile& profile);
    void ShowExternalObjects();
    void HideExternalObjects();

    void Awake() override;
    void Update() override;

private:
    bool _useManualProfile = false;
    CustomizationProfile _manualProfile;
    std::vector<engine::Ref<Visualizers::BaseCustomizationVisualizer>> _visualizers;
    std::vector<std::shared_ptr<ICustomizationProfileProvider>> _providers;
    Utils::Events::InvokableEvent<> _onProfileUpdated;
    engine::Ref<QuorbelineView> _view;
    CustomizationProfile _appliedProfile;
};

}  // namespace Game::Quorbeline::View::Customization
