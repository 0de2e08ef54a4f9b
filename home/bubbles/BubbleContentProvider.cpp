/*
 * Hands out the shared content object that goes with a bubble type, after one injection pass has
 * filled the pointers. The cleaning and washing contents are held for the release of their
 * pictures and are not returned by the lookup, which gives the hygiene content for Cleaning.
 */
#include "home/bubbles/BubbleContentProvider.h"

#include "home/bubbles/CleaningBubbleContent.h"
#include "home/bubbles/CustomizationBubbleContent.h"
#include "home/bubbles/EnergyBubbleContent.h"
#include "home/bubbles/MiniGameBubbleContent.h"
#include "home/bubbles/SatietyBubbleContent.h"
#include "home/bubbles/WashingBubbleContent.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

void BubbleContentProvider::Inject(engine::Injector& in) {
    in.Resolve(_cleaning);
    in.Resolve(_energy);
    in.Resolve(_satiety);
    in.Resolve(_washing);
    in.Resolve(_hygiene);
    in.Resolve(_miniGame);
    in.Resolve(_customization);
}

void BubbleContentProvider::ReleasePictures() {
    // The elements of the list must share one type, hence the casts to the base; a null pointer
    // stays null through the cast and is skipped below.
    for (const auto& stock : {std::static_pointer_cast<HygieneBubbleContent>(_cleaning),
                              std::static_pointer_cast<HygieneBubbleContent>(_washing), _hygiene})
        if (stock) stock->LateDispose();
    if (_satiety) _satiety->LateDispose();
    if (_customization) _customization->ReleasePictures();
}

std::shared_ptr<IBubbleContent> BubbleContentProvider::GetContent(BubbleType type) const {
    switch (type) {
        case BubbleType::Satiety: return _satiety;
        case BubbleType::Energy: return _energy;
        case BubbleType::Cleaning: return _hygiene;
        case BubbleType::MiniGame: return _miniGame;
        case BubbleType::Customization: return _customization;
        case BubbleType::Mood: break;
    }
    // Mood ends up here, and so does a number outside the enumeration.
    return nullptr;
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
