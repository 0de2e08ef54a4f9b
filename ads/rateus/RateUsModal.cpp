/*
 * Runs a dialog that takes a star rating and sends the player to a store review or to support
 * mail. Inject collects the services and hooks the rate button, Awake prepares the button's
 * dimming, and Start reads the remote settings and listens to the stars. A press then goes through
 * HandleRateUsClick, which reports the rating, picks the route by _minRate and _mailTo, stores the
 * rated flag and closes. Analytics, the mail address and the link opener are optional, while the
 * rating, config and store services are required.
 */
#include "ads/rateus/RateUsModal.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ads/rateus/StarGroup.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Settings.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/app/RemoteValueReader.h"
#include "foundation/app/rateus/IRateUsService.h"

namespace Ads::RateUs {

using ::Services::RemoteValueReader;

void RateUsModal::Inject(engine::Injector& in) {
    in.TryResolve(_analyticsService);
    in.Resolve(_rateUsService);
    in.Resolve(_remoteConfigService);
    in.Resolve(_store);
    in.TryResolve(_urlOpener);
    std::shared_ptr<engine::Settings> settings;
    if (in.TryResolve(settings) && settings) _supportMailAddress = settings->GetString(kSupportMailSetting);
    // The rate button's only listener.
    if (engine::Button* rate = _rateButton.Get()) {
        rate->OnClick().Clear();
        _rateClick = rate->OnClick().Add([this] { HandleRateUsClick(); });
    }
}

void RateUsModal::Awake() {
    if (engine::Button* rate = _rateButton.Get()) {
        engine::CanvasGroup* group = rate->GetGameObject()->GetComponent<engine::CanvasGroup>();
        // Reuses a canvas group the button already has, and adds one only if there is none.
        if (!group) group = rate->GetGameObject()->AddComponent<engine::CanvasGroup>();
        _rateButtonCanvasGroupGroup = group;
    }
}

void RateUsModal::Start() {
    DefaultModal::Start();
    _rateUsEmptyRate = RemoteValueReader::ReadBool(_remoteConfigService->GetValue("rateUsEmptyRate"));
    if (StarGroup* group = _group.Get()) {
        // Clearing the rating before the listener is added keeps that change from reaching the
        // handler; RefreshRateButton below sets the starting state instead.
        if (_rateUsEmptyRate) group->SetEmptyRate();
        group->OnValueChanged().AddListener({this, &RateUsModal::HandleStarValueChanged});
        _listening = true;
    }
    RefreshRateButton();
    // Clamped while still 64 bits wide, so the narrowing to int cannot overflow: 5000000000
    // becomes 1000. At 1 or below, every rating leads to the review.
    _minRate = static_cast<int>(std::clamp<std::int64_t>(
        RemoteValueReader::ReadLong(_remoteConfigService->GetValue("rateUsMinRate")), -1000, 1000));
    _mailTo = RemoteValueReader::ReadBool(_remoteConfigService->GetValue("rateUsUseMail"));
    HideCloseButtonsFor(_remoteConfigService->GetValue("rateUsCloseBtnTimeout").DoubleValue());
}

void RateUsModal::OnDestroy() {
    // The listener is bound to this modal and was added only if Start ran with a group, which
    // _listening records.
    if (StarGroup* group = _group.Get(); group && _listening)
        group->OnValueChanged().RemoveListener({this, &RateUsModal::HandleStarValueChanged});
    _listening = false;
    if (engine::Button* rate = _rateButton.Get()) rate->OnClick().Remove(_rateClick);
    _rateClick = 0;
}

void RateUsModal::OnAppear(std::function<void()> onComplete) {
    // The hook may finish after the modal is gone: it holds the service, not the modal.
    auto analytics = _analyticsService;
    DefaultModal::OnAppear([analytics, done = std::move(onComplete)] {
        if (analytics) analytics->TrackEvent(kCategory, "shown");
        if (done) done();
    });
}

void RateUsModal::OnDisappear(std::function<void()> onComplete) {
    // The service is copied for the same reason as in OnAppear: the callback must not touch the
    // modal.
    auto analytics = _analyticsService;
    DefaultModal::OnDisappear([analytics, done = std::move(onComplete)] {
        if (analytics) analytics->TrackEvent(kCategory, "closed");
        if (done) done();
    });
}

void RateUsModal::RefreshRateButton() {
    const StarGroup* group = _group.Get();
    // The group's value counts from 0, and a negative one means that no star is chosen. A missing
    // group also leaves the button dimmed.
    const bool lit = group && group->CurrentValue() >= 0;
    if (engine::Button* rate = _rateButton.Get()) rate->SetInteractable(lit);
    if (engine::CanvasGroup* canvas = _rateButtonCanvasGroupGroup.Get()) {
        canvas->SetAlpha(lit ? 1.0f : 0.5f);
        canvas->SetInteractable(lit);
    }
}

void RateUsModal::HandleRateUsClick() {
    const StarGroup* group = _group.Get();
    // _submitted lets a rating through once, so a second press while the modal closes neither
    // reports nor asks again.
    if (_submitted || IsClosing() || !group || group->CurrentValue() < 0) return;
    _submitted = true;
    // Turns the zero-based value into stars: value 2 is a rating of 3, which with a minimum of 4
    // takes the mail branch.
    const int rating = group->CurrentValue() + 1;
    Track("submitted", nlohmann::ordered_json{{"rate", rating}});
    if (rating >= _minRate) {
        _rateUsService->RequestReview();
    } else if (_mailTo) {
        if (_supportMailAddress.empty())
            engine::Log::Info("RateUsModal: no support mail address is set, so no mail is opened");
        else if (!_urlOpener || !_urlOpener->OpenUrl("mailto:" + _supportMailAddress))
            engine::Log::Warning("RateUsModal: the support mail could not be opened");
    }
    // Stored whichever route was taken, even when no mail could be opened.
    _store->SetInt(RATE_US_KEY, 1);
    Close();
}

void RateUsModal::Track(const char* action, nlohmann::ordered_json parameters) {
    if (_analyticsService) _analyticsService->TrackEvent(kCategory, action, std::move(parameters));
}

}  // namespace Ads::RateUs
