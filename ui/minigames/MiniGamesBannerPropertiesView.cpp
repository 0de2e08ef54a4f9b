/*
 * Picks the need to advertise, dresses the banner for it and turns a press into a move to the
 * matching context on the pet tab. Show runs at each enabling and stores its choice in
 * _targetProperty; HandlePress later acts on that stored choice without reading the needs again,
 * so the press matches the picture the player saw. Both go through GetPropertyType, which keeps
 * picture and destination in step.
 */
#include "ui/minigames/MiniGamesBannerPropertiesView.h"

#include <string>

#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/needs/IPropertiesService.h"
#include "ui/main/MainScreen.h"
#include "ui/main/navactions/QuorbelineTabNavAction.h"

namespace Game::MiniGames {

using Game::Properties::AbstractProperty;

// A null need falls through both checks to Energy, so the banner has a look even before a need was
// ever low.
MiniGamesBannerPropertiesView::PropertyType MiniGamesBannerPropertiesView::GetPropertyType(
    const AbstractProperty* need) {
    if (need && need->GetPropertyClass() == engine::TypeIdOf<Game::Properties::SatietyProperty>())
        return PropertyType::Satiety;
    if (need && need->GetPropertyClass() == engine::TypeIdOf<Game::Properties::HygieneProperty>())
        return PropertyType::Hygiene;
    return PropertyType::Energy;
}

// Maps the result of GetPropertyType instead of testing the need again, so the energy fallback is
// shared.
MiniGamesBannerPropertiesView::ContextType MiniGamesBannerPropertiesView::GetPropertyContextType(
    const AbstractProperty* need) {
    switch (GetPropertyType(need)) {
        case PropertyType::Satiety:
            return ContextType::Satiety;
        case PropertyType::Hygiene:
            return ContextType::Hygiene;
        default:
            return ContextType::Energy;
    }
}

void MiniGamesBannerPropertiesView::Inject(engine::Injector& in) {
    _container = in.GetContainer().weak_from_this();
    in.TryResolve(_propertiesService);
    in.TryResolve(_analyticsService);
    in.TryResolveId(_screensNavigator, ::Navigation::NavigatorsIds::RootScreens);
}

void MiniGamesBannerPropertiesView::Awake() {
    for (const auto& ref : buttons)
        if (engine::Button* button = ref.Get()) _clicks.push_back(button->OnClick().Add([this] { HandlePress(); }));
}

void MiniGamesBannerPropertiesView::OnDestroy() {
    for (std::size_t i = 0; i < buttons.size() && i < _clicks.size(); ++i)
        if (engine::Button* button = buttons[i].Get()) button->OnClick().Remove(_clicks[i]);
    _clicks.clear();
}

void MiniGamesBannerPropertiesView::OnEnable() { Show(); }

void MiniGamesBannerPropertiesView::Show() {
    if (_propertiesService) {
        const auto& set = _propertiesService->PropertiesSet();
        for (const auto& [propertyClass, threshold] : Requirements()) {
            auto need = set.Get(propertyClass);
            if (need && threshold >= need->Progress()) {
                _targetProperty = std::move(need);
                break;
            }
        }
    }
    // When no need was low the previous target is still in place, so the banner repeats its last
    // look; with no target at all this gives Energy.
    const PropertyType type = GetPropertyType(_targetProperty.get());
    // Takes the first entry of the type; a list without one gives null, which is then set as the
    // sprite.
    auto first = [type](const std::vector<PropertyToSprite>& list) -> std::shared_ptr<engine::Sprite> {
        for (const auto& entry : list)
            if (entry.type == type) return entry.sprite;
        return nullptr;
    };
    if (engine::Image* image = previewImage.Get()) image->SetSprite(first(propertiesToPreviews));
    if (engine::Image* image = levelImage.Get()) image->SetSprite(first(propertiesToLevels));
    // Every vignette is switched, not just the matching one, so that the one from an earlier
    // showing goes off.
    for (const auto& vignette : propertiesToVignettes)
        if (engine::GameObject* object = vignette.object.Get()) object->SetActive(vignette.type == type);
}

void MiniGamesBannerPropertiesView::HandlePress() {
    // Until some need has been low there is nowhere to lead, and the press is neither tracked nor
    // followed.
    if (!_targetProperty) return;
    if (_analyticsService)
        _analyticsService->TrackEvent("games_screen", "property_pressed",
                                      {{"property", std::string(_targetProperty->ClassName())}});
    using UI::Root::ScreensNavigator::Screens::Main::MainScreen;
    auto action =
        std::make_shared<UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic::QuorbelineTabNavAction>();
    action->targetContext = GetPropertyContextType(_targetProperty.get());
    if (!_screensNavigator) return;
    // A main screen already on top is steered in place. If another screen or none is current, the
    // cast gives null and the stack is reset to a main screen that gets the action through its
    // context.
    if (auto* main = dynamic_cast<MainScreen*>(_screensNavigator->GetCurrent())) {
        main->Navigate(*action);
        return;
    }
    _screensNavigator->ResetTo<MainScreen>(MainScreen::GetContextDecorator(std::move(action)));
}

}  // namespace Game::MiniGames
