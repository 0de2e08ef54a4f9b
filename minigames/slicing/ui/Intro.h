#pragma once
// The card that opens every game and every continue: it drops in and fades up, waits for a tap (only once
// it is fully shown), sounds the gong, leaves, and 2.7 s of game time later lets the throwing begin.
#include <cstdint>
#include <optional>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace UI::Scenes::ZuvurOvezu {

class Intro final : public engine::Component {
public:
    static constexpr int kAfterMilliseconds = 2700;

    void Setup(engine::AudioSource* appearance, engine::AudioSource* gong, engine::Button* button);

    engine::Task<> Present();
    void HandleClick();
    bool IsWaitingForTap() const { return _completionSource.has_value(); }

    void Awake() override;

private:
    void FetchParts();

    engine::Ref<engine::AudioSource> _appearanceAudioSource;
    engine::Ref<engine::AudioSource> _gondAudioSource;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::CanvasGroup> _group;
    std::optional<engine::CompletionSource<bool>> _completionSource;
    std::uint64_t _clickId = 0;
    bool _presenting = false;
};

}  // namespace UI::Scenes::ZuvurOvezu
