#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "home/bubbles/BubbleType.h"
#include "home/bubbles/IBubbleContent.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

class CleaningBubbleContent;
class EnergyBubbleContent;
class SatietyBubbleContent;
class WashingBubbleContent;
class HygieneBubbleContent;
class MiniGameBubbleContent;
class CustomizationBubbleContent;

// The content of each bubble type; none for Mood.
class BubbleContentProvider {
public:
    void Inject(engine::Injector& in);
    std::shared_ptr<IBubbleContent> GetContent(BubbleType type) const;
    // Lets every loaded picture go; later requests fail as cancelled.
    void ReleasePictures();

private:
    std::shared_ptr<CleaningBubbleContent> _cleaning;
    std::shared_ptr<EnergyBubbleContent> _energy;
    std::shared_ptr<SatietyBubbleContent> _satiety;
    std::shared_ptr<WashingBubbleContent> _washing;
    std::shared_ptr<HygieneBubbleContent> _hygiene;
    std::shared_ptr<MiniGameBubbleContent> _miniGame;
    std::shared_ptr<CustomizationBubbleContent> _customization;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
