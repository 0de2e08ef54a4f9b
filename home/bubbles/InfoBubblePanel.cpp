/*
 * Drives the bubble from the trigger handler's events: a show loads the picture, switches the body
 * on and plays the pop-in, and a hide plays the pop-out before switching the body off. Show and
 * Hide are coroutines nobody waits for, so each takes a number from _events and stops after a wait
 * if a newer one has begun. _acceptsTap opens once a picture is up and closes on a tap or a hide.
 * Configure and Inject have to come before Start, which subscribes to whatever they supplied.
 */
#include "home/bubbles/InfoBubblePanel.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/bubbles/BubbleAnimationHandler.h"
#include "home/bubbles/BubbleContentProvider.h"
#include "home/bubbles/BubbleTriggerHandler.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles {

void InfoBubblePanel::Configure(const Parts& parts) {
    _bubbleAnimationHandler = parts.bubbleAnimationHandler;
    _bubbleImageContainer = parts.bubbleImageContainer;
    _bubbleButton = parts.bubbleButton;
    _body = parts.body;
    _frame = parts.frame;
}

void InfoBubblePanel::Inject(engine::Injector& in) {
    in.TryResolve(_analyticsService);
    in.TryResolve(_contentProvider);
    in.TryResolve(_triggerHandler);
}

void InfoBubblePanel::Start() {
    _started = true;
    if (engine::GameObject* body = _body.Get()) body->SetActive(false);
    if (engine::Button* button = _bubbleButton.Get()) _clickId = button->OnClick().Add([this] { HandleBubbleClick(); });
    if (_triggerHandler) {
        _triggerHandler->OnShow().AddListener({this, &InfoBubblePanel::ShowBubble});
        _triggerHandler->OnHide().AddListener({this, &InfoBubblePanel::HideBubble});
    } else {
        engine::Log::Warning("the requirement bubble has no trigger handler and never shows");
    }
}

void InfoBubblePanel::OnDestroy() {
    // The pictures go with the bubble: when the game quits, the scene's container outlives the assets.
    if (_contentProvider) _contentProvider->ReleasePictures();
    // Destroyed before Start ran: nothing was subscribed and _clickId was never assigned.
    if (!_started) return;
    if (engine::Button* button = _bubbleButton.Get()) button->OnClick().Remove(_clickId);
    if (_triggerHandler) {
        // The same object and method as in Start name the listener to remove; left in place, it
        // would point at a destroyed panel.
        _triggerHandler->OnShow().RemoveListener({this, &InfoBubblePanel::ShowBubble});
        _triggerHandler->OnHide().RemoveListener({this, &InfoBubblePanel::HideBubble});
    }
}

void InfoBubblePanel::ShowBubble(BubbleType bubbleType) {
    Show(bubbleType, true).Forget();
}

void InfoBubblePanel::ShowRandomBubble() {
    // The cast relies on the types being numbered from 0 without gaps. A type without content ends
    // in the warning in Show.
    Show(static_cast<BubbleType>(engine::Random::Shared().Range(0, kBubbleTypeCount)), false).Forget();
}

void InfoBubblePanel::HideBubble() {
    Hide().Forget();
}

engine::Task<> InfoBubblePanel::Show(BubbleType bubbleType, bool report) {
    auto content = _contentProvider ? _contentProvider->GetContent(bubbleType) : nullptr;
    _currentContent = content;
    _bubbleType = bubbleType;
    // Returns before _events is raised, so a bubble that is up stays up and a pop-out under way
    // still finishes.
    if (!content) {
        engine::Log::Warning("No content found for specified enum! ({}, type {})", GetGameObject()->GetName(),
                             static_cast<int>(bubbleType));
        co_return;
    }
    // For example, the first show takes 1 and a hide during its load takes 2; when the picture
    // arrives, 1 no longer matches and the show ends.
    const std::uint64_t show = ++_events;
    // The panel can be destroyed during a wait, so this reference is tested before any member is
    // touched again.
    engine::Ref<InfoBubblePanel> self(this);
    std::shared_ptr<engine::Sprite> picture;
    try {
        picture = co_await content->GetContentSprite();
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is passed on; any other failure leaves the picture null and goes on to the
        // branch that switches the body off.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Warning("the {} bubble has no picture: {}", BubbleTypeName(bubbleType), e.what());
    }
    // A hide or another show came while the picture loaded: theirs is the last word.
    if (!self || show != _events) co_return;
    engine::GameObject* body = _body.Get();
    engine::Image* image = _bubbleImageContainer.Get();
    if (!picture || !body || !image) {
        // Nothing to show for this type; what showed before is no longer the handler's choice either.
        if (body) body->SetActive(false);
        _acceptsTap = false;
        co_return;
    }
    // Set before the body is switched on, so the previous picture does not come up with it.
    image->SetSprite(std::move(picture));
    body->SetActive(true);
    if (engine::GameObject* frame = _frame.Get()) frame->SetActive(content->IsFramed());
    _acceptsTap = true;
    // Taps already count during the pop-in. The event waits for its end, so a bubble hidden before
    // then is not reported as shown.
    if (BubbleAnimationHandler* animation = _bubbleAnimationHandler.Get()) co_await animation->AnimateShow();
    if (!self || show != _events || !report) co_return;
    if (_analyticsService)
        _analyticsService->TrackEvent(kCategory, "show", {{"bubble_type", std::string(BubbleTypeName(bubbleType))}});
}

engine::Task<> InfoBubblePanel::Hide() {
    // Taking a number here also overtakes a show that is still loading its picture.
    const std::uint64_t hide = ++_events;
    engine::Ref<InfoBubblePanel> self(this);
    _acceptsTap = false;
    if (BubbleAnimationHandler* animation = _bubbleAnimationHandler.Get()) co_await animation->AnimateHide();
    // A show that began during the pop-out may have the body up again; switching it off here would
    // take the new bubble down.
    if (!self || hide != _events) co_return;
    if (engine::GameObject* body = _body.Get()) body->SetActive(false);
}

void InfoBubblePanel::HandleBubbleClick() {
    if (!_acceptsTap) return;
    // Cleared before the calls below, so a second tap returns at the check above.
    _acceptsTap = false;
    // The order matters: the content starts its action, then the handler hears of the tap and
    // hides the bubble, and the report comes last.
    if (_currentContent) _currentContent->HandleContentClick();
    if (_triggerHandler) _triggerHandler->BubbleClicked();
    if (_analyticsService)
        _analyticsService->TrackEvent(kCategory, "pressed", {{"bubble_type", std::string(BubbleTypeName(_bubbleType))}});
}

engine::GameObject* InfoBubblePanel::Body() const { return _body.Get(); }
engine::GameObject* InfoBubblePanel::Frame() const { return _frame.Get(); }
engine::Image* InfoBubblePanel::Picture() const { return _bubbleImageContainer.Get(); }
engine::Button* InfoBubblePanel::Button() const { return _bubbleButton.Get(); }

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles
