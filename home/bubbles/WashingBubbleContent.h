/*
 * Gives the hygiene content a second, separate type and changes none of its behaviour.
 */
#pragma once
#include "home/bubbles/HygieneBubbleContent.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

class WashingBubbleContent final : public HygieneBubbleContent {};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
