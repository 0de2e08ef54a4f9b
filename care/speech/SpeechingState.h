#pragma once
// Hands the cut clip to the pet, which repeats it through the recording source, then locks the machine
// until the pet is idle again.
#include <memory>
#include <string_view>

#include "care/speech/AudioAnalyzer.h"
#include "care/speech/AudioRepeaterState.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"

namespace engine {
class SignalBus;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::Quorbeline {
class QuorbelineInstance;
}

namespace Game::Care::Speech {

class AudioRepeaterStateMachine;

class SpeechingState final : public AudioRepeaterState {
public:
    static constexpr std::string_view kMouthSensitivityKey = "openMothSensitivity";

    void Inject(engine::Injector& in);
    void Enter() override;

private:
    std::weak_ptr<AudioRepeaterStateMachine> _machine;
    std::shared_ptr<AudioAnalyzer> _analyzer;
    engine::Ref<engine::AudioSource> _audioSource;
    std::shared_ptr<Quorbeline::QuorbelineInstance> _quorbeline;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    float _openMothSensitivity = 0;
};

}  // namespace Game::Care::Speech
