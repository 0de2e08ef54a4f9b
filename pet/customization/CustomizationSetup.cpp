/*
 * Update picks a profile and hands a changed one to ApplyProfile, which runs the visualizers,
 * records the profile and raises the event. Without a view, or with neither a manual profile nor a
 * provider, Update returns early and the pet keeps what it wears. Showing and hiding external
 * objects bypasses profiles and goes straight to the prefab visualizers marked external.
 */
#include "pet/customization/CustomizationSetup.h"

#include <algorithm>

#include "pet/customization/visualizers/PrefabsCustomizationVisualizer.h"
#include "pet/view/QuorbelineView.h"

namespace Game::Quorbeline::View::Customization {

void CustomizationSetup::SetView(QuorbelineView* view) { _view = view; }

void CustomizationSetup::Awake() {
    if (!_view) _view = GetComponentInParent<QuorbelineView>(true);
}

void CustomizationSetup::AddProvider(std::shared_ptr<ICustomizationProfileProvider> provider) {
    // Adding a known provider again keeps its old place, so it does not become the newest.
    if (!provider || std::find(_providers.begin(), _providers.end(), provider) != _providers.end()) return;
    _providers.push_back(std::move(provider));
}

void CustomizationSetup::RemoveProvider(const std::shared_ptr<ICustomizationProfileProvider>& provider) {
    std::erase(_providers, provider);
}

void CustomizationSetup::Update() {
    if (!_view) return;
    CustomizationProfile profile;
    if (_useManualProfile) {
        profile = _manualProfile;
    } else {
        if (_providers.empty()) return;
        profile = _providers.back()->Profile();
    }
    if (profile == _appliedProfile) return;
    ApplyProfile(profile);
}

void CustomizationSetup::ApplyProfile(const CustomizationProfile& profile) {
    for (const auto& v : _visualizers)
        if (auto* visualizer = v.Get()) visualizer->ApplyProfile(_view.Get(), profile);
    // Recorded before the event, so a listener that reads AppliedProfile gets the new profile.
    _appliedProfile = profile;
    _onProfileUpdated.Invoke();
}

void CustomizationSetup::ShowExternalObjects() {
    for (const auto& v : _visualizers)
        if (auto* prefabs = dynamic_cast<Visualizers::PrefabsCustomizationVisualizer*>(v.Get());
            prefabs && prefabs->IsExternal())
            prefabs->ShowObjects(true, ExternalObjectsSeconds);
}

void CustomizationSetup::HideExternalObjects() {
    for (const auto& v : _visualizers)
        if (auto* prefabs = dynamic_cast<Visualizers::PrefabsCustomizationVisualizer*>(v.Get());
            prefabs && prefabs->IsExternal())
            prefabs->HideObjects(true, ExternalObjectsSeconds);
}

}  // namespace Game::Quorbeline::View::Customization
