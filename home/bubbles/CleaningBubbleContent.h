/*
 * A separate type that adds nothing to its base, so it behaves exactly alike.
 */
#pragma once
#include "home/bubbles/HygieneBubbleContent.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

class CleaningBubbleContent final : public HygieneBubbleContent {};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
