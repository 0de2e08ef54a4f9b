#pragma once
// The modal that asks the player to rate the game. Its rate button opens the store's review flow and
// counts the prompt as done ("rateUs" = 1, read by the rate-us presenter at its next start); its close
// button only closes it. Only the first press acts, so a double tap never dequeues a second modal.
// Header-only, so that the rate-us presenter, below this library, can queue it; its look is built by
// RateUsModalPrefab.
#include <memory>

#include "engine/core/Object.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "foundation/app/rateus/IRateUsService.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/QueueScreen.h"
#include "foundation/navigation/ScreenTypeName.h"

namespace Ads::RateUs {

class RateUsModal : public Navigation::QueueScreen {
public:
    static constexpr Navigation::ScreenTypeName<RateUsModal> TypeName{"Ads.RateUs.RateUsModal"};
    static constexpr const char* RATE_US_KEY = "rateUs";

    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Button> closeButton;

    void Inject(engine::Injector& in) override {
        in.Resolve(_rateUsService);
        in.Resolve(_store);
    }
    void Start() override {
        if (engine::Button* rate = rateButton.Get()) rate->OnClick().Add([this] { HandleRatePress(); });
        if (engine::Button* close = closeButton.Get()) close->OnClick().Add([this] { Close(); });
    }

    void HandleRatePress() {
        if (_isClosing) return;
        _rateUsService->RequestReview();
        _store->SetInt(RATE_US_KEY, 1);
        Close();
    }
    void Close() {
        if (_isClosing) return;
        _isClosing = true;
        if (auto navigator = GetNavigator(); navigator && navigator->GetCurrent() == this) navigator->Dequeue();
    }

private:
    std::shared_ptr<::Services::RateUs::IRateUsService> _rateUsService;
    std::shared_ptr<engine::KeyValueStore> _store;
    bool _isClosing = false;
};

}  // namespace Ads::RateUs
