#pragma once
// The requirement bubble from the UI kit: a white round plate with two trailing dots towards the pet's
// head, the picture on it and, for a game, an accent frame around the picture.
#include "engine/core/Transform.h"
#include "home/bubbles/InfoBubblePanel.h"
#include "home/bubbles/SleepSprites.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles {

class InfoBubblePanelPrefab {
public:
    static constexpr float kAppearDuration = 0.25f;
    static constexpr float kDisappearDuration = 0.2f;
    // Over the pet's upper right, below the gauges, on the canvas' reference of 1080 x 1920.
    static constexpr engine::Vector2 kPosition{350, -950};
    static constexpr float kPlateSize = 250;
    static constexpr float kPictureSize = 150;

    static InfoBubblePanel* Create(engine::Transform* canvas);
    // The energy bubble's pictures: a sleeping face, a bed, a moon.
    static SleepSprites DefaultSleepSprites();
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles
