#pragma once
// The kit cards of the reward reveal, one template per kind: a card on the screen's middle with the glow
// behind a round plate at its top, the reward's picture on the plate, a heading, the title, a caption and
// the collect button. Food, soap and jellies have the marker they fly into; a new game has its box.
#include "customization/presenter/collectables/CoinsCollectable.h"
#include "customization/presenter/collectables/CollectableTemplate.h"
#include "customization/presenter/collectables/CustomizationCollectable.h"
#include "customization/presenter/collectables/ExperienceCollectable.h"
#include "customization/presenter/collectables/FoodCollectable.h"
#include "customization/presenter/collectables/GardenActionCollectable.h"
#include "customization/presenter/collectables/MiniGameCollectable.h"
#include "customization/presenter/collectables/SoapCollectable.h"
#include "customization/presenter/collectables/SubstanceCollectable.h"
#include "engine/core/Vector2.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

struct CollectableCards {
    static constexpr engine::Vector2 CardSize{820, 1020};
    static constexpr float HeroSize = 340;

    static CollectableTemplate<CoinsCollectable> Coins();
    static CollectableTemplate<FoodCollectable> Food();
    static CollectableTemplate<SoapCollectable> Soap();
    static CollectableTemplate<SubstanceCollectable> Substance();
    static CollectableTemplate<CustomizationCollectable> Customization();
    static CollectableTemplate<ExperienceCollectable> Experience();
    static CollectableTemplate<GardenActionCollectable> GardenAction();
    static CollectableTemplate<MiniGameCollectable> MiniGame();
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
