#pragma once
// Beside the light switch: lit while a rewarded advertisement is ready, so that switching the light off
// will skip the night at once; faded out while none is. Absent unless instant skips are configured and the
// time-skip tutorial is done.
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "ui/kit/screens/DataBindingView.h"

namespace engine {
class Image;
}
namespace Services::Ads {
class IAdsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}

namespace UI::Scenes::Quorbeline::Screens::Energy::Components {

class InstantTimeskipIcon final : public UI::Kit::Screens::DataBindingView {
public:
    static constexpr const char* kInstantTimeskipKey = "instantTimeskip";

    // The image it tints; without one, the image on its own object.
    void SetImage(engine::Image* image);
    engine::Image* GetImage() const { return _image.Get(); }

    void Inject(engine::Injector& in) override;
    void Start() override;

private:
    bool IsEnabled() const;
    bool IsRewardedAvailable() const;

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<::Services::Ads::IAdsService> _adsService;
    engine::Ref<engine::Image> _image;
};

}  // namespace UI::Scenes::Quorbeline::Screens::Energy::Components
