#pragma once
// On the recording source's object: the mixer group that source plays through exposes "Pitch" as its
// pitch shift, set at start to the remote "audioMixerPichData", so the pet repeats speech in a higher voice.
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/di/Injector.h"

namespace engine {
class AudioMixer;
class AudioMixerGroup;
}  // namespace engine

namespace Game::Care::Speech {

class PitchInstaller final : public engine::Component {
public:
    static constexpr std::string_view kPitchParameter = "Pitch";
    static constexpr std::string_view kPitchKey = "audioMixerPichData";

    void Inject(engine::Injector& in) override;
    void Start() override;

    float PitchParam() const { return _pitchParam; }

private:
    engine::AudioMixer* _audioMixer = nullptr;  // the App's, which outlives every scene
    engine::AudioMixerGroup* _group = nullptr;
    float _pitchParam = 1;
};

}  // namespace Game::Care::Speech
