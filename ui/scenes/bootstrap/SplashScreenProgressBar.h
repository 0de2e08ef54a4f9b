#pragma once
// The bootstrap scene's progress bar: 10% when made, then each loading-progress signal animates the fill
// and counts the percent text up to it over 0.2 s.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bootstrap/AppLoadingProgressSignal.h"

namespace UI::Scenes::Bootstrap {

class SplashScreenProgressBar final : public engine::Component {
public:
    static constexpr float kAnimationDuration = 0.2f;

    void SetUp(engine::Image* fillImage, engine::Text* progressText);
    void Inject(engine::Injector& in) { in.Resolve(_signalBus); }
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleProgress(const ::Services::Bootstrap::AppLoadingProgressSignal& signal);
    void ShowPercent(int percent);

    engine::Ref<engine::Image> _fillImage;
    engine::Ref<engine::Text> _progressText;
    std::shared_ptr<engine::SignalBus> _signalBus;
    int _progress = 0;  // the last percentage aimed at
    bool _isSubscribed = false;
};

}  // namespace UI::Scenes::Bootstrap
