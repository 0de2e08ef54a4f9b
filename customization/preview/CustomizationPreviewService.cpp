/*
 * Keeps the profile being tried on apart from the worn one, and loads the scene that shows it.
 * ResetPreview starts from a given profile and fills its empty slots, PreviewItem then puts single
 * items over it, and neither changes the worn profile. Scene requests share one running load
 * through _loading.
 */
#include "customization/preview/CustomizationPreviewService.h"

#include <stdexcept>
#include <string>

#include "contracts/customization/service/CustomizationExtensions.h"
#include "engine/core/Log.h"

namespace Game::Services::Customization {

void CustomizationPreviewService::PreviewItem(const Item& config) {
    if (!config) {
        engine::Log::Warning("CustomizationPreviewService: no item to preview; a slot's default goes through "
                             "SetDefaultByType");
        return;
    }
    _currentPreviewProfile.Set(config);
    // Looking at an owned new item clears its badge; an item still for sale keeps it.
    if (_customizationService && _customizationService->IsItemOwned(*config))
        _customizationService->MarkWatchedItem(config->Id());
}

void CustomizationPreviewService::ResetPreview(const Profile& resetProfile, const Profile& fallBackProfile) {
    // The copy comes first, so the loop below tests the slots of the new profile and not those of
    // the previous preview.
    _currentPreviewProfile = resetProfile;
    // Walks the slot types by value from 0 through Teeth; a type numbered after Teeth would get no
    // fallback.
    for (int value = 0; value <= static_cast<int>(CustomizationType::Teeth); ++value) {
        const auto type = static_cast<CustomizationType>(value);
        if (!IsAnyOfTypeSelected(type)) SetDefaultByType(type, fallBackProfile);
    }
}

void CustomizationPreviewService::SetDefaultByType(CustomizationType type, const Profile& defaultProfile) {
    // An empty slot in the default profile empties the preview's slot too.
    CustomizationExtensions::CopySlot(_currentPreviewProfile, defaultProfile, type);
}

engine::Task<> CustomizationPreviewService::RequestPreviewSceneLoading() {
    if (IsPreviewSceneLoaded()) co_return;
    // A finished load, failed or not, is not reused: if the scene is still not loaded, the next
    // request starts a new one.
    if (!_loading || _loading->IsCompleted()) {
        if (!_scenesService) throw std::logic_error("CustomizationPreviewService: no scenes service to load with");
        _loading = _scenesService->LoadScene(SCENE_NAME, engine::LoadSceneMode::Single, {},
                                             ::Services::Scenes::ContainerMode::None, {})
                       .Share();
    }
    // Awaits a copy, since a later request may replace _loading while this one is suspended.
    auto loading = *_loading;
    co_await loading;
}

bool CustomizationPreviewService::IsPreviewSceneLoaded() const {
    return _scenesService && _scenesService->IsLoaded(SCENE_NAME);
}

bool CustomizationPreviewService::IsDefault(CustomizationType type, const Profile& defaultProfile) const {
    // These two types never count as default, even when both profiles hold the same item.
    if (type == CustomizationType::BodyPattern || type == CustomizationType::Stickers) return false;
    return CustomizationExtensions::WornItem(_currentPreviewProfile, type) ==
           CustomizationExtensions::WornItem(defaultProfile, type);
}

bool CustomizationPreviewService::IsAnyOfTypeSelected(CustomizationType type) const {
    return CustomizationExtensions::WornItem(_currentPreviewProfile, type) != nullptr;
}

}  // namespace Game::Services::Customization
