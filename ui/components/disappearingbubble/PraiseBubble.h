#pragma once
// The mini-games' praise: a burst of sparkles and one of the words "Cool!", "Okay!" or "Perfect!", as a
// DisappearingBubble on a small rect "Praise" under `parent` that the caller places.
namespace engine {
class Transform;
}

namespace UI::Components::DisappearingBubble {

class DisappearingBubble;

DisappearingBubble* BuildPraiseBubble(engine::Transform* parent);

}  // namespace UI::Components::DisappearingBubble
