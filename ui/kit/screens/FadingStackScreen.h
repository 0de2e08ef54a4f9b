#pragma once
// The base of the game's stack screens: it fades in while sliding up 50 units to its rest position and
// fades out while sliding down, its blurred background (if any) animating with it. The hooks run as
// coroutines the navigator does not await; each completes exactly once, also when its fade fails (logged)
// or the screen is destroyed on the way.
#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "foundation/navigation/StackScreen.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "ui/kit/screens/TransitionType.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace UI::Kit::Screens {

class BlurredBackground;

class FadingStackScreen : public Navigation::StackScreen {
public:
    static constexpr float FADE_DURATION = 0.3f;
    static constexpr float VERTICAL_OFFSET = -50;

    // Fired each time any fading screen becomes the active one.
    static Utils::Events::InvokableEvent<FadingStackScreen*>& OnNewScreenActivated();

    TransitionType Transition() const { return _transitionType; }
    void SetTransition(TransitionType type) { _transitionType = type; }
    void SetLeaveEnabledAfterHide(bool leave) { _leaveEnabledAfterHide = leave; }
    void SetBlurredBackground(BlurredBackground* blur);

    // Virtual for screens that add to the entrance or the exit; an override awaits the base.
    virtual engine::Task<> Show();
    virtual engine::Task<> Hide();

    void OnAppear(std::function<void()> onComplete) override;
    void OnDisappear(std::function<void()> onComplete) override;
    void OnBecameActive() override;
    void OnBecameInactive() override;

    void Awake() override;

protected:
    FadingStackScreen() = default;

private:
    using Finish = std::function<void(FadingStackScreen&)>;
    // Awaits the hook's body, logs its failure, then finishes the hook on the screen if it still exists,
    // else runs `orphaned` (the navigator's completion must run either way).
    static engine::Task<> RunHook(engine::Ref<FadingStackScreen> self, const char* hook, engine::Task<> body,
                                  Finish finish, std::function<void()> orphaned);
    engine::Task<> AppearBody();
    engine::Task<> DisappearBody();
    engine::Task<> BecameActiveBody();
    engine::Task<> BecameInactiveBody();
    void TakeParts();
    void ReturnToRest();

    engine::Ref<BlurredBackground> _blurredBackground;
    TransitionType _transitionType = TransitionType::InAppearingOutDisappear;
    bool _leaveEnabledAfterHide = false;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector2 _restPosition;
    bool _isDisappeared = false;
    bool _isActive = false;
};

}  // namespace UI::Kit::Screens
