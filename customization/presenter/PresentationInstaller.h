/*
 * Carries the data that the bindings are made from: a set of card templates, each with a default
 * from CollectableCards, and the transform that new cards go under. A caller either takes the
 * defaults or passes its own set, and InstallBindings then copies both into the container for
 * PresentsBuilder to use.
 */
#pragma once
// The presenter screen's own container: the eight card templates and the builder that makes the cards
// under the screen's card parent.
#include "customization/presenter/collectables/CollectableCards.h"
#include "engine/core/Object.h"
#include "engine/di/Installer.h"

namespace engine {
class Transform;
}

namespace UI::Root::ScreensNavigator::Screens::Presenter {

class PresentationInstaller final : public engine::Installer {
public:
    // Each member has its own template type, which is also its key in the container, so two
    // members of one type would collide there.
    struct Templates {
        Collectables::CollectableTemplate<Collectables::CoinsCollectable> coins = Collectables::CollectableCards::Coins();
        Collectables::CollectableTemplate<Collectables::FoodCollectable> food = Collectables::CollectableCards::Food();
        Collectables::CollectableTemplate<Collectables::SoapCollectable> soap = Collectables::CollectableCards::Soap();
        Collectables::CollectableTemplate<Collectables::SubstanceCollectable> substance =
            Collectables::CollectableCards::Substance();
        Collectables::CollectableTemplate<Collectables::CustomizationCollectable> customization =
            Collectables::CollectableCards::Customization();
        Collectables::CollectableTemplate<Collectables::ExperienceCollectable> experience =
            Collectables::CollectableCards::Experience();
        Collectables::CollectableTemplate<Collectables::GardenActionCollectable> gardenAction =
            Collectables::CollectableCards::GardenAction();
        Collectables::CollectableTemplate<Collectables::MiniGameCollectable> miniGame =
            Collectables::CollectableCards::MiniGame();
    };

    PresentationInstaller() = default;
    // Both arguments are taken by value and moved into place, so the caller keeps no tie to the
    // installer's set.
    PresentationInstaller(Templates templates, engine::Ref<engine::Transform> collectableParent)
        : _templates(std::move(templates)), _collectableParent(std::move(collectableParent)) {}

    void InstallBindings(engine::Container& container) override;

private:
    Templates _templates;
    // Handed to PresentsBuilder, which instantiates each card with it as parent.
    engine::Ref<engine::Transform> _collectableParent;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
