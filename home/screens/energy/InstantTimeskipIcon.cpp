/*
 * Decides at start whether the icon stays on the screen, and from then on tints its image by
 * whether a rewarded advertisement is ready. Injection has to come before Start, because both the
 * decision and the binding read the injected services. A service that could not be resolved counts
 * as a no, not as an error.
 */
#include "home/screens/energy/InstantTimeskipIcon.h"

#include "contracts/ads/service/IAdsService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStep.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "ui/kit/style/Palette.h"

namespace UI::Scenes::Quorbeline::Screens::Energy::Components {

using UI::Kit::Style::Palette;

void InstantTimeskipIcon::SetImage(engine::Image* image) { _image = engine::Ref<engine::Image>(image); }

void InstantTimeskipIcon::Inject(engine::Injector& in) {
    in.TryResolve(_remoteConfigService);
    in.TryResolve(_tutorialService);
    in.TryResolve(_adsService);
}

void InstantTimeskipIcon::Start() {
    // Leaves before the binding is made, so a tutorial step completed later doesn't bring the icon
    // back through this code.
    if (!IsEnabled()) {
        GetGameObject()->SetActive(false);
        return;
    }
    if (!_image.Get()) SetImage(GetComponent<engine::Image>());
    // The comparison lets the tint be set again only when readiness flips.
    BindData<bool>([this] { return IsRewardedAvailable(); },
                   [this](const bool& ready) {
                       if (engine::Image* image = _image.Get())
                           image->SetColor(ready ? Palette::EmojiShown : Palette::EmojiHidden);
                   },
                   [](const bool& previous, const bool& current) { return previous != current; });
}

bool InstantTimeskipIcon::IsEnabled() const {
    return _remoteConfigService && _remoteConfigService->GetValue(kInstantTimeskipKey).BoolValue() &&
           _tutorialService && _tutorialService->IsStepCompleted(::Services::Tutorial::TutorialStep::TimeSkip);
}

bool InstantTimeskipIcon::IsRewardedAvailable() const { return _adsService && _adsService->IsRewardedAvailable(); }

}  // namespace UI::Scenes::Quorbeline::Screens::Energy::Components
