#pragma once
// The plank game's screen layer.
#include <cstdint>

#include "engine/core/Component.h"
#include "ui/components/disappearingbubble/BubbleText.h"

namespace Game::MiniGames::Plank::Behaviours {

class PlankUI final : public engine::Component {
public:
    using BubbleText = UI::Components::DisappearingBubble::BubbleText;

    void DisableTapToStart() { _isRulerActive = true; }
    void UpdateAfterPlank(std::int32_t, std::int32_t, BubbleText) {}
    void SetProgressBarSize(std::int32_t) {}
    bool IsRulerActive() const { return _isRulerActive; }

private:
    bool _isRulerActive = false;
};

}  // namespace Game::MiniGames::Plank::Behaviours
