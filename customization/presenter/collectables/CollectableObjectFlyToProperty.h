#pragma once
// A card whose picture, once collected, flies into a target marker that rises into place and pulses as
// the picture lands, leaving a trail and a whoosh.
#include <memory>

#include "customization/presenter/collectables/CollectableObject.h"
#include "engine/di/Injector.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine
namespace Services::Audio {
class IAudioService;
}

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

class CollectableObjectFlyToProperty : public CollectableObject {
public:
    static constexpr const char* FLIGHT_SOURCE_TYPE = "rewardWhoosh";
    static constexpr float MarkerRiseSeconds = 0.2f;
    static constexpr float FlightSeconds = 0.5f;
    static constexpr int FlightPathResolution = 10;
    static constexpr float MarkerPulseScale = 1.5f;
    static constexpr float MarkerPulseSeconds = 0.2f;
    static constexpr int LandedPauseMs = 200;

    engine::Ref<engine::Transform> _targetTransform;
    engine::Ref<engine::GameObject> _trailParticle;
    engine::Ref<engine::AudioSource> _starAudioSource;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

protected:
    engine::Task<> PlayCollectAnimation() override;
    void SetTargetShown(bool shown);

private:
    std::shared_ptr<::Services::Audio::IAudioService> _audioService;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
