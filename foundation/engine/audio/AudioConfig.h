#pragma once
// The sound emitters the game asks for by id, read from assets/audio/AudioConfig.json:
//   {"AudioSources": [{"sourceId": "clickCommon", "clip": "audio/clickCommon.wav", "group": "Sfx",
//                      "volume": 1, "pitch": 1, "loop": false}]}
// Clip addresses are relative to the assets folder; "group" names a group of the master mixer ("Music" or
// "Sfx"; "Sfx" when absent); volume, pitch and loop default to 1, 1 and false.
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "foundation/engine/audio/AudioSourceItem.h"

namespace Services::Audio {

class AudioConfig {
public:
    static constexpr std::string_view kAssetPath = "audio/AudioConfig.json";

    AudioConfig() = default;
    AudioConfig(engine::AudioMixer* masterMixer, std::vector<AudioSourceItem> audioSources)
        : _masterMixer(masterMixer), _audioSources(std::move(audioSources)) {}

    // Every problem is logged once here, so callers only see items with or without a template: a missing or
    // malformed file gives no items; an item whose clip cannot be loaded, or whose group the mixer lacks, has
    // an empty template; a repeated id is kept (the first one answers).
    static AudioConfig Load(const std::filesystem::path& assetsRoot, engine::AudioMixer& masterMixer);

    // Exposes "musicVol" and "sfxVol"; it lives as long as the App's audio system.
    engine::AudioMixer* MasterMixer() const { return _masterMixer; }
    const std::vector<AudioSourceItem>& AudioSources() const { return _audioSources; }
    // True when no two items share a sourceId.
    bool NoDuplicates() const;

private:
    engine::AudioMixer* _masterMixer = nullptr;
    std::vector<AudioSourceItem> _audioSources;
};

}  // namespace Services::Audio
