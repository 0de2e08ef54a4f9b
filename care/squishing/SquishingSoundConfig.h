#pragma once
// How squeezing sounds: when a pulled group starts its stretching sound (TriggerDist of summed offset
// change, in body-mesh units) and how the drag's speed shapes its pitch and volume. Load reads it, with
// the two clips it names, from kAssetPath; what is missing keeps its default (logged).
#include <filesystem>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Game::Care {

class SquishingSoundConfig {
public:
    static constexpr const char* kAssetPath = "audio/SquishingSound.json";

    static SquishingSoundConfig Load(const std::filesystem::path& assetsRoot);

    float TriggerDist() const { return _triggerDist; }
    float DragSensitivity() const { return _dragSensitivity; }
    float MagnitudeMax() const { return _magnitudeMax; }
    float MagnitudeMin() const { return _magnitudeMin; }
    float PitchChangeSpeed() const { return _pitchChangeSpeed; }
    float PitchMax() const { return _pitchMax; }
    float PitchMin() const { return _pitchMin; }
    float VolumeChangeSpeed() const { return _volumeChangeSpeed; }
    float VolumeMin() const { return _volumeMin; }
    float VolumeMax() const { return _volumeMax; }

    float _triggerDist = 20;
    float _dragSensitivity = 0;
    float _magnitudeMax = 100;
    float _magnitudeMin = 0;
    float _pitchChangeSpeed = 0;
    float _pitchMax = 2;
    float _pitchMin = 0;
    float _volumeChangeSpeed = 0;
    float _volumeMin = 0.2f;
    float _volumeMax = 1;

    // The scene's two template sounds: a looping stretch and a one-shot slap.
    std::shared_ptr<engine::AudioClip> stretchClip;
    std::shared_ptr<engine::AudioClip> slapClip;
    float stretchVolume = 1;
    float slapVolume = 1;
};

}  // namespace Game::Care
