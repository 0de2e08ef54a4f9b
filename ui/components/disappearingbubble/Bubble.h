#pragma once
// One praise word: its particle effect, whose first child carries a second effect that can be mirrored.
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "ui/components/disappearingbubble/BubbleText.h"

namespace UI::Components::DisappearingBubble {

struct Bubble {
    engine::Ref<engine::ParticleSystem> particleSystem;
    BubbleText bubbleText = BubbleText::Cool;
};

}  // namespace UI::Components::DisappearingBubble
